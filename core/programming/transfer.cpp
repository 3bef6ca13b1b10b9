#include "core/programming/transfer.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <vector>

#include "core/i18n/texts.h"
#include "core/programming/bootstrap_line.h"
#include "core/programming/echo_check.h"
#include "core/programming/talkers.h"
#include "core/s19/convert.h"
#include "core/s19/record_check.h"
#include "core/s19/text_reader.h"

namespace talvero {
using i18n::format;
using i18n::translate;
namespace {

constexpr std::uint8_t kPadding = 0xFF;
// How long a target may hold an echo back beyond the line time: the ROM echoes each byte
// as it stores it; a built-in talker echoes at once but may be writing a byte (1.8 ms),
// and an external EEPROM takes up to about 5 ms before its talker reads again.
constexpr std::chrono::milliseconds kRomEchoDelay{0};
constexpr std::chrono::milliseconds kTalkerEchoDelay{5};

// A file's lines read the run-time's way, up to the end of its input.
using FileLines = std::vector<std::string>;

// The ROM takes 256 bytes: a shorter download is padded up to them, a longer one gets one
// byte more, that ends it.
int paddingAfter(int alreadySent)
{
    return alreadySent < BootstrapImageSize ? BootstrapImageSize - alreadySent : 1;
}

// The data bytes a download of `lines` sends: its leading S1 records (a header before them
// skipped) up to the next other line, at most MaxDownloadBytes.
int downloadDataBytes(const FileLines& lines)
{
    std::size_t bytes = 0;
    bool started = false;
    for (const std::string& line : lines) {
        if (!isS1Record(line)) {
            if (started)
                break;
            continue;
        }
        started = true;
        bytes += s1DataBytes(line)->size();
    }
    return static_cast<int>(std::min<std::size_t>(bytes, MaxDownloadBytes));
}

// A record's data bytes, counted from its count field as the loader counts them.
int recordDataBytes(const std::string& line)
{
    return Data_Count(line.size() > 3 ? line.substr(3, 1) : "", line.size() > 2 ? line.substr(2, 1) : "");
}

// What a run sends, read and checked before the port opens.
struct Prepared {
    TargetMode mode = RamLoad;
    FileLines file;    // the loaded file's lines
    FileLines talker;  // the external talker's lines, for that mode
    std::vector<std::string> warnings;
};

class Transfer {
public:
    Transfer(const Session& session, LinkProvider& links, Prompter& prompter, RunSink& sink, const TransferTiming& timing,
             const TransferChecks& checks)
        : s_(session), prompter_(prompter), sink_(sink), timing_(timing), checks_(checks),
          line_(links, prompter, sink, session.settings.reset)
    {
        line_.setReadEcho(timing.readEcho);
    }

    RunResult run();

private:
    void log(const std::string& line) { sink_.log(line); }
    // Logs `line` once the echo of everything sent so far in the stage has come back, so
    // that the log keeps step with the bars (at once when no echo is read).
    void logAfterEcho(const std::string& line);
    // Logs the held lines whose bytes the target has echoed; all of them at the end of a stage.
    void releaseLog(std::size_t echoed);
    void releaseAllLog();
    // Sends, counting the stage's bytes for the held log lines.
    void send(const std::string& text, EchoCheck& echo);
    void send(std::uint8_t value, EchoCheck& echo) { send(std::string(1, static_cast<char>(value)), echo); }
    Prepared prepare();
    FileLines checkedLines(const std::string& path, const std::string& contents, RecordScope scope,
                           const std::string& what, std::vector<std::string>& warnings);
    void finishEcho(EchoCheck& echo, std::chrono::milliseconds targetDelay);
    void download(const std::vector<std::string>& lines, bool logLines, EchoCheck& echo);
    // The bars move with what the target has echoed, not with what the system has taken.
    void showRamProgress(std::size_t echoed);
    void showEepromProgress(std::size_t echoed);
    // `done` bytes of the stage on `bar`, when more than shown so far.
    void showBytes(ProgressBar bar, std::uint64_t done);
    // The download is over and its echo in: both figures show it whole.
    void ramDone();
    void pad(int alreadySent, EchoCheck& echo);
    // The bootstrap download, tried again after a reset when the line spoils it: `send`
    // sends the bytes after the $FF into a fresh echo check, collected at the bootstrap speed.
    void bootstrapDownload(const std::function<void(EchoCheck&)>& send);
    void eepromStage(const FileLines& file);
    void endSteps(TargetMode mode);

    const Session& s_;
    Prompter& prompter_;
    RunSink& sink_;
    const TransferTiming& timing_;
    const TransferChecks& checks_;
    BootstrapLine line_;
    struct HeldLine {
        std::size_t echoedBy;  // bytes of the stage that must have come back first
        std::string text;
    };
    std::deque<HeldLine> held_;
    std::size_t stageSent_ = 0;  // bytes sent in the current echo stage
    int downloaded_ = 0;  // data bytes sent in the download, at most MaxDownloadBytes
    int lastRam_ = -1;
    // Where each record starts in the EEPROM stream, and the data bytes up to its end.
    std::vector<std::pair<std::size_t, int>> records_;
    int eepromTotal_ = 0;  // the file's data bytes, as the loader counted them
    int lastEeprom_ = -1;
    // Each stage's bytes: its total, and how far the figures have gone.
    std::uint64_t ramBytes_ = 0;
    std::uint64_t eepromBytes_ = 0;
    std::uint64_t ramShown_ = 0;
    std::uint64_t eepromShown_ = 0;
};

FileLines Transfer::checkedLines(const std::string& path, const std::string& contents, RecordScope scope,
                                 const std::string& what, std::vector<std::string>& warnings)
{
    RecordCheck check = checkS1Records(contents, scope, checks_.acceptChecksumErrors);
    for (const RecordProblem& accepted : check.acceptedChecksums)
        warnings.push_back(
            format(translate("core", "ATTENTION : ligne %1 de %2 : %3 Envoyée quand même, comme demandé."),
                   std::to_string(accepted.lineNumber), path, accepted.reason));
    if (!check.refusal)
        return std::move(check.lines);
    const RecordProblem& refusal = *check.refusal;
    const std::string where =
        format(translate("core", "%1 refusé, ligne %2"), what, std::to_string(refusal.lineNumber));
    prompter_.error(kApplicationTitle,
                    format(translate("core", "%1 :\r%2\r%3\r%4"), where, check.lines[refusal.lineNumber - 1],
                           refusal.reason, path));
    throw RunFailure(
        RunOutcome::FileError,
        format(translate("core", "ERREUR : %1 de %2 : %3 Rien n'a été envoyé."), where, path, refusal.reason),
        format(translate("core", "Échec : %1 : %2"), where, refusal.reason));
}

Prepared Transfer::prepare()
{
    Prepared prepared;
    prepared.mode = s_.loaded.Mode;
    if (prepared.mode != RamLoad && s_.settings.externalTalkerActive)
        prepared.mode = ExternalTalker;
    const std::string& path = s_.loaded.CurrentFileName;
    prepared.file =
        checkedLines(path, s_.loaded.Contents, prepared.mode == RamLoad ? RecordScope::Leading : RecordScope::Every,
                     translate("core", "fichier"), prepared.warnings);
    if (prepared.mode == ExternalTalker) {
        const std::string& talker = s_.settings.externalTalkerPath;
        prepared.talker = checkedLines(talker, readSentFile(talker, prompter_), RecordScope::Leading,
                                       translate("core", "talker"), prepared.warnings);
    }
    return prepared;
}

void Transfer::logAfterEcho(const std::string& line)
{
    if (held_.empty() && (!timing_.readEcho || stageSent_ == 0))
        log(line);
    else
        held_.push_back({stageSent_, line});
}

void Transfer::releaseLog(std::size_t echoed)
{
    while (!held_.empty() && held_.front().echoedBy <= echoed) {
        log(held_.front().text);
        held_.pop_front();
    }
}

void Transfer::releaseAllLog()
{
    releaseLog(SIZE_MAX);
}

void Transfer::send(const std::string& text, EchoCheck& echo)
{
    stageSent_ += text.size();
    line_.send(text, echo);
}

void Transfer::finishEcho(EchoCheck& echo, std::chrono::milliseconds targetDelay)
{
    line_.finish(echo, targetDelay, timing_.echoMargin);
}

void Transfer::download(const std::vector<std::string>& lines, bool logLines, EchoCheck& echo)
{
    echo.setOnReceived([this](std::size_t echoed) { showRamProgress(echoed); });
    sink_.progressBytes(ProgressBar::Ram, 0, ramBytes_);
    bool started = false;
    for (const std::string& line : lines) {
        if (logLines) {
            logAfterEcho(format(translate("core", "Envois : %1"), line));
            logAfterEcho("");
        }
        if (!isS1Record(line)) {
            if (started)
                return;
            continue;  // a header before the records
        }
        started = true;
        const auto data = s1DataBytes(line);  // checked whole before the port opened
        for (std::uint8_t byte : *data) {
            if (downloaded_ >= MaxDownloadBytes)
                break;
            ++downloaded_;
            showRamProgress(echo.receivedCount());
            send(byte, echo);
        }
    }
}

void Transfer::showRamProgress(std::size_t echoed)
{
    releaseLog(echoed);
    showBytes(ProgressBar::Ram, echoed);
    if (downloaded_ == 0)
        return;  // the padding does not move the bar
    // The progress counter starts at 2 and ends one above the data bytes sent.
    const int counter = 2 + static_cast<int>(std::min<std::size_t>(echoed, downloaded_ - 1));
    const int length = s_.loaded.TalkerLength;
    const int value = length > 0 ? counter * 100 / length : 0;
    if (value != lastRam_)
        sink_.progress(ProgressBar::Ram, value);
    lastRam_ = value;
}

void Transfer::showEepromProgress(std::size_t echoed)
{
    releaseLog(echoed);
    // The record whose echo is due next counts whole, as it did when it was sent.
    auto after = std::upper_bound(records_.begin(), records_.end(), echoed,
                                  [](std::size_t at, const auto& record) { return at < record.first; });
    if (after == records_.begin())
        return;
    const int value = eepromTotal_ > 0 ? std::prev(after)->second * 100 / eepromTotal_ : 0;
    if (value != lastEeprom_)
        sink_.progress(ProgressBar::Eeprom, value);
    lastEeprom_ = value;
    showBytes(ProgressBar::Eeprom, static_cast<std::uint64_t>(std::max(0, std::prev(after)->second)));
}

void Transfer::showBytes(ProgressBar bar, std::uint64_t done)
{
    const std::uint64_t total = bar == ProgressBar::Ram ? ramBytes_ : eepromBytes_;
    std::uint64_t& shown = bar == ProgressBar::Ram ? ramShown_ : eepromShown_;
    done = std::min(done, total);
    if (done <= shown)
        return;
    shown = done;
    sink_.progressBytes(bar, done, total);
}

void Transfer::ramDone()
{
    showRamProgress(downloaded_);
    showBytes(ProgressBar::Ram, ramBytes_);
}

void Transfer::pad(int alreadySent, EchoCheck& echo)
{
    logAfterEcho("");
    logAfterEcho(translate("core", "Compléte le fichier pour éxecution"));
    logAfterEcho("");
    const int count = paddingAfter(alreadySent);
    for (int i = 0; i < count; ++i)
        send(kPadding, echo);
    logAfterEcho("");
    logAfterEcho(translate("core", "Programme éxecuté."));
    logAfterEcho("");
}

void Transfer::bootstrapDownload(const std::function<void(EchoCheck&)>& send)
{
    line_.download([&] {
        // What an attempt the line spoiled had sent is in the log; the figures start again.
        releaseAllLog();
        stageSent_ = 0;
        downloaded_ = 0;
        lastRam_ = -1;
        ramShown_ = 0;
        // The ROM echoes the first 256 bytes; the program it then starts may change the line
        // at once and cut the last echo, so that one is not judged.
        EchoCheck echo(translate("core", "le chargement en RAM (1200 bauds)"));
        echo.setJudged(BootstrapImageSize - 1);
        line_.start(echo);
        send(echo);
        finishEcho(echo, kRomEchoDelay);
        ramDone();
        releaseAllLog();
    });
}

void Transfer::eepromStage(const FileLines& file)
{
    stageSent_ = 0;
    log(translate("core", "Chargement du fichier dans l'Eeprom..."));
    log("");
    sink_.status(translate("core", "Chargement du fichier dans l'Eeprom..."));
    line_.toTalkerSpeed(timing_.talkerStartPause);

    eepromTotal_ = s_.loaded.FileByteCount;
    int written = 0;
    for (const std::string& line : file)
        if (isS1Record(line))
            eepromBytes_ += static_cast<std::uint64_t>(std::max(0, recordDataBytes(line)));
    sink_.progressBytes(ProgressBar::Eeprom, 0, eepromBytes_);
    EchoCheck echo(translate("core", "l'écriture en EEPROM (9600 bauds)"));
    echo.setOnReceived([this](std::size_t echoed) { showEepromProgress(echoed); });
    std::size_t streamed = 0;
    for (const std::string& line : file) {
        if (!isS1Record(line))
            continue;
        logAfterEcho(format(translate("core", "Envois : %1"), line));
        written += recordDataBytes(line);
        records_.emplace_back(streamed, written);
        streamed += line.size();
        showEepromProgress(echo.receivedCount());
        send(line, echo);
    }
    send("S9", echo);
    finishEcho(echo, kTalkerEchoDelay);
    showBytes(ProgressBar::Eeprom, eepromBytes_);
    releaseAllLog();
}

void Transfer::endSteps(TargetMode mode)
{
    log("");
    log(translate("core", "Programmation terminée..."));
    log("");
    log(kRunSeparator);
    log(format(translate("core", "Fin du fichier : %1"), s_.loaded.CurrentFileName));
    log(kRunSeparator);
    log("");
    sink_.progress(ProgressBar::Ram, 0);
    sink_.progress(ProgressBar::Eeprom, 0);
    sink_.status(mode != RamLoad ? translate("core", "Chargement du fichier dans l'Eeprom terminé...")
                                 : translate("core", "Chargement du fichier dans la Ram terminé..."));
}

RunResult Transfer::run()
{
    RunResult result;
    Prepared prepared;
    try {
        prepared = prepare();
    } catch (const RunFailure& failure) {
        failure.report(result, sink_);
        return result;
    }

    if (!line_.open(s_.settings.comPort))
        return {.outcome = RunOutcome::PortNotOpened};

    result.target = line_.link().description();
    try {
        log(kRunSeparator);
        log(format(translate("core", "Debut du fichier : %1"), s_.loaded.CurrentFileName));
        log(kRunSeparator);
        log("");
        for (const std::string& warning : prepared.warnings)
            log(warning);


        if (prepared.mode == RamLoad) {
            log(translate("core", "Chargement du programme en Ram en cour..."));
            log("");
            sink_.status(translate("core", "Chargement du fichier dans la Ram..."));
            ramBytes_ = downloadDataBytes(prepared.file) + paddingAfter(s_.loaded.FileByteCount);
            bootstrapDownload([&](EchoCheck& echo) {
                download(prepared.file, true, echo);
                pad(s_.loaded.FileByteCount, echo);
                send("S9", echo);
            });
        } else if (prepared.mode == ExternalTalker) {
            log(translate("core", "Chargement du Talker (EXTERNE) en Ram en cour..."));
            log("");
            sink_.status(format(translate("core", "Chargement du Talker : %1"), s_.settings.externalTalkerPath));
            const int talkerBytes = downloadDataBytes(prepared.talker);
            ramBytes_ = talkerBytes + paddingAfter(talkerBytes);
            bootstrapDownload([&](EchoCheck& echo) {
                download(prepared.talker, true, echo);
                pad(downloaded_, echo);
            });
            eepromStage(prepared.file);
        } else {
            sink_.status(translate("core", "Chargement du talker..."));
            log(translate("core", "Chargement du TALKER TALVERO en Ram en cour..."));
            log("");
            const TalkerImage& image = *talkerForMode(prepared.mode);
            const FileLines lines(image.begin(), image.end());
            ramBytes_ = downloadDataBytes(lines);
            bootstrapDownload([&](EchoCheck& echo) {
                download(lines, false, echo);
                logAfterEcho(translate("core", "Chargement Terminé..."));
                logAfterEcho("");
            });
            eepromStage(prepared.file);
        }
        endSteps(prepared.mode);
        if (!timing_.readEcho)
            result.outcome = RunOutcome::SentUnchecked;
    } catch (const RunFailure& failure) {
        releaseAllLog();  // what was sent before the failure
        failure.report(result, sink_);
    }
    line_.close();
    return result;
}

} // namespace

std::string readSentFile(const std::string& path, Prompter& prompter)
{
    std::string contents;
    std::string error;
    if (S19TextReader::readFile(path, contents, error))
        return contents;
    std::error_code ignored;
    if (!std::filesystem::exists(path, ignored))
        error = translate("core", "Fichier introuvable");
    prompter.error(kApplicationTitle, error + "\r" + path);
    throw RunFailure(RunOutcome::FileError,
                     format(translate("core", "ERREUR : impossible de lire %1 : %2"), path, error),
                     translate("core", "Échec : fichier illisible. Rien n'a été envoyé."));
}

RunResult TransferClick(const Session& session, LinkProvider& links, Prompter& prompter, RunSink& sink,
                        const TransferTiming& timing, const TransferChecks& checks)
{
    return Transfer(session, links, prompter, sink, timing, checks).run();
}

} // namespace talvero

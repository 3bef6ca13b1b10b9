#include "core/programming/transfer.h"

#include <filesystem>
#include <optional>
#include <vector>

#include "core/programming/echo_check.h"
#include "core/programming/qccom32.h"
#include "core/programming/talkers.h"
#include "core/s19/convert.h"
#include "core/s19/text_reader.h"

namespace talvero {
namespace {

const std::string kSeparator(75, '=');
constexpr std::uint8_t kFirstByte = 0xFF;
constexpr std::uint8_t kPadding = 0xFF;

// A file's lines read the run-time's way, up to the end of its input.
using FileLines = std::vector<std::string>;

// The failure that ends a run: logged, put in the status bar, returned.
class Failure {
public:
    Failure(TransferOutcome outcome, std::string message, std::string status)
        : outcome(outcome), message(std::move(message)), status(std::move(status)) {}
    TransferOutcome outcome;
    std::string message;
    std::string status;
};

class Transfer {
public:
    Transfer(Session& session, LinkProvider& links, Prompter& prompter, RunSink& sink, const TransferTiming& timing)
        : s_(session), prompter_(prompter), sink_(sink), timing_(timing), com_(links, prompter) {}

    TransferResult run();

private:
    void log(const std::string& line) { sink_.log(line); }
    std::optional<FileLines> readFile(const std::string& path);
    void sendByte(std::uint8_t value, EchoCheck& echo);
    void sendText(const std::string& text, EchoCheck& echo);
    void afterWrite(bool accepted, EchoCheck& echo);
    void finishEcho(EchoCheck& echo, std::chrono::milliseconds wait);
    void download(const std::vector<std::string>& lines, bool logLines, EchoCheck& echo, int& progress, int& sentCount);
    void pad(int alreadySent, EchoCheck& echo);
    void eepromStage(EchoCheck& downloadEcho);
    void endSteps();

    Session& s_;
    Prompter& prompter_;
    RunSink& sink_;
    const TransferTiming& timing_;
    T_QCCom32 com_;
};

std::optional<FileLines> Transfer::readFile(const std::string& path)
{
    S19TextReader reader;
    std::string error;
    std::error_code ignored;
    if (!std::filesystem::exists(path, ignored))
        error = "Fichier introuvable";
    else if (!reader.open(path, error) && error.empty())
        error = "Erreur de lecture du fichier";
    if (!error.empty()) {
        prompter_.error(kApplicationTitle, error + "\r" + path);
        return std::nullopt;
    }
    FileLines lines;
    while (!reader.atEnd())
        lines.push_back(reader.readLine());
    // A record that claims more data than its line holds would shift every later byte
    // on the target: refuse the file before any of its bytes is sent.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (isS1Record(lines[i]) && !s1DataBytes(lines[i])) {
            prompter_.error(kApplicationTitle, "Enregistrement S1 incomplet, ligne " + std::to_string(i + 1) +
                                                   " :\r" + lines[i] + "\r" + path);
            return std::nullopt;
        }
    }
    return lines;
}

void Transfer::sendByte(std::uint8_t value, EchoCheck& echo)
{
    echo.sent(&value, 1);
    afterWrite(com_.SendByte(value), echo);
}

void Transfer::sendText(const std::string& text, EchoCheck& echo)
{
    echo.sent(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    afterWrite(com_.SendString(text), echo);
}

void Transfer::afterWrite(bool accepted, EchoCheck& echo)
{
    if (!accepted)
        throw Failure(TransferOutcome::PortFailed, "ERREUR : écriture impossible sur " + com_.PortName() + ".",
                      "Échec : écriture impossible sur le port.");
    // What came back so far, read without waiting: the host never throttles.
    if (!timing_.readEcho)
        return;
    if (auto fault = echo.poll(*com_.Link()))
        throw Failure(TransferOutcome::VerifyFailed, describeEchoFault(*fault, echo.stage()),
                      "Échec de la vérification : l'écho de la cible diffère.");
}

void Transfer::finishEcho(EchoCheck& echo, std::chrono::milliseconds wait)
{
    ByteLink& link = *com_.Link();
    if (!link.drain())
        throw Failure(TransferOutcome::PortFailed, "ERREUR : le port " + com_.PortName() + " ne répond plus.",
                      "Échec : le port ne répond plus.");
    if (!timing_.readEcho)
        return;
    auto fault = echo.finish(link, wait);
    if (!fault)
        return;
    if (fault->kind == EchoFault::Silent)
        throw Failure(TransferOutcome::TargetSilent, describeEchoFault(*fault, echo.stage()),
                      "Échec : la cible ne répond pas. Vérifiez le câble, le mode bootstrap et le port.");
    if (fault->kind == EchoFault::Stopped)
        throw Failure(TransferOutcome::VerifyFailed, describeEchoFault(*fault, echo.stage()),
                      "Échec : la cible a cessé de répondre.");
    throw Failure(TransferOutcome::VerifyFailed, describeEchoFault(*fault, echo.stage()),
                  "Échec de la vérification : l'écho de la cible diffère.");
}

void Transfer::download(const std::vector<std::string>& lines, bool logLines, EchoCheck& echo, int& progress,
                        int& sentCount)
{
    for (const std::string& line : lines) {
        if (logLines) {
            log("Envois : " + line);
            log("");
        }
        if (!isS1Record(line))
            return;
        const auto data = s1DataBytes(line);  // checked complete when the file was read
        for (std::uint8_t byte : *data) {
            if (sentCount >= MaxDownloadBytes)
                break;
            const int length = s_.loaded.TalkerLength;
            sink_.progress(ProgressBar::Ram, length > 0 ? progress * 100 / length : 0);
            ++progress;
            sendByte(byte, echo);
            ++sentCount;
        }
    }
}

void Transfer::pad(int alreadySent, EchoCheck& echo)
{
    log("");
    log("Compléte le fichier pour éxecution");
    log("");
    const int count = alreadySent < BootstrapImageSize ? BootstrapImageSize - alreadySent : 1;
    for (int i = 0; i < count; ++i)
        sendByte(kPadding, echo);
    log("");
    log("Programme éxecuté.");
    log("");
}

void Transfer::eepromStage(EchoCheck& downloadEcho)
{
    log("Chargement du fichier dans l'Eeprom...");
    log("");
    sink_.status("Chargement du fichier dans l'Eeprom...");
    // The download's echo is collected at the bootstrap speed, before the change.
    finishEcho(downloadEcho, timing_.downloadEchoWait);
    com_.setBaud(s_.TalkerBaud);
    if (!com_.Opened())
        throw Failure(TransferOutcome::PortFailed, "ERREUR : impossible de rouvrir " + com_.PortName() + " à " +
                                                       std::to_string(s_.TalkerBaud) + " bauds.",
                      "Échec : impossible de rouvrir le port.");
    com_.Link()->pause(timing_.talkerStartPause);
    com_.Link()->discardInput();  // whatever the speed change left on the line

    const int total = s_.loaded.FileByteCount;
    auto file = readFile(s_.loaded.CurrentFileName);
    if (!file)
        throw Failure(TransferOutcome::FileError, {}, {});
    s_.loaded.FileByteCount = 0;
    EchoCheck echo("l'écriture en EEPROM (9600 bauds)");
    for (const std::string& line : *file) {
        if (!isS1Record(line))
            continue;
        log("Envois : " + line);
        s_.loaded.FileByteCount += Data_Count(line.size() > 3 ? line.substr(3, 1) : "",
                                              line.size() > 2 ? line.substr(2, 1) : "");
        sink_.progress(ProgressBar::Eeprom, total > 0 ? s_.loaded.FileByteCount * 100 / total : 0);
        sendText(line, echo);
    }
    sendText("S9", echo);
    finishEcho(echo, timing_.streamEchoWait);
}

void Transfer::endSteps()
{
    log("");
    log("Programmation terminée...");
    log("");
    log(kSeparator);
    log("Fin du fichier : " + s_.loaded.CurrentFileName);
    log(kSeparator);
    log("");
    sink_.progress(ProgressBar::Ram, 0);
    sink_.progress(ProgressBar::Eeprom, 0);
    sink_.status(s_.loaded.Mode != RamLoad ? "Chargement du fichier dans l'Eeprom terminé..."
                                           : "Chargement du fichier dans la Ram terminé...");
}

TransferResult Transfer::run()
{
    com_.setBaud(s_.TalkerBaud);
    com_.setPort(s_.settings.comPort);
    com_.Open();
    com_.setBaud(s_.BootstrapBaud);
    if (!com_.Opened())
        return {TransferOutcome::PortNotOpened, {}, {}};

    TransferResult result;
    result.target = com_.Link()->description();
    // What waited on the line before we spoke (the ROM's break at reset, noise) is no echo.
    com_.Link()->discardInput();
    try {
        EchoCheck noEcho("l'octet de synchronisation");
        noEcho.setJudged(0);  // the ROM takes $FF to pick its speed and does not echo it
        sendByte(kFirstByte, noEcho);
        log(kSeparator);
        log("Debut du fichier : " + s_.loaded.CurrentFileName);
        log(kSeparator);
        log("");

        // The ROM echoes the first 256 bytes; the program it then starts may change the
        // line at once and cut the last echo, so that one is not judged.
        EchoCheck echo("le chargement en RAM (1200 bauds)");
        echo.setJudged(BootstrapImageSize - 1);
        int progress = 2;
        int sentCount = 0;

        if (s_.loaded.Mode != RamLoad && s_.settings.externalTalkerActive)
            s_.loaded.Mode = ExternalTalker;

        if (s_.loaded.Mode == RamLoad) {
            log("Chargement du programme en Ram en cour...");
            log("");
            sink_.status("Chargement du fichier dans la Ram...");
            auto file = readFile(s_.loaded.CurrentFileName);
            if (!file)
                throw Failure(TransferOutcome::FileError, {}, {});
            download(*file, true, echo, progress, sentCount);
            pad(s_.loaded.FileByteCount, echo);
            sendText("S9", echo);
            finishEcho(echo, timing_.downloadEchoWait);
        } else if (s_.loaded.Mode == ExternalTalker) {
            log("Chargement du Talker (EXTERNE) en Ram en cour...");
            log("");
            sink_.status("Chargement du Talker : " + s_.settings.externalTalkerPath);
            auto file = readFile(s_.settings.externalTalkerPath);
            if (!file)
                throw Failure(TransferOutcome::FileError, {}, {});
            download(*file, true, echo, progress, sentCount);
            pad(sentCount, echo);
            eepromStage(echo);
        } else {
            sink_.status("Chargement du talker...");
            log("Chargement du TALKER TALVERO en Ram en cour...");
            log("");
            const TalkerImage& image = *talkerForMode(s_.loaded.Mode);
            download(std::vector<std::string>(image.begin(), image.end()), false, echo, progress, sentCount);
            log("Chargement Terminé...");
            log("");
            eepromStage(echo);
        }
        endSteps();
        if (!timing_.readEcho)
            result.outcome = TransferOutcome::SentUnchecked;
    } catch (const Failure& failure) {
        result.outcome = failure.outcome;
        result.message = failure.message;
        if (!failure.message.empty()) {
            log("");
            log(failure.message);
            log("");
            sink_.status(failure.status);
        }
    }
    com_.Close();
    return result;
}

} // namespace

TransferResult TransferClick(Session& session, LinkProvider& links, Prompter& prompter, RunSink& sink,
                             const TransferTiming& timing)
{
    return Transfer(session, links, prompter, sink, timing).run();
}

} // namespace talvero

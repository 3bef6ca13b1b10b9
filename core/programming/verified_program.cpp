#include "core/programming/verified_program.h"

#include <algorithm>
#include <vector>

#include "core/i18n/texts.h"
#include "core/programming/bootstrap_line.h"
#include "core/programming/echo_check.h"
#include "core/programming/verify_protocol.h"
#include "core/s19/convert.h"

namespace talvero {
namespace {

using namespace verify_protocol;
using i18n::format;
using i18n::translate;

// After the ROM's last echo, how long the host keeps silent before it talks at the new
// speed. The talker lets a character and a half go by (12.6 ms) from its start before it
// changes its speed; a ROM that takes 256 bytes starts it on the last, whose echo (8.3 ms)
// the host has just read. An MC68HC11F1's ROM starts it only after four idle characters
// more (33 ms at 1200 baud).
constexpr std::chrono::milliseconds kTalkerStartPause{15};
constexpr std::chrono::milliseconds kTalkerStartPauseAfterIdleEnd{80};

// Reads shrink down to this many cells, after this many attempts at a longer one.
constexpr std::size_t kSmallestRead = 16;
constexpr int kReadAttemptsBeforeShrinking = 3;
constexpr int kProbeAttempts = 6;
// At a faster speed the line may not carry, fewer: the way back to 9600 baud is long.
constexpr int kFastProbeAttempts = 3;
// Times a streamed frame goes again when the hash says its cells did not come right or
// the talker refused it, each time sent at most this many times over a faulty line.
constexpr int kStreamedRewrites = 6;
constexpr int kStreamedAttempts = 2;

// A run of consecutive addresses of the image.
struct Span {
    std::uint16_t first;
    std::size_t size;
};

// The image's addresses as runs, each cut to at most `limit` bytes, and where an address
// starts a page of `page` bytes (0: no pages).
std::vector<Span> spans(const MemoryImage& image, std::size_t limit, std::uint32_t page = 0)
{
    std::vector<Span> result;
    for (const auto& [address, value] : image) {
        if (!result.empty()) {
            Span& last = result.back();
            const bool pageStart = page != 0 && address % page == 0;
            if (last.size < limit && !pageStart && static_cast<unsigned>(last.first) + last.size == address) {
                ++last.size;
                continue;
            }
        }
        result.push_back({address, 1});
    }
    return result;
}

// The chunked talker's frames: up to 256 cells, cut at 256-byte boundaries, and a frame
// longer than a chunk ending on a chunk's boundary (its first chunk takes what is over a
// multiple), so that every chunk lies inside one and inside a page.
std::vector<Span> chunkedSpans(const MemoryImage& image)
{
    std::vector<Span> result;
    for (Span span : spans(image, ReadBlock, ReadBlock)) {
        const std::size_t over = (span.first + span.size) % ChunkBlock;
        if (over != 0 && span.size > over) {
            result.push_back({span.first, span.size - over});
            span = {static_cast<std::uint16_t>(span.first + span.size - over), over};
        }
        result.push_back(span);
    }
    return result;
}

class VerifiedRun {
public:
    VerifiedRun(const VerifiedRequest& request, LinkProvider& links, Prompter& prompter, RunSink& sink)
        : r_(request), sink_(sink), line_(links, prompter, sink, request.reset)
    {
        result_.path = ProgramPath::Verified;
    }

    RunResult run();

private:
    void log(const std::string& line) { sink_.log(line); }
    void refuseEarly();
    TalkerWindow window() const;
    // The talker for the target and the talker's speed: the on-chip one; for an external
    // device, the one that streams its cells into the device's pages when that speed
    // carries them, the chunked one at 9600 baud, else the buffered one.
    TalkerKind talkerKind() const;
    bool streamed() const { return talkerKind() == TalkerKind::Streamed; }
    // Cells a write frame carries, at the speed the talker runs at now.
    std::size_t writeBlock() const;
    void download();
    void startTalker();
    // The talker link at 9600 baud, on the line as it is now.
    void reopenTalker();
    std::chrono::microseconds workFor(std::uint8_t code, std::size_t count) const;
    std::vector<std::uint8_t> exchange(std::uint8_t code, std::uint16_t address, std::size_t count,
                                       const std::vector<std::uint8_t>& data = {}, int attempts = 0);
    // Which of `candidates` the cells hold (after the write, for a write), by one hash:
    // its index, -1 for none.
    int whichHolds(std::uint8_t code, std::uint16_t address, const std::vector<std::uint8_t>& data,
                   const std::vector<const std::vector<std::uint8_t>*>& candidates);
    bool holds(std::uint8_t code, std::uint16_t address, const std::vector<std::uint8_t>& data,
               const std::vector<std::uint8_t>& expected)
    {
        return whichHolds(code, address, data, {&expected}) == 0;
    }
    [[noreturn]] void lineFailed(std::uint16_t address, int attempts);
    std::optional<std::vector<std::uint8_t>> tryRead(std::uint16_t address, std::size_t count);
    // The result takes the talker link's counts after each exchange.
    void countLineBytes();
    void readAll(const std::string& status);
    // The span's cells into the memory read, `read` counting them for the progress (none
    // when null).
    void readSpan(const Span& span, std::size_t* read);
    // The span's cells, read that way.
    std::vector<std::uint8_t> readCells(const Span& span);
    // The memory under the file, afresh: a hash per block, the bytes of a block only when
    // its hash says it differs from the file (and, before writing, from a blank block).
    void checkAll(const std::string& status, bool beforeWriting);
    void writeCells(std::uint8_t code, const std::vector<std::uint16_t>& cells);
    // One frame to the streamed or chunked talker, sent again as long as the line spoils
    // it: false when the cells did not come right (the caller reads them).
    bool writeAsReceived(const Span& block, const std::vector<std::uint8_t>& data);
    // Adds to `chosen` the file's cells that lie between two of its cells in one page.
    void fillPages(MemoryImage& chosen, std::uint32_t page) const;
    void checkDeviceWrites(const Span& block, const std::vector<std::uint8_t>& sent,
                           const std::vector<std::uint8_t>& found);
    void writeDifferences();
    void compare();
    void programConfig();

    const VerifiedRequest& r_;
    RunSink& sink_;
    BootstrapLine line_;
    std::optional<VerifyTalkerLink> talker_;
    // A long read is the first to suffer from a noisy line: it shrinks when one fails and
    // grows back while the line is quiet.
    std::size_t readBlock_ = ReadBlock;
    // The chunked talker's write frames shrink and grow the same way, by whole chunks.
    std::size_t writeLimit_ = ReadBlock;
    // The line did not carry the streamed talker's speed, and the board was reset for the
    // buffered talker at 9600 baud.
    bool streamedLost_ = false;
    RunResult result_;
};

TalkerKind VerifiedRun::talkerKind() const
{
    if (!r_.target.external())
        return TalkerKind::OnChip;
    const ExternalDevice& device = *r_.target.device;
    if (!streamedLost_ && streamsPages(device, r_.talkerBaud))
        return TalkerKind::Streamed;
    if ((streamedLost_ || r_.talkerBaud == kTalkerBaud) && chunksPages(device))
        return TalkerKind::Chunked;
    return TalkerKind::Buffered;
}

void VerifiedRun::refuseEarly()
{
    if (r_.image.empty() && !r_.config)
        throw RunFailure(RunOutcome::Refused, translate("core", "ERREUR : aucune adresse à traiter."),
                         translate("core", "Échec : rien à faire."));
    if (!sciBaudRegister(r_.talkerBaud))
        throw RunFailure(RunOutcome::Refused,
                         format(translate("core", "ERREUR : vitesse du talker %1 bauds impossible : %2."),
                                std::to_string(r_.talkerBaud), translate("core", kTalkerBaudRule)),
                         translate("core", "Échec : vitesse du talker refusée."));
    if (r_.action == VerifiedAction::Read)
        return;  // any address may be read
    if (auto refusal = refusedAddress(r_.image, r_.target))
        throw RunFailure(RunOutcome::Refused, format(translate("core", "ERREUR : %1"), *refusal),
                         translate("core", "Échec : adresse hors de la mémoire de la cible."));
    if (r_.config) {
        if (r_.target.external())
            throw RunFailure(
                RunOutcome::Refused,
                translate("core", "ERREUR : CONFIG se programme avec l'EEPROM interne, pas avec une EEPROM externe."),
                translate("core", "Échec : CONFIG refusé."));
        if (!(r_.config->value & kConfigNoSec) && !r_.config->insist)
            throw RunFailure(RunOutcome::Refused,
                             format(translate("core",
                                              "ERREUR : CONFIG = %1 efface NOSEC : au prochain reset le MCU passe "
                                              "en mode sécurisé et le bootstrap suivant efface l'EEPROM et la RAM. "
                                              "Valeur refusée sans l'option qui l'impose."),
                                    hex2(r_.config->value)),
                             translate("core", "Échec : CONFIG refusé (mode sécurisé)."));
    }
}

void VerifiedRun::download()
{
    log(translate("core", "Chargement du talker de vérification en Ram (1200 bauds)..."));
    sink_.status(translate("core", "Chargement du talker..."));
    EchoCheck echo(translate("core", "le chargement du talker (1200 bauds)"));
    constexpr std::size_t size = BootstrapImageSize;
    // The bar shows what the ROM has echoed, not what the port took: a write returns long
    // before 256 bytes have crossed at 1200 baud, and a silent target echoes nothing.
    echo.setOnReceived([this](std::size_t echoed) {
        sink_.progress(ProgressBar::Ram, static_cast<int>(echoed * 100 / size));
        sink_.progressBytes(ProgressBar::Ram, echoed, size);
    });
    sink_.progress(ProgressBar::Ram, 0);
    sink_.progressBytes(ProgressBar::Ram, 0, size);
    line_.start(echo);
    // The talker lets the ROM's last echo leave before it changes the speed: all 256 come
    // back, and with them the window the talker will keep to.
    const std::array<std::uint8_t, 256> image = talkerImage(window());
    for (std::size_t at = 0; at < size; at += 32)
        line_.send(image.data() + at, 32, echo);
    line_.finish(echo, std::chrono::milliseconds{0}, kEchoMargin);
    log(translate("core", "Chargement Terminé..."));
}

TalkerWindow VerifiedRun::window() const
{
    TalkerWindow window;
    if (r_.target.external())
        window.device = r_.target.device;
    window.talker = talkerKind();
    window.baud = streamedLost_ ? kTalkerBaud : r_.talkerBaud;
    if (r_.action != VerifiedAction::Program)
        return window;  // a read or a compare writes nothing
    if (r_.target.external()) {
        window.first = r_.target.device->base;
        window.last = r_.target.device->end();
        return window;
    }
    const McuInfo& mcu = mcuInfo(r_.target.variant);
    window.first = mcu.eepromStart;
    window.last = static_cast<std::uint16_t>(mcu.eepromStart + mcu.eepromSize - 1);
    window.config = r_.config.has_value();
    std::vector<std::uint16_t> addresses;
    for (const auto& [address, value] : r_.image)
        addresses.push_back(address);
    window.bprot = blockProtection(mcu, addresses, window.config);
    return window;
}

void VerifiedRun::startTalker()
{
    // The first command tells that the talker runs, and how much the line delays; a
    // target that never answers is told after about a second.
    const std::uint16_t probe = r_.image.empty() ? kConfigAddress : r_.image.begin()->first;
    const int baud = r_.talkerBaud;
    const auto startPause = mcuInfo(r_.target.variant).variableLengthDownload ? kTalkerStartPauseAfterIdleEnd
                                                                              : kTalkerStartPause;
    // How long the host keeps silent before its first frame at 9600 baud.
    std::chrono::milliseconds quiet = startPause;
    if (baud != kTalkerBaud) {
        if (line_.tryTalkerSpeed(startPause, baud)) {
            talker_.emplace(line_.link(), baud, talkerKind());
            const bool answered = talker_->exchange(Read, probe, 1, {}, {}, kFastProbeAttempts).has_value();
            countLineBytes();
            if (answered) {
                log(format(translate("core", "Talker à %1 bauds."), std::to_string(baud)));
                return;
            }
        }
        log(format(translate("core", "ATTENTION : la ligne ne passe pas %1 bauds : retour à %2 bauds."),
                   std::to_string(baud), std::to_string(kTalkerBaud)));
        if (streamed() && line_.resetsByItself()) {
            // The streamed talker writes a cell a frame at 9600 baud, the others whole pages:
            // the board resets with no one at it, so the one for 9600 baud goes instead.
            log(format(translate("core", "Rechargement du talker de l'EEPROM externe pour %1 bauds."),
                       std::to_string(kTalkerBaud)));
            streamedLost_ = true;
            line_.download([this] { download(); });
        } else {
            if (streamed())
                log(format(translate("core", "ATTENTION : le talker chargé pour %1 bauds écrit l'EEPROM externe "
                                             "octet par octet à %2 bauds, un cycle d'écriture chacun."),
                           std::to_string(baud), std::to_string(kTalkerBaud)));
            // The talker goes back by itself once it has waited through that many silences
            // without a good frame.
            quiet = std::chrono::duration_cast<std::chrono::milliseconds>(TalkerSilence) * (FallbackSilences + 4) +
                    std::chrono::milliseconds(100);
        }
    }
    line_.toTalkerSpeed(quiet);
    reopenTalker();
    exchange(Read, probe, 1, {}, kProbeAttempts);
}

void VerifiedRun::reopenTalker()
{
    if (talker_)
        talker_->reopened(line_.link(), kTalkerBaud, talkerKind());
    else
        talker_.emplace(line_.link(), kTalkerBaud, talkerKind());
}

std::size_t VerifiedRun::writeBlock() const
{
    if (!r_.target.external())
        return WriteBlock;
    if (talkerKind() == TalkerKind::Chunked)
        return ReadBlock;
    if (!streamed())
        return ExternalWriteBlock;
    // The streamed talker loads a page only while its characters come within the device's
    // byte-load time; after a fall back to 9600 baud, each cell is a write cycle of its own.
    const ExternalDevice& device = *r_.target.device;
    return streamsPages(device, talker_->baud()) ? std::min<std::size_t>(device.pageSize, ReadBlock) : 1;
}

std::chrono::microseconds VerifiedRun::workFor(std::uint8_t code, std::size_t count) const
{
    if (code == Read)
        return {};
    // The external talker loads a frame as one page and waits once for its write cycle;
    // without page mode, once for each cell.
    if (r_.target.external()) {
        const ExternalDevice& device = *r_.target.device;
        return PollStep * pollSteps(device) * static_cast<long long>(device.pageMode() ? 1 : count);
    }
    return InternalCellTime * static_cast<long long>(count);
}

std::vector<std::uint8_t> VerifiedRun::exchange(std::uint8_t code, std::uint16_t address, std::size_t count,
                                                const std::vector<std::uint8_t>& data, int attempts)
{
    auto answer = talker_->exchange(code, address, count, data, workFor(code, count), attempts);
    countLineBytes();
    if (!answer)
        lineFailed(address, attempts);
    return *answer;
}

int VerifiedRun::whichHolds(std::uint8_t code, std::uint16_t address, const std::vector<std::uint8_t>& data,
                            const std::vector<const std::vector<std::uint8_t>*>& candidates)
{
    const std::size_t count = candidates.front()->size();
    const auto which = talker_->whichHolds(code, address, count, data, candidates, workFor(code, count));
    countLineBytes();
    if (!which)
        lineFailed(address, 0);
    return *which;
}

void VerifiedRun::lineFailed(std::uint16_t address, int attempts)
{
    if (talker_->lastFault() == ExchangeFault::Silent && talker_->bytesReceived() == 0)
        throw RunFailure(
            RunOutcome::TargetSilent,
            format(translate("core", "ERREUR : le talker de vérification ne répond pas (%1)."), hex4(address)),
            translate("core", "Échec : la cible ne répond pas."));
    const std::string fault = talker_->lastFault() == ExchangeFault::Refused ? translate("core", "refusée")
        : talker_->lastFault() == ExchangeFault::Silent                      ? translate("core", "sans réponse")
                                                                             : translate("core", "réponse altérée");
    throw RunFailure(RunOutcome::VerifyFailed,
                     format(translate("core",
                                      "ERREUR : la ligne est inutilisable : la trame pour %1 a échoué %2 fois "
                                      "(dernière : %3)."),
                            hex4(address), std::to_string(attempts > 0 ? attempts : VerifyTalkerLink::DefaultAttempts),
                            fault),
                     translate("core", "Échec : la ligne est inutilisable."));
}

void VerifiedRun::readAll(const std::string& status)
{
    sink_.status(status);
    // The window's bars show the download and the writes; a terminal shows the reads too.
    sink_.progressBytes(ProgressBar::Eeprom, 0, r_.image.size());
    std::size_t read = 0;
    for (const Span& span : spans(r_.image, ReadBlock))
        readSpan(span, &read);
}

void VerifiedRun::checkAll(const std::string& status, bool beforeWriting)
{
    sink_.status(status);
    sink_.progressBytes(ProgressBar::Eeprom, 0, r_.image.size());
    std::size_t read = 0;
    for (const Span& span : spans(r_.image, ReadBlock)) {
        std::vector<std::uint8_t> expected;
        for (std::size_t i = 0; i < span.size; ++i)
            expected.push_back(r_.image.at(static_cast<std::uint16_t>(span.first + i)));
        // A new or erased part is blank: told by the same hash, it needs no read.
        const std::vector<std::uint8_t> blank(span.size, 0xFF);
        std::vector<const std::vector<std::uint8_t>*> candidates{&expected};
        if (beforeWriting)
            candidates.push_back(&blank);
        const int which = whichHolds(Read, span.first, {}, candidates);
        if (which < 0) {
            readSpan(span, &read);
            continue;
        }
        if (which == 1)
            expected = blank;
        for (std::size_t i = 0; i < span.size; ++i)
            result_.memory[static_cast<std::uint16_t>(span.first + i)] = expected[i];
        read += span.size;
        sink_.progressBytes(ProgressBar::Eeprom, read, r_.image.size());
    }
}

void VerifiedRun::readSpan(const Span& span, std::size_t* read)
{
    for (std::size_t done = 0; done < span.size;) {
        const auto address = static_cast<std::uint16_t>(span.first + done);
        const std::size_t count = std::min(readBlock_, span.size - done);
        const std::uint64_t retriedBefore = talker_->framesRetried();
        std::optional<std::vector<std::uint8_t>> cells;
        if (readBlock_ > kSmallestRead)
            cells = tryRead(address, count);
        if (!cells && readBlock_ > kSmallestRead) {
            readBlock_ = std::max(kSmallestRead, readBlock_ / 2);
            continue;
        }
        if (!cells)
            cells = exchange(Read, address, count);
        if (talker_->framesRetried() == retriedBefore)
            readBlock_ = std::min(ReadBlock, readBlock_ * 2);
        for (std::size_t i = 0; i < count; ++i)
            result_.memory[static_cast<std::uint16_t>(address + i)] = (*cells)[i];
        done += count;
        if (read) {
            *read += count;
            sink_.progressBytes(ProgressBar::Eeprom, *read, r_.image.size());
        }
    }
}

std::vector<std::uint8_t> VerifiedRun::readCells(const Span& span)
{
    readSpan(span, nullptr);
    std::vector<std::uint8_t> cells;
    for (std::size_t i = 0; i < span.size; ++i)
        cells.push_back(result_.memory.at(static_cast<std::uint16_t>(span.first + i)));
    return cells;
}

void VerifiedRun::countLineBytes()
{
    result_.bytesSent = talker_->bytesSent();
    result_.bytesReceived = talker_->bytesReceived();
    result_.framesRetried = talker_->framesRetried();
}

std::optional<std::vector<std::uint8_t>> VerifiedRun::tryRead(std::uint16_t address, std::size_t count)
{
    auto cells = talker_->exchange(Read, address, count, {}, {}, kReadAttemptsBeforeShrinking);
    countLineBytes();
    return cells;
}

void VerifiedRun::writeCells(std::uint8_t code, const std::vector<std::uint16_t>& cells)
{
    MemoryImage chosen;
    for (std::uint16_t address : cells)
        chosen[address] = code == Erase ? 0xFF : r_.image.at(address);
    // A frame for an external device stays inside one of its pages. Without page mode the
    // talker writes a frame's cells one write cycle each: a frame takes a run of the cells
    // that change, and only those.
    const std::uint32_t page =
        r_.target.external() && r_.target.device->pageMode() ? r_.target.device->pageSize : 0;
    if (page != 0 && writeBlock() >= page)
        fillPages(chosen, page);
    const std::vector<Span> blocks =
        talkerKind() == TalkerKind::Chunked ? chunkedSpans(chosen) : spans(chosen, writeBlock(), page);
    for (const Span& block : blocks) {
        std::vector<std::uint8_t> data;
        for (std::size_t i = 0; i < block.size; ++i)
            data.push_back(chosen.at(static_cast<std::uint16_t>(block.first + i)));
        ++result_.blocksWritten;
        // What the cells hold after the write, told by a hash; read only when it differs.
        const bool held =
            takesCellsAsReceived(talkerKind()) ? writeAsReceived(block, data) : holds(code, block.first, data, data);
        const std::vector<std::uint8_t> found = held ? data : readCells(block);
        for (std::size_t i = 0; i < block.size; ++i)
            result_.memory[static_cast<std::uint16_t>(block.first + i)] = found[i];
        if (r_.target.external())
            checkDeviceWrites(block, data, found);
    }
}

bool VerifiedRun::writeAsReceived(const Span& block, const std::vector<std::uint8_t>& data)
{
    // The talker takes a frame's cells as they come, unchecked, and its hash tells what the
    // line brought: a spoiled frame goes again, and after 6 in a row the line is unusable.
    // The chunked talker's frames halve after each spoiled one, down to a chunk, and double
    // after each that goes through at once, as reads do: a piece ends on a multiple of the
    // limit, which is a chunk's boundary, or where the block does. Its NAK is a spoiled
    // header, nothing written. The streamed talker refuses the frame when the last cell
    // did not show its byte in time: a pause on the line ended the page's load, and the
    // device wrote the cells before it, or the device is too slow. The cells are then read,
    // and only those still wrong go again: a line that stops at the same place in every
    // long write (an adapter that sends it in pieces) takes the page in parts. Without
    // progress, the caller reads the cells to name the one that is wrong. What the cells
    // hold, the comparison after writing tells.
    const bool chunked = talkerKind() == TalkerKind::Chunked;
    Span todo = block;
    int fruitless = 0;  // frames sent again since the last one that made progress
    for (;;) {
        Span piece = todo;
        if (chunked)
            piece.size = std::min(todo.size, writeLimit_ - piece.first % writeLimit_);
        const auto from = data.begin() + (piece.first - block.first);
        const std::vector<std::uint8_t> cells(from, from + static_cast<long>(piece.size));
        const std::uint64_t retriedBefore = talker_->framesRetried();
        const auto which = talker_->whichHolds(Program, piece.first, piece.size, cells, {&cells},
                                               workFor(Program, piece.size), kStreamedAttempts);
        countLineBytes();
        if (which == 0) {
            if (chunked && fruitless == 0 && talker_->framesRetried() == retriedBefore)
                writeLimit_ = std::min(ReadBlock, writeLimit_ * 2);
            if (piece.size == todo.size)
                return true;
            todo = {static_cast<std::uint16_t>(piece.first + piece.size), todo.size - piece.size};
            fruitless = 0;
            continue;
        }
        const bool refused = !which && talker_->lastFault() == ExchangeFault::Refused;
        if (fruitless == kStreamedRewrites) {
            if (chunked || !refused)
                lineFailed(piece.first, (kStreamedRewrites + 1) * kStreamedAttempts);
            return false;
        }
        ++fruitless;
        talker_->countRetry();
        if (chunked)
            writeLimit_ = std::max(ChunkBlock, writeLimit_ / 2);
        if (chunked || !refused)
            continue;
        const std::vector<std::uint8_t> found = readCells(todo);
        const auto first = std::mismatch(found.begin(), found.end(), cells.begin()).first - found.begin();
        if (static_cast<std::size_t>(first) == todo.size)
            return true;
        const auto end = found.rend() - std::mismatch(found.rbegin(), found.rend(), cells.rbegin()).first;
        const auto wrong = static_cast<std::size_t>(end - first);
        if (wrong < todo.size)
            fruitless = 0;
        todo = {static_cast<std::uint16_t>(todo.first + first), wrong};
    }
}

void VerifiedRun::fillPages(MemoryImage& chosen, std::uint32_t page) const
{
    // A page costs its write cycle whatever part of it a frame loads: the file's cells
    // between two that change go too, unchanged, so that the page takes one frame.
    std::vector<std::uint16_t> between;
    for (auto it = chosen.begin(); it != chosen.end();) {
        const auto next = std::next(it);
        if (next == chosen.end())
            break;
        between.clear();
        if (it->first / page == next->first / page) {
            for (std::uint32_t address = it->first + 1u; address < next->first; ++address) {
                if (!r_.image.contains(static_cast<std::uint16_t>(address))) {
                    between.clear();
                    break;
                }
                between.push_back(static_cast<std::uint16_t>(address));
            }
        }
        for (std::uint16_t address : between)
            chosen[address] = r_.image.at(address);
        it = next;
    }
}

void VerifiedRun::checkDeviceWrites(const Span& block, const std::vector<std::uint8_t>& sent,
                                    const std::vector<std::uint8_t>& found)
{
    // The external talker polls each cell for about twice the device's write cycle: a cell
    // that does not show its byte by then did not finish in time.
    for (std::size_t i = 0; i < block.size; ++i) {
        if (found[i] == sent[i])
            continue;
        const auto address = static_cast<std::uint16_t>(block.first + i);
        const auto limit = PollStep * pollSteps(*r_.target.device);
        throw RunFailure(
            RunOutcome::VerifyFailed,
            format(translate("core",
                             "ERREUR : l'EEPROM externe n'a pas fini d'écrire %1 en %2 ms "
                             "(attendu %3, lu %4) : vérifiez son temps d'écriture et sa "
                             "protection logicielle."),
                   hex4(address), std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(limit).count()),
                   hex2(sent[i]), hex2(found[i])),
            format(translate("core", "Échec : l'EEPROM externe n'a pas fini d'écrire %1."), hex4(address)));
    }
}

void VerifiedRun::writeDifferences()
{
    sink_.status(translate("core", "Chargement du fichier dans l'Eeprom..."));
    // The talker pulses every cell it is sent: only the cells that must change go, those
    // with a bit to bring back to 1 erased first (an external device does both itself).
    std::vector<std::uint16_t> erase;
    std::vector<std::uint16_t> program;
    for (const auto& [address, wanted] : r_.image) {
        const std::uint8_t held = result_.memory.at(address);
        if (held == wanted)
            continue;
        ++result_.bytesWritten;
        const bool bitsToRaise = (~held & wanted) != 0;
        if (bitsToRaise && !r_.target.external())
            erase.push_back(address);
        if (wanted != 0xFF || r_.target.external())
            program.push_back(address);
    }
    sink_.progress(ProgressBar::Eeprom, 0);
    writeCells(Erase, erase);
    sink_.progress(ProgressBar::Eeprom, erase.empty() ? 0 : 50);
    // An erase may have left a cell that needs no programming after all.
    std::erase_if(program, [this](std::uint16_t address) { return result_.memory.at(address) == r_.image.at(address); });
    writeCells(Program, program);
    sink_.progress(ProgressBar::Eeprom, 100);
    sink_.progress(ProgressBar::Eeprom, 0);
    log(format(translate("core", "Octets à changer : %1 (%2 bloc(s) envoyé(s))."), std::to_string(result_.bytesWritten),
               std::to_string(result_.blocksWritten)));
}

void VerifiedRun::compare()
{
    for (const auto& [address, expected] : r_.image) {
        const std::uint8_t found = result_.memory.at(address);
        if (found == expected)
            continue;
        if (result_.mismatch)
            ++result_.mismatch->differing;
        else
            result_.mismatch = Mismatch{address, expected, found};
    }
    if (!result_.mismatch)
        return;
    const Mismatch& first = *result_.mismatch;
    throw RunFailure(RunOutcome::VerifyFailed,
                     format(translate("core",
                                      "ERREUR : la mémoire diffère du fichier à %1 : attendu %2, lu %3 ; "
                                      "%4 octet(s) différent(s) en tout."),
                            hex4(first.address), hex2(first.expected), hex2(first.found),
                            std::to_string(first.differing)),
                     format(translate("core", "Échec de la vérification : la mémoire diffère du fichier à %1."),
                            hex4(first.address)));
}

void VerifiedRun::programConfig()
{
    const ConfigRequest& config = *r_.config;
    if (!(config.value & kConfigNoSec))
        log(format(translate("core",
                             "ATTENTION : CONFIG = %1 efface NOSEC, imposé par l'utilisateur : le MCU sera "
                             "en mode sécurisé après le prochain reset."),
                   hex2(config.value)));
    // The register shows the value latched at reset, not the cell: erase it, then program.
    exchange(Erase, kConfigAddress, 1, {0xFF});
    const auto cells = exchange(Program, kConfigAddress, 1, {config.value});
    result_.config = cells[0];
    // The register shows the value latched at reset until the next one: what was
    // programmed can only be read back after a reset.
    log(format(
        translate("core", "CONFIG programmé : %1 ; le registre relu montre %2 (la valeur active jusqu'au reset)."),
        hex2(config.value), hex2(cells[0])));
    log(format(
        translate("core", "CONFIG prend effet au prochain reset du MCU : relisez %1 après un reset pour le vérifier."),
        hex4(kConfigAddress)));
}

RunResult VerifiedRun::run()
{
    try {
        refuseEarly();
    } catch (const RunFailure& failure) {
        log(failure.message);
        sink_.status(failure.status);
        result_.outcome = failure.outcome;
        result_.message = failure.message;
        return result_;
    }
    if (!line_.open(r_.comPort)) {
        result_.outcome = RunOutcome::PortNotOpened;
        return result_;
    }
    result_.target = line_.link().description();
    log(kRunSeparator);
    if (!r_.fileName.empty())
        log(format(translate("core", "Debut du fichier : %1"), r_.fileName));
    log(format(translate("core", "Cible : %1, %2."), result_.target, r_.target.description()));
    log(kRunSeparator);
    bool talkerLoaded = false;
    try {
        line_.download([this] { download(); });
        talkerLoaded = true;
        startTalker();
        if (r_.action == VerifiedAction::Read)
            readAll(translate("core", "Lecture de la mémoire..."));
        else
            checkAll(r_.action == VerifiedAction::Program ? translate("core", "Lecture de la mémoire avant écriture...")
                                                          : translate("core", "Lecture de la mémoire..."),
                     r_.action == VerifiedAction::Program);
        log(format(translate("core", "Mémoire lue : %1 octet(s)."), std::to_string(result_.memory.size())));
        if (r_.action == VerifiedAction::Program) {
            writeDifferences();
            // The comparison reads the memory again rather than trusting the writes' answers.
            if (result_.bytesWritten > 0)
                checkAll(translate("core", "Relecture de la mémoire..."), false);
        }
        if (r_.action != VerifiedAction::Read)
            compare();
        if (r_.config && r_.action == VerifiedAction::Program)
            programConfig();
        if (r_.action == VerifiedAction::Program) {
            log(format(
                translate("core", "Programmation vérifiée : la mémoire est égale au fichier (%1 octet(s) relus)."),
                std::to_string(r_.image.size())));
            sink_.status(translate("core", "Programmation vérifiée."));
        } else if (r_.action == VerifiedAction::Verify) {
            log(format(translate("core", "Mémoire vérifiée : égale au fichier (%1 octet(s) comparés)."),
                       std::to_string(r_.image.size())));
            sink_.status(translate("core", "Mémoire vérifiée."));
        } else {
            log(format(translate("core", "Lecture terminée : %1 octet(s) lus."),
                       std::to_string(result_.memory.size())));
            sink_.status(translate("core", "Lecture terminée."));
        }
    } catch (const RunFailure& failure) {
        failure.report(result_, sink_);
    }
    sink_.progress(ProgressBar::Ram, 0);
    sink_.progress(ProgressBar::Eeprom, 0);
    if (talkerLoaded)
        log(translate("core", "Le talker reste en Ram : un reset rend la main au programme de la cible."));
    line_.close();
    return result_;
}

} // namespace

void takeLineSettings(VerifiedRequest& request, const Settings& settings)
{
    request.comPort = settings.comPort;
    request.reset = settings.reset;
    request.talkerBaud = settings.talkerBaud;
}

RunResult runVerified(const VerifiedRequest& request, LinkProvider& links, Prompter& prompter, RunSink& sink)
{
    return VerifiedRun(request, links, prompter, sink).run();
}

} // namespace talvero

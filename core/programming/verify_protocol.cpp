#include "core/programming/verify_protocol.h"

#include <algorithm>
#include <cmath>

#include "core/programming/verify_talker_chunked.h"
#include "core/programming/verify_talker_external.h"
#include "core/programming/verify_talker_internal.h"
#include "core/programming/verify_talker_streamed.h"

namespace talvero {

namespace verify_protocol {

std::uint16_t crc16(const std::uint8_t* data, std::size_t size, std::uint16_t crc)
{
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= static_cast<std::uint16_t>(data[i] << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = static_cast<std::uint16_t>((crc & 0x8000) ? (crc << 1) ^ 0x1021 : crc << 1);
    }
    return crc;
}

std::vector<std::uint8_t> frame(std::uint8_t code, std::uint8_t sequence, std::uint16_t address, std::size_t count,
                                const std::vector<std::uint8_t>& data, bool crcFirst)
{
    std::vector<std::uint8_t> bytes{code, sequence, static_cast<std::uint8_t>(address >> 8),
                                    static_cast<std::uint8_t>(address), static_cast<std::uint8_t>(count)};
    if (!crcFirst)
        bytes.insert(bytes.end(), data.begin(), data.end());
    const std::uint16_t crc = crc16(bytes.data(), bytes.size());
    bytes.push_back(static_cast<std::uint8_t>(crc >> 8));
    bytes.push_back(static_cast<std::uint8_t>(crc));
    if (crcFirst)
        bytes.insert(bytes.end(), data.begin(), data.end());
    return bytes;
}

bool streamsPages(const ExternalDevice& device, int baud)
{
    // A character's 10 bits, and the talker's up to 60 us more to store it (its CRC).
    constexpr double talkerMicros = 60;
    return device.pageMode() && 10e6 / baud + talkerMicros <= device.byteLoadMicros;
}

bool chunksPages(const ExternalDevice& device)
{
    constexpr double lineMicros = 14 * 10e6 / 9600;
    const double cycle = std::max(device.writeCycleMicros, device.ratedWriteCycleMicros);
    return device.pageSize >= ChunkBlock && device.pageSize % ChunkBlock == 0 &&
           cycle + device.byteLoadMicros <= lineMicros;
}

std::optional<std::uint8_t> sciBaudRegister(int baud)
{
    // Prescaler 1 with SCR 0 to 3, and prescaler 13.
    switch (baud) {
    case 125000: return 0x00;
    case 62500: return 0x01;
    case 31250: return 0x02;
    case 15625: return 0x03;
    case 9600: return 0x30;
    default: return std::nullopt;
    }
}

} // namespace verify_protocol

using namespace verify_protocol;

namespace {

void put16(std::array<std::uint8_t, 256>& image, std::size_t at, std::uint16_t value)
{
    image[at] = static_cast<std::uint8_t>(value >> 8);
    image[at + 1] = static_cast<std::uint8_t>(value);
}

// The speed the talker takes after the download, and how long it keeps it without a good
// frame: 9600 baud needs no way back.
template <typename Talker>
void putSpeed(std::array<std::uint8_t, 256>& image, const Talker& talker, int baud)
{
    image[talker.speed] = sciBaudRegister(baud).value_or(0x30);
    if constexpr (requires { talker.fallbk; }) {
        if (baud != 9600)
            image[talker.fallbk] = FallbackSilences;
    }
}

} // namespace

int pollSteps(const ExternalDevice& device)
{
    // Within what the talker can count.
    const double steps = std::ceil(device.writePollTimeoutMicros() / static_cast<double>(PollStep.count()));
    return static_cast<int>(std::clamp(steps, 2.0, static_cast<double>(MaxPollSteps)));
}

namespace {

// An external talker, its window and device written in.
template <typename Talker>
std::array<std::uint8_t, 256> externalImage(const Talker& talker, const TalkerWindow& window)
{
    std::array<std::uint8_t, 256> image = talker.image;
    put16(image, talker.wstart, window.first);
    put16(image, talker.wend, window.last);
    const ExternalDevice& device = *window.device;
    // The chunked talker polls nothing: the line's time covers the write cycle.
    if constexpr (requires { talker.poll; })
        image[talker.poll] = static_cast<std::uint8_t>(pollSteps(device));
    // The buffered talker's loop goes on to data polling after each cell when its branch
    // back, for the next cell of the page, goes nowhere.
    if constexpr (requires { talker.pages; }) {
        if (!device.pageMode())
            image[talker.pages] = 0;
    }
    // A device without software data protection would take the unlock writes as data:
    // they go to a working cell of the talker instead.
    const auto scratch = static_cast<std::uint16_t>(talker.scratch);
    const std::uint16_t unlock1 = device.softwareProtected ? device.unlockAddress1() : scratch;
    const std::uint16_t unlock2 = device.softwareProtected ? device.unlockAddress2() : scratch;
    put16(image, talker.unlock1, unlock1);
    put16(image, talker.unlock2, unlock2);
    put16(image, talker.unlock3, unlock1);
    putSpeed(image, talker, window.baud);
    return image;
}

} // namespace

std::array<std::uint8_t, 256> talkerImage(const TalkerWindow& window)
{
    if (window.device) {
        switch (window.talker) {
        case TalkerKind::Streamed: return externalImage(generated::kStreamedTalker, window);
        case TalkerKind::Chunked: return externalImage(generated::kChunkedTalker, window);
        case TalkerKind::OnChip:
        case TalkerKind::Buffered: break;
        }
        return externalImage(generated::kExternalTalker, window);
    }
    const auto& talker = generated::kInternalTalker;
    std::array<std::uint8_t, 256> image = talker.image;
    put16(image, talker.wstart, window.first);
    put16(image, talker.wend, window.last);
    // Without CONFIG, the talker's check names a cell of its own RAM that no frame writes.
    put16(image, talker.config, window.config ? kConfigAddress : static_cast<std::uint16_t>(talker.scratch));
    image[talker.bprot] = window.bprot;
    putSpeed(image, talker, window.baud);
    return image;
}

std::uint8_t blockProtection(const McuInfo& mcu, const std::vector<std::uint16_t>& addresses, bool config)
{
    // BPRT0 to BPRT3 guard four blocks: of 512 bytes each in a 2 KB EEPROM; else the
    // first 32 bytes, the next 64, the next 128 and the rest. PTCON guards CONFIG.
    const bool even = mcu.eepromSize == 2048;
    std::uint8_t open = config ? 0x10 : 0x00;
    for (std::uint16_t address : addresses) {
        const unsigned offset = static_cast<std::uint16_t>(address - mcu.eepromStart);
        const int block = even ? offset / 512 : offset < 0x20 ? 0 : offset < 0x60 ? 1 : offset < 0xE0 ? 2 : 3;
        open |= static_cast<std::uint8_t>(1 << block);
    }
    return static_cast<std::uint8_t>(0x1F & ~open);
}

std::chrono::milliseconds VerifyTalkerLink::lineTime(std::size_t bytes) const
{
    return std::chrono::milliseconds(static_cast<long long>(bytes) * 10 * 1000 / baud_ + 1);
}

std::chrono::milliseconds VerifyTalkerLink::readSome(std::vector<std::uint8_t>& into, std::size_t wanted,
                                                     std::chrono::milliseconds timeout)
{
    // The link's clock may be virtual: count the time in the reads' own slices.
    const std::chrono::milliseconds slice(1);
    std::chrono::milliseconds waited(0);
    std::uint8_t buffer[300];
    while (into.size() < wanted && waited < timeout && !link_->failed()) {
        const std::size_t got = link_->read(buffer, std::min(sizeof buffer, wanted - into.size()), slice);
        if (got == 0) {
            waited += slice;
            continue;
        }
        into.insert(into.end(), buffer, buffer + got);
        received_ += got;
    }
    return waited;
}

bool VerifyTalkerLink::send(const std::vector<std::uint8_t>& out)
{
    // Above 62500 baud the buffered external talker's CRC, worked bit by bit (about 180 E
    // cycles a byte, 200 at most), falls behind bytes sent back to back (160 cycles a
    // character at 125000 baud); the SCI's two characters of buffer carry it through 6, then
    // a pause lets it catch up (it needs about 110 us after the burst's last character; 200
    // are given). The pause may count from the write, which a pty or a USB adapter returns
    // from before the bytes have left: the burst's own time is in it. The other talkers
    // work their CRC a byte at a time and keep up; the streamed one's cells must come
    // without a pause.
    constexpr std::size_t burst = 6;
    const std::size_t piece = baud_ > 62500 && talker_ == TalkerKind::Buffered ? burst : out.size();
    const std::chrono::microseconds catchUp(static_cast<long long>(burst * 10 * 1e6 / baud_) + 200);
    for (std::size_t at = 0; at < out.size(); at += piece) {
        if (at > 0)
            link_->pause(catchUp);
        const std::size_t size = std::min(piece, out.size() - at);
        if (link_->write(out.data() + at, size) != size)
            return false;
    }
    return true;
}

void VerifyTalkerLink::waitForSilence()
{
    // The talker may be reading the rest of a frame it took for longer, or answering:
    // keep silent until nothing has come for longer than it waits before it forgets a
    // partial frame, then forget what came.
    const auto quiet = std::chrono::duration_cast<std::chrono::milliseconds>(TalkerSilence) + lineTime(2) +
                       latency_ + std::chrono::milliseconds(4);
    std::vector<std::uint8_t> junk;
    for (int round = 0; round < 200 && !link_->failed(); ++round) {
        junk.clear();
        readSome(junk, 1, quiet);
        if (junk.empty())
            break;
    }
    link_->discardInput();
}

std::optional<std::vector<std::uint8_t>> VerifyTalkerLink::exchange(std::uint8_t code, std::uint16_t address,
                                                                    std::size_t count,
                                                                    const std::vector<std::uint8_t>& data,
                                                                    std::chrono::microseconds work, int attempts)
{
    auto answer = transact(code, address, count, data, false, work, attempts);
    if (!answer)
        return std::nullopt;
    return std::vector<std::uint8_t>(answer->begin() + 5, answer->end() - 2);
}

std::optional<int> VerifyTalkerLink::whichHolds(std::uint8_t code, std::uint16_t address, std::size_t count,
                                                const std::vector<std::uint8_t>& data,
                                                const std::vector<const std::vector<std::uint8_t>*>& candidates,
                                                std::chrono::microseconds work, int attempts)
{
    const auto answer = transact(code, address, count, data, true, work, attempts);
    if (!answer)
        return std::nullopt;
    // The talker's CRC runs over the header, the cells it holds, then itself; the streamed
    // and chunked talkers' answer to a write goes on from the CRC of the cells as the line
    // brought them.
    const bool asReceived = takesCellsAsReceived(talker_) && code == Program;
    const std::uint16_t header = crc16(answer->data(), 5);
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const auto& cells = *candidates[i];
        const std::uint16_t crc = asReceived ? crc16(answer->data(), 5, crc16(cells.data(), cells.size()))
                                             : crc16(cells.data(), cells.size(), header);
        if (crc16(answer->data() + 5, 2, crc) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

std::optional<std::vector<std::uint8_t>> VerifyTalkerLink::transact(std::uint8_t code, std::uint16_t address,
                                                                    std::size_t count,
                                                                    const std::vector<std::uint8_t>& data, bool hash,
                                                                    std::chrono::microseconds work, int attempts)
{
    if (attempts <= 0)
        attempts = attempts_;
    const std::size_t cells = count == 0 ? 256 : count;
    const std::size_t answerSize = AnswerOverhead + (hash ? 0 : cells);
    const auto workTime = std::chrono::duration_cast<std::chrono::milliseconds>(work) + std::chrono::milliseconds(1);
    std::chrono::milliseconds margin(30);
    for (int attempt = 0; attempt < attempts && !link_->failed(); ++attempt) {
        if (retry_)
            ++retried_;
        retry_ = true;
        const auto sequence = static_cast<std::uint8_t>((sequence_++ & ~HashFlag) | (hash ? HashFlag : 0));
        const std::vector<std::uint8_t> out =
            frame(code, sequence, address, count, data, takesCellsAsReceived(talker_));
        if (!send(out)) {
            fault_ = ExchangeFault::Silent;
            return std::nullopt;
        }
        sent_ += out.size();
        std::vector<std::uint8_t> answer;
        // The answer's first byte comes once the frame has gone and the work is done.
        const auto expected = lineTime(out.size() + 1) + workTime;
        const auto waited = readSome(answer, 1, expected + latency_ * 2 + margin);
        if (answer.empty()) {
            // Perhaps a slower line than any answer has shown yet: allow it more each time.
            fault_ = ExchangeFault::Silent;
            margin = std::min(margin * 2, std::chrono::milliseconds(2000));
            waitForSilence();
            continue;
        }
        if (answer[0] != code) {
            fault_ = answer[0] == Nak ? ExchangeFault::Refused : ExchangeFault::Garbled;
            waitForSilence();
            continue;
        }
        readSome(answer, answerSize, lineTime(answerSize) + latency_ + margin);
        const bool whole =
            answer.size() == answerSize && (hash || crc16(answer.data(), answer.size()) == 0);
        // The chunked talker moves a write's address past each chunk it takes, and counts its
        // cells down to 0.
        const bool chunked = talker_ == TalkerKind::Chunked && code == Program;
        const auto answerAddress = static_cast<std::uint16_t>(chunked ? address + cells : address);
        const std::uint8_t answerCount = chunked ? 0 : out[4];
        if (!whole || answer[1] != sequence || answer[2] != answerAddress >> 8 ||
            answer[3] != (answerAddress & 0xFF) || answer[4] != answerCount) {
            fault_ = ExchangeFault::Garbled;
            waitForSilence();
            continue;
        }
        // What the line adds to the bytes' own time, from the answers that came whole.
        if (waited > expected)
            latency_ = std::min(std::max(latency_, waited - expected), std::chrono::milliseconds(2000));
        fault_ = ExchangeFault::None;
        retry_ = false;
        return answer;
    }
    return std::nullopt;
}

} // namespace talvero

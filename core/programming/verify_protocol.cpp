#include "core/programming/verify_protocol.h"

#include <algorithm>

namespace talvero {

namespace verify_protocol {

std::vector<std::uint8_t> frame(std::uint8_t code, std::uint16_t address, std::size_t count,
                                const std::vector<std::uint8_t>& data)
{
    std::vector<std::uint8_t> bytes;
    bytes.reserve(data.size() + 5);
    bytes.push_back(code);
    bytes.push_back(static_cast<std::uint8_t>(address >> 8));
    bytes.push_back(static_cast<std::uint8_t>(address));
    bytes.push_back(static_cast<std::uint8_t>(count));  // 256 travels as 0
    for (std::uint8_t byte : data)
        bytes.push_back(byte);
    std::uint8_t sum = 0;
    for (std::uint8_t byte : bytes)
        sum = static_cast<std::uint8_t>(sum + byte);
    bytes.push_back(static_cast<std::uint8_t>(-sum));
    return bytes;
}

} // namespace verify_protocol

using namespace verify_protocol;

std::chrono::milliseconds VerifyTalkerLink::lineTime(std::size_t bytes) const
{
    return std::chrono::milliseconds(static_cast<long long>(bytes) * 10 * 1000 / baud_ + 1);
}

std::size_t VerifyTalkerLink::readSome(std::vector<std::uint8_t>& into, std::size_t wanted,
                                       std::chrono::milliseconds timeout)
{
    // The link's clock may be virtual: count the time-out in the reads' own slices.
    const std::chrono::milliseconds slice(5);
    std::uint8_t buffer[300];
    while (into.size() < wanted && timeout.count() > 0 && !link_.failed()) {
        const auto wait = std::min(timeout, slice);
        const std::size_t got = link_.read(buffer, std::min(sizeof buffer, wanted - into.size()), wait);
        if (got == 0) {
            timeout -= wait;
            continue;
        }
        into.insert(into.end(), buffer, buffer + got);
        received_ += got;
    }
    return into.size();
}

void VerifyTalkerLink::waitForQuiet()
{
    // After a fault the talker may still be reading the rest of a frame it took for a
    // longer one, or answering: let the line fall silent, then forget what came.
    std::vector<std::uint8_t> junk;
    for (int round = 0; round < 50 && !link_.failed(); ++round) {
        junk.clear();
        if (readSome(junk, 512, lineTime(8)) == 0)
            break;
    }
    link_.discardInput();
}

void VerifyTalkerLink::resynchronise()
{
    // The talker may be in the middle of a frame it took for longer than it was: zeros
    // complete any frame, and a frame of zeros is refused, so the NAK that comes back
    // marks the start of the next frame.
    waitForQuiet();
    const std::uint8_t zero = 0;
    for (std::size_t i = 0; i < 5 + WriteBlock + 1 && !link_.failed(); ++i) {
        if (link_.write(&zero, 1) != 1)
            return;
        sent_ += 1;
        std::vector<std::uint8_t> answer;
        if (readSome(answer, 1, lineTime(3)) > 0 && answer[0] == Nak)
            break;
    }
    waitForQuiet();
}

std::optional<std::vector<std::uint8_t>> VerifyTalkerLink::exchange(std::uint8_t code, std::uint16_t address,
                                                                    std::size_t count,
                                                                    const std::vector<std::uint8_t>& data,
                                                                    int attempts)
{
    const std::vector<std::uint8_t> out = frame(code, address, count, data);
    std::chrono::milliseconds work(0);
    if (code == WriteInternal)
        work = InternalCellTime * static_cast<long long>(count);
    else if (code == WriteExternal)
        work = ExternalCellTime * static_cast<long long>(count);
    const std::size_t answerSize = count + 2;
    for (int attempt = 0; attempt < attempts && !link_.failed(); ++attempt) {
        if (link_.write(out.data(), out.size()) != out.size()) {
            fault_ = ExchangeFault::Silent;
            return std::nullopt;
        }
        sent_ += out.size();
        std::vector<std::uint8_t> answer;
        // The answer's first byte comes once the frame has gone and the work is done.
        readSome(answer, 1, lineTime(out.size() + 1) + work + std::chrono::milliseconds(100));
        if (answer.empty()) {
            fault_ = ExchangeFault::Silent;
            resynchronise();
            continue;
        }
        if (answer[0] != Ack) {
            fault_ = answer[0] == Nak ? ExchangeFault::Refused : ExchangeFault::Garbled;
            resynchronise();
            continue;
        }
        readSome(answer, answerSize, lineTime(answerSize) + std::chrono::milliseconds(100));
        std::uint8_t sum = 0;
        for (std::uint8_t byte : answer)
            sum = static_cast<std::uint8_t>(sum + byte);
       
        if (answer.size() != answerSize || sum != 0) {
            fault_ = ExchangeFault::Garbled;
            resynchronise();
            continue;
        }
        fault_ = ExchangeFault::None;
        return std::vector<std::uint8_t>(answer.begin() + 1, answer.end() - 1);
    }
    return std::nullopt;
}

} // namespace talvero

#pragma once
// The host side of the verifying talker's command protocol (see verify_talker.s): one
// frame out, then its answer, and nothing else on the line in between. Frames and answers
// add up to 0 modulo 256; a bad frame is answered by NAK alone.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/link/byte_link.h"

namespace talvero {

namespace verify_protocol {
inline constexpr std::uint8_t Ack = 0x79;
inline constexpr std::uint8_t Nak = 0x1F;
inline constexpr std::uint8_t Read = 'R';
inline constexpr std::uint8_t Expand = 'E';
inline constexpr std::uint8_t WriteInternal = 'W';
inline constexpr std::uint8_t WriteExternal = 'X';
// Bytes a write frame may carry (the talker's buffer), and a read frame may ask for.
inline constexpr std::size_t WriteBlock = 8;
inline constexpr std::size_t ReadBlock = 256;
// Time the talker takes for one cell at most: a byte erase and a programming pulse
// (10 ms each), or the longest data polling of the external device.
inline constexpr std::chrono::milliseconds InternalCellTime{21};
inline constexpr std::chrono::milliseconds ExternalCellTime{600};

// A frame: code, address, count, the data, the check byte.
std::vector<std::uint8_t> frame(std::uint8_t code, std::uint16_t address, std::size_t count,
                                const std::vector<std::uint8_t>& data = {});
} // namespace verify_protocol

enum class ExchangeFault { None, Silent, Refused, Garbled };

class VerifyTalkerLink {
public:
    VerifyTalkerLink(ByteLink& link, int baud) : link_(link), baud_(baud) {}

    // One command and its answer: the cells read (after writing, for the writes). Tries
    // again after a NAK, a wrong answer or silence, up to `attempts` times in all.
    std::optional<std::vector<std::uint8_t>> exchange(std::uint8_t code, std::uint16_t address, std::size_t count,
                                                      const std::vector<std::uint8_t>& data = {}, int attempts = 3);
    ExchangeFault lastFault() const { return fault_; }
    // Bytes put on the line and taken from it by exchanges so far.
    std::uint64_t bytesSent() const { return sent_; }
    std::uint64_t bytesReceived() const { return received_; }

private:
    std::chrono::milliseconds lineTime(std::size_t bytes) const;
    std::size_t readSome(std::vector<std::uint8_t>& into, std::size_t wanted, std::chrono::milliseconds timeout);
    void waitForQuiet();
    void resynchronise();

    ByteLink& link_;
    int baud_;
    ExchangeFault fault_ = ExchangeFault::None;
    std::uint64_t sent_ = 0;
    std::uint64_t received_ = 0;
};

} // namespace talvero

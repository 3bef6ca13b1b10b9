#pragma once
// The host side of the verifying talkers' command protocol (see verify_talker.s): one
// frame out, then its answer, and nothing else on the line in between. Frames and answers
// carry a CRC-16; an answer repeats the sequence number, address and count of the command
// it answers, so a stale, shifted or foreign answer is never taken for the right one. After
// a fault the host keeps silent until the talker has forgotten any partial frame, then
// sends the frame again.

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/i18n/texts.h"
#include "core/link/byte_link.h"
#include "core/target/target_model.h"

namespace talvero {

namespace verify_protocol {
// An answer starts with its command's code; a refusal is NAK alone.
inline constexpr std::uint8_t Nak = 0x1F;
inline constexpr std::uint8_t Read = 'R';
// The write codes are the values the on-chip talker puts in PPROG.
inline constexpr std::uint8_t Program = 0x02;
inline constexpr std::uint8_t Erase = 0x16;
// Bytes a write frame may carry (the talker's buffer), and a read frame may ask for.
inline constexpr std::size_t WriteBlock = 16;
inline constexpr std::size_t ExternalWriteBlock = 17;  // the external talker's, with no CONFIG to check
inline constexpr std::size_t ReadBlock = 256;
// Set in a frame's sequence number, asks for a hash: the answer leaves the cells out, its
// CRC still taken over them, so that the host that knows what they should hold learns from
// the answer's 7 bytes whether they do. Sequence numbers count in the other 7 bits.
inline constexpr std::uint8_t HashFlag = 0x80;
// A frame's bytes around its data, and an answer's around its cells.
inline constexpr std::size_t FrameOverhead = 7;
inline constexpr std::size_t AnswerOverhead = 7;
// The talker forgets a frame interrupted for this long (128 steps of 128 us).
inline constexpr std::chrono::microseconds TalkerSilence{16384};
// After a speed change, the silences of TalkerSilence the talker waits through without a
// good frame before it goes back to 9600 baud by itself.
inline constexpr int FallbackSilences = 24;

// The SCI's BAUD value for `baud` at E = 2 MHz: 125000, 62500, 31250, 15625 or 9600.
std::optional<std::uint8_t> sciBaudRegister(int baud);
// Those speeds, in French, for messages.
inline constexpr const char* kTalkerBaudRule = QT_TRANSLATE_NOOP("core", "125000, 62500, 31250, 15625 ou 9600");
// Time the on-chip talker takes for one cell: a 10 ms pulse and its set-up.
inline constexpr std::chrono::microseconds InternalCellTime{10100};
// The external talker polls a cell for at most this many steps of TCNT's high byte.
inline constexpr std::chrono::microseconds PollStep{128};
inline constexpr int MaxPollSteps = 255;

// CRC-16/XMODEM: polynomial $1021, from `crc` (0 to start).
std::uint16_t crc16(const std::uint8_t* data, std::size_t size, std::uint16_t crc = 0);

// The verifying talkers: the on-chip EEPROM's; and an external device's, its frames of a
// page at most buffered, a page's cells streamed from the SCI into the device on a line
// fast enough, or long writes taken in chunks of ChunkBlock cells, each loaded from RAM
// while the next comes in, at 9600 baud.
enum class TalkerKind { OnChip, Buffered, Streamed, Chunked };
inline constexpr std::size_t ChunkBlock = 16;
// The streamed and chunked talkers take a write's cells unchecked, the header's CRC before
// them, and their answer's hash tells what the line brought.
inline bool takesCellsAsReceived(TalkerKind talker)
{
    return talker == TalkerKind::Streamed || talker == TalkerKind::Chunked;
}

// A frame: code, sequence, address, count (256 as 0), the data, the CRC. With `crcFirst`
// (the streamed and chunked talkers) the CRC covers the header alone and comes before the
// data, which goes on into the device as it arrives: the answer's hash tells whether it
// came right.
std::vector<std::uint8_t> frame(std::uint8_t code, std::uint8_t sequence, std::uint16_t address, std::size_t count,
                                const std::vector<std::uint8_t>& data = {}, bool crcFirst = false);

// Whether the streamed talker loads whole pages of `device` at `baud`: the device has page
// mode, and a character crosses the line well within its byte-load time, with room for the
// talker's own work on it. Otherwise it loads a cell a frame.
bool streamsPages(const ExternalDevice& device, int baud);
// Whether the chunked talker takes `device`'s pages at 9600 baud: page mode in pages of
// whole chunks, and a write cycle over before the line can bring the next load (14
// characters: an answer and a command, or a chunk).
bool chunksPages(const ExternalDevice& device);
} // namespace verify_protocol

// What the talker of one run may write: one span of memory, CONFIG for the on-chip talker,
// the external device's unlock addresses and data-polling limit. Outside it, it refuses.
struct TalkerWindow {
    // Nothing writable by default (first above last).
    std::uint16_t first = 0xFFFF;
    std::uint16_t last = 0x0000;
    bool config = false;
    std::uint8_t bprot = 0x1F;                    // BPROT while the on-chip talker runs
    std::optional<ExternalDevice> device;         // set: the external talker
    verify_protocol::TalkerKind talker = verify_protocol::TalkerKind::OnChip;  // whose image
    int baud = 9600;                              // the talker's speed after the download
};

// The external talker's polling limit for one cell, in its steps: the device's own.
int pollSteps(const ExternalDevice& device);

// The talker for the window, as the bootstrap ROM receives it.
std::array<std::uint8_t, 256> talkerImage(const TalkerWindow& window);

// The BPROT value that leaves open exactly the blocks of the MCU's EEPROM that hold one of
// `addresses` (and CONFIG when `config`).
std::uint8_t blockProtection(const McuInfo& mcu, const std::vector<std::uint16_t>& addresses, bool config);

enum class ExchangeFault { None, Silent, Refused, Garbled };

class VerifyTalkerLink {
public:
    // A frame is sent at most `attempts` times before the line is called unusable.
    static constexpr int DefaultAttempts = 12;

    // `talker`: the frames of that talker.
    VerifyTalkerLink(ByteLink& link, int baud,
                     verify_protocol::TalkerKind talker = verify_protocol::TalkerKind::OnChip,
                     int attempts = DefaultAttempts)
        : link_(&link), baud_(baud), attempts_(attempts), talker_(talker) {}

    // One command and its answer: the cells read (after writing, for the writes). `work`
    // is the time the talker needs before it answers (its pulses or write cycles). The
    // frame goes `attempts` times at most (0: as many as the link was made for).
    std::optional<std::vector<std::uint8_t>> exchange(std::uint8_t code, std::uint16_t address, std::size_t count,
                                                      const std::vector<std::uint8_t>& data = {},
                                                      std::chrono::microseconds work = {}, int attempts = 0);
    // The same command asking for a hash: which of `candidates` the count cells from the
    // address hold (after writing, for a write; for the streamed and chunked talkers' write,
    // which the line brought them), without their bytes crossing the line: the index of the
    // first they hold, -1 for none; no value when the frame failed `attempts`
    // times. A "none" may also be an answer spoiled in its CRC: the caller reads the cells
    // before it concludes anything from it.
    std::optional<int> whichHolds(std::uint8_t code, std::uint16_t address, std::size_t count,
                                  const std::vector<std::uint8_t>& data,
                                  const std::vector<const std::vector<std::uint8_t>*>& candidates,
                                  std::chrono::microseconds work = {}, int attempts = 0);
    ExchangeFault lastFault() const { return fault_; }
    int baud() const { return baud_; }
    // The line reopened at another speed (a new link), perhaps to another talker; the
    // counts go on.
    void reopened(ByteLink& link, int baud, verify_protocol::TalkerKind talker)
    {
        link_ = &link;
        baud_ = baud;
        talker_ = talker;
    }
    // Bytes put on the line and taken from it by exchanges so far, and frames sent again.
    std::uint64_t bytesSent() const { return sent_; }
    std::uint64_t bytesReceived() const { return received_; }
    std::uint64_t framesRetried() const { return retried_; }
    // A frame the caller sends again after an answer that came whole.
    void countRetry() { ++retried_; }
    // The line's delay on top of its bytes' time, as the answers showed it.
    std::chrono::milliseconds latency() const { return latency_; }

private:
    // The answer to one command, its header checked and, unless `hash`, its CRC; with
    // `hash`, the answer leaves the cells out and its CRC is the caller's to check.
    std::optional<std::vector<std::uint8_t>> transact(std::uint8_t code, std::uint16_t address, std::size_t count,
                                                      const std::vector<std::uint8_t>& data, bool hash,
                                                      std::chrono::microseconds work, int attempts);
    std::chrono::milliseconds lineTime(std::size_t bytes) const;
    // Puts a frame on the line, in bursts the talker keeps up with; false when the link failed.
    bool send(const std::vector<std::uint8_t>& out);
    // Reads until `wanted` bytes are in, or `timeout` has passed; returns the time waited.
    std::chrono::milliseconds readSome(std::vector<std::uint8_t>& into, std::size_t wanted,
                                       std::chrono::milliseconds timeout);
    void waitForSilence();

    ByteLink* link_;
    int baud_;
    int attempts_;
    verify_protocol::TalkerKind talker_;
    std::uint8_t sequence_ = 0;
    ExchangeFault fault_ = ExchangeFault::None;
    std::uint64_t sent_ = 0;
    std::uint64_t received_ = 0;
    std::uint64_t retried_ = 0;
    bool retry_ = false;  // the next frame goes again after a failed one
    std::chrono::milliseconds latency_{0};
};

} // namespace talvero

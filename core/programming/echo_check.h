#pragma once
// Compares what the target sends back with what was sent, as the bytes come in,
// without ever holding the sender back. The bootstrap ROM echoes every download byte
// (not the leading $FF) and a talker echoes every character it reads.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/link/byte_link.h"

namespace talvero {

struct EchoFault {
    enum Kind { Silent, Differs, Stopped, Looped } kind;
    std::size_t offset = 0;          // 0-based position in the stage
    std::uint8_t sent = 0;
    std::optional<std::uint8_t> received;  // none when the echo stopped there
};

class EchoCheck {
public:
    // `stage` names the stage in messages; only the first `judged` bytes sent must come
    // back (the rest, if any, may be cut by the program that starts on the target).
    explicit EchoCheck(std::string stage) : stage_(std::move(stage)) {}

    void setJudged(std::size_t judged) { judged_ = judged; }
    // A byte sent just before the stage that a target never echoes (the ROM's $FF): an
    // echo that starts with it and follows the bytes sent one behind is a looped line.
    void setUnechoedLead(std::uint8_t lead) { lead_ = lead; }
    // Told how many bytes have come back, each time more have.
    void setOnReceived(std::function<void(std::size_t)> onReceived) { onReceived_ = std::move(onReceived); }
    void sent(const std::uint8_t* data, std::size_t size);
    // Reads what is waiting, without waiting. Returns the first fault seen so far.
    std::optional<EchoFault> poll(ByteLink& link);
    // Waits for the rest of the judged echo. The bytes may still be on their way (a pty or
    // a USB adapter lets the drain return before they have left), so the wait allowed
    // runs from the last byte that came back: the line time of the bytes still due at
    // `baud`, plus `slack` for the target's own delays and a busy host.
    std::optional<EchoFault> finish(ByteLink& link, int baud, std::chrono::milliseconds slack);

    const std::string& stage() const { return stage_; }
    std::size_t receivedCount() const { return received_; }
    std::size_t expectedCount() const;

    // Ten bits a character (start, eight data, stop) at `baud`, rounded up.
    static std::chrono::milliseconds lineTime(std::size_t bytes, int baud);

private:
    void take(const std::uint8_t* data, std::size_t size);

    std::string stage_;
    std::vector<std::uint8_t> sent_;
    std::size_t judged_ = SIZE_MAX;
    std::optional<std::uint8_t> lead_;
    bool looped_ = true;  // with a lead: every byte so far is what a looped line returns
    std::size_t received_ = 0;
    std::optional<EchoFault> fault_;
    std::function<void(std::size_t)> onReceived_;
};

// The text for a fault, for the log.
std::string describeEchoFault(const EchoFault& fault, const std::string& stage);

} // namespace talvero

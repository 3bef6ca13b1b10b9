#pragma once
// Watches the line under a command: bytes and time at each speed, pauses, how long the
// target takes to echo. What --json reports per stage, what -v prints, and the speed the
// progress bar names. It sits between the command and the real links, changing nothing.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/link/byte_link.h"

namespace talvero::cli {

class LineMonitor final : public LinkProvider {
public:
    using Clock = std::chrono::steady_clock;

    // One speed on the line, from its opening to the next speed or the close.
    struct Stage {
        int baud = 0;
        std::uint64_t sent = 0;
        std::uint64_t received = 0;
        Clock::duration elapsed{};
        std::chrono::microseconds paused{0};
        std::optional<Clock::duration> firstEcho;  // first byte read after the first byte written
        Clock::duration longestSilence{};          // between two bytes read, once the echo started
    };

    // `diagnostic` gets a French line for each event a user diagnosing a line wants (-v).
    explicit LineMonitor(LinkProvider& inner, std::function<void(const std::string&)> diagnostic = {});

    std::unique_ptr<ByteLink> linkForPort(int portNumber) override;
    std::string portLabel(int portNumber) const override { return inner_.portLabel(portNumber); }

    // Every stage so far, the one under way last (its time counted up to now).
    std::vector<Stage> stages() const;
    // The stage under way, if the line is open.
    std::optional<Stage> current() const;

private:
    class Link;
    void opened(int baud);
    void wrote(std::size_t accepted, std::size_t asked);
    void read(std::size_t count);
    void paused(std::chrono::microseconds duration);
    void discarded(std::size_t count);
    void closed();
    void endStage();
    void say(const std::string& line) const;

    LinkProvider& inner_;
    std::function<void(const std::string&)> diagnostic_;
    std::vector<Stage> done_;
    std::optional<Stage> open_;
    Clock::time_point openedAt_{};
    std::optional<Clock::time_point> firstWrite_;
    std::optional<Clock::time_point> lastRead_;
};

// "2,25 s", "8,3 ms" ("2.25 s" in English): durations shown to the user.
std::string durationText(LineMonitor::Clock::duration duration);

} // namespace talvero::cli

#pragma once
// A progress bar on a terminal, redrawn in place on one line: the stage, the bytes, the
// percentage, the time spent and the time left. Any long command can use it; it draws
// nothing unless it was told the stream is a terminal.

#include <chrono>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

namespace talvero::cli {

struct ProgressState {
    std::string stage;                      // "RAM 1200 bauds"
    int percent = 0;                        // 0..100
    std::uint64_t bytes = 0;                // done so far in this stage
    std::optional<std::uint64_t> total;     // bytes the stage will take, when known
    std::chrono::steady_clock::duration elapsed{};
};

// "RAM 1200 bauds [#########...........]  45 %  115 o  0:02 écoulé, reste 0:03"
// The time left is a straight projection of the time spent; unknown at 0 %.
std::string progressLine(const ProgressState& state);

class TerminalProgress {
public:
    using Clock = std::chrono::steady_clock;

    TerminalProgress(std::ostream& stream, bool enabled) : stream_(stream), enabled_(enabled) {}
    ~TerminalProgress() { clear(); }
    TerminalProgress(const TerminalProgress&) = delete;
    TerminalProgress& operator=(const TerminalProgress&) = delete;

    bool enabled() const { return enabled_; }
    // A new stage: its clock starts now.
    void stage(const std::string& name);
    // Redraws when the figure changed, at most ten times a second unless the percentage moved.
    void update(int percent, std::uint64_t bytes, std::optional<std::uint64_t> total = std::nullopt);
    // Erases the bar, so that other text can be written; the next update draws it again.
    void clear();

private:
    void draw();

    std::ostream& stream_;
    bool enabled_;
    ProgressState state_;
    Clock::time_point stageStart_ = Clock::now();
    std::optional<Clock::time_point> lastDraw_;
    int drawnPercent_ = -1;
    bool shown_ = false;
};

} // namespace talvero::cli

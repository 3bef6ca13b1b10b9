#pragma once
// Ctrl-C and SIGTERM while a command runs ask the run to stop instead of killing the process,
// so that it ends the progress line, closes its port and says what it had done.

#include <atomic>
#include <csignal>

namespace talvero::cli {

// Set by Ctrl-C or SIGTERM while a StopOnSignals lives.
extern std::atomic<bool> stopRequested;

// Ctrl-C and SIGTERM stop the run while this object lasts; the previous handlers come back after.
class StopOnSignals {
public:
    StopOnSignals();
    ~StopOnSignals();
    StopOnSignals(const StopOnSignals&) = delete;
    StopOnSignals& operator=(const StopOnSignals&) = delete;

private:
    void (*previousInterrupt_)(int) = SIG_DFL;
    void (*previousTerminate_)(int) = SIG_DFL;
};

} // namespace talvero::cli

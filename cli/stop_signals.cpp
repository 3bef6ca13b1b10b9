#include "cli/stop_signals.h"

namespace talvero::cli {

std::atomic<bool> stopRequested{false};

namespace {

extern "C" void requestStop(int)
{
    stopRequested.store(true);
}

} // namespace

StopOnSignals::StopOnSignals()
{
    stopRequested.store(false);
    previousInterrupt_ = std::signal(SIGINT, requestStop);
    previousTerminate_ = std::signal(SIGTERM, requestStop);
}

StopOnSignals::~StopOnSignals()
{
    std::signal(SIGINT, previousInterrupt_);
    std::signal(SIGTERM, previousTerminate_);
}

} // namespace talvero::cli

#pragma once
// What the real-time benchmarks share: talvero-sim started as a board on its own pty, and a
// sink that keeps nothing (the benchmarks time runs, they do not read logs).

#include <chrono>
#include <csignal>
#include <string>
#include <thread>
#include <vector>

#include "core/ui/run_sink.h"
#include "tests/simtool/sim_process.h"

namespace talvero::bench {

struct NoSink : RunSink {
    void log(const std::string&) override {}
    void status(const std::string&) override {}
    void progress(ProgressBar, int) override {}
};

// One talvero-sim process; device() is its pty, empty when it did not start.
class SimBoard {
public:
    explicit SimBoard(const std::vector<std::string>& arguments) : process_(arguments)
    {
        const std::string prefix = "talvero-sim: port ";
        const auto first = process_.readLine();
        if (first && first->starts_with(prefix))
            device_ = first->substr(prefix.size());
    }

    const std::string& device() const { return device_; }

    // Stops the simulator; everything it printed, its summary included.
    const std::string& stop()
    {
        process_.finish(SIGTERM);
        return process_.output();
    }

private:
    simtool_test::SimProcess process_;
    std::string device_;
};

// As a user resets the board a moment before starting: the ROM's break is behind us.
inline void waitForReset()
{
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
}

} // namespace talvero::bench

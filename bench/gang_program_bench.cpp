// Gang programming in real time: the same 512-byte file into one talvero-sim board alone,
// then into eight at once, each over its own pty through the real port layer, one thread
// per board. Prints both wall times and their ratio; the goal is at most 1.10: a board
// does not wait for the others.

#include <QCoreApplication>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <memory>
#include <vector>

#include "bench/sim_board.h"
#include "core/programming/gang.h"
#include "core/s19/loader.h"
#include "port/port_threads.h"
#include "port/serial_link_provider.h"
#include "tests/support/s19_builder.h"
#include "tests/support/scripted_prompter.h"

namespace {

using namespace talvero;

// Programs the boards at once; the wall time of the whole run, or nothing when a board failed.
std::optional<double> programAll(const Session& session, const std::vector<std::string>& devices)
{
    std::vector<bench::NoSink> sinks(devices.size());
    std::vector<GangBoard> jobs;
    for (std::size_t i = 0; i < devices.size(); ++i) {
        GangBoard job;
        job.session = session;
        job.session.settings.comPort = 1;
        job.request.verified = false;  // the stream path this bench has always timed
        job.sink = &sinks[i];
        const std::string device = devices[i];
        job.openLinks = [device]() -> std::unique_ptr<LinkProvider> {
            return std::make_unique<SerialLinkProvider>(PortMap{{1, device}});
        };
        jobs.push_back(std::move(job));
    }
    std::atomic<bool> stop{false};
    const auto start = std::chrono::steady_clock::now();
    const auto runs = runGang(jobs, stop, {}, runOnPortThreads);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    bool allVerified = true;
    for (std::size_t i = 0; i < runs.size(); ++i)
        if (runs[i].result.outcome != RunOutcome::Verified) {
            std::fprintf(stderr, "board %zu (%s): %s\n", i + 1, devices[i].c_str(), runs[i].result.message.c_str());
            allVerified = false;
        }
    return allVerified ? std::optional<double>(wall) : std::nullopt;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    constexpr std::size_t gang = 8;
    std::vector<std::unique_ptr<bench::SimBoard>> boards;
    std::vector<std::string> devices;
    for (std::size_t i = 0; i < gang + 1; ++i) {
        boards.push_back(std::make_unique<bench::SimBoard>(std::vector<std::string>{"--variant", "A1", "--seconds", "120"}));
        if (boards.back()->device().empty())
            std::cerr << "talvero-sim did not start\n";
        else
            devices.push_back(boards.back()->device());
    }
    bench::waitForReset();

    const auto path = std::filesystem::temp_directory_path() / ("talvero-gang-bench-" + std::to_string(::getpid()) + ".s19");
    std::ofstream(path, std::ios::binary) << testing::countingRecords(512, 0xB600) + testing::kEndRecord + "\r\n";
    Session session;
    session.startUp({});
    testing::ScriptedPrompter prompter;
    session.loaded.CurrentFileName = path.string();
    Init_File(session, path.string(), prompter);

    std::optional<double> alone, together;
    if (devices.size() == gang + 1) {
        alone = programAll(session, {devices.front()});
        together = programAll(session, {devices.begin() + 1, devices.end()});
    }
    for (const auto& board : boards)
        board->stop();
    std::filesystem::remove(path);
    if (!alone || !together) {
        std::printf("gang bench: a board could not be programmed (see above)\n");
        return 1;
    }
    std::printf("512 bytes into talvero-sim over ptys: 1 board %.3f s, %zu boards at once %.3f s, ratio %.3f "
                "(goal: at most 1.10)\n",
                *alone, gang, *together, *together / *alone);
    return 0;
}

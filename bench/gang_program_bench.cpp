// Gang programming in real time: the same 512-byte file into one talvero-sim board alone,
// then into eight at once, each over its own pty through the real port layer, one thread
// per board. Prints both wall times and their ratio; the goal is at most 1.10: a board
// does not wait for the others.

#include <QCoreApplication>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/programming/gang.h"
#include "core/s19/loader.h"
#include "port/port_threads.h"
#include "port/serial_link_provider.h"
#include "tests/support/s19_builder.h"
#include "tests/support/scripted_prompter.h"

namespace {

using namespace talvero;

struct NoSink : RunSink {
    void log(const std::string&) override {}
    void status(const std::string&) override {}
    void progress(ProgressBar, int) override {}
};

struct SimBoard {
    pid_t pid = -1;
    std::string device;
};

std::optional<SimBoard> startSim()
{
    int out[2];
    if (::pipe(out) != 0)
        return std::nullopt;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::close(out[0]);
        ::execl(TALVERO_SIM_PATH, TALVERO_SIM_PATH, "--variant", "A1", "--seconds", "120", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(out[1]);
    std::string first;
    char c;
    while (::read(out[0], &c, 1) == 1 && c != '\n')
        first += c;
    ::close(out[0]);
    const std::string prefix = "talvero-sim: port ";
    if (!first.starts_with(prefix)) {
        std::cerr << "talvero-sim did not start: " << first << '\n';
        ::kill(pid, SIGTERM);
        ::waitpid(pid, nullptr, 0);
        return std::nullopt;
    }
    return SimBoard{pid, first.substr(prefix.size())};
}

// Programs the boards at once; the wall time of the whole run, or nothing when a board failed.
std::optional<double> programAll(const Session& session, const std::vector<SimBoard>& boards)
{
    std::vector<NoSink> sinks(boards.size());
    std::vector<GangBoard> jobs;
    for (std::size_t i = 0; i < boards.size(); ++i) {
        GangBoard job;
        job.session = session;
        job.session.settings.comPort = 1;
        job.sink = &sinks[i];
        const std::string device = boards[i].device;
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
        if (runs[i].result.outcome != TransferOutcome::Verified) {
            std::fprintf(stderr, "board %zu (%s): %s\n", i + 1, boards[i].device.c_str(), runs[i].result.message.c_str());
            allVerified = false;
        }
    return allVerified ? std::optional<double>(wall) : std::nullopt;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    constexpr std::size_t gang = 8;
    std::vector<SimBoard> boards;
    for (std::size_t i = 0; i < gang + 1; ++i)
        if (auto board = startSim())
            boards.push_back(*board);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // every board's reset is behind us

    const auto path = std::filesystem::temp_directory_path() / ("talvero-gang-bench-" + std::to_string(::getpid()) + ".s19");
    std::ofstream(path, std::ios::binary) << testing::countingRecords(512, 0xB600) + testing::kEndRecord + "\r\n";
    Session session;
    session.startUp({});
    testing::ScriptedPrompter prompter;
    session.loaded.CurrentFileName = path.string();
    Init_File(session, path.string(), prompter);

    std::optional<double> alone, together;
    if (boards.size() == gang + 1) {
        alone = programAll(session, {boards.front()});
        together = programAll(session, {boards.begin() + 1, boards.end()});
    }
    for (const SimBoard& board : boards) {
        ::kill(board.pid, SIGTERM);
        ::waitpid(board.pid, nullptr, 0);
    }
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

// Programs talvero-sim over a pty again and again, in real time through the real port
// layer, with CPU-bound processes running beside it, and counts the runs that fail. The
// goal is no false failure: a busy machine must not turn a sound target into an echo fault.
// Usage: pty_soak_bench [RUNS [BURNERS]] (50 runs, 2 burners by default).

#include <QCoreApplication>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "bench/sim_board.h"
#include "core/programming/transfer.h"
#include "core/s19/loader.h"
#include "port/serial_link_provider.h"
#include "tests/support/s19_builder.h"
#include "tests/support/scripted_prompter.h"

namespace {

using namespace talvero;

pid_t startBurner()
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        volatile unsigned long spin = 0;
        for (;;)
            spin = spin + 1;
    }
    return pid;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const int runs = argc > 1 ? std::atoi(argv[1]) : 50;
    const int burnerCount = argc > 2 ? std::atoi(argv[2]) : 2;

    const auto path = std::filesystem::temp_directory_path() / ("talvero-soak-" + std::to_string(::getpid()) + ".s19");
    std::ofstream(path, std::ios::binary) << testing::countingRecords(512, 0xB600) << testing::kEndRecord << "\r\n";

    std::vector<pid_t> burners;
    for (int i = 0; i < burnerCount; ++i)
        burners.push_back(startBurner());

    int failures = 0;
    std::map<std::string, int> reasons;
    double slowest = 0;
    for (int run = 0; run < runs; ++run) {
        bench::SimBoard board({"--variant", "A1", "--seconds", "120"});
        if (board.device().empty()) {
            std::cerr << "talvero-sim did not start\n";
            return 1;
        }
        bench::waitForReset();

        Session session;
        session.startUp({});
        session.settings.comPort = 1;
        testing::ScriptedPrompter prompter;
        bench::NoSink sink;
        session.loaded.CurrentFileName = path.string();
        Init_File(session, path.string(), prompter);
        SerialLinkProvider ports({{1, board.device()}});
        const auto start = std::chrono::steady_clock::now();
        const RunResult result = TransferClick(session, ports, prompter, sink);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        slowest = std::max(slowest, wall);
        board.stop();
        if (result.outcome != RunOutcome::Verified) {
            ++failures;
            ++reasons[result.message];
        }
        std::printf("run %2d: %-9s %.2f s\n", run + 1, result.outcome == RunOutcome::Verified ? "verified" : "FAILED",
                    wall);
        std::fflush(stdout);
    }
    for (pid_t burner : burners) {
        ::kill(burner, SIGKILL);
        ::waitpid(burner, nullptr, 0);
    }
    std::filesystem::remove(path);

    for (const auto& [reason, count] : reasons)
        std::printf("  %d x %s\n", count, reason.c_str());
    std::printf("%d runs over a pty beside %d CPU-bound processes: %d failed (ratio %.3f, goal 0); slowest run %.2f s\n",
                runs, burnerCount, failures, runs > 0 ? static_cast<double>(failures) / runs : 0.0, slowest);
    return failures == 0 ? 0 : 1;
}

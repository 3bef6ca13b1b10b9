// Programs a 512-byte file into talvero-sim over a pty, in real time, through the real
// port layer, and prints the wall time against the line time: the bytes at their speeds
// plus the talker's start-up pause. The goal is at most 1.03: the host adds next to
// nothing to what the line itself takes.

#include <QCoreApplication>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "bench/sim_board.h"
#include "core/programming/talkers.h"
#include "core/programming/transfer.h"
#include "core/s19/loader.h"
#include "port/serial_link_provider.h"
#include "tests/support/s19_builder.h"
#include "tests/support/scripted_prompter.h"

using namespace talvero;

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    bench::SimBoard board({"--variant", "A1", "--seconds", "60"});
    if (board.device().empty()) {
        std::cerr << "talvero-sim did not start\n";
        return 1;
    }
    bench::waitForReset();

    const auto path = std::filesystem::temp_directory_path() / ("talvero-bench-" + std::to_string(::getpid()) + ".s19");
    const std::string text = testing::countingRecords(512, 0xB600) + testing::kEndRecord + "\r\n";
    std::ofstream(path, std::ios::binary) << text;

    Session session;
    session.startUp({});
    session.settings.comPort = 1;
    testing::ScriptedPrompter prompter;
    bench::NoSink sink;
    session.loaded.CurrentFileName = path.string();
    Init_File(session, path.string(), prompter);

    SerialLinkProvider ports({{1, board.device()}});
    TransferTiming timing;
    const auto start = std::chrono::steady_clock::now();
    const RunResult result = TransferClick(session, ports, prompter, sink, timing);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    board.stop();
    std::filesystem::remove(path);

    std::size_t streamChars = 2;  // "S9"
    for (std::size_t at = 0; (at = text.find("S1", at)) != std::string::npos; at += 2)
        streamChars += text.find('\r', at) - at;
    const double lineTime = (1 + talkerBytes(InternalEepromTalker).size()) * 10.0 / 1200 + streamChars * 10.0 / 9600 +
                            std::chrono::duration<double>(timing.talkerStartPause).count();
    for (const auto& box : prompter.boxes)
        std::fprintf(stderr, "%s: %s\n", box.title.c_str(), box.text.c_str());
    std::printf("programming 512 bytes into talvero-sim over a pty: %s\n",
                result.outcome == RunOutcome::Verified ? "verified" : result.message.c_str());
    std::printf("wall time %.3f s, line time %.3f s, ratio %.3f (goal: at most 1.03)\n", wall, lineTime, wall / lineTime);
    return result.outcome == RunOutcome::Verified ? 0 : 1;
}

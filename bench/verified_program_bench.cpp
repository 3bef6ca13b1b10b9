// The verified path in real time: a blank 512-byte MC68HC11A1 EEPROM programmed through
// talvero-sim (strict mode, 10 ms pulses) over a pty and the real port layer.
//   First run: wall time against L = the talker download's line time + 10 ms for each
//   pulse the simulator counted + the line time of every byte sent and received after the
//   download. Goal: at most 1.10 x L.
//   Second run of the same file (nothing to change) against the stream path on the same
//   file, in the same run. Goal: at most 0.85 x the stream path.

#include <QCoreApplication>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "bench/sim_board.h"
#include "core/programming/transfer.h"
#include "core/programming/verified_program.h"
#include "core/s19/loader.h"
#include "port/serial_link_provider.h"
#include "tests/support/s19_builder.h"
#include "tests/support/scripted_prompter.h"

namespace {

using namespace talvero;
namespace fs = std::filesystem;

// A talvero-sim board whose EEPROM is kept in `image` between runs.
std::vector<std::string> boardArguments(const fs::path& image)
{
    return {"--variant", "A1", "--strict-eeprom", "--eeprom-image", image.string(), "--seconds", "120"};
}

// The pulses the simulator counted (bytes programmed and erases), from its summary.
long pulsesCounted(const std::string& output)
{
    long pulses = 0;
    for (const char* label : {"octets EEPROM écrits : ", "effacements EEPROM : "}) {
        const auto at = output.find(label);
        if (at != std::string::npos)
            pulses += std::stol(output.substr(at + std::string(label).size()));
    }
    return pulses;
}

double seconds(const std::function<void()>& run)
{
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const fs::path dir = fs::temp_directory_path() / ("talvero-verified-bench-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path file = dir / "a1.s19";
    const fs::path image = dir / "a1.eeprom";
    std::ofstream(file, std::ios::binary) << testing::countingRecords(512, 0xB600, 1) << testing::kEndRecord << "\r\n";

    std::string error;
    VerifiedRequest request;
    request.comPort = 1;
    request.image = *memoryImageFromFile(file.string(), error);
    request.fileName = file.string();
    testing::ScriptedPrompter prompter;
    bench::NoSink sink;
    constexpr double downloadLine = (1 + BootstrapImageSize) * 10.0 / 1200;

    // 1. A blank EEPROM.
    bench::SimBoard blank(boardArguments(image));
    if (blank.device().empty()) {
        std::cerr << "talvero-sim did not start\n";
        return 1;
    }
    bench::waitForReset();
    SerialLinkProvider firstPorts({{1, blank.device()}});
    RunResult first;
    const double firstWall = seconds([&] { first = runVerified(request, firstPorts, prompter, sink); });
    const long pulses = pulsesCounted(blank.stop());
    const double bound = downloadLine + pulses * 0.010 + (first.bytesSent + first.bytesReceived) * 10.0 / 9600;

    // 2. The same file again: nothing to change.
    bench::SimBoard again(boardArguments(image));
    bench::waitForReset();
    SerialLinkProvider secondPorts({{1, again.device()}});
    RunResult second;
    const double secondWall = seconds([&] { second = runVerified(request, secondPorts, prompter, sink); });
    const long secondPulses = pulsesCounted(again.stop());

    // 3. The stream path on the same file and the same EEPROM.
    bench::SimBoard stream(boardArguments(image));
    bench::waitForReset();
    SerialLinkProvider streamPorts({{1, stream.device()}});
    Session session;
    session.startUp({});
    session.settings.comPort = 1;
    session.loaded.CurrentFileName = file.string();
    Init_File(session, file.string(), prompter);
    RunResult streamed;
    const double streamWall = seconds([&] { streamed = TransferClick(session, streamPorts, prompter, sink); });
    stream.stop();
    fs::remove_all(dir);

    for (const auto& box : prompter.boxes)
        std::fprintf(stderr, "%s: %s\n", box.title.c_str(), box.text.c_str());
    const auto verdict = [](const RunResult& r) { return r.outcome == RunOutcome::Verified ? "verified" : r.message.c_str(); };
    std::printf("blank 512-byte A1 EEPROM, verified path, talvero-sim --strict-eeprom over a pty: %s\n", verdict(first));
    std::printf("  %ld pulses counted, %llu bytes sent and %llu received after the download\n", pulses,
                static_cast<unsigned long long>(first.bytesSent), static_cast<unsigned long long>(first.bytesReceived));
    std::printf("  wall %.3f s, L %.3f s, ratio %.3f (goal: at most 1.10)\n", firstWall, bound, firstWall / bound);
    std::printf("same file again (%zu bytes to change, %ld pulses): %s\n", second.bytesWritten, secondPulses,
                verdict(second));
    std::printf("  wall %.3f s, stream path %.3f s (%s), ratio %.3f (goal: at most 0.85)\n", secondWall, streamWall,
                streamed.outcome == RunOutcome::Verified ? "echo verified" : streamed.message.c_str(),
                secondWall / streamWall);
    return first.outcome == RunOutcome::Verified && second.outcome == RunOutcome::Verified ? 0 : 1;
}

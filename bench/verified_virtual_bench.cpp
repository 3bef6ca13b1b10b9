// The verified path on the in-process simulator, timed on its virtual clock (strict 10 ms
// pulses, a 10 ms device write cycle): quick estimates of the figures the real-time
// benchmarks measure over ptys, each printed as a ratio to its bound.
//   Blank A1, 512 random cells, at 9600 and 125000 baud: bound = the download's line time
//   + 512 x 10 ms.
//   Blank 32 KB device at $8000, 4 KB and 32 KB of random data (the second without the
//   A1's own EEPROM, which hides the device there) at 9600 and 125000 baud: bound = the
//   download + the data bytes once at the line's speed (at 125000, + 10 ms a 64-byte page).
//   The same 2 KB file again into an 811E2 that holds it: against the stream path's time
//   for the file (goal: at most 0.30).

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

#include "bench/sim_board.h"
#include "core/programming/bootstrap_line.h"
#include "core/programming/transfer.h"
#include "core/programming/verified_program.h"
#include "core/s19/loader.h"
#include "sim/simulated_ports.h"
#include "tests/support/s19_builder.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/strict_board.h"

namespace {

using namespace talvero;
namespace fs = std::filesystem;

using talvero::testing::strictBoard;

MemoryImage randomImage(std::uint16_t first, int size)
{
    std::mt19937 random(1234);
    MemoryImage image;
    for (int i = 0; i < size; ++i)
        image[static_cast<std::uint16_t>(first + i)] = static_cast<std::uint8_t>(random() % 0xFF);
    return image;
}

// The run's virtual seconds, from the reset.
double timedRun(sim::SimulatedPorts& board, const VerifiedRequest& request, RunResult& result)
{
    board.resetTarget();
    const auto start = board.mcu().cycles();
    talvero::testing::ScriptedPrompter prompter;
    bench::NoSink sink;
    result = runVerified(request, board, prompter, sink);
    return static_cast<double>(board.mcu().cycles() - start) / board.mcu().eClockHz();
}

const char* verdict(const RunResult& result)
{
    return result.outcome == RunOutcome::Verified ? "verified" : result.message.c_str();
}

} // namespace

int main()
{
    constexpr double download = (1 + BootstrapImageSize) * 10.0 / 1200;
    bool verified = true;
    for (int baud : {9600, 125000}) {
        sim::SimulatedPorts board(strictBoard(McuVariant::MC68HC11A1));
        VerifiedRequest request;
        request.talkerBaud = baud;
        request.image = randomImage(0xB600, 512);
        RunResult result;
        const double wall = timedRun(board, request, result);
        const double bound = download + 512 * 0.010;
        std::printf("blank A1, 512 random cells at %d baud: %s, %.3f s virtual, bound %.3f s, ratio %.3f "
                    "(goal: at most 1.05)\n",
                    baud, verdict(result), wall, bound, wall / bound);
        verified = verified && result.outcome == RunOutcome::Verified;
    }
    for (const auto& [size, baud] : {std::pair{4096, 9600}, {32768, 9600}, {4096, 125000}, {32768, 125000}}) {
        ExternalDevice device;
        sim::McuConfig config = strictBoard(McuVariant::MC68HC11A1);
        config.externalEeprom = device;
        config.externalEeprom->writeCycleMicros = 10000;
        sim::SimulatedPorts board(config);
        VerifiedRequest request;
        request.target.device = device;
        request.talkerBaud = baud;
        request.image = randomImage(0x8000, size);
        std::erase_if(request.image, [](const auto& cell) { return cell.first >= 0xB600 && cell.first <= 0xB7FF; });
        const auto bytes = static_cast<double>(request.image.size());
        RunResult result;
        const double wall = timedRun(board, request, result);
        const double pages = baud == kTalkerBaud ? 0 : std::ceil(bytes / 64) * 0.010;
        const double bound = download + bytes * 10.0 / baud + pages;
        std::printf("blank 32 KB device at $8000, %.0f random bytes at %d baud: %s, %.3f s virtual, bound %.3f s, "
                    "ratio %.3f (goal: at most 1.25)\n",
                    bytes, baud, verdict(result), wall, bound, wall / bound);
        verified = verified && result.outcome == RunOutcome::Verified;
    }
    {
        const std::string records = testing::countingRecords(2048, 0xF800, 0x11) + testing::kEndRecord + "\r\n";
        const fs::path file = fs::temp_directory_path() / ("talvero-virtual-bench-" + std::to_string(::getpid()) + ".s19");
        std::ofstream(file, std::ios::binary) << records;
        talvero::testing::ScriptedPrompter prompter;
        bench::NoSink sink;

        sim::SimulatedPorts streamed(strictBoard(McuVariant::MC68HC811E2));
        streamed.resetTarget();
        Session session;
        session.startUp({});
        session.loaded.CurrentFileName = file.string();
        Init_File(session, file.string(), prompter);
        const auto start = streamed.mcu().cycles();
        const RunResult stream = TransferClick(session, streamed, prompter, sink);
        const double streamWall = static_cast<double>(streamed.mcu().cycles() - start) / streamed.mcu().eClockHz();

        sim::SimulatedPorts board(strictBoard(McuVariant::MC68HC811E2));
        VerifiedRequest request;
        request.target.variant = McuVariant::MC68HC811E2;
        std::string error;
        request.image = *memoryImageFromS19(records, error);
        RunResult first;
        timedRun(board, request, first);
        RunResult again;
        const double againWall = timedRun(board, request, again);
        fs::remove(file);
        std::printf("811E2, the same 2 KB file again: %s, %.3f s virtual (%llu bytes sent, %llu received), stream "
                    "path %.3f s (%s), ratio %.3f (goal: at most 0.30)\n",
                    verdict(again), againWall, static_cast<unsigned long long>(again.bytesSent),
                    static_cast<unsigned long long>(again.bytesReceived), streamWall,
                    stream.outcome == RunOutcome::Verified ? "echo verified" : stream.message.c_str(),
                    againWall / streamWall);
        verified = verified && first.outcome == RunOutcome::Verified && again.outcome == RunOutcome::Verified;
    }
    return verified ? 0 : 1;
}

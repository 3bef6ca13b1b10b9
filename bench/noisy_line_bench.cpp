// The verified path on a noisy cable, in real time: a 256-byte file programmed into an
// MC68HC11A1 whose EEPROM holds other data, then into a 32 KB device at $8000 at 125000
// baud (the streamed talker) and at 9600 (the chunked one), and into an 8 KB device
// without page mode at 9600 (the buffered one, a write cycle per cell), through talvero-sim (strict
// mode) over a pty with --line-noise at 1e-3 and 1e-2 faults per byte after the download
// (bytes lost, bits flipped, bytes doubled, both ways), RUNS runs each (10 by default), a
// new seed each run.
// Prints: runs verified, frames sent again, false "vérifiée" (verified with a byte that
// differs: must be 0), cells changed outside the file (must be 0), hangs (must be 0).
// Goals: at least 99 % verified at 1e-3, 90 % at 1e-2.
//   noisy_line_bench [RUNS]

#include <QCoreApplication>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "bench/sim_board.h"
#include "core/programming/verified_program.h"
#include "port/serial_link_provider.h"
#include "tests/support/scripted_prompter.h"

namespace {

using namespace talvero;
namespace fs = std::filesystem;

constexpr std::size_t kFileSize = 256;

// A board the file goes into: its memory, held in an image file talvero-sim keeps.
struct Target {
    const char* what;
    std::uint16_t memoryStart;
    std::size_t memorySize;
    std::uint16_t fileStart;
    std::vector<std::string> simArguments;  // before the image's own
    const char* imageOption;
    std::optional<ExternalDevice> device;
    int talkerBaud;
};

struct Tally {
    int runs = 0;
    int verified = 0;
    std::uint64_t retried = 0;
    int falseVerified = 0;
    long changedOutside = 0;
    int hangs = 0;
};

std::vector<std::uint8_t> readImage(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    const fs::path dir = fs::temp_directory_path() / ("talvero-noisy-bench-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path image = dir / "memory.image";
    const Target targets[] = {
        {"an A1", 0xB600, 512, 0xB680, {"--variant", "A1", "--strict-eeprom"}, "--eeprom-image", std::nullopt, 9600},
        {"a 32 KB device at $8000, at 125000 baud", 0x8000, 32768, 0x8120,
         {"--variant", "A1", "--external-eeprom", "32k@8000", "--strict-eeprom"}, "--external-image",
         externalDeviceFromName("32k@8000"), 125000},
        {"a 32 KB device at $8000, at 9600 baud", 0x8000, 32768, 0x8120,
         {"--variant", "A1", "--external-eeprom", "32k@8000", "--strict-eeprom"}, "--external-image",
         externalDeviceFromName("32k@8000"), 9600},
        {"an 8 KB device without page mode at $E000, at 9600 baud", 0xE000, 8192, 0xE120,
         {"--variant", "A1", "--external-eeprom", "8k", "--strict-eeprom"}, "--external-image",
         externalDeviceFromName("8k@E000"), 9600},
    };

    std::mt19937 random(2026);
    testing::ScriptedPrompter prompter;
    bench::NoSink sink;

    bool goalsMet = true;
    for (const Target& target : targets) {
        for (const char* rate : {"1e-3", "1e-2"}) {
            VerifiedRequest request;
            request.comPort = 1;
            request.target.device = target.device;
            request.talkerBaud = target.talkerBaud;
            for (std::size_t i = 0; i < kFileSize; ++i)
                request.image[static_cast<std::uint16_t>(target.fileStart + i)] = static_cast<std::uint8_t>(random());
            Tally tally;
            for (int run = 1; run <= runs; ++run) {
                // Other data everywhere, the file's cells included; CONFIG as delivered.
                std::vector<std::uint8_t> before(target.memorySize);
                for (std::size_t i = 0; i < target.memorySize; ++i)
                    before[i] = static_cast<std::uint8_t>(random());
                std::ofstream(image, std::ios::binary | std::ios::trunc)
                    .write(reinterpret_cast<const char*>(before.data()), static_cast<std::streamsize>(before.size()));
                std::vector<std::string> arguments = target.simArguments;
                arguments.insert(arguments.end(), {target.imageOption, image.string(), "--line-noise", rate, "--seed",
                                                   std::to_string(run), "--seconds", "300"});
                bench::SimBoard board(arguments);
                if (board.device().empty()) {
                    std::cerr << "talvero-sim did not start\n";
                    return 1;
                }
                bench::waitForReset();
                SerialLinkProvider ports({{1, board.device()}});
                const auto start = std::chrono::steady_clock::now();
                const RunResult result = runVerified(request, ports, prompter, sink);
                const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                board.stop();

                const std::vector<std::uint8_t> after = readImage(image);
                bool equal = after.size() >= target.memorySize;
                for (std::size_t i = 0; i < target.memorySize && i < after.size(); ++i) {
                    const auto wanted = request.image.find(static_cast<std::uint16_t>(target.memoryStart + i));
                    if (wanted == request.image.end())
                        tally.changedOutside += after[i] != before[i];
                    else
                        equal = equal && after[i] == wanted->second;
                }
                ++tally.runs;
                tally.retried += result.framesRetried;
                tally.hangs += wall > 240;
                if (result.outcome == RunOutcome::Verified) {
                    ++tally.verified;
                    tally.falseVerified += !equal;
                }
                std::printf("  %s run %d: %s, %llu frame(s) sent again, %.1f s\n", rate, run,
                            result.outcome == RunOutcome::Verified ? "verified" : result.message.c_str(),
                            static_cast<unsigned long long>(result.framesRetried), wall);
                std::fflush(stdout);
            }
            const double share = 100.0 * tally.verified / tally.runs;
            const double goal = std::string(rate) == "1e-3" ? 99 : 90;
            std::printf("line noise %s per byte after the download, %d runs of a 256-byte file into %s:\n", rate,
                        tally.runs, target.what);
            std::printf("  runs verified %d (%.1f %%, goal at least %.0f %%), frames sent again %llu,\n", tally.verified,
                        share, goal, static_cast<unsigned long long>(tally.retried));
            std::printf("  false \"vérifiée\" %d, cells changed outside the file %ld, hangs %d (goal: 0 each)\n",
                        tally.falseVerified, tally.changedOutside, tally.hangs);
            goalsMet = goalsMet && share >= goal && tally.falseVerified == 0 && tally.changedOutside == 0 &&
                       tally.hangs == 0;
        }
    }
    fs::remove_all(dir);
    return goalsMet ? 0 : 1;
}

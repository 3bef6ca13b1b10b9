// The verified path on a noisy cable, in real time: a 256-byte file programmed into an
// MC68HC11A1 whose EEPROM holds other data, through talvero-sim (strict mode) over a pty
// with --line-noise at 1e-3 and 1e-2 faults per byte after the download (bytes lost, bits
// flipped, bytes doubled, both ways), RUNS runs each (10 by default), a new seed each run.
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

constexpr std::uint16_t kEepromStart = 0xB600;
constexpr std::size_t kEepromSize = 512;
constexpr std::uint16_t kFileStart = 0xB680;
constexpr std::size_t kFileSize = 256;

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
    const fs::path image = dir / "a1.eeprom";

    std::mt19937 random(2026);
    VerifiedRequest request;
    request.comPort = 1;
    for (std::size_t i = 0; i < kFileSize; ++i)
        request.image[static_cast<std::uint16_t>(kFileStart + i)] = static_cast<std::uint8_t>(random());
    testing::ScriptedPrompter prompter;
    bench::NoSink sink;

    bool goalsMet = true;
    for (const char* rate : {"1e-3", "1e-2"}) {
        Tally tally;
        for (int run = 1; run <= runs; ++run) {
            // Other data everywhere, the file's cells included; CONFIG as delivered.
            std::vector<std::uint8_t> before(kEepromSize);
            for (std::size_t i = 0; i < kEepromSize; ++i)
                before[i] = static_cast<std::uint8_t>(random());
            std::ofstream(image, std::ios::binary | std::ios::trunc)
                .write(reinterpret_cast<const char*>(before.data()), static_cast<std::streamsize>(before.size()));
            bench::SimBoard board({"--variant", "A1", "--strict-eeprom", "--eeprom-image", image.string(),
                                   "--line-noise", rate, "--seed", std::to_string(run), "--seconds", "300"});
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
            bool equal = after.size() >= kEepromSize;
            for (std::size_t i = 0; i < kEepromSize && i < after.size(); ++i) {
                const auto wanted = request.image.find(static_cast<std::uint16_t>(kEepromStart + i));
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
        std::printf("line noise %s per byte after the download, %d runs of a 256-byte file into an A1:\n", rate,
                    tally.runs);
        std::printf("  runs verified %d (%.1f %%, goal at least %.0f %%), frames sent again %llu,\n", tally.verified,
                    share, goal, static_cast<unsigned long long>(tally.retried));
        std::printf("  false \"vérifiée\" %d, cells changed outside the file %ld, hangs %d (goal: 0 each)\n",
                    tally.falseVerified, tally.changedOutside, tally.hangs);
        goalsMet = goalsMet && share >= goal && tally.falseVerified == 0 && tally.changedOutside == 0 &&
                   tally.hangs == 0;
    }
    fs::remove_all(dir);
    return goalsMet ? 0 : 1;
}

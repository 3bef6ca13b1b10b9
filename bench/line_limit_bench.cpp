// The verified path against the limits of the line and of the cells, in real time:
// talvero-cli programs talvero-sim boards (--strict-eeprom: 10 ms pulses, 10 ms device
// write cycles) over ptys, and each figure is the wall time of the whole command against
// its bound, both from the same run:
//   - a blank A1, 512 random cells: download + 512 x 10 ms, goal 1.05, at 9600 baud and at
//     125000;
//   - a blank 32 KB device at $8000, 4 KB and 32 KB of random data at 9600 baud (32 KB: every
//     cell the A1's EEPROM leaves, 32256 bytes): download + the data once at 9600 baud, goal 1.25;
//   - the same with --talker-baud 125000: download + the data at 125000 baud + one write
//     cycle per page, goal 1.25 (the row says so when the command line refuses the option);
//   - a 2 KB file into an 811E2 that already holds it: the stream path's time for the same
//     file on the same board, goal 0.30;
//   - a blank 8 KB device without page mode, 2 KB at 9600 and at 125000 baud: download + a
//     write cycle per cell, goal 1.25 (not in quick).
// The download is computed: 257 characters ($FF and 256 bytes) at 1200 baud. It prints a
// table and exits 0: a measurement, not a test.
//   line_limit_bench [quick]     quick: the 4 KB rows only, not the 32 KB ones

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "bench/sim_board.h"
#include "core/programming/memory_image.h"
#include "core/programming/target_memory.h"

namespace {

using namespace talvero;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kDownloadSeconds = 257 * 10.0 / 1200;
constexpr double kCellSeconds = 0.010;   // a strict pulse, a strict device write cycle
constexpr const char* kDevice = "32k@8000";
constexpr int kBadArguments = 2;         // talvero-cli's exit status for a refused option
// Longer than the slowest row can take today (32 KB, one byte at a time), so that only a
// hang is cut short.
constexpr auto kCommandLimit = std::chrono::minutes(30);

struct Command {
    std::optional<int> status;  // none: cut short after kCommandLimit
    std::string output;         // standard output and error together
    double seconds = 0;
};

// Runs talvero-cli with `arguments` and times it, its output in `logFile`.
Command runCli(const std::vector<std::string>& arguments, const fs::path& logFile)
{
    std::vector<char*> argv{const_cast<char*>(TALVERO_CLI_PATH)};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    Command command;
    const Clock::time_point start = Clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        const int log = ::open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(log, STDOUT_FILENO);
        ::dup2(log, STDERR_FILENO);
        ::execv(TALVERO_CLI_PATH, argv.data());
        ::_exit(127);
    }
    int status = 0;
    while (child > 0 && ::waitpid(child, &status, WNOHANG) == 0) {
        if (Clock::now() - start > kCommandLimit) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            status = -1;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    command.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (child > 0 && status != -1 && WIFEXITED(status))
        command.status = WEXITSTATUS(status);
    std::ifstream in(logFile);
    command.output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return command;
}

// What the command's result line says, for a row that did not verify.
std::string resultLine(const Command& command)
{
    if (!command.status)
        return "cut short after " + std::to_string(kCommandLimit.count()) + " min";
    const auto at = command.output.rfind("Résultat");
    if (at == std::string::npos)
        return "exit status " + std::to_string(*command.status);
    return command.output.substr(at, command.output.find('\n', at) - at);
}

// Random bytes for the first `size` addresses from `start` that `target` can write; below
// $FF when every cell must change from blank.
MemoryImage randomImage(const TargetMemory& target, std::uint16_t start, unsigned size, std::mt19937& random,
                        bool everyCellChanges)
{
    MemoryImage image;
    for (unsigned address = start; address <= 0xFFFF && image.size() < size; ++address) {
        if (target.writable(static_cast<std::uint16_t>(address)))
            image[static_cast<std::uint16_t>(address)] = static_cast<std::uint8_t>(random() % (everyCellChanges ? 255 : 256));
    }
    return image;
}

// The device's pages that hold a byte of `image`: one write cycle each.
unsigned pagesTouched(const MemoryImage& image, const ExternalDevice& device)
{
    unsigned pages = 0;
    std::optional<unsigned> last;
    for (const auto& [address, value] : image) {
        const unsigned page = (address - device.base) / device.pageSize;
        pages += page != last;
        last = page;
    }
    return pages;
}

fs::path writeFile(const fs::path& path, const MemoryImage& image)
{
    std::ofstream(path, std::ios::binary) << s19FromMemoryImage(image);
    return path;
}

struct Row {
    std::string what;
    std::string note;  // empty when the run verified
    double wall = 0;
    double bound = 0;
    double goal = 0;
};

class Bench {
public:
    explicit Bench(fs::path dir) : dir_(std::move(dir)) { std::ofstream empty(settings()); }

    fs::path settings() const { return dir_ / "empty.ini"; }
    const fs::path& dir() const { return dir_; }

    // One run of talvero-cli program into a fresh board; `boardArguments` for talvero-sim.
    Command program(const std::vector<std::string>& boardArguments, const fs::path& file,
                    const std::vector<std::string>& extra)
    {
        std::vector<std::string> arguments = boardArguments;
        arguments.insert(arguments.end(), {"--seconds", "3600"});
        bench::SimBoard board(arguments);
        if (board.device().empty())
            return Command{std::nullopt, "talvero-sim did not start", 0};
        bench::waitForReset();
        std::vector<std::string> cli{"program", file.string(), "--port", board.device(), "--settings",
                                     settings().string()};
        cli.insert(cli.end(), extra.begin(), extra.end());
        Command command = runCli(cli, dir_ / "cli.log");
        board.stop();
        return command;
    }

    void add(Row row) { rows_.push_back(std::move(row)); }
    // A row from one verified run, against `bound`.
    void addRun(const std::string& what, const Command& command, double bound, double goal)
    {
        add({what, command.status == 0 ? "" : resultLine(command), command.seconds, bound, goal});
    }

    void print() const
    {
        std::printf("%-52s %9s %9s %7s %6s  %s\n", "run", "wall s", "bound s", "ratio", "goal", "note");
        for (const Row& row : rows_) {
            if (row.wall == 0 && !row.note.empty()) {
                std::printf("%-52s %9s %9s %7s %6.2f  %s\n", row.what.c_str(), "-", "-", "-", row.goal,
                            row.note.c_str());
                continue;
            }
            const double ratio = row.wall / row.bound;
            std::printf("%-52s %9.2f %9.2f %7.3f %6.2f  %s\n", row.what.c_str(), row.wall, row.bound, ratio,
                        row.goal, row.note.empty() ? (ratio <= row.goal ? "met" : "not met") : row.note.c_str());
        }
        std::printf("download: 257 characters at 1200 baud, computed (%.3f s); wall: the whole talvero-cli "
                    "command\n", kDownloadSeconds);
    }

private:
    fs::path dir_;
    std::vector<Row> rows_;
};

} // namespace

int main(int argc, char** argv)
{
    const bool quick = argc > 1 && std::string(argv[1]) == "quick";
    const fs::path dir = fs::temp_directory_path() / ("talvero-line-limit-bench-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    Bench bench(dir);
    std::mt19937 random(2026);

    // 1. A blank A1: every cell of its EEPROM changes, one pulse each; at the talkers' 9600
    //    baud, then at 125000, where the line's time is small beside the pulses.
    {
        const TargetMemory a1{McuVariant::MC68HC11A1, std::nullopt};
        const fs::path file = writeFile(dir / "a1.s19", randomImage(a1, 0xB600, 512, random, true));
        const std::vector<std::string> blankA1{"--variant", "A1", "--strict-eeprom"};
        const double bound = kDownloadSeconds + 512 * kCellSeconds;
        bench.addRun("blank A1, 512 random cells", bench.program(blankA1, file, {}), bound, 1.05);
        bench.addRun("blank A1, 512 random cells, at 125000 baud",
                     bench.program(blankA1, file, {"--talker-baud", "125000"}), bound, 1.05);
    }

    // 2 and 3. A blank 32 KB device at $8000, at the talkers' 9600 baud and at 125000: 4 KB,
    //    then every cell of it that the A1's own EEPROM does not hide (32 KB less 512 bytes).
    const std::vector<std::string> external{"--variant", "A1", "--external-eeprom", kDevice, "--strict-eeprom"};
    const TargetMemory board{McuVariant::MC68HC11A1, externalDeviceFromName(kDevice)};
    std::vector<unsigned> sizes{4096};
    if (!quick)
        sizes.push_back(32768);
    for (const int baud : {9600, 125000}) {
        for (const unsigned wanted : sizes) {
            const MemoryImage data = randomImage(board, 0x8000, wanted, random, false);
            const fs::path file = writeFile(dir / "external.s19", data);
            const auto size = static_cast<unsigned>(data.size());
            const std::string what = "blank " + std::string(kDevice) + ", " + std::to_string(size) + " B random at " +
                                     std::to_string(baud) + " baud";
            double bound = kDownloadSeconds + size * 10.0 / baud;
            std::vector<std::string> extra;
            if (baud != 9600) {
                bound += pagesTouched(data, *board.device) * kCellSeconds;
                extra = {"--talker-baud", std::to_string(baud)};
            }
            const Command run = bench.program(external, file, extra);
            if (run.status == kBadArguments && run.output.find("--talker-baud") != std::string::npos) {
                bench.add({what, "skipped: talvero-cli refuses --talker-baud", 0, bound, 1.25});
                continue;
            }
            bench.addRun(what, run, bound, 1.25);
        }
    }

    // 4. An 811E2 whose EEPROM already holds the file: the verified path against the stream
    //    path, each on a fresh board with that image.
    {
        const TargetMemory e2{McuVariant::MC68HC811E2, std::nullopt};
        const MemoryImage image = randomImage(e2, 0xF800, 2048, random, false);
        const fs::path file = writeFile(dir / "e2.s19", image);
        const fs::path cells = dir / "e2.eeprom";
        auto holdingTheFile = [&] {
            std::ofstream out(cells, std::ios::binary | std::ios::trunc);
            for (const auto& [address, value] : image)
                out.put(static_cast<char>(value));
            return std::vector<std::string>{"--variant", "E2", "--strict-eeprom", "--eeprom-image", cells.string()};
        };
        const Command verified = bench.program(holdingTheFile(), file, {});
        const Command stream = bench.program(holdingTheFile(), file, {"--stream"});
        std::string note = verified.status == 0 ? "" : resultLine(verified);
        if (stream.status != 0)
            note += (note.empty() ? "" : "; ") + std::string("stream path: ") + resultLine(stream);
        bench.add({"811E2 holding the file, 2 KB again: against --stream", note, verified.seconds, stream.seconds,
                   0.30});
    }

    // 5. A blank 8 KB device without page mode at $E000 (the 28C64 kind), 2 KB: one write
    //    cycle per cell, the line's time beside them; at 9600 baud and at 125000.
    if (!quick) {
        const TargetMemory e000{McuVariant::MC68HC11A1, externalDeviceFromName("8k@E000")};
        const MemoryImage data = randomImage(e000, 0xE000, 2048, random, false);
        const fs::path file = writeFile(dir / "bytewise.s19", data);
        const double bound = kDownloadSeconds + static_cast<double>(data.size()) * kCellSeconds;
        const std::vector<std::string> bytewise{"--variant", "A1", "--external-eeprom", "8k", "--strict-eeprom"};
        for (const int baud : {9600, 125000}) {
            const std::string what = "blank 8k@E000 without page mode, " + std::to_string(data.size()) +
                                     " B at " + std::to_string(baud) + " baud";
            bench.addRun(what, bench.program(bytewise, file, {"--talker-baud", std::to_string(baud)}), bound, 1.25);
        }
    }

    bench.print();
    fs::remove_all(dir);
    return 0;
}

// sim_run_bench: the speed of `talvero-sim --run` as a whole process (start-up, loading
// the S19 file, the run and the report), on two loops built from bench/sim/programs: one
// on registers only and one that works on memory, each with its code in the internal
// EEPROM at $B600 and in a 32 KB external EEPROM at $8000. Prints the simulated E cycles
// per second of processor time and the multiple of a real 2 MHz E clock (goal: 500x for
// the register loop).
//
// With --against RUN, RUN is GNU gdb's m68hc11 simulator (its `run` program, see
// gdb_sim_compare.sh): it runs the same programs (as ELF files, stopping at WAI), the
// two processes alternating, and the ratio of their times is printed (goal: 5x).
// Not a test: it prints figures.
//
//   sim_run_bench [--pairs N] [--against PATH-TO-RUN]

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace {

constexpr double RealEClock = 2'000'000;
constexpr double ClockGoal = 500;
constexpr double GdbGoal = 5;

struct Case {
    const char* name;
    const char* program;   // file name without extension in BENCH_PROGRAM_DIR
    std::vector<std::string> placement;  // talvero-sim options for where the code sits
};

const std::vector<Case> Cases = {
    {"registres, code en $B600 (EEPROM interne)", "register_loop_b600", {"--start", "B600"}},
    {"registres, code en $8000 (EEPROM externe)", "register_loop_8000",
     {"--external-eeprom", "32k@8000", "--start", "8000"}},
    {"mémoire,   code en $B600 (EEPROM interne)", "memory_loop_b600", {"--start", "B600"}},
    {"mémoire,   code en $8000 (EEPROM externe)", "memory_loop_8000",
     {"--external-eeprom", "32k@8000", "--start", "8000"}},
};

struct Measure {
    double processor = 0;   // user + system seconds of the child
    double wall = 0;
    std::uint64_t cycles = 0;
};

// Runs a program to its end with its output in a pipe; nullopt when it could not run.
std::optional<Measure> runProcess(const std::vector<std::string>& arguments, const std::regex& cyclesLine)
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return std::nullopt;
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid < 0)
        return std::nullopt;
    if (pid == 0) {
        ::dup2(pipeEnds[1], STDOUT_FILENO);
        ::dup2(pipeEnds[1], STDERR_FILENO);
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        std::vector<char*> argv;
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        std::perror(argv[0]);
        ::_exit(127);
    }
    ::close(pipeEnds[1]);
    std::string output;
    char buffer[4096];
    for (ssize_t count; (count = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<std::size_t>(count));
    ::close(pipeEnds[0]);
    int status = 0;
    rusage usage{};
    if (::wait4(pid, &status, 0, &usage) != pid)
        return std::nullopt;
    Measure measure;
    measure.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    measure.processor = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    std::smatch match;
    if (!std::regex_search(output, match, cyclesLine)) {
        std::fprintf(stderr, "%s : pas de nombre de cycles dans sa sortie :\n%s\n", arguments[0].c_str(), output.c_str());
        return std::nullopt;
    }
    measure.cycles = std::strtoull(match[1].str().c_str(), nullptr, 10);
    return measure;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    int pairs = 5;
    std::string against;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--pairs") && i + 1 < argc)
            pairs = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--against") && i + 1 < argc)
            against = argv[++i];
        else {
            std::fprintf(stderr, "usage : %s [--pairs N] [--against CHEMIN-DU-RUN-DE-GDB]\n", argv[0]);
            return 2;
        }
    }
    const std::regex talveroCycles("cycles : ([0-9]+)");
    // gdb's simulator prints its statistics with -v, the cycles on this line.
    const std::regex gdbCycles("Absolute cycle: ([0-9]+)");

    std::printf("talvero-sim --run, processus entiers, médiane de %d exécutions (temps processeur)\n", pairs);
    bool allMet = true;
    for (const Case& c : Cases) {
        const std::string base = std::string(BENCH_PROGRAM_DIR) + "/" + c.program;
        std::vector<std::string> talvero = {TALVERO_SIM_PATH, "--run", base + ".s19", "--max-cycles", "100000000000"};
        talvero.insert(talvero.end(), c.placement.begin(), c.placement.end());
        const std::vector<std::string> gdb = {against, "-v", base + ".elf"};

        std::vector<double> speeds;
        std::vector<double> ratios;
        std::uint64_t cycles = 0;
        for (int pair = 0; pair < pairs; ++pair) {
            const std::optional<Measure> ours = runProcess(talvero, talveroCycles);
            if (!ours)
                return 1;
            cycles = ours->cycles;
            speeds.push_back(static_cast<double>(ours->cycles) / ours->processor);
            if (against.empty())
                continue;
            const std::optional<Measure> theirs = runProcess(gdb, gdbCycles);
            if (!theirs)
                return 1;
            // The two count the final WAI differently: a few cycles apart at most.
            const auto apart = theirs->cycles > ours->cycles ? theirs->cycles - ours->cycles : ours->cycles - theirs->cycles;
            if (apart > 100)
                std::printf("  attention : %llu cycles pour gdb, %llu pour talvero-sim\n",
                            static_cast<unsigned long long>(theirs->cycles),
                            static_cast<unsigned long long>(ours->cycles));
            ratios.push_back(theirs->processor / ours->processor);
        }
        const double speed = median(speeds);
        const double multiple = speed / RealEClock;
        const bool registerLoop = std::strncmp(c.program, "register", 8) == 0;
        std::printf("%s : %llu cycles, %.0f cycles E/s, %.0fx une horloge E réelle de 2 MHz", c.name,
                    static_cast<unsigned long long>(cycles), speed, multiple);
        if (registerLoop) {
            std::printf(" (objectif %.0fx %s)", ClockGoal, multiple >= ClockGoal ? "atteint" : "manqué");
            allMet = allMet && multiple >= ClockGoal;
        }
        std::printf("\n");
        if (!ratios.empty()) {
            const double ratio = median(ratios);
            std::printf("  %.2fx le simulateur de gdb (paires :", ratio);
            for (const double r : ratios)
                std::printf(" %.2f", r);
            std::printf(") : objectif %.0fx %s\n", GdbGoal, ratio >= GdbGoal ? "atteint" : "manqué");
            allMet = allMet && ratio >= GdbGoal;
        }
    }
    std::printf("%s\n", allMet ? "objectifs atteints" : "objectifs manqués");
    return 0;
}

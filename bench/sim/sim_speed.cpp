// sim_speed: how many times faster than a real 2 MHz 68HC11 the simulator runs, for a
// CPU-bound loop and for the internal-EEPROM talker taking a 2 KiB file through the
// in-process link. Not a test: it prints the ratios (goal: at least 200x).

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "core/programming/talkers.h"
#include "sim/internal_eeprom.h"
#include "sim/mcu.h"
#include "sim/sim_link.h"

namespace {

// Wall time is what "real time" means, but on a busy machine it counts the time other
// processes had the core; the process's processor time is what the simulator itself
// needed. Both are printed.
struct Stopwatch {
    std::chrono::steady_clock::time_point wallStart = std::chrono::steady_clock::now();
    double cpuStart = processorSeconds();

    static double processorSeconds()
    {
        timespec now{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) + now.tv_nsec / 1e9;
    }
    double wall() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count(); }
    double processor() const { return processorSeconds() - cpuStart; }
};

constexpr double Goal = 200;

// LDX #1000; loop: LDAA $10; ADDA #3; STAA $10; LDD $12; ADDD #1; STD $12; DEX; BNE loop;
// BRA start — loads, stores, 8- and 16-bit arithmetic and branches, at $B600.
const std::vector<std::uint8_t> CpuLoop = {
    0xCE, 0x03, 0xE8,
    0x96, 0x10, 0x8B, 0x03, 0x97, 0x10, 0xDC, 0x12, 0xC3, 0x00, 0x01, 0xDD, 0x12,
    0x09, 0x26, 0xF0,
    0x20, 0xEB,
};

void report(const char* what, double simulatedSeconds, const Stopwatch& watch)
{
    const double wall = watch.wall();
    const double processor = watch.processor();
    const double ratio = simulatedSeconds / processor;
    std::printf("%s : %.3f s simulées\n", what, simulatedSeconds);
    std::printf("  temps processeur %7.3f s : %7.1fx le temps réel (%s)\n", processor, ratio,
                ratio >= Goal ? "objectif de 200x atteint" : "sous l'objectif de 200x");
    std::printf("  temps écoulé     %7.3f s : %7.1fx le temps réel\n", wall, simulatedSeconds / wall);
}

void cpuLoop()
{
    sim::McuConfig config;
    config.resetMode = sim::ResetMode::SingleChip;
    sim::Mcu mcu(config);
    for (std::size_t i = 0; i < CpuLoop.size(); ++i)
        mcu.poke(static_cast<std::uint16_t>(0xB600 + i), CpuLoop[i]);
    mcu.cpu().regs().pc = 0xB600;
    const std::uint64_t cycles = 400'000'000;  // 200 s of a real MCU
    const Stopwatch watch;
    mcu.run(cycles);
    report("boucle de calcul (MC68HC11A1, mode monopuce)", static_cast<double>(cycles) / mcu.eClockHz(), watch);
}

std::string hexByte(unsigned value)
{
    static const char digits[] = "0123456789ABCDEF";
    return {digits[value >> 4 & 0xF], digits[value & 0xF]};
}

// 64 S1 records of 32 bytes for the 811E2's 2 KiB EEPROM at $F800, then "S9", as the
// host sends them: one write a record.
std::vector<std::string> twoKibibyteFile(std::vector<std::uint8_t>& data)
{
    std::vector<std::string> records;
    for (unsigned address = 0xF800; address < 0x10000; address += 32) {
        std::string record = "S1" + hexByte(35) + hexByte(address >> 8) + hexByte(address & 0xFF);
        unsigned sum = 35 + (address >> 8) + (address & 0xFF);
        for (unsigned i = 0; i < 32; ++i) {
            const auto byte = static_cast<std::uint8_t>((address + i * 7) & 0xFF);
            data.push_back(byte);
            record += hexByte(byte);
            sum += byte;
        }
        records.push_back(record + hexByte(~sum & 0xFF) + "\r\n");
    }
    // The host sends "S9" alone: the talker reads nothing after it.
    records.push_back("S9");
    return records;
}

// One programming run, as the host does it; returns the simulated seconds it took and
// notes whether the EEPROM then holds the file.
double programOnce(const std::vector<std::uint8_t>& download, const std::vector<std::string>& file,
                          const std::vector<std::uint8_t>& expected, bool& intact, std::uint64_t& overruns)
{
    sim::McuConfig config;
    config.variant = talvero::McuVariant::MC68HC811E2;
    sim::Mcu mcu(config);
    sim::SimLink link(mcu);
    const std::uint64_t startCycle = mcu.cycles();
    std::string error;
    link.open(1200, error);
    link.write(download.data(), download.size());
    link.pause(std::chrono::milliseconds(30));  // the talker's start-up
    link.open(9600, error);
    for (const std::string& record : file)
        link.write(reinterpret_cast<const std::uint8_t*>(record.data()), record.size());
    link.pause(std::chrono::milliseconds(5));   // the last byte's programming pulse
    const auto cells = mcu.internalEeprom().cells();
    intact = intact && std::equal(expected.begin(), expected.end(), cells.begin(), cells.end());
    overruns += mcu.stats().overruns;
    return static_cast<double>(mcu.cycles() - startCycle) / mcu.eClockHz();
}

void talkerStream()
{
    std::vector<std::uint8_t> expected;
    const std::vector<std::string> file = twoKibibyteFile(expected);
    std::vector<std::uint8_t> download = {0xFF};
    const std::vector<std::uint8_t> talker = talvero::talkerBytes(talvero::InternalEepromTalker);
    download.insert(download.end(), talker.begin(), talker.end());

    constexpr int Runs = 10;  // one run is short: a few together time better
    bool intact = true;
    std::uint64_t overruns = 0;
    double simulated = 0;
    const Stopwatch watch;
    for (int run = 0; run < Runs; ++run)
        simulated += programOnce(download, file, expected, intact, overruns);
    report("talker, fichier de 2 Kio vers l'EEPROM du MC68HC811E2 (10 fois)", simulated, watch);
    std::printf("  EEPROM %s, %llu débordements\n", intact ? "identique au fichier à chaque fois" : "DIFFÉRENTE du fichier",
                static_cast<unsigned long long>(overruns));
}

} // namespace

int main()
{
    cpuLoop();
    talkerStream();
    return 0;
}

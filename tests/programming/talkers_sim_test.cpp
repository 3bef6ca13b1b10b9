// The two built-in talkers running on the simulated 68HC11, driven over the link as a
// host would: what lands in EEPROM, what comes back, how they start, end and fail, and
// how much time the internal talker has to spare per byte of a continuous stream.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "core/programming/talkers.h"
#include "sim/jedec_eeprom.h"
#include "tests/programming/bootstrap_host.h"
#include "tests/support/s19_builder.h"

using namespace talvero;
using namespace talvero::test;
using talvero::testing::countingRecords;
using namespace std::chrono_literals;

namespace {

// Places in the internal talker's image.
constexpr std::uint16_t InternalReceive = 0x0040;      // BRCLR SCSR,#RDRF: polling
constexpr std::uint16_t InternalReadScdr = 0x0044;     // LDAA SCDR
constexpr std::uint16_t InternalSecondCharCall = 0x0072; // BSR receive, second character of a data pair
constexpr std::uint16_t InternalEndLoop = 0x003E;      // BRA * once BPROT is set again
// Places in the external talker's image.
constexpr std::uint16_t ExternalTimeOutFirst = 0x00BD; // delay loop and PD5 toggling
constexpr std::uint16_t ExternalTimeOutLast = 0x00D4;

constexpr std::uint16_t Bprot = 0x1035;
constexpr std::uint16_t Config = 0x103F;

constexpr std::string_view S0Record = "S00F000068656C6C6F202020202000003C\r\n";
constexpr std::string_view S9Record = "S9030000FC\r\n";

// One S1 record holding `data` from `address`, with its checksum and a line end.
std::string s1Record(int address, const std::vector<std::uint8_t>& data)
{
    char text[8];
    int sum = static_cast<int>(data.size()) + 3 + (address >> 8) + (address & 0xFF);
    std::snprintf(text, sizeof text, "S1%02X", static_cast<int>(data.size()) + 3);
    std::string record = text;
    std::snprintf(text, sizeof text, "%04X", address);
    record += text;
    for (std::uint8_t byte : data) {
        std::snprintf(text, sizeof text, "%02X", byte);
        record += text;
        sum += byte;
    }
    std::snprintf(text, sizeof text, "%02X\r\n", ~sum & 0xFF);
    return record + text;
}

// Steps the MCU until the CPU is about to run `pc`; false after `limit` cycles.
bool stepTo(sim::Mcu& mcu, std::uint16_t pc, std::uint64_t limit)
{
    const std::uint64_t end = mcu.cycles() + limit;
    while (mcu.cycles() < end) {
        if (!mcu.inBootloader() && mcu.cpu().regs().pc == pc)
            return true;
        mcu.step();
    }
    return false;
}

double millis(const sim::Mcu& mcu, std::uint64_t cycles)
{
    return 1000.0 * static_cast<double>(cycles) / mcu.eClockHz();
}

struct InternalCase {
    McuVariant variant;
    int base;
    int size;
    bool blockProtect;
    // The MC68HC11F1's ROM runs what it received only once the line has been idle for
    // four characters at 1200 baud; the others run it at the 256th byte.
    double romHandOverMs;
};

std::string caseName(const ::testing::TestParamInfo<InternalCase>& info)
{
    return std::string(mcuInfo(info.param.variant).name);
}

class InternalTalker : public ::testing::TestWithParam<InternalCase> {
protected:
    sim::McuConfig config() const
    {
        sim::McuConfig config;
        config.variant = GetParam().variant;
        return config;
    }
    // A quiet time after the download that ends `afterTalkerStartMs` after the talker began.
    std::chrono::milliseconds quietStart(double afterTalkerStartMs) const
    {
        return std::chrono::milliseconds(static_cast<int>(std::ceil(GetParam().romHandOverMs + afterTalkerStartMs)));
    }
    bool holds(sim::Mcu& mcu, int address, const std::vector<std::uint8_t>& data) const
    {
        for (std::size_t i = 0; i < data.size(); ++i) {
            if (mcu.peek(static_cast<std::uint16_t>(address + static_cast<int>(i))) != data[i])
                return false;
        }
        return true;
    }
};

TEST_P(InternalTalker, StreamLandsInEepromAndEndsAtTheNine)
{
    const InternalCase& c = GetParam();
    BootstrapHost host(config());
    host.startTalker(InternalEepromTalker, quietStart(27));
    if (c.blockProtect) {
        EXPECT_EQ(host.mcu().peek(Bprot), 0x00) << "the talker lifts the protection";
    }

    // A header, half the array back to back, the rest but its last 16 bytes with line
    // ends, then a single-byte record (count $04) and the end.
    const int half = c.size / 2;
    const int single = c.base + c.size - 8;
    const std::string stream = std::string(S0Record) + withoutLineEnds(countingRecords(half, c.base, 0x11)) +
                               countingRecords(c.size - half - 16, c.base + half, static_cast<std::uint8_t>(0x11 + half)) +
                               s1Record(single, {0x3C});
    const std::uint64_t written = host.mcu().stats().eepromBytesWritten;
    host.send(stream);
    EXPECT_EQ(host.mcu().stats().overruns, 0u);

    for (int i = 0; i < c.size - 16; ++i)
        ASSERT_EQ(host.mcu().peek(static_cast<std::uint16_t>(c.base + i)), (0x11 + i) & 0xFF) << i;
    for (int i = c.size - 16; i < c.size; ++i)
        EXPECT_EQ(host.mcu().peek(static_cast<std::uint16_t>(c.base + i)), c.base + i == single ? 0x3C : 0xFF) << i;
    EXPECT_EQ(host.mcu().stats().eepromBytesWritten - written, static_cast<std::uint64_t>(c.size - 16 + 1));

    // Nothing after "S9" is read: the rest of the end record and a further record neither
    // land nor come back.
    host.send(std::string(S9Record) + countingRecords(8, c.base + c.size - 16, 0x00));
    EXPECT_EQ(host.echo(), host.sent().substr(0, host.sent().find("S9") + 2));
    EXPECT_EQ(host.mcu().peek(static_cast<std::uint16_t>(c.base + c.size - 16)), 0xFF);
    EXPECT_EQ(host.mcu().cpu().regs().pc, InternalEndLoop);
    if (c.blockProtect) {
        EXPECT_EQ(host.mcu().peek(Bprot), 0x1F) << "protection set again at the end";
    }
}

// The talker programs CONFIG to $0C after its first erase cycle; its second erase cycle
// latches CONFIG's address again, and a bulk erase at that address takes CONFIG with the
// array, so what is left after a reset is the erased CONFIG (EEPROM on).
TEST_P(InternalTalker, ConfigIsProgrammedTo0CThenErasedWithTheArray)
{
    BootstrapHost host(config());
    sim::Mcu& mcu = host.mcu();
    const std::uint8_t before = mcu.peek(Config);
    host.download(InternalEepromTalker);
    constexpr std::uint16_t SecondEraseCall = 0x002D;  // JSR to the erase cycle
    ASSERT_TRUE(stepTo(mcu, SecondEraseCall, mcu.cyclesFromMicros(100'000)));
    EXPECT_EQ(mcu.internalEeprom().configCell(), 0x0C);
    EXPECT_EQ(mcu.peek(Config), before) << "CONFIG's register changes only at a reset";
    ASSERT_TRUE(stepTo(mcu, InternalReceive, mcu.cyclesFromMicros(20'000)));
    const std::uint8_t erased = mcu.variant().configMask;
    EXPECT_EQ(mcu.internalEeprom().configCell(), erased);
    mcu.reset();
    EXPECT_EQ(mcu.peek(Config), erased);
}

TEST_P(InternalTalker, StartUpTakes26MillisecondsAndLosesWhatArrivesMeanwhile)
{
    const InternalCase& c = GetParam();
    {
        BootstrapHost host(config());
        host.download(InternalEepromTalker);
        // From the end of the download on the line to the talker's first poll.
        ASSERT_TRUE(stepTo(host.mcu(), InternalReceive, host.mcu().cyclesFromMicros(100'000)));
        const double startUp = millis(host.mcu(), host.mcu().cycles() - host.downloadEnd()) - c.romHandOverMs;
        EXPECT_NEAR(startUp, 26.3, 0.5);
    }
    const std::vector<std::uint8_t> first{0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08};
    const std::vector<std::uint8_t> second{0xA1, 0xA2, 0xA3, 0xA4};
    struct Pause { double ms; bool firstLands; };
    for (const Pause pause : {Pause{10, false}, Pause{20, false}, Pause{27, true}}) {
        SCOPED_TRACE(pause.ms);
        BootstrapHost host(config());
        host.startTalker(InternalEepromTalker, quietStart(pause.ms));
        host.send(s1Record(c.base, first) + s1Record(c.base + 0x40, second) + "S9");
        host.echo();
        EXPECT_EQ(holds(host.mcu(), c.base, first), pause.firstLands);
        EXPECT_EQ(host.mcu().stats().overruns > 0, !pause.firstLands);
        EXPECT_TRUE(holds(host.mcu(), c.base + 0x40, second)) << "the talker finds the next record";
    }
}

INSTANTIATE_TEST_SUITE_P(Variants, InternalTalker,
                         ::testing::Values(InternalCase{McuVariant::MC68HC11A1, 0xB600, 512, false, 0},
                                         InternalCase{McuVariant::MC68HC811E2, 0xF800, 2048, true, 0},
                                         InternalCase{McuVariant::MC68HC11F1, 0xFE00, 512, true, 4 * 10 * 1000.0 / 1200}),
                         caseName);

// An MC68HC11A1 with a 32 KB JEDEC EEPROM answering from $8000 on its expanded bus.
sim::McuConfig withExternalEeprom(double writeCycleMicros)
{
    sim::McuConfig config;
    config.externalEeprom = ExternalDevice{.size = 32768, .base = 0x8000, .writeCycleMicros = writeCycleMicros};
    return config;
}

std::vector<sim::Pd5Change> pd5ChangesSince(const sim::Mcu& mcu, std::uint64_t cycle)
{
    std::vector<sim::Pd5Change> changes;
    std::copy_if(mcu.pd5Log().begin(), mcu.pd5Log().end(), std::back_inserter(changes),
                 [cycle](const sim::Pd5Change& change) { return change.cycle >= cycle; });
    return changes;
}

TEST(ExternalTalker, RecordsLandThroughTheUnlockAndControlPassesToE000)
{
    BootstrapHost host(withExternalEeprom(1000));
    sim::Mcu& mcu = host.mcu();
    host.startTalker(ExternalEepromTalker, 2ms);
    EXPECT_EQ(mcu.mode(), sim::OperatingMode::Expanded);
    EXPECT_FALSE(mcu.pd5()) << "PD5 low for the run";

    // 300 bytes from $8000, then a program at $E000: LDAA #$A5, STAA $10, BRA *.
    const std::vector<std::uint8_t> program{0x86, 0xA5, 0x97, 0x10, 0x20, 0xFE};
    host.send(withoutLineEnds(countingRecords(300, 0x8000, 0x30) + s1Record(0xE000, program)));
    EXPECT_FALSE(mcu.pd5());
    EXPECT_EQ(mcu.stats().overruns, 0u);
    const std::uint64_t endSent = mcu.cycles();
    host.send(S9Record);
    host.echo();

    sim::JedecEeprom& device = *mcu.externalEeprom();
    for (int i = 0; i < 300; ++i)
        ASSERT_EQ(device.cells()[static_cast<std::size_t>(i)], (0x30 + i) & 0xFF) << i;
    for (std::size_t i = 0; i < program.size(); ++i)
        EXPECT_EQ(device.cells()[0x6000 + i], program[i]) << i;
    EXPECT_EQ(device.bytesWritten(), 306u);
    EXPECT_EQ(device.refusedWrites(), 0u);
    EXPECT_TRUE(device.softwareProtected()) << "each write unlocks once and leaves the protection on";

    const std::vector<sim::Pd5Change>& changes = mcu.pd5Log();
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_FALSE(changes[0].level);
    EXPECT_TRUE(changes[1].level);
    EXPECT_GT(changes[1].cycle, endSent) << "PD5 goes high only at the end";

    EXPECT_EQ(host.echo(), host.sent().substr(0, host.sent().find("S9") + 2));
    EXPECT_EQ(mcu.peek(0x0010), 0xA5) << "the program at $E000 ran";
    EXPECT_EQ(mcu.cpu().regs().pc, 0xE004);
}

TEST(ExternalTalker, SlowDeviceStopsTheTalkerWithPd5Blinking)
{
    BootstrapHost host(withExternalEeprom(10'000));
    sim::Mcu& mcu = host.mcu();
    host.startTalker(ExternalEepromTalker, 2ms);
    const std::uint64_t start = mcu.cycles();
    host.send(countingRecords(16, 0x8000, 0x30) + std::string(S9Record));
    host.link().pause(2s);

    // The echo stops after the first data byte, whose write never completes in time.
    const std::size_t firstByteEnd = std::string_view("S1130000").size() + 2;
    EXPECT_EQ(host.echo(), host.sent().substr(0, firstByteEnd));
    const std::uint16_t pc = mcu.cpu().regs().pc;
    EXPECT_TRUE(pc >= ExternalTimeOutFirst && pc <= ExternalTimeOutLast) << pc;

    const std::vector<sim::Pd5Change> changes = pd5ChangesSince(mcu, start);
    ASSERT_GE(changes.size(), 6u);
    double total = 0;
    for (std::size_t i = 1; i < changes.size(); ++i) {
        EXPECT_NE(changes[i].level, changes[i - 1].level);
        total += static_cast<double>(changes[i].cycle - changes[i - 1].cycle);
    }
    const double periodSeconds = 2 * total / static_cast<double>(changes.size() - 1) / mcu.eClockHz();
    EXPECT_NEAR(1 / periodSeconds, 2.2, 0.1);
}

// The internal talker against a continuous 9600 baud stream. After it reads the second
// character of a data pair it must be polling again before the character after next is
// complete, two character times later, or that one overruns: the margin is what is left
// of those two character times at the slowest pair.
TEST(InternalTalkerTiming, ContinuousStreamNeverOverrunsAndLeavesMarginPerByte)
{
    sim::McuConfig config;
    config.variant = McuVariant::MC68HC811E2;
    BootstrapHost host(config);
    sim::Mcu& mcu = host.mcu();
    host.startTalker(InternalEepromTalker, 27ms);
    const std::string stream = withoutLineEnds(countingRecords(2048, 0xF800, 0x07)) + "S9";

    // Queued on RxD the way the link's write does, so that the MCU can be stepped one
    // instruction at a time while the stream arrives.
    double lineFree = static_cast<double>(mcu.cycles());
    for (char ch : stream)
        lineFree = mcu.rxLine().sendByte(static_cast<std::uint8_t>(ch), mcu.cyclesPerBit(9600), lineFree);
    const double characterCycles = 10 * mcu.eClockHz() / mcu.sciBaud();
    bool secondCall = false;
    bool secondRead = false;
    std::uint64_t readAt = 0;
    std::uint64_t slowest = 0;
    int pairs = 0;
    while (static_cast<double>(mcu.cycles()) < lineFree + 4 * characterCycles) {
        const std::uint16_t pc = mcu.cpu().regs().pc;
        if (pc == InternalSecondCharCall)
            secondCall = true;
        if (pc == InternalReceive && secondRead) {
            slowest = std::max(slowest, mcu.cycles() - readAt);
            secondRead = false;
            ++pairs;
        }
        const bool readingSecond = secondCall && pc == InternalReadScdr;
        mcu.step();
        if (readingSecond) {
            readAt = mcu.cycles();
            secondCall = false;
            secondRead = true;
        }
    }

    EXPECT_EQ(pairs, 2048);
    EXPECT_EQ(mcu.stats().overruns, 0u);
    for (int i = 0; i < 2048; ++i)
        ASSERT_EQ(mcu.peek(static_cast<std::uint16_t>(0xF800 + i)), (0x07 + i) & 0xFF) << i;
    EXPECT_EQ(host.echo(), stream);

    const double margin = 2 * characterCycles - static_cast<double>(slowest);
    std::cout << "internal talker, slowest pair: back polling " << slowest << " E cycles after reading its second"
              << " character; margin " << margin << " E cycles (" << 1000 * margin / mcu.eClockHz()
              << " ms) of two character times at " << mcu.sciBaud() << " baud\n";
    ::testing::Test::RecordProperty("margin_e_cycles", static_cast<int>(margin));
    EXPECT_GT(margin, 0);
}

} // namespace

// EEPROM programming through PPROG: erase to $FF, programming only clears bits, BPROT
// and PTCON refuse writes, pulses are measured and short ones counted.

#include "sim/internal_eeprom.h"
#include "sim/mcu.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace sim {
namespace {

using talvero::McuVariant;
using talvero::mcuInfo;
using E = InternalEeprom;
constexpr double EClock = 2'000'000;
constexpr std::uint64_t Pulse10ms = 20000;
constexpr std::uint64_t Pulse175ms = 3500;

class EepromTest : public testing::Test {
protected:
    explicit EepromTest(McuVariant variant = McuVariant::MC68HC811E2, EepromTiming timing = {})
        : eeprom(mcuInfo(variant), timing, EClock)
    {
        eeprom.reset();
        eeprom.writeBprot(0x00, true);
    }
    // One complete operation as a program does it: set the mode with EELAT, write the
    // address, set EPGM, wait, clear PPROG.
    void operate(std::uint8_t mode, int index, std::uint8_t value, std::uint64_t pulse = Pulse10ms)
    {
        eeprom.writePprog(mode | E::Eelat, now);
        eeprom.latch(index, value);
        eeprom.writePprog(mode | E::Eelat | E::Epgm, now);
        now += pulse;
        eeprom.writePprog(0, now);
        now += 10;
    }
    void program(int index, std::uint8_t value, std::uint64_t pulse = Pulse10ms) { operate(0, index, value, pulse); }

    InternalEeprom eeprom;
    std::uint64_t now = 100;
};

TEST_F(EepromTest, ProgrammingOnlyClearsBits)
{
    program(5, 0xF0);
    EXPECT_EQ(eeprom.cells()[5], 0xF0);
    program(5, 0x3F);
    EXPECT_EQ(eeprom.cells()[5], 0x30);
    EXPECT_EQ(eeprom.bytesWritten(), 2u);
}

TEST_F(EepromTest, EraseByteRowAndBulk)
{
    std::fill(eeprom.cells().begin(), eeprom.cells().end(), 0x00);
    eeprom.setConfigCell(0x0C);

    operate(E::Erase | E::Byte, 17, 0);
    EXPECT_EQ(eeprom.cells()[17], 0xFF);
    EXPECT_EQ(eeprom.cells()[16], 0x00);

    operate(E::Erase | E::Row, 40, 0);
    for (int i = 32; i < 48; ++i)
        EXPECT_EQ(eeprom.cells()[static_cast<std::size_t>(i)], 0xFF) << i;
    EXPECT_EQ(eeprom.cells()[31], 0x00);
    EXPECT_EQ(eeprom.cells()[48], 0x00);

    operate(E::Erase, 300, 0);
    EXPECT_TRUE(std::all_of(eeprom.cells().begin(), eeprom.cells().end(), [](auto c) { return c == 0xFF; }));
    EXPECT_EQ(eeprom.configCell(), 0x0C) << "a bulk erase at an array address leaves CONFIG";

    operate(E::Erase, E::ConfigIndex, 0);
    EXPECT_EQ(eeprom.configCell(), 0xFF) << "a bulk erase at CONFIG's address erases it too";
    EXPECT_EQ(eeprom.erases(), 4u);
}

TEST_F(EepromTest, EpgmInTheSameWriteAsEelatDoesNotProgram)
{
    eeprom.writePprog(E::Eelat | E::Epgm, now);
    EXPECT_EQ(eeprom.pprog(), E::Eelat);
    eeprom.latch(3, 0x00);
    eeprom.writePprog(0, now + Pulse10ms);
    EXPECT_EQ(eeprom.cells()[3], 0xFF);
}

TEST_F(EepromTest, WritesWithoutEelatAreNotLatched)
{
    eeprom.latch(3, 0x00);
    eeprom.writePprog(E::Eelat, now);
    eeprom.writePprog(E::Eelat | E::Epgm, now);
    eeprom.writePprog(0, now + Pulse10ms);
    EXPECT_EQ(eeprom.cells()[3], 0xFF);
}

TEST_F(EepromTest, BlockProtectRefusesItsBlockOnly)
{
    // 811E2: four 512-byte blocks; protect block 1 ($FA00-$FBFF) and CONFIG.
    eeprom.writeBprot(0x02 | E::Ptcon, true);
    program(600, 0x00);
    program(100, 0x00);
    program(E::ConfigIndex, 0x00);
    EXPECT_EQ(eeprom.cells()[600], 0xFF);
    EXPECT_EQ(eeprom.cells()[100], 0x00);
    EXPECT_EQ(eeprom.configCell(), 0xFF);
    EXPECT_EQ(eeprom.refused(), 2u);

    std::fill(eeprom.cells().begin(), eeprom.cells().end(), 0x00);
    operate(E::Erase, 0, 0);
    EXPECT_EQ(eeprom.cells()[0], 0xFF);
    EXPECT_EQ(eeprom.cells()[600], 0x00) << "a bulk erase spares the protected block";
}

TEST_F(EepromTest, BprotBitsClearOnlyInsideTheWindow)
{
    eeprom.reset();
    EXPECT_EQ(eeprom.bprot(), 0x1F);
    eeprom.writeBprot(0x00, false);
    EXPECT_EQ(eeprom.bprot(), 0x1F);
    eeprom.writeBprot(0x00, true);
    EXPECT_EQ(eeprom.bprot(), 0x00);
    eeprom.writeBprot(0x04, false);
    EXPECT_EQ(eeprom.bprot(), 0x04) << "setting is always allowed";
}

struct PulseCase {
    double minimumMicros;
    bool fails;
    std::uint64_t pulse;
    bool shortPulse;
    std::uint8_t result;
};

class PulseTest : public testing::TestWithParam<PulseCase> {};

TEST_P(PulseTest, ShortPulsesAreCounted)
{
    const PulseCase c = GetParam();
    InternalEeprom eeprom(mcuInfo(McuVariant::MC68HC11A1), EepromTiming{c.minimumMicros, c.fails}, EClock);
    eeprom.reset();
    eeprom.writePprog(E::Eelat, 0);
    eeprom.latch(0, 0x5A);
    eeprom.writePprog(E::Eelat | E::Epgm, 10);
    eeprom.writePprog(0, 10 + c.pulse);
    EXPECT_EQ(eeprom.shortPulses(), c.shortPulse ? 1u : 0u);
    EXPECT_EQ(eeprom.cells()[0], c.result);
}

INSTANTIATE_TEST_SUITE_P(
    Timing, PulseTest,
    testing::Values(PulseCase{1500, false, Pulse175ms, false, 0x5A},        // lenient default
                    PulseCase{1500, false, 1000, true, 0x5A},              // counted, still written
                    PulseCase{1500, true, 1000, true, 0xFF},               // counted and failed
                    PulseCase{StrictPulseMicros, false, Pulse175ms, true, 0x5A},
                    PulseCase{StrictPulseMicros, false, Pulse10ms, false, 0x5A}));

TEST(EepromA1Test, HasNoBlockProtection)
{
    InternalEeprom eeprom(mcuInfo(McuVariant::MC68HC11A1), {}, EClock);
    eeprom.reset();
    EXPECT_EQ(eeprom.bprot(), 0x00);
    eeprom.writePprog(E::Eelat, 0);
    eeprom.latch(511, 0x12);
    eeprom.writePprog(E::Eelat | E::Epgm, 0);
    eeprom.writePprog(0, Pulse10ms);
    EXPECT_EQ(eeprom.cells()[511], 0x12);
}

} // namespace
} // namespace sim

// The bootstrap ROM's behaviour seen from the host through the in-process link: the
// download at 1200 or 7812 baud with its echo, the fixed and variable lengths, the
// jump to EEPROM on a break, and the SCI left as the ROM leaves it.

#include "s19_image.h"
#include "sim/mcu.h"
#include "test_config.h"
#include "sim/sci.h"
#include "sim/sim_link.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace sim {
namespace {

using talvero::McuVariant;
using talvero::mcuInfo;
using testing_support::configFor;
using testing_support::externalDevice;

using namespace std::chrono_literals;
using testing_support::s19Image;

std::vector<std::uint8_t> program(const std::string& name, std::size_t length)
{
    return s19Image(std::string(SIM_TEST_PROGRAMS) + "/" + name + ".s19", 0x0000, length);
}

// Everything the host receives until the line has been quiet for `quiet`.
std::vector<std::uint8_t> readAll(SimLink& link, std::chrono::milliseconds quiet = 100ms)
{
    std::vector<std::uint8_t> bytes;
    std::uint8_t buffer[64];
    while (std::size_t n = link.read(buffer, sizeof buffer, quiet))
        bytes.insert(bytes.end(), buffer, buffer + n);
    return bytes;
}

std::vector<std::uint8_t> tail(const std::vector<std::uint8_t>& bytes, std::size_t count)
{
    return {bytes.end() - static_cast<std::ptrdiff_t>(std::min(count, bytes.size())), bytes.end()};
}

std::vector<std::uint8_t> withOk(std::vector<std::uint8_t> bytes)
{
    bytes.push_back('O');
    bytes.push_back('K');
    return bytes;
}

class BootstrapTest : public testing::TestWithParam<McuVariant> {};

TEST_P(BootstrapTest, DownloadOf256BytesIsEchoedAndRunsFromZero)
{
    Mcu mcu(configFor(GetParam()));
    SimLink link(mcu);
    std::string error;
    ASSERT_TRUE(link.open(9600, error));
    ASSERT_TRUE(link.open(1200, error));
    const std::vector<std::uint8_t> image = program("sim_reply", 256);
    const std::uint8_t sync = 0xFF;
    ASSERT_EQ(link.write(&sync, 1), 1u);
    ASSERT_EQ(link.write(image.data(), image.size()), image.size());

    const std::vector<std::uint8_t> received = readAll(link);
    // The ROM's break at reset comes first, as whatever a 1200-baud receiver makes of it.
    ASSERT_EQ(received.size(), 1 + 256 + 2u);
    EXPECT_EQ(tail(received, 258), withOk(image));
    for (std::uint16_t address = 0; address < 256; ++address)
        ASSERT_EQ(mcu.peek(address), image[address]) << address;
    EXPECT_FALSE(mcu.inBootloader());
    EXPECT_EQ(mcu.mode(), OperatingMode::Bootstrap);
    EXPECT_EQ(mcu.stats().overruns, 0u);
    // The SCI as the ROM leaves it: 1200 baud, 8 data bits, receiver and transmitter on.
    EXPECT_EQ(mcu.peek(0x1000 + Sci::Baud), 0x33);
    EXPECT_EQ(mcu.peek(0x1000 + Sci::Sccr1) & 0x10, 0);
    EXPECT_EQ(mcu.peek(0x1000 + Sci::Sccr2) & (Sci::Te | Sci::Re), Sci::Te | Sci::Re);
}

TEST_P(BootstrapTest, BreakAsFirstCharacterJumpsToEeprom)
{
    Mcu mcu(configFor(GetParam()));
    const std::uint16_t eeprom = mcuInfo(GetParam()).eepromStart;
    const std::vector<std::uint8_t> code = program("sim_reply", 32);
    for (std::size_t i = 0; i < code.size(); ++i)
        ASSERT_TRUE(mcu.poke(static_cast<std::uint16_t>(eeprom + i), code[i]));
    SimLink link(mcu);
    std::string error;
    ASSERT_TRUE(link.open(7812, error));
    link.pause(10ms);
    link.discardInput();
    mcu.rxLine().sendBreak(20, mcu.cyclesPerBit(7812), static_cast<double>(mcu.cycles()));
    EXPECT_EQ(tail(readAll(link), 2), (std::vector<std::uint8_t>{'O', 'K'}));
    EXPECT_FALSE(mcu.inBootloader());
    EXPECT_EQ(mcu.stats().charsReceived, 1u);
}

INSTANTIATE_TEST_SUITE_P(Variants, BootstrapTest,
                         testing::Values(McuVariant::MC68HC11A1, McuVariant::MC68HC811E2, McuVariant::MC68HC11F1));

TEST(BootstrapSpeedTest, FfAt7812KeepsThatSpeed)
{
    Mcu mcu(configFor(McuVariant::MC68HC11A1));
    SimLink link(mcu);
    std::string error;
    ASSERT_TRUE(link.open(7812, error));
    const std::vector<std::uint8_t> image = program("sim_reply", 256);
    const std::uint8_t sync = 0xFF;
    link.write(&sync, 1);
    link.write(image.data(), image.size());
    const std::vector<std::uint8_t> received = readAll(link);
    EXPECT_EQ(tail(received, 258), withOk(image));
    EXPECT_EQ(mcu.peek(0x1000 + Sci::Baud), 0x22);
}

TEST(BootstrapSpeedTest, A1WaitsForAll256Bytes)
{
    Mcu mcu(configFor(McuVariant::MC68HC11A1));
    SimLink link(mcu);
    std::string error;
    link.open(1200, error);
    const std::vector<std::uint8_t> image = program("sim_reply", 255);
    const std::uint8_t sync = 0xFF;
    link.write(&sync, 1);
    link.write(image.data(), image.size());
    link.pause(2000ms);
    EXPECT_TRUE(mcu.inBootloader());
}

TEST(BootstrapVariableLengthTest, F1RunsAfterFourIdleCharacterTimes)
{
    Mcu mcu(configFor(McuVariant::MC68HC11F1));
    SimLink link(mcu);
    std::string error;
    link.open(1200, error);
    const std::vector<std::uint8_t> image = program("sim_reply", 30);
    const std::uint8_t sync = 0xFF;
    link.write(&sync, 1);
    link.write(image.data(), image.size());
    link.pause(30ms);   // under four character times (33.3 ms)
    EXPECT_TRUE(mcu.inBootloader());
    link.pause(5ms);
    EXPECT_FALSE(mcu.inBootloader());
    EXPECT_EQ(tail(readAll(link), 32), withOk(image));
    EXPECT_EQ(mcu.peek(30), 0x00) << "RAM past the download is untouched";
}

TEST(BootstrapVariableLengthTest, F1RunsAtOnceWhenRamIsFull)
{
    Mcu mcu(configFor(McuVariant::MC68HC11F1));
    SimLink link(mcu);
    std::string error;
    link.open(1200, error);
    const std::vector<std::uint8_t> image = program("sim_reply", 1024);
    const std::uint8_t sync = 0xFF;
    link.write(&sync, 1);
    link.write(image.data(), image.size());
    link.pause(1ms);
    EXPECT_FALSE(mcu.inBootloader());
    EXPECT_EQ(tail(readAll(link), 1026), withOk(image));
}

TEST(BootstrapInterruptTest, SciInterruptGoesThroughTheRamJumpSlot)
{
    Mcu mcu(configFor(McuVariant::MC68HC11A1));
    SimLink link(mcu);
    std::string error;
    link.open(1200, error);
    const std::vector<std::uint8_t> image = program("sim_sci_interrupt", 256);
    const std::uint8_t sync = 0xFF;
    link.write(&sync, 1);
    link.write(image.data(), image.size());
    readAll(link);
    ASSERT_EQ(mcu.cpu().state(), CpuState::Waiting);
    const std::uint8_t question[] = {'A', 'x'};
    link.write(question, sizeof question);
    EXPECT_EQ(readAll(link), (std::vector<std::uint8_t>{'B', 'y'}));
}

} // namespace
} // namespace sim

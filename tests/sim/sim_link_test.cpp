// The in-process link: virtual time, speeds, and what the host receives.

#include "s19_image.h"
#include "sim/mcu.h"
#include "test_config.h"
#include "sim/sim_link.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace sim {
namespace {

using testing_support::configFor;
using testing_support::externalDevice;

using namespace std::chrono_literals;

TEST(SimLinkTest, DescribesTheTarget)
{
    Mcu mcu(configFor(talvero::McuVariant::MC68HC811E2));
    EXPECT_EQ(SimLink(mcu).description(), "68HC11 simulé (MC68HC811E2)");
}

TEST(SimLinkTest, WritesTakeTenBitTimesPerCharacterOfVirtualTime)
{
    Mcu mcu;
    SimLink link(mcu);
    std::string error;
    ASSERT_TRUE(link.open(9600, error));
    const std::uint64_t before = mcu.cycles();
    const std::uint8_t bytes[10] = {};
    EXPECT_EQ(link.write(bytes, sizeof bytes), 10u);
    EXPECT_NEAR(static_cast<double>(mcu.cycles() - before), 100 * 2'000'000 / 9600.0, 2);
}

TEST(SimLinkTest, ReadTimeOutAndPauseAdvanceVirtualTime)
{
    Mcu mcu;
    SimLink link(mcu);
    std::string error;
    link.open(9600, error);
    link.pause(20ms);
    link.discardInput();
    const std::uint64_t before = mcu.cycles();
    std::uint8_t byte = 0;
    EXPECT_EQ(link.read(&byte, 1, 50ms), 0u);
    EXPECT_NEAR(static_cast<double>(mcu.cycles() - before), 100'000, 10);
    link.pause(5ms);
    EXPECT_NEAR(static_cast<double>(mcu.cycles() - before), 110'000, 20);
}

TEST(SimLinkTest, ResetBreakArrivesAsDataWithAFramingError)
{
    Mcu mcu;
    SimLink link(mcu);
    std::string error;
    link.open(9600, error);
    std::uint8_t byte = 0xAA;
    ASSERT_EQ(link.read(&byte, 1, 10ms), 1u);
    EXPECT_EQ(byte, 0x00);
    EXPECT_EQ(link.hostFramingErrors(), 1u);
    link.resetTarget();
    EXPECT_EQ(link.read(&byte, 1, 10ms), 1u) << "a new break at each reset";
}

TEST(SimLinkTest, ClosedLinkMovesNothing)
{
    Mcu mcu;
    SimLink link(mcu);
    const std::uint8_t byte = 0xFF;
    EXPECT_FALSE(link.isOpen());
    EXPECT_EQ(link.write(&byte, 1), 0u);
    std::string error;
    EXPECT_FALSE(link.open(0, error));
    EXPECT_FALSE(error.empty());
    ASSERT_TRUE(link.open(1200, error));
    link.close();
    link.close();
    EXPECT_FALSE(link.isOpen());
}

// Past the download, the link carries any speed the SCI is set to: each of those an E
// clock of 2 MHz gives, named by its BAUD value, and a byte's answer comes back intact.
TEST(SimLinkTest, CarriesTheSciAtEachOfItsSpeeds)
{
    struct Case { int baud; std::uint8_t baudRegister; };
    const Case cases[] = {{125000, 0x00}, {62500, 0x01}, {31250, 0x02}, {15625, 0x03}, {9600, 0x30}};
    const std::vector<std::uint8_t> echo =
        testing_support::s19Image(std::string(SIM_TEST_PROGRAMS) + "/sim_echo_at_speed.s19", 0x0000, 256);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.baud);
        Mcu mcu;
        SimLink link(mcu);
        std::string error;
        ASSERT_TRUE(link.open(1200, error)) << error;
        const std::uint8_t start = 0xFF;
        link.write(&start, 1);
        link.write(echo.data(), echo.size());
        // The ROM's break at reset, then the download's echo.
        std::vector<std::uint8_t> got;
        std::uint8_t buffer[64];
        while (const std::size_t n = link.read(buffer, sizeof buffer, 100ms))
            got.insert(got.end(), buffer, buffer + n);
        ASSERT_GE(got.size(), echo.size());
        ASSERT_TRUE(std::equal(echo.begin(), echo.end(), got.end() - static_cast<std::ptrdiff_t>(echo.size())));
        link.write(&c.baudRegister, 1);
        std::uint8_t acknowledged = 0;
        ASSERT_EQ(link.read(&acknowledged, 1, 200ms), 1u);
        ASSERT_EQ(acknowledged, c.baudRegister);

        ASSERT_TRUE(link.open(c.baud, error)) << error;
        const std::uint64_t framingBefore = link.hostFramingErrors();
        // Back to back: the program answers each byte within its character time.
        std::vector<std::uint8_t> sent, expected;
        for (int value = 0; value < 256; value += 7) {
            sent.push_back(static_cast<std::uint8_t>(value));
            expected.push_back(static_cast<std::uint8_t>(value + 1));
        }
        link.write(sent.data(), sent.size());
        std::vector<std::uint8_t> answers;
        while (const std::size_t n = link.read(buffer, sizeof buffer, 20ms))
            answers.insert(answers.end(), buffer, buffer + n);
        EXPECT_EQ(answers, expected);
        EXPECT_EQ(link.hostFramingErrors(), framingBefore);
        EXPECT_EQ(mcu.stats().framingErrors, 0u);
        EXPECT_EQ(mcu.stats().overruns, 0u);
    }
}

} // namespace
} // namespace sim

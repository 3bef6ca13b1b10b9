// The in-process link: virtual time, speeds, and what the host receives.

#include "sim/mcu.h"
#include "test_config.h"
#include "sim/sim_link.h"

#include <gtest/gtest.h>

#include <chrono>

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

} // namespace
} // namespace sim

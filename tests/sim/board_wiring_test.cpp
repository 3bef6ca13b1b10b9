// The board's RESET and mode pins on the host's DTR and RTS: what each wiring does to a
// board left running its own program, and how the wiring is written.

#include "sim/board_wiring.h"
#include "sim/sim_link.h"

#include <gtest/gtest.h>

#include <chrono>

namespace sim {
namespace {

using namespace std::chrono_literals;

struct Levels {
    bool dtr;
    bool rts;
};

struct WiringCase {
    const char* text;
    ResetMode jumpers;  // the mode pins when no line holds them
    Levels hold;        // the lines while RESET should be low
    Levels release;
    std::optional<OperatingMode> afterRelease;  // none: the board never resets
};

class BoardWiringTest : public testing::TestWithParam<WiringCase> {};

TEST_P(BoardWiringTest, HoldingAndReleasingResetRestartsTheMcuInThePinsMode)
{
    const WiringCase& c = GetParam();
    std::string error;
    const std::optional<Wiring> wiring = parseWiring(c.text, error);
    ASSERT_TRUE(wiring) << error;
    EXPECT_EQ(wiringText(*wiring), c.text);
    McuConfig config;
    config.resetMode = c.jumpers;
    Mcu mcu(config);
    BoardWiring board(mcu, *wiring);
    SimLink link(mcu);
    link.setWiring(&board);
    ASSERT_TRUE(link.open(9600, error));
    mcu.runFromEeprom();
    link.pause(5ms);
    link.discardInput();
    ASSERT_EQ(mcu.mode(), OperatingMode::SingleChip);

    link.setDtr(c.hold.dtr);
    link.setRts(c.hold.rts);
    link.pause(100ms);
    EXPECT_EQ(mcu.resetHeld(), c.afterRelease.has_value());
    if (c.afterRelease) {
        mcu.reset();  // the board's button, pressed while the line holds RESET: nothing starts
        EXPECT_TRUE(mcu.resetHeld());
        EXPECT_FALSE(mcu.inBootloader());
        std::uint8_t heard = 0;
        EXPECT_EQ(link.read(&heard, 1, 20ms), 0u) << "a held MCU sends nothing";
    }
    // The mode line first, RESET last, as the host does.
    link.setRts(c.release.rts);
    link.setDtr(c.release.dtr);
    EXPECT_FALSE(mcu.resetHeld());
    EXPECT_EQ(board.resets(), c.afterRelease ? 1 : 0);
    EXPECT_EQ(mcu.mode(), c.afterRelease.value_or(OperatingMode::SingleChip));
    std::uint8_t byte = 0xAA;
    if (c.afterRelease == OperatingMode::Bootstrap) {
        ASSERT_EQ(link.read(&byte, 1, 20ms), 1u) << "the ROM's break";
        EXPECT_EQ(byte, 0x00);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Wirings, BoardWiringTest,
    testing::Values(
        WiringCase{"dtr-reset", ResetMode::Bootstrap, {true, false}, {false, false}, OperatingMode::Bootstrap},
        WiringCase{"dtr-reset-inverse", ResetMode::Bootstrap, {false, false}, {true, false}, OperatingMode::Bootstrap},
        WiringCase{"rts-reset", ResetMode::Bootstrap, {false, true}, {false, false}, OperatingMode::Bootstrap},
        WiringCase{"dtr-reset,rts-mode", ResetMode::SingleChip, {true, true}, {false, true}, OperatingMode::Bootstrap},
        WiringCase{"dtr-reset,rts-mode-inverse", ResetMode::SingleChip, {true, false}, {false, false},
                   OperatingMode::Bootstrap},
        // The mode line let go before RESET rises: the jumpers decide.
        WiringCase{"dtr-reset,rts-mode", ResetMode::SingleChip, {true, true}, {false, false}, OperatingMode::SingleChip},
        WiringCase{"none", ResetMode::Bootstrap, {true, true}, {false, false}, std::nullopt}));

TEST(BoardWiringTest, RefusesWhatNamesNoLineOrRoleOrUsesALineTwice)
{
    for (const char* text : {"", "dtr", "dsr-reset", "dtr-run", "dtr-reset,dtr-mode", "dtr-reset,rts-reset",
                             "dtr-reset,", "none,dtr-reset"}) {
        std::string error;
        EXPECT_FALSE(parseWiring(text, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(BoardWiringTest, ALinkWithoutWiringHasNoModemLines)
{
    Mcu mcu;
    SimLink link(mcu);
    EXPECT_FALSE(link.setDtr(true));
    EXPECT_FALSE(link.setRts(true));
}

} // namespace
} // namespace sim

// What the port layer promises beyond the component's use of it, on a kernel pty.

#include <gtest/gtest.h>

#include "port/serial_link.h"
#include "pty_pair.h"

namespace talvero::testing {
namespace {

using std::chrono::milliseconds;

class SerialLinkOnPty : public ::testing::Test {
protected:
    PtyPair pty;
    SerialLink link{"COM2", pty.slavePath()};

    void openAt(int baud)
    {
        std::string error;
        ASSERT_TRUE(link.open(baud, error)) << error;
    }
};

TEST_F(SerialLinkOnPty, SaysWhichPortAndDevice)
{
    EXPECT_EQ(link.description(), "COM2 (" + pty.slavePath() + ")");
    EXPECT_EQ(SerialLink("COM2", "COM2").description(), "COM2");
}

TEST_F(SerialLinkOnPty, OpeningAnOpenLinkChangesItsSpeedAfterTheBytesLeft)
{
    openAt(1200);
    const std::uint8_t bytes[] = {0xFF, 0x00, 0x55};
    ASSERT_EQ(link.write(bytes, sizeof bytes), sizeof bytes);
    openAt(9600);
    EXPECT_TRUE(link.isOpen());
    const termios line = pty.lineSettings();
    EXPECT_EQ(cfgetospeed(&line), speed_t(B9600));
    EXPECT_EQ(pty.read(3), std::string("\xFF\x00\x55", 3));
}

// A pty carries no modem lines: a reset strategy learns it, and the line goes on working.
TEST_F(SerialLinkOnPty, ModemLinesAreRefusedOnAPtyWithoutFailingTheLink)
{
    EXPECT_FALSE(link.setDtr(true)) << "closed";
    openAt(9600);
    EXPECT_FALSE(link.setDtr(true));
    EXPECT_FALSE(link.setRts(false));
    EXPECT_FALSE(link.takeBreak());
    EXPECT_FALSE(link.failed());
    const std::uint8_t byte = 0x5A;
    ASSERT_EQ(link.write(&byte, 1), 1u);
    EXPECT_TRUE(link.drain());
    EXPECT_EQ(pty.read(1), "\x5A");
}

TEST_F(SerialLinkOnPty, ReadsWaitAtMostTheirDeadline)
{
    openAt(9600);
    std::uint8_t buffer[8];
    EXPECT_EQ(link.read(buffer, sizeof buffer, milliseconds(20)), 0u);
    pty.write("hello");
    ASSERT_EQ(link.read(buffer, 2, milliseconds(2000)), 2u);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), 2), "he");
    EXPECT_EQ(link.available(), 3u);
}

TEST_F(SerialLinkOnPty, DiscardDropsWhatWaits)
{
    openAt(9600);
    pty.write("noise");
    for (int attempt = 0; attempt < 200 && link.available() < 5; ++attempt)
        usleep(5000);
    link.discardInput();
    EXPECT_EQ(link.available(), 0u);
    pty.write("x");
    std::uint8_t byte = 0;
    ASSERT_EQ(link.read(&byte, 1, milliseconds(2000)), 1u);
    EXPECT_EQ(byte, 'x');
}

TEST_F(SerialLinkOnPty, DrainAndPauseWorkOnAnOpenLinkOnly)
{
    EXPECT_FALSE(link.drain());
    openAt(9600);
    const std::uint8_t byte = 0x42;
    ASSERT_EQ(link.write(&byte, 1), 1u);
    EXPECT_TRUE(link.drain());
    link.pause(milliseconds(1));
    EXPECT_EQ(pty.read(1), "B");
    link.close();
    link.close();
    EXPECT_FALSE(link.isOpen());
    EXPECT_EQ(link.write(&byte, 1), 0u);
}

TEST_F(SerialLinkOnPty, InvalidSpeedIsRefusedWithAReason)
{
    std::string error;
    EXPECT_FALSE(link.open(0, error));
    EXPECT_EQ(error, "Vitesse de ligne invalide : 0 bauds.");
    EXPECT_FALSE(link.isOpen());
}

TEST_F(SerialLinkOnPty, VanishedPeerFailsTheLinkUntilItIsOpenedAgain)
{
    openAt(9600);
    pty.hangUp();
    std::uint8_t buffer[4];
    EXPECT_EQ(link.read(buffer, sizeof buffer, milliseconds(5000)), 0u);
    EXPECT_TRUE(link.failed());
    EXPECT_EQ(link.failureReason(),
              "Liaison perdue avec COM2 (" + pty.slavePath() + ") : le périphérique a été débranché ou fermé.");
    EXPECT_FALSE(link.drain());
    EXPECT_EQ(link.available(), 0u);
    link.close();
    EXPECT_FALSE(link.failed());
    std::string error;
    EXPECT_FALSE(link.open(9600, error));
    EXPECT_NE(error.find("n'existe pas"), std::string::npos) << error;
}

} // namespace
} // namespace talvero::testing

// The component over the real port layer, against a kernel pty pair: the test plays the
// target on the master side.

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "core/programming/qccom32.h"
#include "port/serial_link_provider.h"
#include "pty_pair.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/temp_dir.h"

namespace talvero::testing {
namespace {

class ComponentOnPty : public ::testing::Test {
protected:
    PtyPair pty;
    SerialLinkProvider links{PortMap{{1, pty.slavePath()}}};
    ScriptedPrompter prompter;
    T_QCCom32 com{links, prompter};

    std::string lostText() const
    {
        return "Liaison perdue avec COM1 (" + pty.slavePath() + ") : le périphérique a été débranché ou fermé.";
    }
};

TEST_F(ComponentOnPty, BytesArriveInOrderAndUntouched)
{
    ASSERT_TRUE(com.Open());
    std::string sent;
    for (int value = 0; value < 256; ++value) {
        ASSERT_TRUE(com.SendByte(static_cast<std::uint8_t>(value)));
        sent.push_back(static_cast<char>(value));
    }
    const std::string record = "S1130000285F245F2212226A000424290008237C2A\r\n";
    ASSERT_TRUE(com.SendString(record));
    ASSERT_TRUE(com.SendString(""));
    sent += record;
    EXPECT_EQ(pty.read(sent.size()), sent);
}

TEST_F(ComponentOnPty, OtherSideSeesTheSpeedAndFraming)
{
    struct Case {
        int baud;
        speed_t seen;
    };
    ASSERT_TRUE(com.Open());
    for (const Case& c : {Case{9600, B9600}, Case{1200, B1200}, Case{19200, B19200}, Case{9600, B9600}}) {
        com.setBaud(c.baud);
        ASSERT_TRUE(com.Opened()) << c.baud;
        const termios line = pty.lineSettings();
        EXPECT_EQ(cfgetospeed(&line), c.seen) << c.baud;
        EXPECT_EQ(cfgetispeed(&line), c.seen) << c.baud;
        EXPECT_EQ(line.c_cflag & CSIZE, tcflag_t(CS8));
        EXPECT_EQ(line.c_cflag & (PARENB | CSTOPB | CRTSCTS), 0u);
        EXPECT_EQ(line.c_iflag & (IXON | IXOFF | INPCK | ICRNL), 0u);
        EXPECT_EQ(line.c_oflag & OPOST, 0u);
        EXPECT_EQ(line.c_lflag & (ICANON | ECHO), 0u);
    }
}

TEST_F(ComponentOnPty, SpeedChangeAfterABurstLosesNothing)
{
    com.setBaud(1200);
    ASSERT_TRUE(com.Open());
    std::string burst;
    for (int i = 0; i < 1025; ++i)
        burst.push_back(static_cast<char>(i * 7));
    ASSERT_TRUE(com.SendString(burst));
    com.setBaud(9600);
    ASSERT_TRUE(com.Opened());
    ASSERT_TRUE(com.SendString("S9"));
    EXPECT_EQ(pty.read(burst.size() + 2), burst + "S9");
    const termios line = pty.lineSettings();
    EXPECT_EQ(cfgetospeed(&line), speed_t(B9600));
}

TEST_F(ComponentOnPty, InCountCountsWhatArrived)
{
    ASSERT_TRUE(com.Open());
    EXPECT_EQ(com.InCount(), 0);
    pty.write("abc");
    for (int attempt = 0; attempt < 200 && com.InCount() < 3; ++attempt)
        usleep(5000);
    EXPECT_EQ(com.InCount(), 3);
}

TEST_F(ComponentOnPty, ReadResponseFindsItsMarker)
{
    ASSERT_TRUE(com.Open());
    com.EndOfResponse = "\r";
    com.setResponseTime(5000);
    pty.write("ACK\r");
    std::string response;
    com.ReadResponse(response);
    EXPECT_EQ(response, "ACK\r");
    EXPECT_FALSE(com.TimedOut());
    EXPECT_FALSE(com.InUse());
}

TEST_F(ComponentOnPty, MarkerSplitOverTwoReadsIsFound)
{
    ASSERT_TRUE(com.Open());
    com.EndOfResponse = "OK";
    com.setResponseTime(5000);
    pty.write("xO");
    bool restSent = false;
    com.processEvents = [&] {
        if (!restSent)
            pty.write("K!");
        restSent = true;
    };
    std::string response;
    com.ReadResponse(response);
    EXPECT_TRUE(restSent);
    EXPECT_EQ(response, "xOK!");
    EXPECT_FALSE(com.TimedOut());
}

TEST_F(ComponentOnPty, QuietTimeOutEndsWithTimedOut)
{
    ASSERT_TRUE(com.Open());
    com.ShowErrors = false;
    com.EndOfResponse = "OK";
    com.setResponseTime(50);
    com.processEvents = [] { QCoreApplication::processEvents(); };
    pty.write("partial");
    std::string response;
    com.ReadResponse(response);
    EXPECT_EQ(response, "partial");
    EXPECT_TRUE(com.TimedOut());
    EXPECT_TRUE(prompter.boxes.empty());
}

TEST_F(ComponentOnPty, TimeOutBoxRetryWaitsAgain)
{
    ASSERT_TRUE(com.Open());
    com.EndOfResponse = "OK";
    com.setResponseTime(50);
    pty.write("O");
    prompter.whileAbortRetryShown = [&] { pty.write("K"); };
    prompter.answers = {AbortRetry::Retry};
    std::string response;
    com.ReadResponse(response);
    EXPECT_EQ(response, "OK") << "what came before the box is kept";
    EXPECT_FALSE(com.TimedOut());
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].kind, "abortRetry");
    EXPECT_EQ(prompter.boxes[0].text, "Timeout waiting for response.");
}

TEST_F(ComponentOnPty, TimeOutBoxAbortReturnsWhatCame)
{
    ASSERT_TRUE(com.Open());
    com.EndOfResponse = "OK";
    com.setResponseTime(30);
    pty.write("part");
    prompter.answers = {AbortRetry::Retry, AbortRetry::Abort};
    std::string response;
    com.ReadResponse(response);
    EXPECT_EQ(response, "part");
    EXPECT_TRUE(com.TimedOut());
    EXPECT_EQ(prompter.boxes.size(), 2u);
}

TEST_F(ComponentOnPty, SecondReaderIsTurnedAway)
{
    ASSERT_TRUE(com.Open());
    com.EndOfResponse = "OK";
    com.setResponseTime(5000);
    std::string second = "untouched";
    bool reentered = false;
    com.processEvents = [&] {
        if (reentered)
            return;
        reentered = true;
        EXPECT_TRUE(com.InUse());
        com.ReadResponse(second);
        EXPECT_TRUE(com.InUse()) << "the first read still runs";
        pty.write("OK");
    };
    std::string first;
    com.ReadResponse(first);
    EXPECT_EQ(first, "OK");
    EXPECT_EQ(second, "");
    EXPECT_FALSE(com.InUse());
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].kind, "message");
    EXPECT_EQ(prompter.boxes[0].title, "Talvero V 1.201");
    EXPECT_EQ(prompter.boxes[0].text, "Port is in use -- operation aborted");
}

class MissingDevice : public ::testing::Test {
protected:
    PtyPair pty;
    std::filesystem::path directory;
    std::filesystem::path device;
    std::unique_ptr<SerialLinkProvider> links;
    ScriptedPrompter prompter;

    void SetUp() override
    {
        char pattern[] = "/tmp/talvero-port-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        directory = pattern;
        device = directory / "absent";
        links = std::make_unique<SerialLinkProvider>(PortMap{{3, device.string()}});
    }
    void TearDown() override { std::filesystem::remove_all(directory); }

    std::string boxText() const
    {
        return "Impossible d'ouvrir COM3: \rLe périphérique " + device.string()
            + " n'existe pas (adaptateur débranché ou mauvais numéro de port ?).";
    }
};

TEST_F(MissingDevice, AbortLeavesThePortClosed)
{
    T_QCCom32 com(*links, prompter);
    com.setPort(3);
    EXPECT_FALSE(com.Open());
    EXPECT_FALSE(com.Opened());
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].kind, "abortRetry");
    EXPECT_EQ(prompter.boxes[0].text, boxText());
}

TEST_F(MissingDevice, RetryOpensOnceTheDeviceIsThere)
{
    T_QCCom32 com(*links, prompter);
    com.setPort(3);
    prompter.whileAbortRetryShown = [&] { std::filesystem::create_symlink(pty.slavePath(), device); };
    prompter.answers = {AbortRetry::Retry};
    ASSERT_TRUE(com.Open());
    EXPECT_EQ(prompter.boxes.size(), 1u);
    ASSERT_TRUE(com.SendString("S9"));
    EXPECT_EQ(pty.read(2), "S9");
}

TEST_F(ComponentOnPty, PortHeldByAnotherIsBusy)
{
    ASSERT_TRUE(com.Open());
    T_QCCom32 other(links, prompter);
    EXPECT_FALSE(other.Open());
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].text,
              "Impossible d'ouvrir COM1: \rLe port " + pty.slavePath() + " est déjà utilisé par un autre programme.");
    EXPECT_TRUE(com.SendString("S9")) << "the holder is not disturbed";
}

TEST_F(ComponentOnPty, VanishingPeerDuringAReadIsAnErrorNotAHang)
{
    ASSERT_TRUE(com.Open());
    com.EndOfResponse = "OK";
    com.setResponseTime(10000);
    com.processEvents = [] { QCoreApplication::processEvents(); };
    pty.hangUp();
    std::string response;
    com.ReadResponse(response);
    EXPECT_FALSE(com.TimedOut());
    EXPECT_TRUE(com.Failed());
    EXPECT_EQ(com.LastError(), lostText());
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].kind, "error");
    EXPECT_EQ(prompter.boxes[0].text, lostText());

    // Let the event loop run with the dead device: nothing spins, nothing crashes.
    for (int i = 0; i < 100; ++i)
        QCoreApplication::processEvents();
    EXPECT_FALSE(com.SendString("S9"));
    EXPECT_EQ(com.InCount(), 0);
    com.Close();
    EXPECT_FALSE(com.Opened());
}

TEST_F(ComponentOnPty, VanishingPeerFailsTheNextWrite)
{
    // Through a link removed with the device: a pty's number is free again once it is
    // closed, and another test running beside this one may take it before the reopen.
    TempDir dir;
    const std::filesystem::path device = dir.path() / "ttyBOARD";
    std::filesystem::create_symlink(pty.slavePath(), device);
    SerialLinkProvider linked{PortMap{{1, device.string()}}};
    T_QCCom32 board{linked, prompter};
    ASSERT_TRUE(board.Open());
    pty.hangUp();
    std::filesystem::remove(device);
    EXPECT_FALSE(board.SendString("S1130000"));
    EXPECT_TRUE(board.Failed());
    EXPECT_EQ(board.LastError(), "Liaison perdue avec COM1 (" + device.string() + ") : le périphérique a été débranché ou fermé.");
    EXPECT_FALSE(board.SendByte(0xFF));
    board.ShowErrors = false;
    board.setBaud(1200);  // reopening finds no device any more
    EXPECT_FALSE(board.Opened());
    EXPECT_NE(board.LastError().find("n'existe pas"), std::string::npos) << board.LastError();
}

} // namespace
} // namespace talvero::testing

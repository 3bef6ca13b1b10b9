// The SCI against a host that drives RxD: reception, the clearing sequence, overrun,
// framing errors from wrong speeds and breaks, IDLE, and transmission.

#include "sim/sci.h"
#include "sim/serial_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace sim {
namespace {

constexpr double EClock = 2'000'000;
constexpr std::uint8_t Baud9600 = 0x30;   // 2 MHz / (16 x 13) = 9615 baud

double bitAt(double baud) { return EClock / baud; }

class SciTest : public testing::Test {
protected:
    void SetUp() override
    {
        sci.reset(0);
        sci.write(Sci::Baud, Baud9600, 0);
        sci.write(Sci::Sccr2, Sci::Te | Sci::Re, 0);
    }
    // Sends at the host's speed from `at`; returns when the frame ends.
    double send(std::uint8_t value, double baud, double at) { return rx.sendByte(value, bitAt(baud), at); }
    std::uint8_t status(double now) { return sci.read(Sci::Scsr, now); }

    SerialLine rx;
    SerialLine tx;
    Sci sci{rx, tx};
};

TEST_F(SciTest, ReceivesACharacterAndClearsRdrfBySequence)
{
    const double end = send(0xA5, 9600, 100);
    EXPECT_FALSE(sci.peek(Sci::Scsr) & Sci::Rdrf);
    EXPECT_FALSE(status(end - 300) & Sci::Rdrf) << "not complete before its stop bit";
    EXPECT_TRUE(status(end) & Sci::Rdrf);
    EXPECT_EQ(sci.read(Sci::Scdr, end), 0xA5);
    EXPECT_FALSE(status(end) & Sci::Rdrf);
    EXPECT_EQ(sci.received(), 1u);
}

TEST_F(SciTest, ReadingScdrWithoutScsrFirstLeavesRdrfSet)
{
    const double end = send(0x42, 9600, 0);
    sci.advanceTo(end);
    EXPECT_EQ(sci.read(Sci::Scdr, end), 0x42);
    EXPECT_TRUE(sci.peek(Sci::Scsr) & Sci::Rdrf);
}

TEST_F(SciTest, SecondCharacterWhileBufferFullIsLostWithOverrun)
{
    send('A', 9600, 0);
    send('B', 9600, 0);
    const double end = send('C', 9600, 0);
    const std::uint8_t flags = status(end);
    EXPECT_TRUE(flags & Sci::Rdrf);
    EXPECT_TRUE(flags & Sci::Or);
    EXPECT_EQ(sci.read(Sci::Scdr, end), 'A') << "the buffer keeps the first character";
    EXPECT_FALSE(status(end) & (Sci::Or | Sci::Rdrf));
    EXPECT_EQ(sci.overruns(), 2u);
}

TEST_F(SciTest, ReaderKeepingUpLosesNothing)
{
    std::vector<std::uint8_t> got;
    double at = 0;
    for (int value = 0; value < 256; ++value)
        at = send(static_cast<std::uint8_t>(value), 9600, 0);
    for (double now = 0; now <= at + 500; now += 500) {
        if (status(now) & Sci::Rdrf)
            got.push_back(sci.read(Sci::Scdr, now));
    }
    ASSERT_EQ(got.size(), 256u);
    for (int value = 0; value < 256; ++value)
        EXPECT_EQ(got[static_cast<std::size_t>(value)], value);
    EXPECT_EQ(sci.framingErrors(), 0u);
    EXPECT_EQ(sci.overruns(), 0u);
}

struct SpeedCase {
    double hostBaud;
    bool intact;
};

class SciSpeedTest : public SciTest, public testing::WithParamInterface<SpeedCase> {};

// A stream of every byte value: within a few per cent every character arrives intact;
// further off, characters arrive as garbage and some with a framing error.
TEST_P(SciSpeedTest, StreamAtHostSpeed)
{
    const SpeedCase speed = GetParam();
    double end = 0;
    for (int value = 0; value < 256; ++value)
        end = send(static_cast<std::uint8_t>(value), speed.hostBaud, 0);
    int wrong = 0;
    int received = 0;
    int expected = 0;
    for (double now = 0; now <= end + 5000; now += 200) {
        if (status(now) & Sci::Rdrf) {
            wrong += sci.read(Sci::Scdr, now) != expected;
            ++received;
            ++expected;
        }
    }
    if (speed.intact) {
        EXPECT_EQ(received, 256);
        EXPECT_EQ(wrong, 0);
        EXPECT_EQ(sci.framingErrors(), 0u);
    } else {
        EXPECT_GT(wrong, 0);
        EXPECT_GT(sci.framingErrors(), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(Speeds, SciSpeedTest,
                         testing::Values(SpeedCase{9600, true}, SpeedCase{9600 * 1.025, true},
                                         SpeedCase{9600 * 0.975, true}, SpeedCase{9600 * 1.08, false},
                                         SpeedCase{9600 * 0.92, false}, SpeedCase{4800, false},
                                         SpeedCase{19200, false}));

TEST_F(SciTest, CharacterAtTheEdgeOfToleranceArrivesWithNoise)
{
    // 6 % fast: the last data bits end right under the receiver's three samples.
    const double end = send(0x41, 9600 * 1.06, 0);
    const std::uint8_t flags = status(end + 200);
    EXPECT_TRUE(flags & Sci::Rdrf);
    EXPECT_TRUE(flags & Sci::Nf);
    EXPECT_FALSE(flags & Sci::Fe);
    EXPECT_EQ(sci.read(Sci::Scdr, end + 200), 0x41);
    EXPECT_FALSE(status(end + 200) & Sci::Nf);
}

TEST_F(SciTest, BreakArrivesAsZeroWithFramingError)
{
    const double end = rx.sendBreak(30, bitAt(9600), 0);
    const std::uint8_t flags = status(end);
    EXPECT_TRUE(flags & Sci::Rdrf);
    EXPECT_TRUE(flags & Sci::Fe);
    EXPECT_EQ(sci.read(Sci::Scdr, end), 0x00);
    EXPECT_FALSE(status(end) & Sci::Fe) << "FE is cleared by the same sequence";
    EXPECT_EQ(sci.received(), 1u) << "one long break is one character";
}

TEST(SerialLineTest, BreakLongerThanAWordStaysLowToItsEnd)
{
    SerialLine line;
    const double end = line.sendBreak(100, 10, 0);
    EXPECT_FALSE(line.level(835)) << "bit 83 of the break";
    EXPECT_FALSE(line.level(end - 1));
    EXPECT_TRUE(line.level(end));
}

TEST_F(SciTest, FfAt1200SeenByA7812BaudReceiver)
{
    sci.write(Sci::Baud, 0x22, 0);   // 7812 baud
    const double end = send(0xFF, 1200, 0);
    ASSERT_TRUE(status(end) & Sci::Rdrf);
    const std::uint8_t value = sci.read(Sci::Scdr, end);
    EXPECT_TRUE(value == 0xC0 || value == 0xE0) << int(value);
    EXPECT_EQ(sci.received(), 1u);
}

TEST_F(SciTest, IdleAfterACharacterTimeOfMark)
{
    const double end = send('x', 9600, 0);
    status(end);
    sci.read(Sci::Scdr, end);
    EXPECT_FALSE(status(end + 1000) & Sci::Idle);
    EXPECT_TRUE(status(end + 2300) & Sci::Idle);
    sci.read(Sci::Scdr, end + 2300);
    EXPECT_FALSE(status(end + 50000) & Sci::Idle) << "IDLE comes back only after another character";
}

TEST_F(SciTest, NoIdleWhileCharactersFollowBackToBack)
{
    double end = 0;
    for (int i = 0; i < 5; ++i)
        end = send('a', 9600, 0);
    for (double now = 0; now < end; now += 300) {
        EXPECT_FALSE(status(now) & Sci::Idle) << now;
        if (sci.peek(Sci::Scsr) & Sci::Rdrf)
            sci.read(Sci::Scdr, now);
    }
}

TEST_F(SciTest, ReceiverOffIgnoresTheLine)
{
    sci.write(Sci::Sccr2, Sci::Te, 0);
    const double end = send('z', 9600, 0);
    EXPECT_FALSE(status(end + 10) & Sci::Rdrf);
    EXPECT_EQ(sci.received(), 0u);
}

TEST_F(SciTest, TransmitsFramesWithTdreAndTc)
{
    const double start = 3000;   // after the preamble of the transmitter's enabling
    EXPECT_TRUE(status(start) & Sci::Tdre);
    sci.write(Sci::Scdr, 'O', start);
    EXPECT_TRUE(status(start) & Sci::Tdre) << "moved to the shift register at once";
    EXPECT_FALSE(sci.peek(Sci::Scsr) & Sci::Tc);
    sci.write(Sci::Scdr, 'K', start);
    EXPECT_FALSE(status(start) & Sci::Tdre) << "waits behind the first character";
    EXPECT_TRUE(status(start + 2100) & Sci::Tdre);
    EXPECT_FALSE(status(start + 4100) & Sci::Tc);
    EXPECT_TRUE(status(start + 4200) & Sci::Tc);

    LineReceiver host;
    host.setBitCycles(bitAt(9600));
    std::string got;
    while (std::optional<ReceivedChar> c = host.receive(tx, start + 5000)) {
        EXPECT_FALSE(c->framingError);
        got.push_back(static_cast<char>(c->data));
    }
    EXPECT_EQ(got, "OK");
    EXPECT_EQ(sci.transmitted(), 2u);
}

TEST_F(SciTest, EnablingTheTransmitterSendsAPreambleFirst)
{
    sci.write(Sci::Scdr, 'P', 0);
    sci.advanceTo(10000);
    LineReceiver host;
    host.setBitCycles(bitAt(9600));
    const std::optional<ReceivedChar> c = host.receive(tx, 10000);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->data, 'P');
    EXPECT_NEAR(c->startEdge, 10 * 208.0, 1) << "one character time of mark first";
}

TEST_F(SciTest, ReceiveInterruptRequest)
{
    sci.write(Sci::Sccr2, Sci::Te | Sci::Re | Sci::Rie, 0);
    const double end = send('i', 9600, 0);
    EXPECT_FALSE(sci.interruptRequested());
    EXPECT_NEAR(sci.nextEventTime(), end - 104, 110);
    sci.advanceTo(end);
    EXPECT_TRUE(sci.interruptRequested());
}

} // namespace
} // namespace sim

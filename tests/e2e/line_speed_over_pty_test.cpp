// Speeds without a B constant across the real port layer: Qt SerialPort sets them on the
// pty by number, talvero-sim reads them there and paces its line by them, and the SCI,
// set to the same speed by the program, takes every byte intact.

#include <gtest/gtest.h>

#include <csignal>
#include <thread>

#include "port/serial_link.h"
#include "tests/sim/s19_image.h"
#include "tests/simtool/sim_process.h"

namespace {

using namespace std::chrono_literals;

// Reads `count` bytes, within a deadline that leaves room for a loaded machine.
std::vector<std::uint8_t> readBytes(talvero::ByteLink& link, std::size_t count)
{
    std::vector<std::uint8_t> got(count);
    std::size_t have = 0;
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (have < count && std::chrono::steady_clock::now() < deadline)
        have += link.read(got.data() + have, count - have, 200ms);
    got.resize(have);
    return got;
}

struct SpeedCase {
    int baud;
    std::uint8_t baudRegister;  // the SCI's BAUD value for it at E = 2 MHz
};

class LineSpeedOverPty : public testing::TestWithParam<SpeedCase> {};

TEST_P(LineSpeedOverPty, ASpeedSetByNumberReachesTalveroSimAndBytesPassAtIt)
{
    const SpeedCase speed = GetParam();
    simtool_test::SimProcess sim({"--variant", "A1"});
    ASSERT_TRUE(sim.started());
    const auto portLine = sim.readLine();
    const std::string prefix = "talvero-sim: port ";
    ASSERT_TRUE(portLine && portLine->starts_with(prefix)) << portLine.value_or("");
    const std::string device = portLine->substr(prefix.size());
    std::this_thread::sleep_for(200ms);  // the ROM's break at reset is on the line by then

    talvero::SerialLink link("sim", device);
    std::string error;
    ASSERT_TRUE(link.open(1200, error)) << error;
    link.discardInput();
    const std::vector<std::uint8_t> echo = sim::testing_support::s19Image(ECHO_PROGRAM, 0x0000, 256);
    const std::uint8_t start = 0xFF;
    ASSERT_EQ(link.write(&start, 1), 1u);
    ASSERT_EQ(link.write(echo.data(), echo.size()), echo.size());
    ASSERT_EQ(readBytes(link, echo.size()), echo) << "the download's echo at 1200 baud";
    // The program takes the new speed at 1200 baud and answers it before changing over.
    ASSERT_EQ(link.write(&speed.baudRegister, 1), 1u);
    ASSERT_EQ(readBytes(link, 1), std::vector<std::uint8_t>{speed.baudRegister});

    ASSERT_TRUE(link.open(speed.baud, error)) << error;
    std::vector<std::uint8_t> sent(512), expected(512);
    for (std::size_t i = 0; i < sent.size(); ++i) {
        sent[i] = static_cast<std::uint8_t>(i * 7);
        expected[i] = static_cast<std::uint8_t>(sent[i] + 1);
    }
    // Written in one go: the line carries them back to back, the answers come between.
    ASSERT_EQ(link.write(sent.data(), sent.size()), sent.size());
    EXPECT_EQ(readBytes(link, sent.size()), expected);
    link.close();

    EXPECT_EQ(sim.finish(SIGTERM), 0) << sim.errors();
    EXPECT_NE(sim.output().find("erreurs de trame (FE) : 0\n"), std::string::npos) << sim.output();
    EXPECT_NE(sim.output().find("débordements (OR) : 0\n"), std::string::npos) << sim.output();
}

INSTANTIATE_TEST_SUITE_P(SciSpeeds, LineSpeedOverPty,
                         testing::Values(SpeedCase{125000, 0x00}, SpeedCase{62500, 0x01}, SpeedCase{31250, 0x02},
                                         SpeedCase{15625, 0x03}),
                         [](const testing::TestParamInfo<SpeedCase>& info) { return std::to_string(info.param.baud); });

} // namespace

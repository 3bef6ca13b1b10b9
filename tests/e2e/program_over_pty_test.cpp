// The programming command through the real port layer, over kernel ptys: to talvero-sim
// running in real time, to a line where nobody answers, and to a port that goes away.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include "core/programming/transfer.h"
#include "core/s19/loader.h"
#include "port/serial_link_provider.h"
#include "tests/support/s19_builder.h"
#include "tests/programming/scripted_target.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/temp_dir.h"
#include "tests/simtool/sim_process.h"

using namespace talvero;
using namespace talvero::test;
using talvero::testing::countingRecords;
namespace fs = std::filesystem;

namespace {

class ProgramOverPty : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::unsetenv(kPortMapVariable);
        session.startUp({});
        session.settings.comPort = 1;
    }

    void load(const std::string& text)
    {
        const std::string path = dir.write("prog.s19", text);
        session.loaded.CurrentFileName = path;
        Init_File(session, path, prompter);
        ASSERT_TRUE(session.display.transferEnabled) << session.display.status;
    }
    RunResult programOn(const std::string& device)
    {
        SerialLinkProvider ports({{1, device}});
        return TransferClick(session, ports, prompter, sink);
    }

    Session session;
    talvero::testing::ScriptedPrompter prompter;
    RecordingSink sink;
    talvero::testing::TempDir dir;
};

// One end of a pty pair that the test plays the target on.
struct PtyPair {
    PtyPair()
    {
        char name[256];
        if (::openpty(&master, &slave, name, nullptr, nullptr) == 0)
            path = name;
    }
    ~PtyPair()
    {
        if (master >= 0)
            ::close(master);
        if (slave >= 0)
            ::close(slave);
    }
    int master = -1;
    int slave = -1;
    std::string path;
};

} // namespace

TEST_F(ProgramOverPty, FileLandsInTalveroSimThroughTheSerialPortLayer)
{
    simtool_test::SimProcess sim({"--variant", "A1", "--dump", "B600,100"});
    ASSERT_TRUE(sim.started());
    const auto portLine = sim.readLine();
    ASSERT_TRUE(portLine && portLine->starts_with("talvero-sim: port ")) << portLine.value_or("");
    const std::string device = portLine->substr(std::string("talvero-sim: port ").size());
    // As a user resets the board a moment before starting: the ROM's break at reset is
    // on the line by then, not in the middle of the first byte sent.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));

    load(countingRecords(256, 0xB600, 0x40) + "S9030000FC\r\n");
    const RunResult result = programOn(device);
    EXPECT_EQ(result.outcome, RunOutcome::Verified) << result.message;
    EXPECT_TRUE(sink.logged("Programmation terminée..."));

    sim.finish(SIGTERM);
    // The dump at exit shows the EEPROM as the talker left it.
    EXPECT_NE(sim.output().find("B600: 40 41 42 43"), std::string::npos) << sim.output();
    EXPECT_NE(sim.output().find("B6F0: 30 31 32 33"), std::string::npos) << sim.output();
}

TEST_F(ProgramOverPty, BoardResetAfterAnIdleLineTakesASecondRun)
{
    simtool_test::SimProcess sim({"--variant", "E2", "--reset-on-idle", "0.3"});
    const auto portLine = sim.readLine();
    ASSERT_TRUE(portLine && portLine->starts_with("talvero-sim: port "));
    const std::string device = portLine->substr(std::string("talvero-sim: port ").size());
    std::this_thread::sleep_for(std::chrono::milliseconds(200));

    load(countingRecords(32, 0xF800) + "S9030000FC\r\n");
    const RunResult first = programOn(device);
    EXPECT_EQ(first.outcome, RunOutcome::Verified) << first.message;
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));  // the board goes back to bootstrap mode
    const RunResult second = programOn(device);
    EXPECT_EQ(second.outcome, RunOutcome::Verified) << second.message;
    sim.finish(SIGTERM);
    EXPECT_NE(sim.output().find("talvero-sim: reset après 0.3 s"), std::string::npos) << sim.output();
}

// A noisy cable from the ROM's hand-over on: the download still goes through, the echo of
// the streamed records does not; with no noise the same run passes.
TEST_F(ProgramOverPty, NoiseAfterTheDownloadFailsTheStreamEcho)
{
    const struct {
        const char* rate;
        RunOutcome outcome;
    } cases[] = {
        {"0", RunOutcome::Verified},
        {"0.2", RunOutcome::VerifyFailed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rate);
        simtool_test::SimProcess sim({"--variant", "A1", "--line-noise", c.rate, "--seed", "7"});
        const auto portLine = sim.readLine();
        ASSERT_TRUE(portLine && portLine->starts_with("talvero-sim: port ")) << portLine.value_or("");
        const std::string device = portLine->substr(std::string("talvero-sim: port ").size());
        std::this_thread::sleep_for(std::chrono::milliseconds(200));

        load(countingRecords(32, 0xB600, 0x40) + "S9030000FC\r\n");
        const RunResult result = programOn(device);
        EXPECT_EQ(result.outcome, c.outcome) << result.message;
        // The ROM's download is never struck: a failure comes later.
        EXPECT_EQ(result.failedStage.find("chargement"), std::string::npos) << result.failedStage;
        sim.finish(SIGTERM);
        const bool faultless =
            sim.output().find("défauts injectés vers le MCU : 0 octets perdus, 0 bits inversés, 0 octets doublés\n"
                              "  défauts injectés vers l'hôte : 0 octets perdus, 0 bits inversés, 0 octets doublés\n") !=
            std::string::npos;
        EXPECT_EQ(faultless, c.outcome == RunOutcome::Verified) << sim.output();
    }
}

TEST_F(ProgramOverPty, LineWhereNobodyAnswersEndsInASilentTarget)
{
    PtyPair pty;
    ASSERT_FALSE(pty.path.empty());
    std::atomic<bool> done = false;
    // Reads everything so that writes never block, and answers nothing.
    std::thread sinkhole([&] {
        char buffer[512];
        while (!done) {
            pollfd p{pty.master, POLLIN, 0};
            if (::poll(&p, 1, 20) > 0 && ::read(pty.master, buffer, sizeof buffer) <= 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    load(countingRecords(64, 0xB600));
    const RunResult result = programOn(pty.path);
    done = true;
    sinkhole.join();
    EXPECT_EQ(result.outcome, RunOutcome::TargetSilent) << result.message;
    EXPECT_FALSE(sink.logged("Programmation terminée..."));
}

TEST_F(ProgramOverPty, PortThatGoesAwayMidRunEndsInAFailure)
{
    PtyPair pty;
    ASSERT_FALSE(pty.path.empty());
    ::close(pty.slave);  // only the port layer holds the slave: closing the master hangs it up
    pty.slave = -1;
    // Plays a bootstrap ROM for a hundred bytes, then the cable is pulled.
    std::thread target([&] {
        std::uint8_t byte;
        int seen = 0;
        while (seen < 100) {
            pollfd p{pty.master, POLLIN, 0};
            if (::poll(&p, 1, 2000) <= 0 || ::read(pty.master, &byte, 1) != 1)
                continue;
            if (seen++ > 0)
                (void)::write(pty.master, &byte, 1);
        }
        ::close(pty.master);
        pty.master = -1;
    });
    load(countingRecords(64, 0xB600));
    const RunResult result = programOn(pty.path);
    target.join();
    EXPECT_NE(result.outcome, RunOutcome::Verified);
    EXPECT_FALSE(result.message.empty());
    EXPECT_TRUE(sink.logged(result.message));
    EXPECT_FALSE(sink.logged("Programmation terminée..."));
}

// Programs the simulated 68HC11 through the whole command, then reads its memory.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/programming/transfer.h"
#include "core/s19/loader.h"
#include "sim/simulated_ports.h"
#include "tests/support/s19_builder.h"
#include "tests/programming/scripted_target.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/temp_dir.h"

using namespace talvero;
using namespace talvero::test;
using talvero::testing::countingRecords;
namespace fs = std::filesystem;

namespace {

class ProgramSimulator : public ::testing::Test {
protected:
    void SetUp() override
    {
        session.startUp({});
    }

    // Loads the file as the window does, then runs the programming command on the board.
    RunResult program(const std::string& text, sim::SimulatedPorts& board)
    {
        const std::string path = dir.write("file.s19", text);
        session.loaded.CurrentFileName = path;
        Init_File(session, path, prompter);
        EXPECT_TRUE(session.display.transferEnabled) << session.display.status;
        return TransferClick(session, board, prompter, sink);
    }

    Session session;
    talvero::testing::ScriptedPrompter prompter;
    RecordingSink sink;
    talvero::testing::TempDir dir;
};

} // namespace

TEST_F(ProgramSimulator, FileOf512BytesLandsInEachInternalEeprom)
{
    struct Case { McuVariant variant; int base; };
    for (const Case& c : {Case{McuVariant::MC68HC11A1, 0xB600}, Case{McuVariant::MC68HC811E2, 0xF800},
                          Case{McuVariant::MC68HC11F1, 0xFE00}}) {
        SCOPED_TRACE(c.base);
        sim::McuConfig config;
        config.variant = c.variant;
        sim::SimulatedPorts board(config);
        const RunResult result = program(countingRecords(512, c.base, 0x5A) + "S9030000FC\r\n", board);
        ASSERT_EQ(result.outcome, RunOutcome::Verified) << result.message << ::testing::PrintToString(prompter.texts("error"));
        for (int i = 0; i < 512; ++i)
            ASSERT_EQ(board.mcu().peek(static_cast<std::uint16_t>(c.base + i)), (0x5A + i) & 0xFF) << i;
        EXPECT_EQ(board.mcu().stats().overruns, 0u);
        EXPECT_TRUE(sink.logged("Programmation terminée..."));
    }
}

TEST_F(ProgramSimulator, FileLandsInA32KExternalEepromThroughTheExternalTalker)
{
    sim::McuConfig config;
    config.externalEeprom = ExternalDevice{};  // 32 KB from $8000
    sim::SimulatedPorts board(config);
    const RunResult result = program(countingRecords(1000, 0x8000, 0x11) + "S9030000FC\r\n", board);
    ASSERT_EQ(result.outcome, RunOutcome::Verified) << result.message;
    EXPECT_EQ(session.display.mcuSelect, "MCU+EEPROM EXTERNE 32K ($8000)");
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(board.mcu().externalEeprom()->peek(static_cast<std::uint16_t>(0x8000 + i)), (0x11 + i) & 0xFF) << i;
}

TEST_F(ProgramSimulator, RamImageRunsAndAnswersOnTheLine)
{
    std::ifstream example(TALVERO_EXAMPLES_DIR "/ram_hello.s19", std::ios::binary);
    ASSERT_TRUE(example) << "the examples are built with the tests";
    const std::string text((std::istreambuf_iterator<char>(example)), std::istreambuf_iterator<char>());
    sim::SimulatedPorts board;
    const RunResult result = program(text, board);
    ASSERT_EQ(result.outcome, RunOutcome::Verified) << result.message;
    EXPECT_EQ(sink.statusText, "Chargement du fichier dans la Ram terminé...");

    // The program greets, then sends back what it receives.
    ByteLink& line = board.link();
    std::string error;
    ASSERT_TRUE(line.open(1200, error));
    std::string answer;
    std::uint8_t buffer[64];
    while (const std::size_t got = line.read(buffer, sizeof buffer, std::chrono::milliseconds(300)))
        answer.append(reinterpret_cast<const char*>(buffer), got);
    EXPECT_EQ(answer, "Bonjour du 68HC11 !\r\n");
    line.write(reinterpret_cast<const std::uint8_t*>("ok"), 2);
    answer.clear();
    while (const std::size_t got = line.read(buffer, sizeof buffer, std::chrono::milliseconds(100)))
        answer.append(reinterpret_cast<const char*>(buffer), got);
    EXPECT_EQ(answer, "ok");
}

TEST_F(ProgramSimulator, RecordsSentIntoTheTalkersStartUpAreReportedNotVerified)
{
    sim::SimulatedPorts board;
    const std::string path = dir.write("a1.s19", countingRecords(64, 0xB600));
    session.loaded.CurrentFileName = path;
    Init_File(session, path, prompter);
    TransferTiming hurried;
    hurried.talkerStartPause = std::chrono::milliseconds(0);  // the first record overruns
    const RunResult result = TransferClick(session, board, prompter, sink, hurried);
    EXPECT_EQ(result.outcome, RunOutcome::VerifyFailed);
    EXPECT_GT(board.mcu().stats().overruns, 0u);
    EXPECT_FALSE(sink.logged("Programmation terminée..."));
}

TEST_F(ProgramSimulator, TargetLeftOutOfBootstrapModeIsNeverReportedProgrammed)
{
    sim::McuConfig config;
    config.resetMode = sim::ResetMode::SingleChip;  // the user forgot the mode pins
    sim::SimulatedPorts board(config);
    const RunResult result = program(countingRecords(64, 0xB600), board);
    EXPECT_NE(result.outcome, RunOutcome::Verified);
    EXPECT_TRUE(sink.logged(result.message));
    EXPECT_FALSE(sink.logged("Programmation terminée..."));
    EXPECT_NE(sink.statusText.find("Échec"), std::string::npos);
}

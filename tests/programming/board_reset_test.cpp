// Boards reset into bootstrap mode from the line: a board left running its own program is
// reset by each strategy wired accordingly, its break seen, and programmed on both paths; a
// board that never resets is reported within the time-out with nothing sent; a download the
// line spoiled is tried again after another reset; `none` changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>

#include "core/programming/program_run.h"
#include "core/s19/loader.h"
#include "sim/simulated_ports.h"
#include "tests/programming/scripted_target.h"
#include "tests/support/s19_builder.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/temp_dir.h"

using namespace talvero;
using namespace talvero::test;
using talvero::testing::countingRecords;

namespace {

// At $B600: sets the SCI to 9600 baud and sends $55 for ever, as a board's own program
// keeps talking on the line the host opens.
constexpr std::uint8_t kChatterProgram[] = {
    0xCE, 0x10, 0x00,        // LDX #$1000
    0x86, 0x30, 0xA7, 0x2B,  // LDAA #$30 ; STAA BAUD,X
    0x86, 0x0C, 0xA7, 0x2D,  // LDAA #$0C ; STAA SCCR2,X
    0x1F, 0x2E, 0x80, 0xFC,  // BRCLR SCSR,X #$80 *
    0x86, 0x55, 0xA7, 0x2F,  // LDAA #$55 ; STAA SCDR,X
    0x20, 0xF6,              // BRA back to the BRCLR
};

// The person at the board: resets it when asked.
class PersonAtTheBoard : public talvero::testing::ScriptedPrompter {
public:
    void notice(const std::string&, const std::string& text) override
    {
        notices.push_back(text);
        if (pressReset)
            pressReset();
    }
    void endNotice() override { ++ended; }

    std::function<void()> pressReset;
    std::vector<std::string> notices;
    int ended = 0;
};

// A port that reports a break as a condition rather than as a $00: a $00 the board sent with
// a framing error is taken off the data and reported by takeBreak().
class BreakReportingLink : public ByteLink {
public:
    BreakReportingLink(std::unique_ptr<ByteLink> inner, sim::SimLink& board) : inner_(std::move(inner)), board_(board) {}

    bool open(int baud, std::string& error) override { return inner_->open(baud, error); }
    void close() override { inner_->close(); }
    bool isOpen() const override { return inner_->isOpen(); }
    std::size_t write(const std::uint8_t* data, std::size_t size) override { return inner_->write(data, size); }
    bool drain() override { return inner_->drain(); }
    std::size_t available() override { return inner_->available(); }
    std::size_t read(std::uint8_t* buffer, std::size_t, std::chrono::milliseconds timeout) override
    {
        const std::uint64_t errorsBefore = board_.hostFramingErrors();
        const std::size_t got = inner_->read(buffer, 1, timeout);  // one at a time: its error is its own
        if (got == 1 && buffer[0] == 0x00 && board_.hostFramingErrors() > errorsBefore) {
            breakCame_ = true;
            return 0;
        }
        return got;
    }
    void pause(std::chrono::microseconds duration) override { inner_->pause(duration); }
    void discardInput() override { inner_->discardInput(); }
    bool setDtr(bool on) override { return inner_->setDtr(on); }
    bool setRts(bool on) override { return inner_->setRts(on); }
    bool takeBreak() override { return std::exchange(breakCame_, false); }
    bool failed() const override { return inner_->failed(); }
    std::string description() const override { return inner_->description(); }

private:
    std::unique_ptr<ByteLink> inner_;
    sim::SimLink& board_;
    bool breakCame_ = false;
};

class BreakReportingPorts : public LinkProvider {
public:
    explicit BreakReportingPorts(sim::SimulatedPorts& board) : board_(board) {}
    std::unique_ptr<ByteLink> linkForPort(int port) override
    {
        return std::make_unique<BreakReportingLink>(board_.linkForPort(port), board_.link());
    }

private:
    sim::SimulatedPorts& board_;
};

struct Strategy {
    const char* name;
    BoardReset reset;
    const char* wiring;
    sim::ResetMode jumpers;
    const char* logged;  // the log's line once the break came
};

const Strategy kStrategies[] = {
    {"dtr", {ResetMethod::Dtr}, "dtr-reset", sim::ResetMode::Bootstrap,
     "Réinitialisation par DTR : cible réinitialisée en mode bootstrap."},
    {"dtr inverted", {ResetMethod::Dtr, true, false}, "dtr-reset-inverse", sim::ResetMode::Bootstrap,
     "Réinitialisation par DTR : cible réinitialisée en mode bootstrap."},
    {"rts", {ResetMethod::Rts}, "rts-reset", sim::ResetMode::Bootstrap,
     "Réinitialisation par RTS : cible réinitialisée en mode bootstrap."},
    {"dtr-rts", {ResetMethod::DtrRts}, "dtr-reset,rts-mode", sim::ResetMode::SingleChip,
     "Réinitialisation par DTR (mode bootstrap tenu par RTS) : cible réinitialisée en mode bootstrap."},
    {"dtr-rts, rts inverted", {ResetMethod::DtrRts, false, true}, "dtr-reset,rts-mode-inverse",
     sim::ResetMode::SingleChip,
     "Réinitialisation par DTR (mode bootstrap tenu par RTS) : cible réinitialisée en mode bootstrap."},
    {"prompt", {ResetMethod::Prompt}, "none", sim::ResetMode::Bootstrap,
     "Réinitialisation par l'utilisateur : cible réinitialisée en mode bootstrap."},
};

sim::Wiring wiringOf(const char* text)
{
    std::string error;
    const auto wiring = sim::parseWiring(text, error);
    EXPECT_TRUE(wiring) << error;
    return wiring.value_or(sim::Wiring{});
}

class ResetIntoBootstrap : public ::testing::Test {
protected:
    // An A1 board wired as `wiring`, left running the chatter program from its EEPROM.
    std::unique_ptr<sim::SimulatedPorts> runningBoard(const char* wiring, sim::ResetMode jumpers)
    {
        sim::McuConfig config;
        config.resetMode = jumpers;
        auto board = std::make_unique<sim::SimulatedPorts>(
            config, sim::BoardSetup{wiringOf(wiring), sim::BoardStart::ResetByUser});
        for (std::size_t i = 0; i < sizeof kChatterProgram; ++i)
            board->mcu().poke(static_cast<std::uint16_t>(0xB600 + i), kChatterProgram[i]);
        board->mcu().runFromEeprom();
        board->link().pause(std::chrono::milliseconds(20));
        sim::SimulatedPorts* shown = board.get();
        prompter.pressReset = [shown] { shown->resetTarget(); };
        return board;
    }

    // 64 bytes for $B700, loaded as the window loads a file, the board reset as `reset` says.
    void load(const BoardReset& reset)
    {
        session.startUp({});
        session.settings.reset = reset;
        const std::string path = dir.write("file.s19", countingRecords(64, 0xB700, 0x21) + "S9030000FC\r\n");
        session.loaded.CurrentFileName = path;
        Init_File(session, path, prompter);
        ASSERT_TRUE(session.display.transferEnabled) << session.display.status;
        sink = RecordingSink{};
    }

    RunResult program(sim::SimulatedPorts& board, bool verified)
    {
        return programLoadedFile(session, board, prompter, sink, ProgramRequest{.verified = verified});
    }

    bool loggedContaining(const std::string& part) const
    {
        return std::any_of(sink.lines.begin(), sink.lines.end(),
                           [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }

    Session session;
    PersonAtTheBoard prompter;
    RecordingSink sink;
    talvero::testing::TempDir dir;
};

} // namespace

TEST_F(ResetIntoBootstrap, ABoardLeftRunningIsResetSeenReadyAndProgrammedByEachStrategyOnBothPaths)
{
    for (const Strategy& s : kStrategies) {
        for (const bool verified : {true, false}) {
            SCOPED_TRACE(std::string(s.name) + (verified ? ", verified path" : ", stream path"));
            auto board = runningBoard(s.wiring, s.jumpers);
            ASSERT_FALSE(board->mcu().inBootloader());
            load(s.reset);
            const RunResult result = program(*board, verified);
            ASSERT_EQ(result.outcome, RunOutcome::Verified) << result.message;
            EXPECT_TRUE(sink.logged(s.logged));
            for (int i = 0; i < 64; ++i)
                ASSERT_EQ(board->mcu().peek(static_cast<std::uint16_t>(0xB700 + i)), (0x21 + i) & 0xFF) << i;
            if (s.reset.method == ResetMethod::Prompt) {
                EXPECT_EQ(prompter.notices.size(), 1u);
                EXPECT_EQ(prompter.ended, 1);
            } else {
                EXPECT_EQ(board->wiring().resets(), 1);
            }
            prompter.notices.clear();
            prompter.ended = 0;
        }
    }
}

TEST_F(ResetIntoBootstrap, ABoardThatNeverResetsIsReportedWithNothingSent)
{
    for (const Strategy& s : kStrategies) {
        SCOPED_TRACE(s.name);
        auto board = runningBoard("none", sim::ResetMode::Bootstrap);
        prompter.pressReset = nullptr;  // nobody at the board
        load(s.reset);
        const std::uint64_t before = board->mcu().cycles();
        const RunResult result = program(*board, true);
        EXPECT_EQ(result.outcome, RunOutcome::TargetSilent);
        EXPECT_NE(result.message.find("la carte ne s'est pas réinitialisée en mode bootstrap"), std::string::npos)
            << result.message;
        EXPECT_EQ(sink.statusText, "Échec : la carte ne s'est pas réinitialisée en mode bootstrap.");
        EXPECT_EQ(board->mcu().stats().charsReceived, 0u) << "nothing was sent";
        // Within the time-out, in the board's time, plus the reset's own pulse. (A loaded
        // machine counts the wall clock's longer reads: the board's time may fall short of it.)
        const double seconds = static_cast<double>(board->mcu().cycles() - before) / board->mcu().eClockHz();
        const double timeout = s.reset.method == ResetMethod::Prompt ? 60.0 : 2.0;
        EXPECT_LT(seconds, timeout + 0.5);
    }
}

TEST_F(ResetIntoBootstrap, ABreakThePortReportsIsTheSignToo)
{
    auto board = runningBoard("dtr-reset", sim::ResetMode::Bootstrap);
    BreakReportingPorts ports(*board);
    load({ResetMethod::Dtr});
    const RunResult result = programLoadedFile(session, ports, prompter, sink, ProgramRequest{});
    ASSERT_EQ(result.outcome, RunOutcome::Verified) << result.message;
    EXPECT_TRUE(sink.logged("Réinitialisation par DTR : cible réinitialisée en mode bootstrap."));
    EXPECT_GE(board->link().hostFramingErrors(), 1u);
}

TEST_F(ResetIntoBootstrap, ADownloadSpoiledOnceIsTriedAgainAfterAResetAndTheRunVerified)
{
    for (const bool verified : {true, false}) {
        SCOPED_TRACE(verified ? "verified path" : "stream path");
        auto board = runningBoard("dtr-reset", sim::ResetMode::Bootstrap);
        board->corruptReceivedByte(40);  // an echo of the first download
        load({ResetMethod::Dtr});
        const RunResult result = program(*board, verified);
        ASSERT_EQ(result.outcome, RunOutcome::Verified) << result.message;
        EXPECT_TRUE(sink.logged("Chargement altéré : nouvel essai après réinitialisation de la cible (essai 2 sur 3)."));
        EXPECT_EQ(board->wiring().resets(), 2);
        for (int i = 0; i < 64; ++i)
            ASSERT_EQ(board->mcu().peek(static_cast<std::uint16_t>(0xB700 + i)), (0x21 + i) & 0xFF) << i;
    }
}

TEST_F(ResetIntoBootstrap, ASpoiledDownloadIsNotTriedAgainWhenAPersonResetsTheBoard)
{
    auto board = runningBoard("none", sim::ResetMode::Bootstrap);
    board->corruptReceivedByte(40);
    load({ResetMethod::Prompt});
    const RunResult result = program(*board, true);
    EXPECT_EQ(result.outcome, RunOutcome::VerifyFailed);
    EXPECT_FALSE(loggedContaining("nouvel essai"));
    EXPECT_EQ(prompter.notices.size(), 1u);
}

TEST_F(ResetIntoBootstrap, NoneTouchesNoLineAndLogsNothingNew)
{
    for (const bool verified : {true, false}) {
        SCOPED_TRACE(verified ? "verified path" : "stream path");
        // A board reset by the user, its reset line wired all the same.
        sim::SimulatedPorts board(sim::McuConfig{}, sim::BoardSetup{wiringOf("dtr-reset"), sim::BoardStart::ResetByUser});
        load({});
        const RunResult result = program(board, verified);
        ASSERT_EQ(result.outcome, RunOutcome::Verified) << result.message;
        const std::vector<std::string> withNone = sink.lines;
        EXPECT_EQ(board.wiring().resets(), 0);
        EXPECT_FALSE(loggedContaining("initialis"));

        sim::SimulatedPorts unwired;
        load({});
        ASSERT_EQ(program(unwired, verified).outcome, RunOutcome::Verified);
        EXPECT_EQ(sink.lines, withNone);
        EXPECT_EQ(board.mcu().cycles(), unwired.mcu().cycles()) << "no wait either";
    }
}

TEST_F(ResetIntoBootstrap, AResetSettingThatCannotBeReadStopsTheRunBeforeAnythingIsSent)
{
    auto board = runningBoard("dtr-reset", sim::ResetMode::Bootstrap);
    BoardReset unreadable{ResetMethod::None};
    unreadable.refusal = "ERREUR : réglage [PROGRAMMATION] RESET=dtx incorrect : attendu none, dtr, rts, dtr-rts ou prompt.";
    load(unreadable);
    const RunResult result = program(*board, true);
    EXPECT_EQ(result.outcome, RunOutcome::Refused);
    EXPECT_EQ(result.message, unreadable.refusal + " Rien n'a été envoyé.");
    EXPECT_EQ(board->mcu().stats().charsReceived, 0u);
}

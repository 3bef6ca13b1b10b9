// The gang runner on in-process simulated boards: each board its own outcome, a failing
// board leaves the others alone, and a stop request ends every board with its port closed.

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/programming/gang.h"
#include "core/s19/loader.h"
#include "sim/simulated_ports.h"
#include "tests/support/s19_builder.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/temp_dir.h"

namespace talvero {
namespace {

struct QuietSink : RunSink {
    void log(const std::string& line) override
    {
        const std::lock_guard lock(mutex);
        lines.push_back(line);
    }
    void status(const std::string&) override {}
    void progress(ProgressBar, int) override {}
    std::mutex mutex;
    std::vector<std::string> lines;
};

// Stops the whole run as soon as this board starts its EEPROM stream.
struct StoppingSink : QuietSink {
    explicit StoppingSink(std::atomic<bool>& stop) : stop_(stop) {}
    void progress(ProgressBar bar, int position) override
    {
        if (bar == ProgressBar::Eeprom && position > 0)
            stop_.store(true);
    }
    std::atomic<bool>& stop_;
};

// A board's link as the runner sees it, to tell whether the port was left open.
class WatchedLinks : public LinkProvider {
public:
    explicit WatchedLinks(LinkProvider& links, std::vector<ByteLink*>& opened) : links_(links), opened_(opened) {}
    std::unique_ptr<ByteLink> linkForPort(int port) override
    {
        auto link = links_.linkForPort(port);
        opened_.push_back(link.get());
        return link;
    }

private:
    LinkProvider& links_;
    std::vector<ByteLink*>& opened_;
};

class GangTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string path = dir.write("a1.s19", testing::countingRecords(64, 0xB600, 0x40) + "S9030000FC\r\n");
        session.startUp({});
        session.settings.comPort = 1;
        session.loaded.CurrentFileName = path;
        testing::ScriptedPrompter prompter;
        Init_File(session, path, prompter);
        ASSERT_TRUE(session.display.transferEnabled);
    }

    // `count` boards; the caller spoils some of them before the run.
    void makeBoards(std::size_t count, RunSink* sink = nullptr)
    {
        for (std::size_t i = 0; i < count; ++i) {
            boards.push_back(std::make_unique<sim::SimulatedPorts>());
            sinks.push_back(std::make_unique<QuietSink>());
            GangBoard job;
            job.session = session;
            job.request.verified = false;  // the stream path, whose echo tells each fault apart
            job.sink = sink && i == 0 ? sink : sinks.back().get();
            sim::SimulatedPorts* board = boards.back().get();
            job.openLinks = [board] { return std::make_unique<Borrowed>(*board); };
            jobs.push_back(std::move(job));
        }
    }

    struct Borrowed : LinkProvider {
        explicit Borrowed(LinkProvider& links) : links(links) {}
        std::unique_ptr<ByteLink> linkForPort(int port) override { return links.linkForPort(port); }
        LinkProvider& links;
    };

    testing::TempDir dir;
    Session session;
    std::vector<std::unique_ptr<sim::SimulatedPorts>> boards;
    std::vector<std::unique_ptr<QuietSink>> sinks;
    std::vector<GangBoard> jobs;
};

TEST_F(GangTest, EveryBoardGetsTheFileAndItsOwnOutcome)
{
    makeBoards(4);
    boards[1]->muteReplies();
    boards[2]->corruptReceivedByte(300);
    std::atomic<bool> stop{false};
    std::vector<std::size_t> ended;
    std::mutex endedMutex;
    const auto runs = runGang(jobs, stop, [&](std::size_t board, const BoardRun&) {
        const std::lock_guard lock(endedMutex);
        ended.push_back(board);
    });

    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].result.outcome, RunOutcome::Verified) << runs[0].result.message;
    EXPECT_EQ(runs[1].result.outcome, RunOutcome::TargetSilent);
    EXPECT_EQ(runs[2].result.outcome, RunOutcome::VerifyFailed);
    EXPECT_EQ(runs[3].result.outcome, RunOutcome::Verified) << runs[3].result.message;
    EXPECT_EQ(ended.size(), 4u);
    for (std::size_t board : {0u, 3u})
        for (int i = 0; i < 64; ++i)
            ASSERT_EQ(boards[board]->mcu().peek(static_cast<std::uint16_t>(0xB600 + i)), 0x40 + i) << board;
    EXPECT_FALSE(runs[1].stopped);
}

TEST_F(GangTest, EveryBoardTakesThePathItsRequestChooses)
{
    makeBoards(2);
    jobs[0].request.verified = true;
    std::atomic<bool> stop{false};
    const auto runs = runGang(jobs, stop);
    EXPECT_EQ(runs[0].result.path, ProgramPath::Verified);
    EXPECT_EQ(runs[1].result.path, ProgramPath::Stream);
    for (std::size_t board : {0u, 1u}) {
        EXPECT_EQ(runs[board].result.outcome, RunOutcome::Verified) << runs[board].result.message;
        for (int i = 0; i < 64; ++i)
            ASSERT_EQ(boards[board]->mcu().peek(static_cast<std::uint16_t>(0xB600 + i)), 0x40 + i) << board;
    }
    EXPECT_EQ(runs[0].result.bytesWritten, 64u);
}

TEST_F(GangTest, AStopRequestEndsEveryBoardWithItsPortClosed)
{
    std::atomic<bool> stop{false};
    StoppingSink stopper(stop);
    makeBoards(3, &stopper);
    std::vector<std::vector<ByteLink*>> opened(3);
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        sim::SimulatedPorts* board = boards[i].get();
        auto* seen = &opened[i];
        jobs[i].openLinks = [board, seen] { return std::make_unique<WatchedLinks>(*board, *seen); };
    }
    const auto runs = runGang(jobs, stop);

    EXPECT_TRUE(stop.load());
    ASSERT_TRUE(runs[0].stopped) << runs[0].result.message;
    EXPECT_NE(runs[0].result.outcome, RunOutcome::Verified);
    EXPECT_EQ(runs[0].result.message, kStoppedMessage);
    for (std::size_t i = 0; i < boards.size(); ++i) {
        // A board that ended before the stop is verified; none is left half-reported.
        EXPECT_TRUE(runs[i].stopped || runs[i].result.outcome == RunOutcome::Verified) << i;
        EXPECT_FALSE(boards[i]->link().isOpen()) << i;
    }
}

TEST_F(GangTest, AStopBeforeTheStartSendsNothing)
{
    makeBoards(2);
    std::atomic<bool> stop{true};
    const auto runs = runGang(jobs, stop);
    for (std::size_t i = 0; i < runs.size(); ++i) {
        EXPECT_TRUE(runs[i].stopped) << i;
        EXPECT_EQ(boards[i]->mcu().peek(0xB600), 0xFF) << i;
        EXPECT_FALSE(boards[i]->link().isOpen()) << i;
    }
}

TEST_F(GangTest, ABoardWithoutAPortFailsAlone)
{
    makeBoards(2);
    jobs[0].openLinks = [] { return std::unique_ptr<LinkProvider>(); };
    std::atomic<bool> stop{false};
    const auto runs = runGang(jobs, stop);
    EXPECT_EQ(runs[0].result.outcome, RunOutcome::PortNotOpened);
    EXPECT_EQ(runs[1].result.outcome, RunOutcome::Verified) << runs[1].result.message;
}

} // namespace
} // namespace talvero

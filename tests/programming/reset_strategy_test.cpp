// What each reset strategy does on the modem lines, in order and in time, with the user's
// polarity; and the ready sign a link that reports breaks gives.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "core/programming/reset_strategy.h"
#include "tests/support/scripted_prompter.h"

using namespace talvero;
using namespace std::chrono_literals;

namespace {

// Notes each line change and pause, on a clock of its own.
class RecordingLink : public ByteLink {
public:
    bool open(int, std::string&) override { return true; }
    void close() override {}
    bool isOpen() const override { return true; }
    std::size_t write(const std::uint8_t*, std::size_t size) override { return size; }
    bool drain() override { return true; }
    std::size_t available() override { return 0; }
    std::size_t read(std::uint8_t*, std::size_t, std::chrono::milliseconds timeout) override
    {
        now += timeout;
        return 0;
    }
    void pause(std::chrono::microseconds duration) override
    {
        now += std::chrono::ceil<std::chrono::milliseconds>(duration);
    }
    void discardInput() override { events.push_back(at() + " discard"); }
    bool failed() const override { return false; }
    std::string description() const override { return "script"; }
    bool setDtr(bool on) override
    {
        events.push_back(at() + (on ? " DTR on" : " DTR off"));
        return linesWork;
    }
    bool setRts(bool on) override
    {
        events.push_back(at() + (on ? " RTS on" : " RTS off"));
        return linesWork;
    }

    std::string at() const { return std::to_string(now.count()); }

    std::chrono::milliseconds now{0};
    std::vector<std::string> events;
    bool linesWork = true;
};

TEST(ResetStrategy, EachPulsesItsLinesWithTheUsersPolarityAndTheBoardsTimes)
{
    struct Case {
        const char* name;
        BoardReset reset;
        std::vector<std::string> events;
        const char* description;
    };
    const Case cases[] = {
        {"dtr", {ResetMethod::Dtr}, {"0 DTR on", "100 discard", "100 DTR off"}, "par DTR"},
        {"dtr inverted", {ResetMethod::Dtr, true, false}, {"0 DTR off", "100 discard", "100 DTR on"}, "par DTR"},
        {"rts", {ResetMethod::Rts}, {"0 RTS on", "100 discard", "100 RTS off"}, "par RTS"},
        {"rts inverted", {ResetMethod::Rts, false, true}, {"0 RTS off", "100 discard", "100 RTS on"}, "par RTS"},
        // The mode pins low first, and left low after RESET rises.
        {"dtr-rts", {ResetMethod::DtrRts}, {"0 RTS on", "10 DTR on", "110 discard", "110 DTR off"},
         "par DTR (mode bootstrap tenu par RTS)"},
        {"dtr-rts, both inverted", {ResetMethod::DtrRts, true, true}, {"0 RTS off", "10 DTR off", "110 discard", "110 DTR on"},
         "par DTR (mode bootstrap tenu par RTS)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto strategy = makeResetStrategy(c.reset);
        ASSERT_TRUE(strategy);
        RecordingLink link;
        talvero::testing::ScriptedPrompter prompter;
        EXPECT_TRUE(strategy->reset(link, prompter));
        EXPECT_EQ(link.events, c.events);
        EXPECT_EQ(strategy->description(), c.description);
        EXPECT_TRUE(strategy->resetsByItself());
        EXPECT_EQ(strategy->readyTimeout(), kReadyTimeout);
        EXPECT_TRUE(prompter.boxes.empty());

        RecordingLink refusing;
        refusing.linesWork = false;
        EXPECT_FALSE(strategy->reset(refusing, prompter)) << "a link without modem lines is told";
    }
}

TEST(ResetStrategy, NoneIsNoStrategyAndPromptTouchesNoLine)
{
    EXPECT_EQ(makeResetStrategy({}), nullptr);
    const auto prompt = makeResetStrategy({ResetMethod::Prompt, true, true});
    ASSERT_TRUE(prompt);
    RecordingLink link;
    talvero::testing::ScriptedPrompter prompter;
    EXPECT_TRUE(prompt->reset(link, prompter));
    EXPECT_EQ(link.events, std::vector<std::string>{"0 discard"});
    EXPECT_FALSE(prompt->resetsByItself());
    EXPECT_EQ(prompt->readyTimeout(), kPromptTimeout);
}

TEST(ResetStrategy, MethodNamesAndInvertedLinesReadBothWays)
{
    for (const char* name : {"none", "dtr", "rts", "dtr-rts", "prompt"}) {
        const auto method = resetMethodFromName(name);
        ASSERT_TRUE(method) << name;
        EXPECT_STREQ(resetMethodName(*method), name);
    }
    for (const char* wrong : {"", "DTR", "dtr,rts", "reset"})
        EXPECT_FALSE(resetMethodFromName(wrong)) << wrong;
    struct Lines {
        const char* text;
        bool dtr, rts;
        const char* written;
    };
    for (const Lines& l : {Lines{"", false, false, ""}, Lines{"dtr", true, false, "dtr"}, Lines{"rts", false, true, "rts"},
                           Lines{"rts,dtr", true, true, "dtr,rts"}}) {
        const auto lines = invertedLinesFromText(l.text);
        ASSERT_TRUE(lines) << l.text;
        EXPECT_EQ(lines->dtr, l.dtr);
        EXPECT_EQ(lines->rts, l.rts);
        EXPECT_EQ(invertedLinesText({ResetMethod::Dtr, lines->dtr, lines->rts}), l.written);
    }
    for (const char* wrong : {"dtr,dtr", "cts", "dtr,", ",rts", "dtr rts"})
        EXPECT_FALSE(invertedLinesFromText(wrong)) << wrong;
}

} // namespace

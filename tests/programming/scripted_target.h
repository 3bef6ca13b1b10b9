#pragma once
// A scripted stand-in for a target behind a port: it records every byte with the speed
// it went out at, and answers as a 68HC11 in bootstrap mode would (the ROM echoes the
// download but not the leading $FF; a talker echoes every character), or not at all,
// or wrongly, as the test asks. Also a sink that records what a run reports.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/link/byte_link.h"
#include "core/ui/run_sink.h"

namespace talvero::test {

struct SentByte {
    int baud;
    std::uint8_t value;
};

struct TargetScript {
    enum Answer { Echo, Silent, Loop } answer = Echo;  // Loop: a looped line, the $FF echoed too
    long corruptAt = -1;   // index among all echoed bytes whose echo is changed
    long stopAfter = -1;   // echo no more after this many bytes
    long failWriteAt = -1; // this write (counted over the run) is refused
};

// What the target has seen and echoed: one per run, shared by the links the port
// component opens (it opens a new one at every speed change).
struct TargetState {
    std::vector<SentByte> line;
    long echoed = 0;
    long writes = 0;
};

class ScriptedLink : public ByteLink {
public:
    ScriptedLink(TargetScript script, TargetState& state) : script_(script), state_(state) {}

    bool open(int baud, std::string&) override
    {
        baud_ = baud;
        open_ = true;
        firstAfterOpen_ = true;
        return true;
    }
    void close() override { open_ = false; }
    bool isOpen() const override { return open_; }
    std::size_t write(const std::uint8_t* data, std::size_t size) override
    {
        for (std::size_t i = 0; i < size; ++i) {
            if (state_.writes++ == script_.failWriteAt)
                return i;
            state_.line.push_back({baud_, data[i]});
            const bool romSync = firstAfterOpen_ && baud_ == 1200 && data[i] == 0xFF;
            firstAfterOpen_ = false;
            if ((romSync && script_.answer != TargetScript::Loop) || script_.answer == TargetScript::Silent)
                continue;
            if (script_.stopAfter >= 0 && state_.echoed >= script_.stopAfter)
                continue;
            std::uint8_t back = data[i];
            if (state_.echoed == script_.corruptAt)
                back ^= 0x40;
            ++state_.echoed;
            input_.push_back(back);
        }
        return size;
    }
    bool drain() override { return true; }
    std::size_t available() override { return input_.size(); }
    std::size_t read(std::uint8_t* buffer, std::size_t max, std::chrono::milliseconds) override
    {
        std::size_t n = 0;
        while (n < max && !input_.empty()) {
            buffer[n++] = input_.front();
            input_.pop_front();
        }
        return n;
    }
    void pause(std::chrono::microseconds) override {}
    void discardInput() override { input_.clear(); }
    bool failed() const override { return false; }
    std::string description() const override { return "cible de test"; }

private:
    TargetScript script_;
    TargetState& state_;
    std::deque<std::uint8_t> input_;
    int baud_ = 0;
    bool open_ = false;
    bool firstAfterOpen_ = false;
};

class ScriptedLinks : public LinkProvider {
public:
    explicit ScriptedLinks(TargetScript script = {}) : script_(script) {}
    std::unique_ptr<ByteLink> linkForPort(int port) override
    {
        lastPort = port;
        return std::make_unique<ScriptedLink>(script_, state);
    }
    TargetState state;
    int lastPort = 0;

private:
    TargetScript script_;
};

// A target on a line that takes its time, as over a pty or a USB adapter: the writes and
// the drain return at once, and each echo comes back one character time (10 bits at the
// line's speed) after the one before, on a virtual clock that only the reads and pauses
// move. The target may hold its echo back for a while after some byte, stop echoing, or
// be no target at all but a line that loops every byte back, the leading $FF included.
struct PacedScript {
    long gapAfter = -1;                            // echoed bytes before the hold-back
    std::chrono::microseconds gap{0};              // how long the echo is held back there
    long stopAfter = -1;                           // echo no more after this many bytes
    bool loopedLine = false;
};

struct PacedState {
    std::chrono::microseconds clock{0};
    std::deque<std::pair<std::chrono::microseconds, std::uint8_t>> coming;  // arrival time, byte
    std::chrono::microseconds lastArrival{0};
    long scheduled = 0;  // bytes given an arrival time
    long delivered = 0;  // echoed bytes the host has read
    std::map<int, long> deliveredAt;  // the same by line speed
    std::chrono::microseconds lastDelivery{0};
    std::vector<SentByte> line;
};

class PacedLink : public ByteLink {
public:
    PacedLink(PacedScript script, PacedState& state) : script_(script), state_(state) {}

    bool open(int baud, std::string&) override
    {
        baud_ = baud;
        open_ = true;
        firstAfterOpen_ = true;
        return true;
    }
    void close() override { open_ = false; }
    bool isOpen() const override { return open_; }
    std::size_t write(const std::uint8_t* data, std::size_t size) override
    {
        const std::chrono::microseconds character(10'000'000 / baud_);
        for (std::size_t i = 0; i < size; ++i) {
            state_.line.push_back({baud_, data[i]});
            const bool romSync = firstAfterOpen_ && baud_ == 1200 && data[i] == 0xFF;
            firstAfterOpen_ = false;
            if (romSync && !script_.loopedLine)
                continue;
            if (script_.stopAfter >= 0 && state_.scheduled >= script_.stopAfter)
                continue;
            auto at = std::max(state_.clock, state_.lastArrival) + character;
            if (state_.scheduled == script_.gapAfter)
                at += script_.gap;
            state_.lastArrival = at;
            ++state_.scheduled;
            state_.coming.emplace_back(at, data[i]);
        }
        return size;
    }
    bool drain() override { return true; }  // as on a pty: the bytes are still on their way
    std::size_t available() override
    {
        std::size_t due = 0;
        for (const auto& [at, byte] : state_.coming)
            due += at <= state_.clock ? 1 : 0;
        return due;
    }
    std::size_t read(std::uint8_t* buffer, std::size_t max, std::chrono::milliseconds timeout) override
    {
        if (available() == 0) {
            const auto until = state_.clock + std::chrono::microseconds(timeout);
            state_.clock = state_.coming.empty() ? until : std::min(until, std::max(state_.clock, state_.coming.front().first));
        }
        std::size_t n = 0;
        while (n < max && !state_.coming.empty() && state_.coming.front().first <= state_.clock) {
            buffer[n++] = state_.coming.front().second;
            state_.coming.pop_front();
            ++state_.delivered;
            ++state_.deliveredAt[baud_];
            state_.lastDelivery = state_.clock;
        }
        return n;
    }
    void pause(std::chrono::microseconds duration) override { state_.clock += duration; }
    void discardInput() override
    {
        while (!state_.coming.empty() && state_.coming.front().first <= state_.clock)
            state_.coming.pop_front();
    }
    bool failed() const override { return false; }
    std::string description() const override { return "cible de test au rythme de la ligne"; }

private:
    PacedScript script_;
    PacedState& state_;
    int baud_ = 1200;
    bool open_ = false;
    bool firstAfterOpen_ = false;
};

class PacedLinks : public LinkProvider {
public:
    explicit PacedLinks(PacedScript script = {}) : script_(script) {}
    std::unique_ptr<ByteLink> linkForPort(int) override { return std::make_unique<PacedLink>(script_, state); }
    PacedState state;

private:
    PacedScript script_;
};

struct RecordingSink : RunSink {
    void log(const std::string& line) override { lines.push_back(line); }
    void status(const std::string& text) override { statusText = text; }
    void progress(ProgressBar bar, int position) override
    {
        (bar == ProgressBar::Ram ? ram : eeprom).push_back(position);
        if (echoedNow)
            (bar == ProgressBar::Ram ? ramEchoed : eepromEchoed).push_back(echoedNow(bar));
    }
    void progressBytes(ProgressBar bar, std::uint64_t done, std::uint64_t total) override
    {
        (bar == ProgressBar::Ram ? ramBytes : eepromBytes).push_back({done, total});
    }
    bool logged(const std::string& line) const
    {
        for (const auto& l : lines)
            if (l == line)
                return true;
        return false;
    }
    std::vector<std::string> lines;
    std::string statusText;
    std::vector<int> ram, eeprom;
    // Each bar's figures in bytes: done, total.
    std::vector<std::pair<std::uint64_t, std::uint64_t>> ramBytes, eepromBytes;
    // When set, how many echoed bytes of the bar's stage the host had read at each step.
    std::function<long(ProgressBar)> echoedNow;
    std::vector<long> ramEchoed, eepromEchoed;
};

// One stage's byte figures: from 0 of `total`, never back, up to the total.
inline void expectWholeStage(const std::vector<std::pair<std::uint64_t, std::uint64_t>>& figures, std::uint64_t total)
{
    using Figure = std::pair<std::uint64_t, std::uint64_t>;
    ASSERT_GE(figures.size(), 2u);
    EXPECT_EQ(figures.front(), (Figure{0, total}));
    EXPECT_EQ(figures.back(), (Figure{total, total}));
    EXPECT_TRUE(std::is_sorted(figures.begin(), figures.end()));
    EXPECT_TRUE(std::all_of(figures.begin(), figures.end(), [total](const Figure& f) { return f.second == total; }));
}

} // namespace talvero::test

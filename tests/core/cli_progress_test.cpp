#include "cli/progress_bar.h"
#include "cli/terminal_sink.h"

#include <gtest/gtest.h>

#include <sstream>

namespace talvero {
namespace {

using namespace std::chrono_literals;

TEST(CliProgress, LineShowsStageBytesPercentAndTimes)
{
    const struct {
        cli::ProgressState state;
        std::string line;
    } cases[] = {
        {{"RAM 1200 bauds", 0, 0, std::nullopt, 0s},
         "RAM 1200 bauds [....................]   0 %  0 o  0:00 écoulé, reste -:--"},
        {{"RAM 1200 bauds", 50, 128, std::nullopt, 2s},
         "RAM 1200 bauds [##########..........]  50 %  128 o  0:02 écoulé, reste 0:02"},
        {{"EEPROM 9600 bauds", 25, 300, 1200, 65s},
         "EEPROM 9600 bauds [#####...............]  25 %  300/1200 o  1:05 écoulé, reste 3:15"},
        {{"EEPROM", 130, 9, std::nullopt, 1s},  // the core may go past 100
         "EEPROM [####################] 100 %  9 o  0:01 écoulé, reste 0:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cli::progressLine(c.state), c.line);
}

TEST(CliProgress, DrawsInPlaceOnlyWhenEnabled)
{
    std::ostringstream terminal, pipe;
    cli::TerminalProgress shown(terminal, true), hidden(pipe, false);
    for (cli::TerminalProgress* bar : {&shown, &hidden}) {
        bar->stage("RAM");
        bar->update(10, 26);
        bar->update(20, 52);
        bar->clear();
    }
    EXPECT_EQ(pipe.str(), "");
    const std::string text = terminal.str();
    EXPECT_TRUE(text.starts_with("\rRAM [##")) << text;
    EXPECT_NE(text.find("\rRAM [####......"), std::string::npos) << text;
    EXPECT_TRUE(text.ends_with("\r\x1b[K")) << text;  // cleared for what follows
}

// The core's byte figures drive the bar: its total, its percentage, a new stage on another
// bar or when the count starts again.
TEST(CliProgress, SinkDrawsTheCoresBytesOutOfTheirTotal)
{
    std::ostringstream log, terminal;
    {
        cli::TerminalSink sink(log, terminal, {}, true);
        sink.progressBytes(ProgressBar::Ram, 0, 256);
        sink.progressBytes(ProgressBar::Ram, 128, 256);
        sink.progress(ProgressBar::Ram, 0);  // the window's position: not the bar's
        sink.progressBytes(ProgressBar::Eeprom, 0, 64);
        sink.progressBytes(ProgressBar::Eeprom, 64, 64);
        sink.progressBytes(ProgressBar::Eeprom, 0, 64);
        sink.finish();
    }
    const std::string text = terminal.str();
    EXPECT_NE(text.find("\rRAM [..........."), std::string::npos) << text;
    EXPECT_NE(text.find("\rRAM [##########..........]  50 %  128/256 o  "), std::string::npos) << text;
    EXPECT_NE(text.find("] 100 %  64/64 o  "), std::string::npos) << text;
    const auto stages = [&text](const std::string& start) {
        std::size_t count = 0;
        for (std::size_t at = text.find(start); at != std::string::npos; at = text.find(start, at + 1))
            ++count;
        return count;
    };
    EXPECT_EQ(stages("\rEEPROM [....................]   0 %  0/64 o  0:00"), 2u) << text;
    EXPECT_EQ(log.str(), "");
}

} // namespace
} // namespace talvero

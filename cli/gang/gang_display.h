#pragma once
// What the boards of a run show while they run.

#include <mutex>
#include <ostream>
#include <string>
#include <vector>

#include "cli/terminal_sink.h"
#include "core/ui/run_sink.h"

namespace talvero::cli {

// What every board shows. On a terminal each board has one line, rewritten in place;
// elsewhere each log line and each new status is one line prefixed with the board's port.
class GangDisplay {
public:
    GangDisplay(std::ostream& out, std::ostream& err, bool interactive, bool quiet, std::vector<std::string> labels);

    void log(std::size_t board, const std::string& line);
    void status(std::size_t board, const std::string& text);
    void progress(std::size_t board, ProgressBar bar, int position);

private:
    struct Line {
        std::string status;
        int ram = 0;
        int eeprom = 0;
        SentLines sent;
    };

    std::string lineText(std::size_t board) const;
    // The cursor sits below the block: up to the board's line, rewrite it, back down.
    void redraw(std::size_t board);

    std::mutex mutex_;
    std::ostream& out_;
    std::ostream& err_;
    bool interactive_;
    bool quiet_;
    std::vector<std::string> labels_;
    std::vector<Line> lines_;
    std::size_t width_ = 0;
};

class BoardSink : public RunSink {
public:
    BoardSink(GangDisplay& display, std::size_t board) : display_(display), board_(board) {}
    void log(const std::string& line) override { display_.log(board_, line); }
    void status(const std::string& text) override { display_.status(board_, text); }
    void progress(ProgressBar bar, int position) override { display_.progress(board_, bar, position); }

private:
    GangDisplay& display_;
    std::size_t board_;
};

} // namespace talvero::cli

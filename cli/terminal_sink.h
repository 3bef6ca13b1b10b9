#pragma once
// How a long command (program, verify, read) reports as it goes: log lines on the text
// stream, new statuses and a progress bar on the error stream, -q for less, -v for line
// diagnostics, --json for one document at the end instead.

#include <ostream>
#include <string>

#include <CLI/CLI.hpp>

#include "cli/line_monitor.h"
#include "cli/progress_bar.h"
#include "core/ui/run_sink.h"

namespace talvero::cli {

struct OutputOptions {
    bool quiet = false;    // the result line and the errors only
    bool verbose = false;  // line diagnostics: speeds, pauses, echo timing
    bool json = false;     // standard output holds one JSON document; the text goes to the error stream
};

// -q/--quiet, -v/--verbose and --json on `command`.
void addOutputOptions(CLI::App& command, OutputOptions& options);

// Where a command writes its running text (the log, the path, the target): `shown`, or
// nowhere under -q.
std::ostream& runningText(std::ostream& shown, const OutputOptions& options);

// True when the progress bar belongs on `err`: the process's own error stream, a terminal.
bool progressWanted(const std::ostream& err, const OutputOptions& options);

// -q's filter on a run's log: each "Envois : " line, with the blank line that follows it.
class SentLines {
public:
    // The language is chosen before any run: its prefix is taken once.
    SentLines();

    // True when `line` is left out.
    bool drop(const std::string& line);

private:
    std::string prefix_;  // "Envois : ", in the language the run's log is written in
    bool dropped_ = false;
};

class TerminalSink final : public RunSink {
public:
    // `text` takes the log; `err` the statuses and the bar, drawn only when `showProgress`.
    TerminalSink(std::ostream& text, std::ostream& err, const OutputOptions& options, bool showProgress);

    // The line whose speed the bar names.
    void watch(const LineMonitor& line) { line_ = &line; }

    void log(const std::string& line) override;
    void status(const std::string& text) override;
    // The bar follows progressBytes(): the window's positions say less.
    void progress(ProgressBar, int) override {}
    void progressBytes(ProgressBar bar, std::uint64_t done, std::uint64_t total) override;
    // A -v line; dropped without -v.
    void diagnostic(const std::string& line);
    // Erases the bar before the command writes its last words.
    void finish() { bar_.clear(); }
    // How far the last stage had gone: "EEPROM 9600 bauds, 29/64 octet(s)"; empty before any.
    std::string progressSoFar() const;

private:
    std::ostream& text_;
    std::ostream& err_;
    OutputOptions options_;
    const LineMonitor* line_ = nullptr;
    TerminalProgress bar_;
    std::string status_;
    std::optional<ProgressBar> stage_;
    std::string stageName_;
    std::uint64_t done_ = 0;
    std::uint64_t total_ = 0;
};

} // namespace talvero::cli

#pragma once
// The command line's prompter: boxes go to the error stream, nothing waits for a person.
// An abort-or-retry question is answered Abort and the open-file dialog is cancelled.

#include <ostream>
#include <string>

#include "core/ui/prompter.h"

namespace talvero::cli {

class CliPrompter : public Prompter {
public:
    // `quiet` (-q) leaves out the messages that are no error.
    explicit CliPrompter(std::ostream& err, bool quiet = false) : err_(err), quiet_(quiet) {}

    void error(const std::string& title, const std::string& text) override;
    void message(const std::string& title, const std::string& text) override;
    AbortRetry abortRetry(const std::string& text) override;
    std::optional<std::string> openFile(const OpenFileRequest& request) override;
    // Said even under -q: the run waits on the person.
    void notice(const std::string& title, const std::string& text) override;

    // Error boxes shown so far: a command that showed one has failed.
    int errorCount() const { return errors_; }

private:
    void show(const std::string& title, const std::string& text);

    std::ostream& err_;
    bool quiet_;
    int errors_ = 0;
};

// Box texts break lines with carriage returns; a terminal wants line feeds.
std::string terminalText(std::string text);

} // namespace talvero::cli

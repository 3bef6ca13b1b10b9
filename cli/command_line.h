#pragma once
// talvero-cli's command line: each subcommand adds its options to one CLI11 tree and says
// what it does once they are read.

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "core/i18n/texts.h"

namespace talvero::cli {

// A bad command line, whatever the subcommand.
constexpr int kUsageExit = 2;

struct Command {
    CLI::App* app;  // the subcommand, owned by the tree
    std::function<int(std::ostream& out, std::ostream& err)> run;
};

// Runs talvero-cli with `arguments` (the program name left out); returns its exit status.
// Its texts are in the language of --lang, else in `language` (main() passes the
// environment's).
int runCommandLine(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
                   i18n::Language language = i18n::Language::French);

} // namespace talvero::cli

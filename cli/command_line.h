#pragma once
// talvero-cli's command line: each subcommand adds its options to one CLI11 tree and says
// what it does once they are read.

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

namespace talvero::cli {

// A bad command line, whatever the subcommand.
constexpr int kUsageExit = 2;

struct Command {
    CLI::App* app;  // the subcommand, owned by the tree
    std::function<int(std::ostream& out, std::ostream& err)> run;
};

// Runs talvero-cli with `arguments` (the program name left out); returns its exit status.
int runCommandLine(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

} // namespace talvero::cli

#pragma once
// talvero-cli run in the test's process: its exit status and both streams, under a fixture
// whose settings file is its own (the commands read it for their default port).

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "tests/support/temp_dir.h"

namespace talvero::testing {

struct CliRun {
    int code;
    std::string out;
    std::string err;
};

inline CliRun runCli(const std::vector<std::string>& arguments)
{
    std::ostringstream out, err;
    const int code = cli::runCommandLine(arguments, out, err);
    return {code, out.str(), err.str()};
}

class CliTest : public ::testing::Test {
protected:
    void SetUp() override { ::setenv("TALVERO_SETTINGS", (dir.path() / "KOVALINE.INI").c_str(), 1); }
    void TearDown() override { ::unsetenv("TALVERO_SETTINGS"); }

    // `name` with `arguments`.
    static CliRun command(const std::string& name, std::vector<std::string> arguments)
    {
        arguments.insert(arguments.begin(), name);
        return runCli(arguments);
    }

    TempDir dir;
};

} // namespace talvero::testing

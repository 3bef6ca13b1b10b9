#include "cli/program_command.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/s19_builder.h"
#include "tests/support/temp_dir.h"

namespace talvero {
namespace {

using testing::countingRecords;
using testing::TempDir;

struct CliRun {
    int code;
    std::string out;
    std::string err;
};

class CliProgram : public ::testing::Test {
protected:
    // The command reads the settings file for its default port: keep the user's out of it.
    void SetUp() override { ::setenv("TALVERO_SETTINGS", (dir.path() / "KOVALINE.INI").c_str(), 1); }
    void TearDown() override { ::unsetenv("TALVERO_SETTINGS"); }

    CliRun program(const std::vector<std::string>& arguments)
    {
        std::ostringstream out, err;
        std::vector<std::string> line = {"program"};
        line.insert(line.end(), arguments.begin(), arguments.end());
        const int code = cli::runCommandLine(line, out, err);
        return {code, out.str(), err.str()};
    }
    TempDir dir;
};

TEST_F(CliProgram, ProgramsTheSimulatorAndSaysItWasASimulation)
{
    const std::string path = dir.write("e2.s19", countingRecords(64, 0xF800, 0xA0) + "S9030000FC\r\n");
    const CliRun run = program({path, "--port", "sim", "--variant", "E2", "--dump", "F800,4"});
    EXPECT_EQ(run.code, cli::ProgramVerified) << run.out << run.err;
    EXPECT_NE(run.out.find("Cible : 68HC11 simulé (MC68HC811E2) — simulation, aucune carte réelle n'a été programmée."),
              std::string::npos);
    EXPECT_NE(run.out.find("Résultat : programmation vérifiée"), std::string::npos);
    EXPECT_NE(run.out.find("F800: A0 A1 A2 A3\n"), std::string::npos) << run.out;
}

TEST_F(CliProgram, EachKindOfFailureHasItsOwnExitCode)
{
    const std::string good = dir.write("a1.s19", countingRecords(16, 0xB600));
    const std::string unknown = dir.write("unknown.s19", countingRecords(16, 0xC100));
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        int code;
    };
    const Case cases[] = {
        {"no file", {"--port", "sim"}, cli::ProgramUsage},
        {"unknown option", {good, "--fast"}, cli::ProgramUsage},
        {"bad variant", {good, "--port", "sim", "--variant", "Z9"}, cli::ProgramUsage},
        {"variant without a value", {good, "--port", "sim", "--variant"}, cli::ProgramUsage},
        {"two files", {good, good, "--port", "sim"}, cli::ProgramUsage},
        {"dump past $FFFF", {good, "--port", "sim", "--dump", "FFF0,20"}, cli::ProgramUsage},
        {"missing file", {(dir.path() / "absent.s19").string(), "--port", "sim"}, cli::ProgramFileError},
        {"no known address", {unknown, "--port", "sim"}, cli::ProgramFileError},
        {"missing talker", {good, "--port", "sim", "--talker", (dir.path() / "none.s19").string()}, cli::ProgramFileError},
        // Images: refused before anything is sent, not found unsavable after the run.
        {"image in a missing directory", {good, "--port", "sim", "--eeprom-image", "/nonexistent/x.bin"},
         cli::ProgramFileError},
        {"image that is a directory", {good, "--port", "sim", "--eeprom-image", dir.path().string()},
         cli::ProgramFileError},
        {"image that is a device", {good, "--port", "sim", "--eeprom-image", "/dev/zero"}, cli::ProgramFileError},
    };
    for (const Case& c : cases) {
        const CliRun run = program(c.arguments);
        EXPECT_EQ(run.code, c.code) << c.name << "\n" << run.out << run.err;
        EXPECT_EQ(run.out.find("Résultat : programmation vérifiée"), std::string::npos) << c.name;
    }
}

} // namespace
} // namespace talvero

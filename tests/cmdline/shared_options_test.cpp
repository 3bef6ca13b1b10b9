// talvero-cli's simulator and talvero-sim take the board's options from one parser: a value
// one accepts the other accepts, a value one refuses the other refuses with the same words.

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "cli/program_command.h"
#include "simtool/board.h"
#include "simtool/exit_codes.h"
#include "simtool/options.h"
#include "tests/support/temp_dir.h"

namespace {

struct Outcome {
    bool accepted;
    std::string error;  // first line, without the program's prefix
};

std::string firstLine(const std::string& text, std::string_view prefix)
{
    std::string line = text.substr(0, text.find('\n'));
    if (line.starts_with(prefix))
        line.erase(0, prefix.size());
    return line;
}

Outcome simRun(const std::string& option, const std::string& value)
{
    simtool::Options options;
    std::ostringstream out, err;
    const auto status = simtool::parseCommandLine({option, value}, options, out, err);
    return {!status.has_value(), firstLine(err.str(), "talvero-sim: ")};
}

// The S19 file is absent: a command line the program takes ends on the file error, after
// the parse, before any run.
Outcome cliRun(const std::string& option, const std::string& value, const std::string& absentFile)
{
    std::ostringstream out, err;
    const int status = talvero::cli::runCommandLine({"program", absentFile, "--port", "sim", option, value}, out, err);
    EXPECT_TRUE(status == talvero::cli::ProgramFileError || status == talvero::cli::kUsageExit) << err.str();
    return {status == talvero::cli::ProgramFileError, firstLine(err.str(), "")};
}

TEST(SharedOptions, BothProgramsAcceptAndRefuseTheSameValues)
{
    talvero::testing::TempDir dir;
    ::setenv("TALVERO_SETTINGS", (dir.path() / "KOVALINE.INI").c_str(), 1);
    const std::string absent = (dir.path() / "absent.s19").string();
    const struct {
        const char* option;
        const char* value;
        bool accepted;
    } cases[] = {
        {"--variant", "A1", true},
        {"--variant", "a1", true},
        {"--variant", "F1", true},
        {"--variant", "mc68hc811e2", true},
        {"--variant", "11F1", true},
        {"--variant", "E9", false},
        {"--variant", "", false},
        {"--external-eeprom", "32k@8000", true},
        {"--external-eeprom", "8K@$E000", true},
        {"--external-eeprom", "8k@0x2000", true},
        {"--external-eeprom", "8k@E000,nosdp", true},
        {"--external-eeprom", "32k@9000,sdp", true},  // any 4 KB boundary
        {"--external-eeprom", "32k@C000,nosdp", true},
        {"--external-eeprom", "32k@C000", false},  // protected, its unlock past $FFFF
        {"--external-eeprom", "8k@E000,wp", false},
        {"--external-eeprom", "32k@0001", false},  // not on a 4 KB boundary
        {"--external-eeprom", "8k@10000", false},
        {"--external-eeprom", "16k", false},
        {"--eeprom-image", "e2.bin", true},
        {"--eeprom-image", "", false},
        {"--dump", "B600,20", true},
        {"--dump", "FFF0,10", true},
        {"--dump", "FFF0,11", false},  // runs past $FFFF
        {"--dump", "10,FFFFFFFFFFFFFFF0", false},  // the end would wrap to a small address
        {"--dump", "B600", false},
        {"--dump", "B600,0", false},
        {"--stuck-cell", "B645", true},
        {"--stuck-cell", "$B645:10", true},
        {"--weak-cell", "F800:0x81", true},
        {"--weak-cell", "F800:0", false},
        {"--stuck-cell", "B645:100", false},
        {"--stuck-cell", "G645", false},
    };
    for (const auto& c : cases) {
        const Outcome sim = simRun(c.option, c.value);
        const Outcome cli = cliRun(c.option, c.value, absent);
        const std::string name = std::string(c.option) + " " + c.value;
        EXPECT_EQ(sim.accepted, c.accepted) << name << ": " << sim.error;
        EXPECT_EQ(cli.accepted, c.accepted) << name << ": " << cli.error;
        if (!c.accepted) {
            EXPECT_EQ(cli.error, sim.error) << name;
            EXPECT_TRUE(sim.error.starts_with("Valeur incorrecte pour " + std::string(c.option) + " : « ")) << sim.error;
        }
    }
    ::unsetenv("TALVERO_SETTINGS");
}

TEST(SharedOptions, FaultyCellsReachTheSimulatedBoard)
{
    simtool::Options options;
    std::ostringstream out, err;
    ASSERT_FALSE(simtool::parseCommandLine({"--stuck-cell", "B645:10", "--weak-cell", "B700", "--stuck-cell", "B600"},
                                           options, out, err))
        << err.str();
    ASSERT_EQ(options.eepromFaults.size(), 3u);
    int stuck = 0;
    for (const sim::EepromCellFault& fault : options.eepromFaults) {
        if (fault.weak) {
            EXPECT_EQ(fault.address, 0xB700);
            EXPECT_EQ(fault.bits, 0xFF);  // all bits unless said otherwise
        } else {
            ++stuck;
            EXPECT_EQ(fault.bits, fault.address == 0xB645 ? 0x10 : 0xFF) << fault.address;
        }
    }
    EXPECT_EQ(stuck, 2);
    EXPECT_EQ(simtool::mcuConfigFor(options, true).eepromFaults.size(), 3u);
}

} // namespace

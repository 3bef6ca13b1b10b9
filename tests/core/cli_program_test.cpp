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
    const std::string truncated = dir.write("truncated.s19", countingRecords(16, 0xB600) + "S1130010AABB\r\n");
    const std::string badSum = dir.write("sum.s19", countingRecords(16, 0xB600) + "S104B6105A00\r\n");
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
        {"count past the line", {truncated, "--port", "sim"}, cli::ProgramFileError},
        {"checksum", {badSum, "--port", "sim"}, cli::ProgramFileError},
    };
    for (const Case& c : cases) {
        const CliRun run = program(c.arguments);
        EXPECT_EQ(run.code, c.code) << c.name << "\n" << run.out << run.err;
        EXPECT_EQ(run.out.find("Résultat : programmation vérifiée"), std::string::npos) << c.name;
        // A failure always says why.
        const std::string failed = "Résultat : ÉCHEC.";
        for (std::size_t at = run.out.find(failed); at != std::string::npos; at = run.out.find(failed, at + 1))
            EXPECT_GT(run.out.find('\n', at) - at, failed.size() + 2) << c.name << "\n" << run.out;
    }
}

// The settings file may name an external talker: the command says which talker it uses
// and where that came from, and can be told another settings file or the built-in talker.
TEST_F(CliProgram, SaysWhichTalkerItUsesAndWhy)
{
    const std::string file = dir.write("a1.s19", countingRecords(16, 0xB600));
    const std::string talker = dir.write("talker.s19", countingRecords(200, 0) + "S9030000FC\r\n");
    const std::string settings = dir.write("other.ini", "[TALKER]\nPATH=" + talker + "\nACTIVE=1\n");
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        std::string line;
    };
    const Case cases[] = {
        {"built in", {file, "--port", "sim"}, "Talker : intégré (TALKER TALVERO).\n"},
        {"from the settings", {file, "--port", "sim", "--settings", settings},
         "Talker : externe, " + talker + " (réglages " + settings
             + ", [TALKER] ACTIVE=1 ; --builtin-talker pour le talker intégré).\n"},
        {"forced built in", {file, "--port", "sim", "--settings", settings, "--builtin-talker"},
         "Talker : intégré (TALKER TALVERO), imposé par --builtin-talker malgré le talker externe des réglages "
             + settings + ".\n"},
        {"from the option", {file, "--port", "sim", "--talker", talker},
         "Talker : externe, " + talker + " (option --talker).\n"},
        {"none for RAM", {dir.write("ram.s19", countingRecords(16, 0)), "--port", "sim", "--settings", settings},
         "Talker : aucun, le fichier est chargé directement en RAM.\n"},
    };
    for (const Case& c : cases) {
        const CliRun run = program(c.arguments);
        EXPECT_NE(run.out.find(c.line), std::string::npos) << c.name << "\n" << run.out << run.err;
    }
    EXPECT_EQ(program({file, "--settings", (dir.path() / "none.ini").string()}).code, cli::ProgramFileError);
    EXPECT_EQ(program({file, "--talker", talker, "--builtin-talker"}).code, cli::ProgramUsage);
}

TEST_F(CliProgram, ChecksumErrorsAreSentOnlyWithTheOption)
{
    const std::string file = dir.write("sum.s19", countingRecords(16, 0xB600) + "S104B6105A00\r\n");
    const CliRun refused = program({file, "--port", "sim"});
    EXPECT_EQ(refused.code, cli::ProgramFileError);
    EXPECT_NE(refused.out.find("Résultat : ÉCHEC. ERREUR : fichier refusé, ligne 2 de " + file
                               + " : somme de contrôle $00 au lieu de $DB."),
              std::string::npos) << refused.out;
    const CliRun accepted = program({file, "--port", "sim", "--accept-checksum-errors"});
    EXPECT_EQ(accepted.code, cli::ProgramVerified) << accepted.out << accepted.err;
    EXPECT_NE(accepted.out.find("ATTENTION : ligne 2 de " + file), std::string::npos);
}

#ifdef TALVERO_HAVE_SERIAL_PORTS
TEST_F(CliProgram, APortPathThatIsNoDeviceIsNamedByItsPathAndSaidSo)
{
    const std::string file = dir.write("a1.s19", countingRecords(16, 0xB600));
    const std::string plain = dir.write("tty1", "");
    const CliRun run = program({file, "--port", plain});
    EXPECT_EQ(run.code, cli::ProgramPortError);
    EXPECT_NE(run.err.find("Impossible d'ouvrir " + plain + ": "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("c'est un fichier ordinaire"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("COM1"), std::string::npos) << run.err;
}
#endif

} // namespace
} // namespace talvero

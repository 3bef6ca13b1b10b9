#include "cli/program_command.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/programming/memory_image.h"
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

    CliRun program(const std::vector<std::string>& arguments) { return command("program", arguments); }

    CliRun command(const std::string& name, const std::vector<std::string>& arguments)
    {
        std::ostringstream out, err;
        std::vector<std::string> line = {name};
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
        {"bad config value", {good, "--port", "sim", "--config", "1FF"}, cli::ProgramUsage},
        {"config on the stream path", {good, "--port", "sim", "--stream", "--config", "0F"}, cli::ProgramUsage},
        {"security without insisting", {good, "--port", "sim", "--config", "05"}, cli::ProgramRefused},
        {"A1 file on an E2", {good, "--port", "sim", "--variant", "E2"}, cli::ProgramVerifyFailed},
        {"stuck cell", {good, "--port", "sim", "--stuck-cell", "B603:04"}, cli::ProgramVerifyFailed},
        {"bad stuck cell", {good, "--port", "sim", "--stuck-cell", "B603:100"}, cli::ProgramUsage},
    };
    for (const Case& c : cases) {
        const CliRun run = program(c.arguments);
        EXPECT_EQ(run.code, c.code) << c.name << "\n" << run.out << run.err;
        EXPECT_EQ(run.out.find("Résultat : programmation vérifiée"), std::string::npos) << c.name;
    }
}

TEST_F(CliProgram, EachPathSaysWhichItIsAndOnlyAReadBackIsCalledVerified)
{
    const std::string path = dir.write("a1.s19", countingRecords(40, 0xB600, 0x10) + "S9030000FC\r\n");
    struct Case {
        std::vector<std::string> options;
        const char* path;
        const char* result;
        int code;
    };
    const Case cases[] = {
        {{}, "Chemin : vérifié (talker de vérification, relecture de la mémoire).",
         "Résultat : programmation vérifiée : la mémoire relue est égale au fichier (40 octet(s) écrits).",
         cli::ProgramVerified},
        {{"--stream"}, "Chemin : flux (talker d'origine, écho contrôlé), comme la fenêtre.",
         "Résultat : programmation vérifiée par l'écho de la cible.", cli::ProgramVerified},
        {{"--no-readback"}, "Chemin : flux sans relecture (ligne sans fil de réception).",
         "Résultat : fichier envoyé sans rien relire : rien n'a été vérifié.", cli::ProgramSentUnchecked},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments = {path, "--port", "sim"};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        const CliRun run = program(arguments);
        EXPECT_EQ(run.code, c.code) << run.out << run.err;
        EXPECT_NE(run.out.find(c.path), std::string::npos) << run.out;
        EXPECT_NE(run.out.find(c.result), std::string::npos) << run.out;
        if (c.code == cli::ProgramSentUnchecked)
            EXPECT_EQ(run.out.find("vérifiée"), std::string::npos) << run.out;
    }
}

TEST_F(CliProgram, StuckCellFailureNamesTheAddressTheExpectedAndTheFoundByte)
{
    const std::string path = dir.write("a1.s19", countingRecords(16, 0xB600, 0x10));
    const CliRun run = program({path, "--port", "sim", "--stuck-cell", "B603:04"});
    EXPECT_EQ(run.code, cli::ProgramVerifyFailed);
    EXPECT_NE(run.out.find("Résultat : ÉCHEC. ERREUR : la mémoire diffère du fichier à $B603 : attendu $13, lu $17."),
              std::string::npos)
        << run.out;
}

TEST_F(CliProgram, ReadOfAProgrammedBoardGivesAnS19ThatVerifyAccepts)
{
    const std::string original = dir.write("e2.s19", countingRecords(300, 0xF800, 0x40) + "S9030000FC\r\n");
    const std::string image = (dir.path() / "e2.eeprom").string();
    const std::string back = (dir.path() / "back.s19").string();
    ASSERT_EQ(program({original, "--port", "sim", "--variant", "E2", "--eeprom-image", image}).code, cli::ProgramVerified);

    const CliRun read =
        command("read", {"--eeprom", "E2", "-o", back, "--port", "sim", "--variant", "E2", "--eeprom-image", image});
    ASSERT_EQ(read.code, cli::ProgramVerified) << read.err;
    std::string error;
    const auto written = memoryImageFromFile(original, error);
    const auto readBack = memoryImageFromFile(back, error);
    ASSERT_TRUE(written && readBack) << error;
    EXPECT_EQ(readBack->size(), 2048u);
    for (const auto& [address, value] : *written)
        ASSERT_EQ(readBack->at(address), value) << std::hex << address;
    std::ifstream text(back, std::ios::binary);
    std::string first;
    std::getline(text, first);
    EXPECT_TRUE(first.ends_with("\r")) << "CR LF line ends";

    const CliRun verify = command("verify", {back, "--port", "sim", "--variant", "E2", "--eeprom-image", image});
    EXPECT_EQ(verify.code, cli::ProgramVerified) << verify.out << verify.err;
    EXPECT_NE(verify.out.find("Résultat : mémoire vérifiée : égale au fichier."), std::string::npos) << verify.out;

    // On a blank board the same file differs from its first byte on, and nothing is written.
    const CliRun blank = command("verify", {original, "--port", "sim", "--variant", "E2"});
    EXPECT_EQ(blank.code, cli::ProgramVerifyFailed);
    EXPECT_NE(blank.out.find("à $F800 : attendu $40, lu $FF."), std::string::npos) << blank.out;
}

TEST_F(CliProgram, ReadPrintsHexWhenNoFileIsNamed)
{
    const CliRun run = command("read", {"--range", "B600,12", "--port", "sim"});
    EXPECT_EQ(run.code, cli::ProgramVerified) << run.err;
    EXPECT_EQ(run.out, "B600: FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF\nB610: FF FF\n");
    EXPECT_EQ(command("read", {"--port", "sim"}).code, cli::ProgramUsage);
    EXPECT_EQ(command("read", {"--range", "B600,2", "--eeprom", "A1", "--port", "sim"}).code, cli::ProgramUsage);
}

} // namespace
} // namespace talvero

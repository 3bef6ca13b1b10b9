// talvero-cli verify and read on the simulator: what they write, what they find, and their
// report for a person (-q, -v) and for a script (--json).

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

#include "cli/command_support.h"
#include "core/programming/memory_image.h"
#include "tests/support/cli_run.h"
#include "tests/support/s19_builder.h"

namespace talvero {
namespace {

using testing::CliRun;
using testing::countingRecords;

class CliMemory : public testing::CliTest {
protected:
    // A board image whose internal EEPROM holds `file`, programmed through the command line.
    std::string programmedImage(const std::string& file, const std::string& variant)
    {
        const std::string image = (dir.path() / (variant + ".eeprom")).string();
        const CliRun run = command("program", {file, "--port", "sim", "--variant", variant, "--eeprom-image", image});
        EXPECT_EQ(run.code, cli::ProgramVerified) << run.out << run.err;
        return image;
    }
};

TEST_F(CliMemory, ReadOfAProgrammedBoardGivesAnS19ThatVerifyAccepts)
{
    const std::string original = dir.write("e2.s19", countingRecords(300, 0xF800, 0x40) + "S9030000FC\r\n");
    const std::string image = (dir.path() / "e2.eeprom").string();
    const std::string back = (dir.path() / "back.s19").string();
    ASSERT_EQ(command("program", {original, "--port", "sim", "--variant", "E2", "--eeprom-image", image}).code, cli::ProgramVerified);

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
    EXPECT_NE(blank.err.find("à $F800 : attendu $40, lu $FF ; 299 octet(s) différent(s) en tout."), std::string::npos)
        << blank.err;
}

// Without --variant, program and verify simulate the MCU the file is for.
TEST_F(CliMemory, VerifyWithoutAVariantSimulatesTheFilesMcu)
{
    for (const unsigned start : {0xF840u, 0xFE00u}) {
        SCOPED_TRACE(start);
        const std::string file =
            dir.write("file.s19", "S00600004844521B\r\n" + countingRecords(64, static_cast<int>(start), 0x40) +
                                      "S9030000FC\r\n");
        const std::string image = (dir.path() / ("board" + std::to_string(start) + ".eeprom")).string();
        const CliRun programmed = command("program", {file, "--port", "sim", "--eeprom-image", image});
        ASSERT_EQ(programmed.code, cli::ProgramVerified) << programmed.out << programmed.err;
        const CliRun verify = command("verify", {file, "--port", "sim", "--eeprom-image", image});
        EXPECT_EQ(verify.code, cli::ProgramVerified) << verify.out << verify.err;
        EXPECT_NE(verify.out.find("Résultat : mémoire vérifiée : égale au fichier."), std::string::npos) << verify.out;
    }
}

// Verify and read take the talker's line speed as program does; a speed the SCI cannot make
// is a usage error.
TEST_F(CliMemory, VerifyAndReadRunTheTalkerAtTheSpeedAsked)
{
    const std::string file = dir.write("a1.s19", countingRecords(32, 0xB600, 0x40) + "S9030000FC\r\n");
    const std::string image = programmedImage(file, "A1");
    const std::vector<std::vector<std::string>> runs = {
        {"verify", file, "--port", "sim", "--eeprom-image", image, "--talker-baud", "125000"},
        {"read", "--eeprom", "A1", "--port", "sim", "--eeprom-image", image, "--talker-baud", "125000"},
    };
    for (const auto& run : runs) {
        const CliRun done = command(run[0], {run.begin() + 1, run.end()});
        EXPECT_EQ(done.code, cli::ProgramVerified) << run[0] << "\n" << done.out << done.err;
        EXPECT_NE((done.out + done.err).find("Talker à 125000 bauds."), std::string::npos)
            << run[0] << "\n" << done.out << done.err;
        std::vector<std::string> refused(run.begin() + 1, run.end());
        refused.back() = "19200";
        EXPECT_EQ(command(run[0], refused).code, cli::ProgramUsage) << run[0];
    }
}

TEST_F(CliMemory, ReadPrintsHexWhenNoFileIsNamed)
{
    const CliRun run = command("read", {"--range", "B600,12", "--port", "sim"});
    EXPECT_EQ(run.code, cli::ProgramVerified) << run.err;
    EXPECT_EQ(run.out, "B600: FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF\nB610: FF FF\n");
    EXPECT_EQ(command("read", {"--port", "sim"}).code, cli::ProgramUsage);
    EXPECT_EQ(command("read", {"--range", "B600,2", "--eeprom", "A1", "--port", "sim"}).code, cli::ProgramUsage);
}

TEST_F(CliMemory, VerifyJsonGivesTheOutcomeAndTheFirstDifference)
{
    const std::string file = dir.write("e2.s19", countingRecords(32, 0xF800, 0x40));
    const std::string image = programmedImage(file, "E2");
    const auto fileBytes = nlohmann::json::parse(testing::runCli({"info", file, "--json"}).out)["byte_count"];
    struct Case {
        const char* name;
        std::vector<std::string> board;
        int code;
        const char* outcome;
        nlohmann::json failure;
        bool memoryCameBack;  // a board that holds the file answers with a hash alone
    };
    const Case cases[] = {
        {"programmed board", {"--eeprom-image", image}, cli::ProgramVerified, "verified", nullptr, false},
        {"blank board", {}, cli::ProgramVerifyFailed, "verify_failed",
         {{"address", 0xF800}, {"expected", 0x40}, {"found", 0xFF}, {"differing_bytes", 32}}, true},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments = {file, "--port", "sim", "--variant", "E2", "--json"};
        arguments.insert(arguments.end(), c.board.begin(), c.board.end());
        const CliRun run = command("verify", arguments);
        ASSERT_EQ(run.code, c.code) << c.name << "\n" << run.err;
        const auto json = nlohmann::json::parse(run.out);  // standard output is the document alone
        EXPECT_EQ(json["command"], "verify") << c.name;
        EXPECT_EQ(json["success"], c.code == cli::ProgramVerified) << c.name;
        EXPECT_EQ(json["outcome"], c.outcome) << c.name;
        EXPECT_EQ(json["exit_code"], c.code) << c.name;
        EXPECT_EQ(json["file"], file) << c.name;
        EXPECT_EQ(json["file_bytes"], fileBytes) << c.name;  // as `info` counts them
        EXPECT_EQ(json["path"], "verified") << c.name;
        EXPECT_EQ(json["port"], "sim") << c.name;
        EXPECT_EQ(json["simulated"], true) << c.name;
        EXPECT_EQ(json["target"], "68HC11 simulé (MC68HC811E2)") << c.name;
        EXPECT_EQ(json["failure"], c.failure) << c.name;
        ASSERT_EQ(json["stages"].size(), 2u) << c.name;
        EXPECT_EQ(json["stages"][0]["name"], "bootstrap") << c.name;
        EXPECT_EQ(json["stages"][0]["bytes_sent"], 257) << c.name;  // $FF, then the 256-byte talker
        EXPECT_EQ(json["stages"][1]["name"], "talker") << c.name;
        EXPECT_EQ(json["stages"][1]["bytes_received"].get<int>() > 32, c.memoryCameBack) << c.name;
        EXPECT_GE(json["seconds"].get<double>(), 0.0) << c.name;
        if (c.code == cli::ProgramVerified)
            EXPECT_EQ(json["message"], "") << c.name;
        else
            EXPECT_NE(json["message"].get<std::string>().find("à $F800 : attendu $40, lu $FF ; 32 octet(s) différent(s)"),
                      std::string::npos)
                << c.name;
        EXPECT_NE(run.err.find("Résultat : "), std::string::npos) << c.name;  // the text, beside the errors
    }
}

TEST_F(CliMemory, ReadJsonGivesTheRangeWithItsBytesOrTheFileWritten)
{
    const std::string image = programmedImage(dir.write("a1.s19", countingRecords(4, 0xB600, 0x10)), "A1");
    const std::string written = (dir.path() / "back.s19").string();
    const std::string directory = dir.path().string();
    struct Case {
        const char* name;
        std::vector<std::string> options;
        int code;
        const char* outcome;
        nlohmann::json output;
        nlohmann::json hex;  // null: no "hex" key
        const char* message;
    };
    const Case cases[] = {
        {"as hex", {"--eeprom-image", image}, cli::ProgramVerified, "verified", nullptr, "10111213FF", ""},
        {"to a file", {"--eeprom-image", image, "-o", written}, cli::ProgramVerified, "verified", written, nullptr, ""},
        {"to a directory", {"-o", directory}, cli::ProgramFileError, "file_error", directory, nullptr,
         "Ne peut écrire dans "},
        {"unsavable image", {"--eeprom-image", "/dev/zero"}, cli::ProgramFileError, "file_error", nullptr, nullptr,
         "/dev/zero"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments = {"--range", "B600,5", "--port", "sim", "--json"};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        const CliRun run = command("read", arguments);
        ASSERT_EQ(run.code, c.code) << c.name << "\n" << run.err;
        const auto json = nlohmann::json::parse(run.out);
        EXPECT_EQ(json["command"], "read") << c.name;
        EXPECT_EQ(json["success"], c.code == cli::ProgramVerified) << c.name;
        EXPECT_EQ(json["outcome"], c.outcome) << c.name;
        EXPECT_EQ(json["exit_code"], c.code) << c.name;
        EXPECT_EQ(json["range"], (nlohmann::json{{"address", 0xB600}, {"length", 5}})) << c.name;
        EXPECT_EQ(json["output"], c.output) << c.name;
        EXPECT_EQ(json.contains("hex"), !c.hex.is_null()) << c.name;
        if (!c.hex.is_null()) {
            EXPECT_EQ(json["hex"], c.hex) << c.name;
        }
        EXPECT_NE(json["message"].get<std::string>().find(c.message), std::string::npos) << c.name << "\n" << run.out;
    }
    std::string error;
    const auto back = memoryImageFromFile(written, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->at(0xB603), 0x13);
}

TEST_F(CliMemory, QuietLeavesOutTheStatusesAndVerboseAddsTheLine)
{
    const std::string file = dir.write("a1.s19", countingRecords(4, 0xB600));
    const std::vector<std::string> commands[] = {{"read", "--range", "B600,4"}, {"verify", file}};
    for (const auto& line : commands) {
        const auto run = [&](const char* option) {
            std::vector<std::string> arguments(line.begin() + 1, line.end());
            arguments.insert(arguments.end(), {"--port", "sim"});
            if (*option)
                arguments.push_back(option);
            return command(line.front(), arguments);
        };
        const CliRun normal = run(""), quiet = run("-q"), verbose = run("-v");
        EXPECT_EQ(quiet.code, normal.code) << line.front();
        EXPECT_NE(normal.err.find("Chargement du talker...\n"), std::string::npos) << normal.err;
        EXPECT_NE(normal.err.find("Lecture de la mémoire...\n"), std::string::npos) << normal.err;
        EXPECT_EQ(quiet.err.find("Chargement du talker..."), std::string::npos) << quiet.err;
        EXPECT_EQ(quiet.err.find("Lecture de la mémoire..."), std::string::npos) << quiet.err;
        EXPECT_EQ((quiet.out + quiet.err).find("Cible : "), std::string::npos) << line.front();  // nor the log
        EXPECT_EQ((normal.out + normal.err).find("Ligne : "), std::string::npos) << line.front();
        EXPECT_NE((verbose.out + verbose.err).find("Ligne : ouverte à 1200 bauds."), std::string::npos) << line.front();
    }
}

} // namespace
} // namespace talvero

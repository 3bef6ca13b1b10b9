// talvero-cli program on several simulated boards: outcomes per board, the exit status of
// the worst, serial numbers in the right boards' memory, and the run record.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/program_command.h"
#include "tests/support/cli_run.h"
#include "tests/support/s19_builder.h"

namespace talvero {
namespace {

using testing::CliRun;
using testing::CliTest;
using testing::countingRecords;

std::vector<std::string> linesOf(const std::string& path)
{
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}

class CliGang : public CliTest {
protected:
    void SetUp() override
    {
        CliTest::SetUp();
        file = dir.write("a1.s19", countingRecords(64, 0xB600, 0x40) + "S9030000FC\r\n");
    }

    CliRun program(std::vector<std::string> arguments) const
    {
        arguments.insert(arguments.begin(), file);
        return command("program", arguments);
    }
    // The table's row for `port`, its cells split on runs of spaces.
    static std::string row(const CliRun& run, const std::string& port)
    {
        std::istringstream lines(run.out);
        for (std::string line; std::getline(lines, line);)
            if (line.starts_with(port + "  "))
                return std::regex_replace(line, std::regex(" {2,}"), "|");
        return {};
    }
    // Bytes the --dump of board `port` shows for one address line.
    static std::string dumped(const CliRun& run, const std::string& port)
    {
        const auto at = run.out.find("Mémoire de " + port + " :\n");
        if (at == std::string::npos)
            return {};
        const auto start = run.out.find('\n', at) + 1;
        return run.out.substr(start, run.out.find('\n', start) - start);
    }

    std::string file;
};

TEST_F(CliGang, FourBoardsTakeTheVerifiedPathUnlessStreamIsAsked)
{
    const struct {
        std::vector<std::string> options;
        const char* path;       // the table's word
        const char* result;     // the table's word for a success
        const char* jsonPath;
        const char* jsonOutcome;
        const char* lastLine;   // a line every board logs on that path
    } cases[] = {
        {{"--port", "sim:4"}, "vérifié", "vérifiée", "verified", "verified", "Programmation vérifiée : la mémoire est égale au fichier (64 octet(s) relus)."},
        {{"--port", "sim,sim", "--port", "sim", "--port", "sim", "--stream"}, "flux \\(écho\\)", "écho conforme", "stream", "echo_matched",
         "Programmation terminée..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.jsonPath);
        const CliRun run = program(c.options);
        EXPECT_EQ(run.code, cli::ProgramVerified) << run.out << run.err;
        for (const std::string port : {"sim#1", "sim#2", "sim#3", "sim#4"}) {
            EXPECT_TRUE(std::regex_match(row(run, port), std::regex(port + R"(\|68HC11 simulé \(MC68HC11A1\)\|)" + c.path +
                                                                    R"(\|64\|\d+,\d s\|)" + c.result)))
                << run.out;
            // Every log line says which board it comes from.
            EXPECT_NE(run.out.find("[" + port + "] " + c.lastLine), std::string::npos) << run.out;
        }
        EXPECT_EQ(run.out.find("vérification en échec"), std::string::npos) << run.out;

        std::vector<std::string> options = c.options;
        const std::string record = (dir.path() / (std::string(c.jsonPath) + ".jsonl")).string();
        options.insert(options.end(), {"--json", "--record", record, "--serial", "B600"});
        const CliRun json = program(options);
        ASSERT_EQ(json.code, cli::ProgramVerified) << json.err;
        const auto document = nlohmann::json::parse(json.out);
        EXPECT_EQ(document["path"], c.jsonPath);
        const auto lines = linesOf(record);
        ASSERT_EQ(lines.size(), 4u);
        std::set<std::string> recorded;
        for (const std::string& line : lines) {
            const auto entry = nlohmann::json::parse(line);
            recorded.insert(entry["port"].get<std::string>() + "=" + std::to_string(entry["numero_serie"].get<int>()));
        }
        EXPECT_EQ(recorded, (std::set<std::string>{"sim#1=1", "sim#2=2", "sim#3=3", "sim#4=4"}));
        for (std::size_t i = 0; i < 4; ++i) {
            const auto& board = document["boards"][i];
            EXPECT_EQ(board["port"], "sim#" + std::to_string(i + 1)) << board;
            EXPECT_EQ(board["serial_number"], i + 1) << board;
            EXPECT_EQ(board["outcome"], c.jsonOutcome) << board;
        }
    }
}

TEST_F(CliGang, ASilentBoardAndAWrongEchoLeaveTheOthersVerified)
{
    const std::string record = (dir.path() / "run.csv").string();
    const std::string state = (dir.path() / "serial.state").string();
    const CliRun run = program({"--stream", "--port", "sim,sim:muette,sim:echo,sim", "--serial", "B610", "--serial-start", "100",
                                "--serial-state", state, "--record", record, "--dump", "B610,2"});
    EXPECT_EQ(run.code, cli::ProgramVerifyFailed) << run.out << run.err;  // the worst of 5 and 6
    EXPECT_TRUE(row(run, "sim#1").ends_with("|écho conforme")) << run.out;
    EXPECT_TRUE(row(run, "sim#2").ends_with("|cible muette")) << run.out;
    EXPECT_TRUE(row(run, "sim#3").ends_with("|vérification en échec")) << run.out;
    EXPECT_TRUE(row(run, "sim#4").ends_with("|écho conforme")) << run.out;
    EXPECT_NE(run.out.find("sim#2 : ERREUR : la cible ne répond pas"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("sim#3 : ERREUR : l'écho diffère"), std::string::npos) << run.out;

    // Numbers in order of the ports, big-endian, in the memory of the boards that took them.
    EXPECT_EQ(dumped(run, "sim#1"), "B610: 00 64");
    EXPECT_EQ(dumped(run, "sim#2"), "B610: FF FF");  // silent: nothing written
    EXPECT_EQ(dumped(run, "sim#4"), "B610: 00 67");
    EXPECT_TRUE(row(run, "sim#3").starts_with("sim#3|102|")) << run.out;
    EXPECT_EQ(linesOf(state), std::vector<std::string>{"104"});

    const auto lines = linesOf(record);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "heure,port,fichier,sha256,numero_serie,resultat,code,duree_ms");
    std::set<std::string> seen;
    const std::regex shape(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ,(sim#\d),[^,]+a1\.s19,[0-9a-f]{64},(\d+),([^,]+),(\d),\d+)");
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::smatch cells;
        ASSERT_TRUE(std::regex_match(lines[i], cells, shape)) << lines[i];
        seen.insert(cells[1].str() + "=" + cells[2].str() + "=" + cells[3].str() + "=" + cells[4].str());
    }
    EXPECT_EQ(seen, (std::set<std::string>{"sim#1=100=écho conforme=0", "sim#2=101=cible muette=5",
                                           "sim#3=102=vérification en échec=6", "sim#4=103=écho conforme=0"}));
}

TEST_F(CliGang, JsonGivesEachBoardAndTheWorstOutcome)
{
    const CliRun run = program({"--stream", "--port", "sim,sim:muette,sim:echo", "--serial", "B610", "--json", "--dump", "B610,2"});
    ASSERT_EQ(run.code, cli::ProgramVerifyFailed) << run.err;
    const auto json = nlohmann::json::parse(run.out);  // standard output is the document alone
    EXPECT_EQ(json["command"], "program");
    EXPECT_EQ(json["success"], false);
    EXPECT_EQ(json["outcome"], "verify_failed");  // the worst board's
    EXPECT_EQ(json["exit_code"], cli::ProgramVerifyFailed);
    EXPECT_EQ(json["message"], "2 carte(s) sur 3 en échec.");
    EXPECT_EQ(json["file"], file);
    EXPECT_EQ(json["path"], "stream");
    const struct {
        const char* port;
        const char* outcome;
        int code;
        const char* failureKind;  // null: no failure
        nlohmann::json memory;
    } boards[] = {
        {"sim#1", "echo_matched", cli::ProgramVerified, nullptr, {0x00, 0x01}},
        {"sim#2", "target_silent", cli::ProgramTargetSilent, "silent", {0xFF, 0xFF}},
        {"sim#3", "verify_failed", cli::ProgramVerifyFailed, "differs", nullptr},
    };
    ASSERT_EQ(json["boards"].size(), std::size(boards)) << run.out;
    for (std::size_t i = 0; i < std::size(boards); ++i) {
        const auto& board = json["boards"][i];
        EXPECT_EQ(board["port"], boards[i].port);
        EXPECT_EQ(board["simulated"], true);
        EXPECT_EQ(board["serial_number"], i + 1);
        EXPECT_EQ(board["success"], boards[i].code == cli::ProgramVerified) << board;
        EXPECT_EQ(board["outcome"], boards[i].outcome) << board;
        EXPECT_EQ(board["exit_code"], boards[i].code) << board;
        EXPECT_EQ(board["target"], "68HC11 simulé (MC68HC11A1)") << board;
        EXPECT_EQ(board["bytes"], json["file_bytes"]) << board;
        EXPECT_GE(board["seconds"].get<double>(), 0.0) << board;
        if (boards[i].failureKind) {
            EXPECT_EQ(board["failure"]["kind"], boards[i].failureKind) << board;
            EXPECT_TRUE(board["message"].get<std::string>().starts_with("ERREUR : ")) << board;
        } else {
            EXPECT_TRUE(board["failure"].is_null()) << board;
            EXPECT_EQ(board["message"], "") << board;
        }
        if (!boards[i].memory.is_null()) {
            EXPECT_EQ(board["memory"][0]["bytes"], boards[i].memory) << board;
        }
    }
    // The log and the table went beside the errors.
    EXPECT_NE(run.err.find("[sim#1] Programmation terminée..."), std::string::npos) << run.err;
    EXPECT_TRUE(std::regex_search(run.err, std::regex("\nsim#3 +3 +68HC11"))) << run.err;

    const auto allVerified = nlohmann::json::parse(program({"--port", "sim:2", "--json"}).out);
    EXPECT_EQ(allVerified["success"], true);
    EXPECT_EQ(allVerified["outcome"], "verified");  // the verified path, as for one board
    EXPECT_EQ(allVerified["message"], "");
    EXPECT_TRUE(allVerified["boards"][1]["serial_number"].is_null());
    EXPECT_FALSE(allVerified["boards"][1].contains("memory"));
}

TEST_F(CliGang, QuietLeavesOutTheLinesSentAndTheStatuses)
{
    const CliRun normal = program({"--stream", "--port", "sim:2"});
    const CliRun quiet = program({"--stream", "--port", "sim:2", "-q"});
    ASSERT_EQ(quiet.code, cli::ProgramVerified) << quiet.out << quiet.err;
    EXPECT_NE(normal.out.find("[sim#2] Envois : S1"), std::string::npos) << normal.out;
    EXPECT_NE(normal.err.find("[sim#2] Chargement du talker..."), std::string::npos) << normal.err;
    EXPECT_EQ(quiet.out.find("Envois : "), std::string::npos) << quiet.out;
    EXPECT_EQ(quiet.err.find("[sim#"), std::string::npos) << quiet.err;
    EXPECT_NE(quiet.out.find("[sim#2] Programmation terminée..."), std::string::npos) << quiet.out;
    EXPECT_TRUE(row(quiet, "sim#2").ends_with("|écho conforme")) << quiet.out;
}

TEST_F(CliGang, TheNextRunGoesOnFromTheStateFile)
{
    const std::string state = (dir.path() / "serial.state").string();
    const std::string record = (dir.path() / "run.jsonl").string();
    const std::vector<std::string> options = {"--port", "sim:2", "--serial", "B63E", "--serial-order", "little",
                                              "--serial-state", state, "--record", record, "--dump", "B63E,2"};
    ASSERT_EQ(program(options).code, cli::ProgramVerified);
    const CliRun second = program(options);
    EXPECT_EQ(second.code, cli::ProgramVerified) << second.out << second.err;
    EXPECT_EQ(dumped(second, "sim#1"), "B63E: 03 00");
    EXPECT_EQ(dumped(second, "sim#2"), "B63E: 04 00");
    EXPECT_EQ(linesOf(state), std::vector<std::string>{"5"});

    std::set<int> numbers;
    for (const std::string& line : linesOf(record)) {
        const auto entry = nlohmann::json::parse(line);
        EXPECT_EQ(entry.at("resultat"), "vérifiée");
        EXPECT_EQ(entry.at("sha256").get<std::string>().size(), 64u);
        numbers.insert(entry.at("numero_serie").get<int>());
    }
    EXPECT_EQ(numbers, (std::set<int>{1, 2, 3, 4}));
}

TEST_F(CliGang, RefusesWhatItCannotDoAndLeavesTheStateAlone)
{
    const std::string state = dir.write("serial.state", "250\n");
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        int code;
        const char* message;
    };
    const Case cases[] = {
        {"address outside the file", {"--port", "sim:2", "--serial", "C000", "--serial-state", state},
         cli::ProgramFileError, "n'est dans aucun enregistrement S1"},
        {"numbers run out", {"--port", "sim:8", "--serial", "B600", "--serial-size", "1", "--serial-state", state},
         cli::ProgramFileError, "Numéros de série épuisés"},
        {"bad size", {"--port", "sim:2", "--serial", "B600", "--serial-size", "5"}, cli::ProgramUsage, "--serial-size"},
        {"bad order", {"--port", "sim:2", "--serial", "B600", "--serial-order", "middle"}, cli::ProgramUsage,
         "--serial-order"},
        {"unknown record format", {"--port", "sim:2", "--record", (dir.path() / "run.txt").string()},
         cli::ProgramFileError, "Format du relevé inconnu"},
        {"bad simulated port", {"--port", "sim:zero"}, cli::ProgramUsage, "Port simulé incorrect"},
        {"same port twice", {"--port", "/dev/ttyS9,/dev/ttyS9"}, cli::ProgramUsage, "Port donné deux fois"},
        {"same device by two names", {"--port", "/dev/null,/dev/../dev/null", "--serial", "B600", "--serial-state", state},
         cli::ProgramUsage, "Le même périphérique est donné deux fois : « /dev/null » et « /dev/../dev/null »"},
        {"port number past 4, one board", {"--port", "5"}, cli::ProgramUsage, "Port incorrect : « 5 »"},
        {"port number past 4, with a record", {"--port", "5", "--record", (dir.path() / "run.csv").string()},
         cli::ProgramUsage, "Port incorrect : « 5 »"},
        {"port 0 among several", {"--port", "sim,0"}, cli::ProgramUsage, "Port incorrect : « 0 »"},
        {"simulator options, one real port", {"--port", "/dev/null", "--dump", "B600,4"}, cli::ProgramUsage,
         "ne servent qu'avec le 68HC11 simulé"},
        {"simulator options, real ports", {"--port", "sim,/dev/null", "--stuck-cell", "B600"}, cli::ProgramUsage,
         "ne servent qu'avec le 68HC11 simulé"},
        {"image with several boards", {"--port", "sim:2", "--eeprom-image", (dir.path() / "e.bin").string()},
         cli::ProgramUsage, "--eeprom-image"},
    };
    for (const Case& c : cases) {
        const CliRun run = program(c.arguments);
        EXPECT_EQ(run.code, c.code) << c.name << "\n" << run.out << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.name << "\n" << run.err;
        EXPECT_EQ(run.out.find("vérifiée"), std::string::npos) << c.name;
        EXPECT_EQ(linesOf(state), std::vector<std::string>{"250"}) << c.name;
    }
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "run.txt"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "run.csv"));
}

TEST_F(CliGang, AStatePastWhatTheFieldHoldsIsRefusedNeverWrapped)
{
    const struct {
        const char* state;
        const char* size;
    } cases[] = {
        {"256", "1"},
        {"65536", "2"},
        {"65535", "2"},  // one number left for two boards
        {"4294967296", "4"},
        {"18446744073709551615", "4"},  // the sum with the count would wrap to 1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        const std::string state = dir.write("serial.state", std::string(c.state) + "\n");
        const CliRun run = program({"--port", "sim:2", "--serial", "B600", "--serial-size", c.size, "--serial-state", state});
        EXPECT_EQ(run.code, cli::ProgramFileError) << run.out << run.err;
        EXPECT_NE(run.err.find("Numéros de série épuisés"), std::string::npos) << run.err;
        EXPECT_EQ(run.out.find("Envois"), std::string::npos) << run.out;
        EXPECT_EQ(linesOf(state), std::vector<std::string>{c.state});
    }
}

} // namespace
} // namespace talvero

#include "cli/program_command.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/cli_run.h"
#include "tests/support/s19_builder.h"

namespace talvero {
namespace {

using testing::CliRun;
using testing::CliTest;
using testing::countingRecords;
using testing::kEndRecord;
using testing::runCli;

class CliProgram : public CliTest {
protected:
    static CliRun program(const std::vector<std::string>& arguments) { return command("program", arguments); }
    static nlohmann::json jsonInfo(const std::string& path)
    {
        const CliRun run = runCli({"info", path, "--json"});
        EXPECT_EQ(run.code, 0) << run.err;
        return nlohmann::json::parse(run.out);
    }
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
    const std::string truncated = dir.write("truncated.s19", countingRecords(16, 0xB600) + "S113B610AABB\r\n");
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
        {"bad config value", {good, "--port", "sim", "--config", "1FF"}, cli::ProgramUsage},
        {"config on the stream path", {good, "--port", "sim", "--stream", "--config", "0F"}, cli::ProgramUsage},
        {"security without insisting", {good, "--port", "sim", "--config", "05"}, cli::ProgramRefused},
        {"A1 file on an E2", {good, "--port", "sim", "--variant", "E2"}, cli::ProgramVerifyFailed},
        {"stuck cell", {good, "--port", "sim", "--stuck-cell", "B603:04"}, cli::ProgramVerifyFailed},
        {"bad stuck cell", {good, "--port", "sim", "--stuck-cell", "B603:100"}, cli::ProgramUsage},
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
        // A failure always says why.
        const std::string failed = "Résultat : ÉCHEC.";
        EXPECT_EQ(run.out.find(failed), std::string::npos) << c.name;  // failures go to the error stream
        for (std::size_t at = run.err.find(failed); at != std::string::npos; at = run.err.find(failed, at + 1))
            EXPECT_GT(run.err.find('\n', at) - at, failed.size() + 2) << c.name << "\n" << run.err;
    }
}

// Files are placed by the addresses of their S1 records, a header or an end record never
// deciding; without --variant the simulated board is the MCU the file is for.
TEST_F(CliProgram, PlacesEachFileByItsAddressesAndSimulatesItsMcu)
{
    const std::string header = "S00600004844521B\r\n";
    struct Case {
        const char* name;
        std::string contents;
        int code;
        std::string target;   // the simulated MCU
        std::string dump;     // --dump range
        std::string dumped;   // what it shows afterwards
    };
    const Case cases[] = {
        {"A1 after a header", header + countingRecords(64, 0xB600, 0x10) + kEndRecord + "\r\n", cli::ProgramVerified,
         "MC68HC11A1", "B600,4", "B600: 10 11 12 13\n"},
        {"inside the A1 EEPROM", header + countingRecords(200, 0xB640, 0x20) + kEndRecord + "\r\n",
         cli::ProgramVerified, "MC68HC11A1", "B706,2", "B706: E6 E7\n"},
        {"one record at B700", countingRecords(8, 0xB700, 0x30) + kEndRecord + "\r\n", cli::ProgramVerified,
         "MC68HC11A1", "B700,2", "B700: 30 31\n"},
        {"811E2 after a header", header + countingRecords(64, 0xF800, 0x40) + kEndRecord + "\r\n",
         cli::ProgramVerified, "MC68HC811E2", "F800,2", "F800: 40 41\n"},
        {"F1 after a header", header + countingRecords(64, 0xFE00, 0x50) + kEndRecord + "\r\n",
         cli::ProgramVerified, "MC68HC11F1", "FE00,2", "FE00: 50 51\n"},
        {"two memories", header + countingRecords(16, 0xB600) + countingRecords(16, 0x0000) + kEndRecord + "\r\n",
         cli::ProgramRefused, "", "B600,2", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.write("placed.s19", c.contents);
        const CliRun run = program({path, "--port", "sim", "--dump", c.dump, "--json"});
        EXPECT_EQ(run.code, c.code) << run.out << run.err;
        const auto json = nlohmann::json::parse(run.out);
        if (c.code == cli::ProgramVerified) {
            EXPECT_EQ(json["outcome"], "verified");
            EXPECT_EQ(json["target"], "68HC11 simulé (" + c.target + ")");
            EXPECT_NE(run.err.find(c.dumped), std::string::npos) << run.err;
            continue;
        }
        // Refused when loaded: no line opened, nothing sent.
        EXPECT_EQ(json["outcome"], "refused");
        EXPECT_FALSE(json.contains("bytes_sent"));
        EXPECT_FALSE(json.contains("target"));
        EXPECT_NE(run.err.find("Fichier non programmable : Adresse $0000 hors de l'EEPROM interne du MC68HC11A1 "
                               "($B600-$B7FF) : programmation impossible."),
                  std::string::npos)
            << run.err;
        EXPECT_EQ(runCli({"info", path}).code, cli::ProgramRefused);
    }
}

// A RAM image after a header is still a RAM image, its records downloaded, not the header.
TEST_F(CliProgram, RamImageAfterAHeaderIsDownloaded)
{
    const std::string path = dir.write("ram.s19", "S00600004844521B\r\n" + countingRecords(16, 0x0000, 0x01) +
                                                      kEndRecord + "\r\n");
    const CliRun run = program({path, "--port", "sim", "--json"});
    ASSERT_EQ(run.code, cli::ProgramVerified) << run.err;
    const auto json = nlohmann::json::parse(run.out);
    EXPECT_EQ(json["mode"], "RamLoad");
    EXPECT_EQ(json["file_bytes"], 16);
    EXPECT_NE(run.err.find("Envois : S1130000"), std::string::npos) << run.err;
}

TEST_F(CliProgram, JsonTellsTheOutcomeTheTargetAndEachStage)
{
    const std::string path = dir.write("a1.s19", countingRecords(32, 0xB600, 0x10));
    const CliRun run = program({path, "--port", "sim", "--stream", "--json", "--dump", "B600,2"});
    ASSERT_EQ(run.code, cli::ProgramVerified) << run.err;
    const auto json = nlohmann::json::parse(run.out);  // standard output is the document alone
    EXPECT_EQ(json["command"], "program");
    EXPECT_EQ(json["success"], true);
    EXPECT_EQ(json["outcome"], "echo_matched");  // the stream path checks the echo, not the memory
    EXPECT_EQ(json["exit_code"], 0);
    EXPECT_EQ(json["file"], path);
    EXPECT_EQ(json["mode"], "InternalEeprom");
    EXPECT_EQ(json["file_bytes"], jsonInfo(path)["byte_count"]);  // the same count as `info`
    EXPECT_EQ(json["port"], "sim");
    EXPECT_EQ(json["simulated"], true);
    EXPECT_EQ(json["target"], "68HC11 simulé (MC68HC11A1)");
    EXPECT_TRUE(json["failure"].is_null());
    ASSERT_EQ(json["stages"].size(), 2u);
    EXPECT_EQ(json["stages"][0]["name"], "bootstrap");
    EXPECT_EQ(json["stages"][0]["baud"], 1200);
    EXPECT_EQ(json["stages"][0]["bytes_sent"], 257);  // $FF, then the 256-byte talker
    EXPECT_EQ(json["stages"][1]["name"], "talker");
    EXPECT_EQ(json["stages"][1]["baud"], 9600);
    EXPECT_EQ(json["stages"][1]["bytes_sent"], json["stages"][1]["bytes_received"]);
    EXPECT_EQ(json["bytes_sent"].get<int>(),
              json["stages"][0]["bytes_sent"].get<int>() + json["stages"][1]["bytes_sent"].get<int>());
    EXPECT_GE(json["seconds"].get<double>(), 0.0);
    EXPECT_EQ(json["memory"][0]["address"], 0xB600);
    EXPECT_EQ(json["memory"][0]["bytes"], nlohmann::json::array({0x10, 0x11}));
    // The text a person reads is still there, beside the errors.
    EXPECT_NE(run.err.find("Résultat : fichier envoyé, écho conforme"), std::string::npos);
}

TEST_F(CliProgram, JsonSaysWhereTheEchoFailed)
{
    // A file for an external EEPROM, on a board that has none: the talker's echo stops.
    const std::string path = dir.write("x32.s19", countingRecords(32, 0x8000));
    const CliRun run = program({path, "--port", "sim", "--stream", "--json", "-q"});
    ASSERT_EQ(run.code, cli::ProgramVerifyFailed) << run.err;
    const auto json = nlohmann::json::parse(run.out);
    EXPECT_EQ(json["success"], false);
    EXPECT_EQ(json["outcome"], "verify_failed");
    EXPECT_EQ(json["exit_code"], cli::ProgramVerifyFailed);
    EXPECT_EQ(json["mode"], "ExternalEeprom");
    const auto& failure = json["failure"];
    ASSERT_TRUE(failure.is_object()) << run.out;
    EXPECT_EQ(failure["stage"], "l'écriture en EEPROM (9600 bauds)");
    EXPECT_EQ(failure["kind"], "stopped");
    EXPECT_TRUE(failure["received"].is_null());
    // The expected byte is the one sent at that offset of the records, sent without line ends.
    std::string sent = countingRecords(32, 0x8000);
    std::erase(sent, '\r');
    std::erase(sent, '\n');
    const auto offset = failure["offset"].get<std::size_t>();
    ASSERT_LT(offset, sent.size());
    EXPECT_EQ(failure["expected"], static_cast<unsigned char>(sent[offset]));
    EXPECT_NE(json["message"].get<std::string>().find("l'écho s'est arrêté"), std::string::npos);
}

TEST_F(CliProgram, QuietLeavesTheResultAloneAndVerboseAddsTheLine)
{
    const std::string path = dir.write("ram.s19", countingRecords(8, 0x0000));
    const CliRun normal = program({path, "--port", "sim", "--stream"});
    const CliRun quiet = program({path, "--port", "sim", "--stream", "-q"});
    const CliRun verbose = program({path, "--port", "sim", "--stream", "-v"});
    for (const CliRun* run : {&normal, &quiet, &verbose})
        ASSERT_EQ(run->code, cli::ProgramVerified) << run->err;
    EXPECT_NE(normal.out.find("Envois : S1"), std::string::npos);
    EXPECT_EQ(quiet.out, "Résultat : fichier envoyé, écho conforme (la ligne a renvoyé chaque octet ; la mémoire "
                         "n'a pas été relue).\n");
    EXPECT_EQ(quiet.err, "");  // no statuses, not even the RAM warning
    EXPECT_EQ(normal.out.find("Ligne : "), std::string::npos);
    EXPECT_NE(verbose.out.find("Ligne : ouverte à 1200 bauds."), std::string::npos) << verbose.out;
    EXPECT_NE(verbose.out.find("Ligne : premier écho "), std::string::npos);
    EXPECT_NE(verbose.out.find("octets envoyés et "), std::string::npos);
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

// The talker's line speed from the option, else from the settings file; a speed the SCI
// cannot make at E = 2 MHz is refused before anything is sent.
TEST_F(CliProgram, TalkerSpeedFromTheOptionOrTheSettings)
{
    const std::string file = dir.write("a1.s19", countingRecords(16, 0xB600));
    const std::string fast = dir.write("fast.ini", "[PROGRAMMATION]\nVITESSE_TALKER=62500\n");
    const std::string odd = dir.write("odd.ini", "[PROGRAMMATION]\nVITESSE_TALKER=19200\n");
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        int code;
        std::string line;
    };
    const Case cases[] = {
        {"option", {file, "--port", "sim", "--talker-baud", "125000"}, cli::ProgramVerified,
         "Talker à 125000 bauds."},
        {"settings", {file, "--port", "sim", "--settings", fast}, cli::ProgramVerified, "Talker à 62500 bauds."},
        {"option over the settings", {file, "--port", "sim", "--settings", fast, "--talker-baud", "31250"},
         cli::ProgramVerified, "Talker à 31250 bauds."},
        {"settings no SCI speed", {file, "--port", "sim", "--settings", odd}, cli::ProgramRefused,
         "ERREUR : vitesse du talker 19200 bauds impossible : 125000, 62500, 31250, 15625 ou 9600."},
    };
    for (const Case& c : cases) {
        const CliRun run = program(c.arguments);
        EXPECT_EQ(run.code, c.code) << c.name << "\n" << run.out << run.err;
        EXPECT_NE((run.out + run.err).find(c.line), std::string::npos) << c.name << "\n" << run.out << run.err;
    }
    // 2^32 + 9600 and -9600 must not pass for 9600.
    for (const char* wrong : {"19200", "4294976896", "-9600", "+9600", "", "9600 "})
        EXPECT_EQ(program({file, "--port", "sim", "--talker-baud", wrong}).code, cli::ProgramUsage) << wrong;
}

TEST_F(CliProgram, ChecksumErrorsAreSentOnlyWithTheOption)
{
    const std::string file = dir.write("sum.s19", countingRecords(16, 0xB600) + "S104B6105A00\r\n");
    const CliRun refused = program({file, "--port", "sim", "--stream"});
    EXPECT_EQ(refused.code, cli::ProgramFileError);
    EXPECT_NE(refused.err.find("Résultat : ÉCHEC. ERREUR : fichier refusé, ligne 2 de " + file
                               + " : somme de contrôle $00 au lieu de $DB."),
              std::string::npos) << refused.err;
    const CliRun accepted = program({file, "--port", "sim", "--stream", "--accept-checksum-errors"});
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
         "Résultat : fichier envoyé, écho conforme", cli::ProgramVerified},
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
        if (c.options.empty())
            continue;
        EXPECT_EQ(run.out.find("vérifiée"), std::string::npos) << run.out;
    }
}

// --external-eeprom names the target's device as well as the simulated one: a file the
// device cannot hold is refused before anything is sent.
TEST_F(CliProgram, TheExternalDeviceNamedIsTheTargets)
{
    const std::string path = dir.write("e000.s19", countingRecords(16, 0xE000, 0x10) + "S9030000FC\r\n");
    struct Case {
        const char* device;
        int code;
        const char* said;
    };
    const Case cases[] = {
        {"32k@8000", cli::ProgramVerified, "l'EEPROM externe de 32 Ko ($8000-$FFFF, hors mémoire du MC68HC11A1)"},
        {"8k@C000,nosdp", cli::ProgramRefused,
         "L'adresse $E000 du fichier n'est pas de la mémoire inscriptible sur la cible : seule l'EEPROM externe de "
         "8 Ko ($C000-$DFFF, sans protection logicielle, hors mémoire du MC68HC11A1) peut être programmée."},
    };
    for (const Case& c : cases) {
        const CliRun run = program({path, "--port", "sim", "--external-eeprom", c.device});
        EXPECT_EQ(run.code, c.code) << run.out << run.err;
        EXPECT_NE((run.out + run.err).find(c.said), std::string::npos) << run.out << run.err;
    }
}

TEST_F(CliProgram, StuckCellFailureNamesTheAddressTheExpectedAndTheFoundByte)
{
    const std::string path = dir.write("a1.s19", countingRecords(16, 0xB600, 0x10));
    const CliRun run = program({path, "--port", "sim", "--stuck-cell", "B603:04"});
    EXPECT_EQ(run.code, cli::ProgramVerifyFailed);
    EXPECT_NE(run.err.find("Résultat : ÉCHEC. ERREUR : la mémoire diffère du fichier à $B603 : attendu $13, lu $17 ; "
                           "1 octet(s) différent(s) en tout."),
              std::string::npos)
        << run.err;
}

} // namespace
} // namespace talvero

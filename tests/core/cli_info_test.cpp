#include "cli/command_line.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

#include "tests/support/s19_builder.h"
#include "tests/support/temp_dir.h"

namespace talvero {
namespace {

using testing::s19Image;
using testing::TempDir;

struct CliRun {
    int code;
    std::string out;
    std::string err;
};

CliRun info(const std::vector<std::string>& arguments)
{
    std::ostringstream out, err;
    std::vector<std::string> line = {"info"};
    line.insert(line.end(), arguments.begin(), arguments.end());
    const int code = cli::runCommandLine(line, out, err);
    return {code, out.str(), err.str()};
}

TEST(CliInfo, PrintsWhatTheWindowShows)
{
    TempDir dir;
    const std::string path = dir.write("prog.s19", s19Image(0xB600, 512));
    const CliRun run = info({path});
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out,
        "Fichier      : " + path + "\n"
        "MCU          : MC68HC11A1 ($B600)\n"
        "EEPROM       : 512 octets\n"
        "RAM          : 256 octets\n"
        "Taille       : 512 octets\n"
        "Adresses     : DE ($B600) A ($B800)\n"
        "Utilisés     : 512 octets\n"
        "Libres       : 0 octets\n"
        "Mode cible   : EEPROM interne, talker intégré\n"
        "Programmable : oui\n"
        "État         : Chargement du fichier terminé.\n");
}

TEST(CliInfo, JsonForScripts)
{
    TempDir dir;
    // Too large for its EEPROM: described all the same, with program's exit status.
    const CliRun eeprom = info({"--json", dir.write("big.s19", s19Image(0xE000, 8200))});
    ASSERT_EQ(eeprom.code, 3);
    const auto json = nlohmann::json::parse(eeprom.out);
    EXPECT_EQ(json["model"], "MCU+EEPROM EXTERNE 8K ($E000)");
    EXPECT_EQ(json["eeprom_bytes"], 8192);
    EXPECT_TRUE(json["ram_bytes"].is_null());
    EXPECT_EQ(json["byte_count"], 8200);
    EXPECT_EQ(json["start_address"], 0xE000);
    EXPECT_EQ(json["end_address"], 0x10008);
    EXPECT_EQ(json["used_bytes"], 8200);
    EXPECT_EQ(json["free_bytes"], -8);
    EXPECT_EQ(json["target_mode"], "ExternalEeprom");
    EXPECT_EQ(json["target_mode_value"], 2);
    EXPECT_EQ(json["programmable"], false);

    // The RAM warning goes to the error stream, so standard output stays pure JSON.
    const CliRun ram = info({dir.write("ram.s19", s19Image(0x0000, 200)), "--json"});
    ASSERT_EQ(ram.code, 0);
    const auto ramJson = nlohmann::json::parse(ram.out);
    EXPECT_EQ(ramJson["target_mode"], "RamLoad");
    EXPECT_EQ(ramJson["talker_length"], 200);
    EXPECT_TRUE(ramJson["used_bytes"].is_null());
    EXPECT_NE(ram.err.find("ATTENTION, vous allez charger"), std::string::npos);
}

TEST(CliInfo, FailsClearlyWhenTheFileCannotBeLoaded)
{
    TempDir dir;
    const struct {
        std::vector<std::string> arguments;
        int code;
        std::string errorPart;
    } cases[] = {
        {{(dir.path() / "none.s19").string()}, 3, "FICHIER INEXISTANT !!!\n\nNe peut ouvrir "},
        {{dir.path().string()}, 3, "C'est un répertoire, pas un fichier."},
        {{dir.write("c100.s19", s19Image(0xC100, 32, "\r\n", "S903C1003B"))}, 3, "ADRESSE DE DEPART INCONNUE"},
        {{}, 2, "Argument obligatoire absent : FICHIER."},
        {{"a.s19", "b.s19"}, 2, "Argument inattendu : b.s19"},
        {{"--verbose"}, 2, "Option inconnue : --verbose"},
    };
    for (const auto& c : cases) {
        const CliRun run = info(c.arguments);
        EXPECT_EQ(run.code, c.code) << c.errorPart;
        EXPECT_EQ(run.out, "") << c.errorPart;
        EXPECT_NE(run.err.find(c.errorPart), std::string::npos) << run.err;
    }
}

} // namespace
} // namespace talvero

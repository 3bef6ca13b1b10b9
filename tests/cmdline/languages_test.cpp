// Both programs run as processes in French and in English: the language follows LC_ALL,
// LC_MESSAGES and LANG, --lang beats them, the French texts stay byte for byte what the
// programs wrote before they were translated (french_outputs/), and what scripts read (the
// JSON document, the exit status, the run record) is the same in both languages.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/temp_dir.h"

namespace {

std::string slurp(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The files the runs name, under the names the French outputs show.
class Languages : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::filesystem::path examples = TALVERO_EXAMPLES_DIR;
        std::filesystem::copy_file(examples / "eeprom_a1.s19", dir.path() / "prog.s19");
        std::filesystem::copy_file(examples / "ram_hello.s19", dir.path() / "ram.s19");
        dir.write("bad.s19", "bonjour\n");
    }

    // Standard output, "--- stderr ---", the error stream, then "--- status N ---", as
    // french_outputs/ keeps them. `locale` is set after every locale variable is cleared.
    std::string run(const std::string& program, const std::string& locale, const std::string& arguments)
    {
        const std::string out = (dir.path() / "out").string();
        const std::string err = (dir.path() / "err").string();
        const std::string command = "cd " + dir.path().string() +
            " && env -u LANG -u LC_ALL -u LC_MESSAGES TALVERO_SETTINGS=" + (dir.path() / "KOVALINE.INI").string() +
            " " + locale + " " + program + " " + arguments + " >" + out + " 2>" + err + " </dev/null";
        const int raw = std::system(command.c_str());
        const int status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        return slurp(out) + "--- stderr ---\n" + slurp(err) + "--- status " + std::to_string(status) + " ---\n";
    }

    talvero::testing::TempDir dir;
};

const std::string cli = TALVERO_CLI_PATH;
const std::string sim = TALVERO_SIM_PATH;

const struct Case {
    const char* name; // french_outputs/NAME.txt
    const std::string& program;
    const char* arguments;
    const char* english; // a line of the English run
} kCases[] = {
    {"program_verified", cli, "program prog.s19 --port sim",
     "Result: programming verified: the memory read back equals the file (56 byte(s) written).\n"},
    {"program_stream", cli, "program prog.s19 --port sim --stream",
     "Path: stream (original talker, echo checked), as the window does.\n"},
    {"info", cli, "info prog.s19", "Target mode:  internal EEPROM, built-in talker\n"},
    {"not_s19", cli, "program bad.s19 --port sim",
     "bad.s19 is not an S19 file: line 1 is not an S19 record: 'bonjour'.\n"},
    {"verify_differs", cli, "verify prog.s19 --port sim",
     "Verification failed: the memory differs from the file at $B600.\n"},
    {"read_range", cli, "read --range B600,10 --port sim", "Read done: 16 byte(s) read.\n"},
    {"usage_error", cli, "program prog.s19 --port 9", "Bad port: '9' (a number from 1 to 4, a device path, or sim).\n"},
    {"sim_run", sim, "--run ram.s19 --start 0 --max-cycles 200000", "stop: limit of 200000 cycles reached at $002B\n"},
    {"sim_usage", sim, "--seconds x", "talvero-sim: Bad value for --seconds: 'x' (a positive number of seconds).\n"},
};

std::string statusLine(const std::string& run)
{
    return run.substr(run.rfind("--- status "));
}

TEST_F(Languages, FrenchByDefaultAndForAFrenchLocale)
{
    for (const Case& c : kCases) {
        const std::string expected =
            slurp(std::filesystem::path(TALVERO_FRENCH_OUTPUTS) / (std::string(c.name) + ".txt"));
        ASSERT_FALSE(expected.empty()) << c.name;
        for (const char* locale : {"", "LANG=fr_FR.UTF-8", "LANG=C.UTF-8", "LANG=de_DE.UTF-8 LC_MESSAGES=fr_CA.UTF-8"})
            EXPECT_EQ(run(c.program, locale, c.arguments), expected) << c.name << " with " << locale;
    }
}

TEST_F(Languages, EnglishForAnEnglishLocaleWithTheSameStatus)
{
    for (const Case& c : kCases) {
        const std::string french = run(c.program, "", c.arguments);
        const std::string english = run(c.program, "LANG=en_US.UTF-8", c.arguments);
        EXPECT_NE(english.find(c.english), std::string::npos) << c.name << "\n" << english;
        EXPECT_EQ(statusLine(english), statusLine(french)) << c.name;
        for (const char* word : {"Résultat", "ERREUR", "Échec", "octet", "Chargement", "Valeur", "fichier"})
            EXPECT_EQ(english.find(word), std::string::npos) << c.name << ": " << word << "\n" << english;
    }
}

TEST_F(Languages, WhichSettingWins)
{
    const std::string english = run(cli, "LANG=en_US.UTF-8", "info prog.s19");
    const std::string french = run(cli, "", "info prog.s19");
    ASSERT_NE(english, french);
    const struct {
        const char* locale;
        const char* arguments;
        bool english;
    } cases[] = {
        {"LANG=fr_FR.UTF-8", "--lang en info prog.s19", true},
        {"LANG=fr_FR.UTF-8", "info prog.s19 --lang=en", true},
        {"LANG=en_US.UTF-8", "--lang fr info prog.s19", false},
        {"LANG=fr_FR.UTF-8 LC_MESSAGES=en_GB.UTF-8", "info prog.s19", true},
        {"LANG=en_US.UTF-8 LC_MESSAGES=fr_FR.UTF-8", "info prog.s19", false},
        {"LC_MESSAGES=fr_FR.UTF-8 LC_ALL=en_US.UTF-8", "info prog.s19", true},
        {"LANG=en_US.UTF-8 LC_ALL=", "info prog.s19", true}, // an empty variable does not count
        {"LANG=en", "info prog.s19", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(run(cli, c.locale, c.arguments), c.english ? english : french) << c.locale << " " << c.arguments;
}

// The document without what a run's timing changes.
nlohmann::json withoutTimes(nlohmann::json document)
{
    if (document.is_object()) {
        for (auto at = document.begin(); at != document.end();) {
            if (at.key() == "seconds" || at.key().ends_with("_ms")) {
                at = document.erase(at);
            } else {
                *at = withoutTimes(*at);
                ++at;
            }
        }
    } else if (document.is_array()) {
        for (nlohmann::json& item : document)
            item = withoutTimes(item);
    }
    return document;
}

TEST_F(Languages, JsonIsTheSameInBothLanguages)
{
    for (const char* arguments :
         {"program prog.s19 --port sim --json", "verify prog.s19 --port sim --json",
          "program bad.s19 --port sim --json", "info --json prog.s19", "program prog.s19 --port sim:2 --json"}) {
        const auto document = [&](const std::string& locale) {
            const std::string got = run(cli, locale, arguments);
            return withoutTimes(nlohmann::json::parse(got.substr(0, got.find("--- stderr ---\n"))));
        };
        const nlohmann::json french = document("LANG=fr_FR.UTF-8");
        EXPECT_EQ(document("LANG=en_US.UTF-8"), french) << arguments;
        EXPECT_EQ(document("LANG=fr_FR.UTF-8 LC_ALL=en_US.UTF-8"), french) << arguments;
    }
}

TEST_F(Languages, RunRecordIsTheSameInBothLanguages)
{
    const auto record = [&](const std::string& locale) {
        const std::filesystem::path file = dir.path() / "record.jsonl";
        std::filesystem::remove(file);
        run(cli, locale, "program prog.s19 --port sim:2,sim:muette --record " + file.string());
        std::istringstream lines(slurp(file));
        nlohmann::json rows = nlohmann::json::array();
        for (std::string line; std::getline(lines, line);) {
            nlohmann::json row = nlohmann::json::parse(line);
            row.erase("heure");
            row.erase("duree_ms");
            rows.push_back(row);
        }
        // The boards run together: their lines come in the order they finish.
        std::sort(rows.begin(), rows.end(), [](const nlohmann::json& a, const nlohmann::json& b) {
            return a["port"].get<std::string>() < b["port"].get<std::string>();
        });
        return rows;
    };
    const nlohmann::json french = record("LANG=fr_FR.UTF-8");
    ASSERT_EQ(french.size(), 3u) << french.dump();
    EXPECT_EQ(record("LANG=en_US.UTF-8"), french);
    EXPECT_NE(french.dump().find("cible muette"), std::string::npos) << french.dump();
}

TEST_F(Languages, HelpInEnglish)
{
    const struct {
        const std::string& program;
        const char* arguments;
        const char* line;
    } cases[] = {
        {sim, "--help",
         "Simulated 68HC11 on a pseudo-terminal or over RFC 2217, or, with --run, a program run with no host.\n"},
        {sim, "--help", "Exit codes: 0 normal end (--run: WAI or STOP), 1 command line,\n"},
        {cli, "--help", "  --lang fr|en                    language of the texts: fr or en (else LANG's)\n"},
        {cli, "program --help", "Exit codes: 0 programming verified"},
        {cli, "read --help", "Examples:\n  talvero-cli read --eeprom A1 -o backup.s19 --port /dev/ttyUSB0\n"},
    };
    for (const auto& c : cases) {
        const std::string help = run(c.program, "LANG=en_US.UTF-8 COLUMNS=200", c.arguments);
        EXPECT_NE(help.find(c.line), std::string::npos) << c.arguments << "\n" << help;
        for (const char* word : {"Codes de sortie", "Exemples", "affiche", "fichier", "octet"})
            EXPECT_EQ(help.find(word), std::string::npos) << c.arguments << ": " << word << "\n" << help;
    }
}

} // namespace

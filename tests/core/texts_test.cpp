// The core's lookup: values placed where a text puts them, the language chosen from an
// explicit choice then the environment, and runs in one process that each speak their own.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/i18n/texts.h"
#include "tests/support/cli_run.h"
#include "translations/catalogue.h"

namespace talvero::i18n {
namespace {

TEST(Texts, FormatPlacesEachValueOnce)
{
    const struct {
        const char* text;
        std::string expected;
    } cases[] = {
        {"Octets à changer : %1 (%2 bloc(s))", "Octets à changer : 56 (14 bloc(s))"},
        {"%2 blocks for %1 bytes", "14 blocks for 56 bytes"}, // reordered
        {"%1%1", "5656"},
        {"100 % sur %1", "100 % sur 56"}, // a % without a digit stays
        {"%3 reste", "%3 reste"}, // no third value: kept as written
        {"%", "%"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(format(c.text, std::string("56"), "14"), c.expected) << c.text;
    // A value that holds a marker is not filled in again.
    EXPECT_EQ(format("%1 et %2", "%2", "b"), "%2 et b");
}

TEST(Texts, LanguageFromTheChoiceThenTheEnvironment)
{
    const struct {
        std::optional<Language> chosen;
        std::map<std::string, std::string> environment;
        Language expected;
    } cases[] = {
        {std::nullopt, {}, Language::French},
        {std::nullopt, {{"LANG", "en_US.UTF-8"}}, Language::English},
        {std::nullopt, {{"LANG", "fr_FR.UTF-8"}}, Language::French},
        {std::nullopt, {{"LANG", "C"}}, Language::French},
        {std::nullopt, {{"LANG", "de_DE.UTF-8"}}, Language::French},
        {std::nullopt, {{"LANG", "fr_FR.UTF-8"}, {"LC_MESSAGES", "en_GB.UTF-8"}}, Language::English},
        {std::nullopt, {{"LC_MESSAGES", "en_GB.UTF-8"}, {"LC_ALL", "fr_FR.UTF-8"}}, Language::French},
        {std::nullopt, {{"LANG", "en_US.UTF-8"}, {"LC_ALL", ""}}, Language::English},
        {Language::French, {{"LC_ALL", "en_US.UTF-8"}}, Language::French},
        {Language::English, {{"LANG", "fr_FR.UTF-8"}}, Language::English},
    };
    for (const auto& c : cases) {
        const auto lookup = [&c](const char* name) -> const char* {
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? nullptr : found->second.c_str();
        };
        EXPECT_EQ(chooseLanguage(c.chosen, lookup), c.expected) << c.environment.size();
    }
    EXPECT_EQ(parseLanguage("en"), Language::English);
    EXPECT_EQ(parseLanguage("fr"), Language::French);
    EXPECT_EQ(parseLanguage("EN"), std::nullopt);
}

TEST(Texts, EachRunInAProcessSpeaksItsOwnLanguage)
{
    const testing::CliRun english = testing::runCli({"--lang", "en", "--frobnicate"});
    const testing::CliRun french = testing::runCli({"--frobnicate"});
    EXPECT_EQ(english.err, "Unknown option: --frobnicate\nSee 'talvero-cli --help'.\n");
    EXPECT_EQ(french.err, "Option inconnue : --frobnicate\nVoir « talvero-cli --help ».\n");
    EXPECT_EQ(translate("core", "Chargement Terminé..."), "Chargement Terminé...");
}

// The compiled catalogue, with a text that holds carriage returns (the prompter's line breaks).
TEST(Texts, TheCompiledCatalogueKeepsLineBreaks)
{
    ASSERT_TRUE(translations::useLanguage(Language::English));
    EXPECT_EQ(translate("core", "Chargement Terminé..."), "Loading done...");
    EXPECT_EQ(format(translate("core", "ATTENTION !!! FICHIER ILLISIBLE !!!\r\rNe peut lire %1\r\r%2"), "a.s19", "?"),
              "WARNING !!! UNREADABLE FILE !!!\r\rCannot read a.s19\r\r?");
    EXPECT_EQ(translate("core", "un texte absent du catalogue"), "un texte absent du catalogue");
    translations::useLanguage(Language::French);
    EXPECT_EQ(translate("core", "Chargement Terminé..."), "Chargement Terminé...");
}

} // namespace
} // namespace talvero::i18n

// Which language the window speaks: the settings' key, else the user's locale.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "gui/main/window_language.h"

namespace talvero::gui::testing {
namespace {

TEST(WindowLanguage, TheSettingsKeyChoosesElseTheLocaleDoes)
{
    struct Case {
        const char* key;  // [DIVERS] LANGUE, "" without it
        const char* lang;
        Language expected;
    };
    const Case cases[] = {
        {"", "", Language::French},
        {"", "fr_FR.UTF-8", Language::French},
        {"", "en_US.UTF-8", Language::English},
        {"", "de_DE.UTF-8", Language::French},
        {"en", "fr_FR.UTF-8", Language::English},
        {"fr", "en_GB.UTF-8", Language::French},
        {"anglais", "en_GB.UTF-8", Language::English},  // no language named: the locale's
        {"anglais", "fr_FR.UTF-8", Language::French},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " / " + c.lang);
        Settings settings;
        settings.windowLanguage = c.key;
        const std::map<std::string, std::string> environment = {{"LANG", c.lang}};
        const auto read = [&](const char* name) -> const char* {
            const auto found = environment.find(name);
            return found == environment.end() ? nullptr : found->second.c_str();
        };
        EXPECT_EQ(windowLanguageFor(settings, read), c.expected);
    }
}

} // namespace
} // namespace talvero::gui::testing

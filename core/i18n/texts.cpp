#include "core/i18n/texts.h"

#include <cstdlib>
#include <utility>

namespace talvero::i18n {
namespace {

Lookup& installedLookup()
{
    static Lookup lookup;
    return lookup;
}

} // namespace

std::string translate(const char* context, const char* source)
{
    if (const Lookup& lookup = installedLookup())
        if (std::optional<std::string> text = lookup(context, source))
            return *std::move(text);
    return source;
}

std::string formatList(std::string_view text, std::initializer_list<std::string_view> values)
{
    std::string result;
    result.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '%' && at + 1 < text.size() && text[at + 1] >= '1' && text[at + 1] <= '9') {
            const std::size_t index = static_cast<std::size_t>(text[at + 1] - '1');
            if (index < values.size()) {
                result += values.begin()[index];
                ++at;
                continue;
            }
        }
        result += c;
    }
    return result;
}

void setLookup(Lookup lookup)
{
    installedLookup() = std::move(lookup);
}

std::optional<Language> parseLanguage(std::string_view code)
{
    if (code == "fr")
        return Language::French;
    if (code == "en")
        return Language::English;
    return std::nullopt;
}

std::string_view languageCode(Language language)
{
    return language == Language::English ? "en" : "fr";
}

Language chooseLanguage(std::optional<Language> explicitChoice,
                        const std::function<const char*(const char*)>& environment)
{
    if (explicitChoice)
        return *explicitChoice;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = environment ? environment(name) : std::getenv(name);
        if (value && *value)
            return std::string_view(value).starts_with("en") ? Language::English : Language::French;
    }
    return Language::French;
}

} // namespace talvero::i18n

#pragma once
// The texts a person reads, in the user's language. The code is written with the French
// texts, which stay the default; a front end that knows a catalogue (Qt's translator, see
// translations/) installs a lookup, and the core asks it for each text it shows.
//
// Mark a text with translate("context", "texte"): lupdate finds the calls by that name and
// lists their texts in translations/*.ts, so the core marks its texts without Qt. Where a
// sentence holds values, mark it whole with %1..%9 and fill it with format(), so that a
// language can put the values where its grammar wants them. A text kept in a table or a
// constant is marked where it is written with QT_TRANSLATE_NOOP("context", "texte"), and
// translated where it is shown with translate("context", entry).

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

// Qt's own definition when Qt is there too: the same marker, for lupdate.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace talvero::i18n {

enum class Language { French, English };

// The text for `source` (the French text in the code) in the language chosen; `source`
// itself when no lookup is installed or the catalogue has no entry for it.
std::string translate(const char* context, const char* source);

// `text` with %1..%9 replaced by the values, in one pass: a value's own "%1" stays as it is.
// A "%" not followed by a digit that has a value stays too ("100 %").
std::string formatList(std::string_view text, std::initializer_list<std::string_view> values);

template <class... Values>
std::string format(std::string_view text, const Values&... values)
{
    return formatList(text, {std::string_view(values)...});
}

// What a front end installs: the catalogue's text for (context, source), or nothing when it
// has none. An empty function goes back to the French texts. Install it before any thread
// that shows texts starts.
using Lookup = std::function<std::optional<std::string>(const char* context, const char* source)>;
void setLookup(Lookup lookup);

// "fr" or "en" (the values of --lang); nothing for anything else.
std::optional<Language> parseLanguage(std::string_view code);
// "fr" or "en".
std::string_view languageCode(Language language);

// The language a program speaks: the explicit choice (--lang, the window's setting) if
// there is one, else the environment's: the first of LC_ALL, LC_MESSAGES and LANG that is
// set and not empty, as the C library reads them; English when it starts with "en", French
// otherwise (and when none is set).
Language chooseLanguage(std::optional<Language> explicitChoice,
                        const std::function<const char*(const char*)>& environment = nullptr);

} // namespace talvero::i18n

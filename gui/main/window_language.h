#pragma once
// The language the windows speak: French, the program's own, unless start-up installs
// English. Installing it puts in the program's catalogue and Qt's own texts (the file
// dialogs' buttons, the boxes' "OK") and makes its locale the default one, so that dates,
// numbers and the file types the MIME database names follow it too.

#include <functional>

#include "core/i18n/texts.h"
#include "core/settings/settings.h"

namespace talvero::gui {

using i18n::Language;

// The settings' [DIVERS] LANGUE when it names a language, else the user's locale.
// `environment` reads a variable (getenv when empty).
Language windowLanguageFor(const Settings& settings,
                           const std::function<const char*(const char*)>& environment = nullptr);

// Run once the application exists and before the windows are created: they read their
// texts once, as they are built.
void installWindowLanguage(Language language);

Language windowLanguage();

} // namespace talvero::gui

#pragma once
// The core's texts and Qt's tr() read from one catalogue: the compiled translations/*.ts
// built into the program. Each front end calls useLanguage() once at its start, the window
// after creating its QApplication.

#include "core/i18n/texts.h"

namespace talvero::translations {

// Loads the catalogue of `language` and installs it as the core's lookup, and as a
// translator of the QCoreApplication if there is one already. False when the program holds
// no catalogue for it (the texts stay French).
bool useLanguage(i18n::Language language);

} // namespace talvero::translations

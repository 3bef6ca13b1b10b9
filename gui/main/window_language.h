#pragma once
// The language the windows speak: French, the program's own, unless start-up installs
// English. Installing it puts in the program's catalogue and Qt's own texts (the file
// dialogs' buttons, the boxes' "OK") and makes its locale the default one, so that dates,
// numbers and the file types the MIME database names follow it too.

namespace talvero::gui {

enum class Language { French, English };

// Run before the windows are created: their texts are read once, as they are built.
void installWindowLanguage(Language language);

Language windowLanguage();

} // namespace talvero::gui

#pragma once
// How one board's run is named in the table, the record and the JSON.

#include <string>

#include "core/programming/gang.h"

namespace talvero::cli {

// "vérifiée" (memory read back), "écho conforme" (the stream path), "cible muette", "interrompue"...
// The run record keeps these words in every language; shown to a person, they go through
// translate("cli", word).
const char* outcomeWord(const BoardRun& run);
// The board's exit status: interrupted, or its outcome's.
int exitOf(const BoardRun& run);
// Why the board failed, in the user's language.
std::string failureText(const BoardRun& run);
// The board's outcome for scripts: "interrupted", or the programming's.
std::string outcomeKey(const BoardRun& run);
// The table's word for the path a board went through.
std::string pathWord(ProgramPath path, bool readEcho);

} // namespace talvero::cli

#pragma once
// `talvero-cli info FILE [--json]`: loads the file as the window does and prints what
// the window would then show.

#include "cli/command_line.h"

namespace talvero::cli {

// Exit status: 0 when the file was loaded (programmable or not), 1 when it could not be.
Command addInfoCommand(CLI::App& app);

} // namespace talvero::cli

#pragma once
// talvero-cli verify and read: the verifying talker compares or reads the target's memory,
// writing nothing. They report as `program` does: -q, -v, --json.

#include "cli/command_line.h"

namespace talvero::cli {

// `verify FILE`: compares the target's memory with the file, writing nothing.
Command addVerifyCommand(CLI::App& app);
// `read`: a range, or a variant's whole internal EEPROM, to an S19 file or as hex.
Command addReadCommand(CLI::App& app);

} // namespace talvero::cli

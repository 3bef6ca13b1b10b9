#pragma once
// talvero-cli program: by default the file goes through the verifying talker, which writes
// what differs and reads the memory back; the window's stream path stays available. On a
// serial port or on the built-in simulated 68HC11, one board or several.

#include "cli/command_line.h"
#include "cli/command_support.h"

namespace talvero::cli {

// `program FILE [options]`, and `program --list-ports`.
Command addProgramCommand(CLI::App& app);
// `ports`: the serial ports there are, and the simulator.
Command addPortsCommand(CLI::App& app);

} // namespace talvero::cli

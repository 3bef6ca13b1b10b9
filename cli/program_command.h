#pragma once
// talvero-cli program: loads an S19 file and programs it through the same command as the
// window's "Programmer mcu", on a serial port or on the built-in simulated 68HC11.

#include "cli/command_line.h"

namespace talvero::cli {

// Exit codes, each for one kind of failure, so that scripts can tell them apart.
enum ProgramExit {
    ProgramVerified = 0,
    ProgramUsage = 2,
    ProgramFileError = 3,
    ProgramPortError = 4,
    ProgramTargetSilent = 5,
    ProgramVerifyFailed = 6,
};

// `program FILE [options]`, and `program --list-ports`.
Command addProgramCommand(CLI::App& app);
// `ports`: the serial ports there are, and the simulator.
Command addPortsCommand(CLI::App& app);

} // namespace talvero::cli

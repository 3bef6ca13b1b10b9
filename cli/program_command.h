#pragma once
// talvero-cli program: loads an S19 file and programs it through the same command as the
// window's "Programmer mcu", on a serial port or on the built-in simulated 68HC11.

#include "cli/command_line.h"
#include "cmdline/board_options.h"
#include "core/programming/transfer.h"
#include "sim/mcu.h"

namespace talvero::cli {

// Exit codes, each for one kind of failure, so that scripts can tell them apart.
enum ProgramExit {
    ProgramVerified = 0,
    ProgramUsage = 2,
    ProgramFileError = 3,
    ProgramPortError = 4,
    ProgramTargetSilent = 5,
    ProgramVerifyFailed = 6,
    ProgramInterrupted = 7,  // several boards: Ctrl-C or SIGTERM stopped the run
};

// The exit status for one board's outcome.
int exitFor(TransferOutcome outcome);
// A simulated board's memory, sixteen bytes a line.
void printDump(std::ostream& out, sim::Mcu& mcu, const cmdline::DumpRange& dump);

// `program FILE [options]`, and `program --list-ports`.
Command addProgramCommand(CLI::App& app);
// `ports`: the serial ports there are, and the simulator.
Command addPortsCommand(CLI::App& app);

} // namespace talvero::cli

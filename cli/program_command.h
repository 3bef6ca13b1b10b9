#pragma once
// talvero-cli program, verify and read: by default the file goes through the verifying
// talker, which writes what differs and reads the memory back; the window's stream path
// stays available. On a serial port or on the built-in simulated 68HC11.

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
    ProgramSentUnchecked = 7,  // sent on a line without a receive wire: nothing verified
    ProgramRefused = 8,        // an address or a CONFIG value refused before anything was sent
    ProgramInterrupted = 9,    // several boards: Ctrl-C or SIGTERM stopped the run
};

// The exit status for one board's outcome.
int exitFor(TransferOutcome outcome);
// A simulated board's memory, sixteen bytes a line.
void printDump(std::ostream& out, sim::Mcu& mcu, const cmdline::DumpRange& dump);

// `program FILE [options]`, and `program --list-ports`.
Command addProgramCommand(CLI::App& app);
// `verify FILE`: compares the target's memory with the file, writing nothing.
Command addVerifyCommand(CLI::App& app);
// `read`: a range, or a variant's whole internal EEPROM, to an S19 file or as hex.
Command addReadCommand(CLI::App& app);
// `ports`: the serial ports there are, and the simulator.
Command addPortsCommand(CLI::App& app);

} // namespace talvero::cli

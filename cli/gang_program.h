#pragma once
// talvero-cli program on several boards at once: repeated --port (or a comma list), each
// board on its own thread; serial numbers written into the image; a run record.

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "cli/command_support.h"
#include "cmdline/board_options.h"
#include "core/s19/serial_patch.h"
#include "core/session.h"
#include "sim/mcu.h"

namespace talvero::cli {

enum class RecordFormat { ByExtension, Csv, JsonLines };

struct GangOptions {
    std::vector<std::string> ports;       // as given, the comma lists split
    std::optional<SerialField> serial;    // --serial ADDRESS: numbers wanted
    int serialSize = 2;
    ByteOrder serialOrder = ByteOrder::BigEndian;
    std::optional<std::uint32_t> serialStart;
    std::string serialState;              // the next free number, kept between runs
    std::string record;
    RecordFormat recordFormat = RecordFormat::ByExtension;
};

// --serial, --serial-size, --serial-order, --serial-start, --serial-state, --record and
// --record-format on `command` (--port stays the program command's).
void addGangOptions(CLI::App& command, GangOptions& options);

// True when the run needs the gang path: several boards, serial numbers or a record.
bool gangWanted(const GangOptions& options);

struct GangRun {
    const Session& session;                      // settings read, file loaded
    sim::McuConfig simulator;                    // what each simulated board is
    const std::vector<cmdline::DumpRange>& dumps;  // shown for each simulated board
    bool interactive = false;                    // progress lines on a terminal
    bool quiet = false;                          // -q: no statuses, no "Envois :" lines
};

// Programs every board and returns the exit status: 0 when all are verified, else the
// highest status of a failed board. The log and the table go to `text`; `report` gets the
// outcome of the run and of each board.
int programGang(const GangRun& run, const GangOptions& options, Report& report, std::ostream& text, std::ostream& err);

} // namespace talvero::cli

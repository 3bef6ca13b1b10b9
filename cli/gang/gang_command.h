#pragma once
// talvero-cli program on several boards at once: repeated --port (or a comma list), each
// board on its own thread; serial numbers written into the image; a run record.

#include <ostream>
#include <vector>

#include "cli/command_support.h"
#include "cli/gang/gang_options.h"
#include "cmdline/board_options.h"
#include "core/programming/program_run.h"
#include "core/session.h"

namespace talvero::cli {

struct GangRun {
    const Session& session;                      // settings read, file loaded
    const ProgramRequest& request;               // the path and its options, for every board
    const cmdline::BoardOptions& board;          // what each simulated board is, and shows
    bool interactive = false;                    // progress lines on a terminal
    bool quiet = false;                          // -q: no statuses, no "Envois :" lines
};

// Programs every board and returns the exit status: 0 when all are verified, else the
// highest status of a failed board. The log and the table go to `text`; `report` gets the
// outcome of the run and of each board.
int programGang(const GangRun& run, const GangOptions& options, Report& report, std::ostream& text, std::ostream& err);

} // namespace talvero::cli

#pragma once
// What a run on several boards says once every board has ended: the table, and each
// board's outcome in the JSON document.

#include <ostream>
#include <vector>

#include "cli/command_support.h"
#include "cli/gang/boards.h"
#include "cmdline/board_options.h"

namespace talvero::cli {

// One row per board: port, serial number when `numbered`, target, path, bytes, time, result.
void printTable(std::ostream& out, const std::vector<Board>& boards, const std::vector<BoardRun>& runs, int bytes,
                bool readEcho, bool numbered);

// Each board's outcome, and the run's: the worst board's (the first of equals), or every
// board's success ("verified", "echo_matched" on the stream path).
void reportBoards(Report& report, const std::vector<Board>& boards, const std::vector<BoardRun>& runs,
                  const Session& session, const ProgramRequest& request, const std::vector<cmdline::DumpRange>& dumps);

} // namespace talvero::cli

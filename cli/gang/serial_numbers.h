#pragma once
// Serial numbers for the boards of a run: reserved in the state file before anything is
// sent, and written into each board's copy of the loaded bytes, in memory.

#include <string>
#include <vector>

#include "cli/gang/boards.h"
#include "cli/gang/gang_options.h"

namespace talvero::cli {

// Gives each board, in order, the next free number and the loaded `contents` with that
// number written in. False, with the French reason, when the address is not in the file's
// data, the state file cannot be used or the numbers run out; then no number is taken.
bool numberBoards(const GangOptions& options, const std::string& contents, std::vector<Board>& boards,
                  std::string& problem);

} // namespace talvero::cli

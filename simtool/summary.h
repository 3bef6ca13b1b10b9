#pragma once
// What talvero-sim tells at the end of a session on the pty.

#include <string>

#include "sim/mcu.h"
#include "simtool/line_noise.h"
#include "simtool/board_session.h"

namespace simtool {

// `noise`: the faults injected on the line, when there were any to inject.
std::string formatSummary(const sim::Mcu& mcu, const HostCounts& host, std::uint64_t sessionCycles,
                          const LineNoise* noise);

} // namespace simtool

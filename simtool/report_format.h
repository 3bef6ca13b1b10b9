#pragma once
// Plain, stable texts for what talvero-sim prints at the end of a run, so that scripts can
// compare them: registers on one line. Memory lines are cmdline::formatDump.

#include <cstdint>
#include <string>

#include "sim/cpu/cpu.h"

namespace simtool {

// "A=12 B=34 D=1234 X=0000 Y=0000 SP=00FF PC=B60B CCR=D4 (SX-I-N--)"
std::string formatRegisters(const sim::Registers& registers);

} // namespace simtool

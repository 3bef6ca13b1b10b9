#pragma once
// The run mode: a user's program in the simulated MCU with no host, run until it halts,
// then the registers, the cycle count and the memory asked for, in a plain stable text.

#include <csignal>
#include <cstdint>
#include <ostream>
#include <string>

#include "sim/mcu.h"
#include "simtool/options.h"
#include "simtool/s19_program.h"

namespace simtool {

class PinRecorder;
class Tracer;

struct RunOutcome {
    sim::HaltReason reason = sim::HaltReason::CycleLimit;
    bool interrupted = false;       // stopped by a signal, or a trace file that could not be written
    std::uint16_t haltAddress = 0;  // of the instruction that halted the run
    std::uint64_t cycles = 0;
    std::uint64_t instructions = 0;
    std::string transmitted;        // what the SCI sent on TxD, read at its own speed
};

class ProgramRunner {
public:
    ProgramRunner(sim::Mcu& mcu, Tracer* tracer, PinRecorder* pins) : mcu_(mcu), tracer_(tracer), pins_(pins) {}

    // Puts the program in memory and the CPU at its start: `start`, else, in bootstrap
    // mode, where the ROM jumps on a break (the start of the EEPROM), else the reset
    // vector, which the program or the external EEPROM must then hold.
    // False with a French reason when a byte falls where there is no memory, or no start.
    bool load(const Program& program, std::optional<std::uint16_t> start, bool externalMemory, std::string& error);
    // Runs until the program halts, `maxCycles` have passed, `stop` becomes non-zero or the
    // trace or chronogram cannot be written any more.
    RunOutcome run(std::uint64_t maxCycles, const volatile std::sig_atomic_t& stop);

private:
    bool leaveBootstrapRom(std::string& error);
    void collectTransmitted(std::string& text, double now);
    void letTransmitterFinish();

    sim::Mcu& mcu_;
    Tracer* tracer_;
    PinRecorder* pins_;
    sim::LineReceiver txReceiver_;
};

// The report: why it stopped, the cycles, the instructions, the registers, and what the
// SCI sent if it sent anything.
std::string formatOutcome(const RunOutcome& outcome, const sim::Mcu& mcu, std::uint64_t maxCycles);
int exitCodeFor(const RunOutcome& outcome);

} // namespace simtool

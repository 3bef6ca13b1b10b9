#include "simtool/program_runner.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "core/i18n/texts.h"
#include "core/s19/convert.h"
#include "simtool/exit_codes.h"
#include "simtool/pin_recorder.h"
#include "simtool/report_format.h"
#include "simtool/tracer.h"

namespace simtool {
using talvero::i18n::format;
using talvero::i18n::translate;

namespace {

constexpr int BreakBits = 20;
// Steps between two looks at TxD, the pins and the stop flag (a power of two).
constexpr std::uint64_t StepsBetweenLooks = 0x1000;
constexpr std::uint16_t Scsr = 0x102E, Sccr2 = 0x102D;
constexpr std::uint8_t Tc = 0x40, SciInterrupts = 0xF0;

std::string escaped(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else if (c == '"' || c == '\\')
            out += std::string("\\") + c;
        else if (byte >= 0x20 && byte < 0x7F)
            out += c;
        else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            out += hex;
        }
    }
    return out;
}

bool covers(const Program& program, std::uint16_t address)
{
    for (const ProgramSegment& segment : program.segments)
        if (address >= segment.address && static_cast<std::size_t>(address - segment.address) < segment.bytes.size())
            return true;
    return false;
}

} // namespace

bool ProgramRunner::leaveBootstrapRom(std::string& error)
{
    // The ROM's documented way out: a break as first character jumps to the EEPROM, with
    // the registers and the SCI as the ROM leaves them for any program it starts.
    const double bitCycles = mcu_.cyclesPerBit(mcu_.sciBaud());
    mcu_.rxLine().sendBreak(BreakBits, bitCycles, static_cast<double>(mcu_.cycles()));
    const std::uint64_t deadline = mcu_.cycles() + static_cast<std::uint64_t>(4 * BreakBits * bitCycles);
    while (mcu_.inBootloader() && mcu_.cycles() < deadline)
        mcu_.step();
    if (mcu_.inBootloader()) {
        error = translate("sim", "la ROM de bootstrap simulée n'a pas rendu la main.");
        return false;
    }
    return true;
}

bool ProgramRunner::load(const Program& program, std::optional<std::uint16_t> start, bool externalMemory,
                         std::string& error)
{
    const bool bootstrap = mcu_.inBootloader();
    if (bootstrap && !leaveBootstrapRom(error))
        return false;
    for (const ProgramSegment& segment : program.segments)
        for (std::size_t i = 0; i < segment.bytes.size(); ++i) {
            const auto address = static_cast<std::uint16_t>(segment.address + i);
            if (!mcu_.poke(address, segment.bytes[i])) {
                error = format(translate("sim", "le programme écrit en %1, où le %2 n'a pas de mémoire dans ce mode."),
                               talvero::hex4(address), mcu_.variant().name);
                return false;
            }
        }
    sim::Registers& registers = mcu_.cpu().regs();
    if (start) {
        registers.pc = *start;
    } else if (!bootstrap) {
        if (!covers(program, 0xFFFE) && !externalMemory) {
            error =
                translate("sim", "le programme ne donne pas de vecteur de reset en $FFFE : indiquez --start ADRESSE.");
            return false;
        }
        registers.pc = static_cast<std::uint16_t>(mcu_.peek(0xFFFE) << 8 | mcu_.peek(0xFFFF));
    }
    return true;
}

void ProgramRunner::collectTransmitted(std::string& text, double now)
{
    txReceiver_.setBitCycles(mcu_.cyclesPerBit(mcu_.sciBaud()));
    while (std::optional<sim::ReceivedChar> received = txReceiver_.receive(mcu_.txLine(), now))
        text += static_cast<char>(received->data);
}

void ProgramRunner::letTransmitterFinish()
{
    // A program that ends on WAI or STOP right after its last write to SCDR leaves the
    // transmitter busy; time moves on (nothing else can happen: the CPU is halted and no
    // SCI interrupt may wake it) until the last character is out.
    const sim::CpuState state = mcu_.cpu().state();
    if (state == sim::CpuState::Running || (mcu_.peek(Sccr2) & SciInterrupts) != 0)
        return;
    const auto frame = static_cast<std::uint64_t>(11 * mcu_.cyclesPerBit(mcu_.sciBaud()));
    for (int frames = 0; frames < 3 && !(mcu_.peek(Scsr) & Tc); ++frames)
        mcu_.runUntil(mcu_.cycles() + frame);
}

RunOutcome ProgramRunner::run(std::uint64_t maxCycles, const volatile std::sig_atomic_t& stop)
{
    sim::Cpu& cpu = mcu_.cpu();
    RunOutcome outcome;
    const std::uint64_t startCycle = mcu_.cycles();
    // What the line holds already is the bootstrap ROM's, not the program's.
    txReceiver_.skipTo(std::max(static_cast<double>(startCycle), mcu_.txLine().freeAt()));
    const std::uint64_t startInstructions = cpu.instructions();
    const std::uint64_t startIllegal = cpu.illegalOpcodes();
    const std::uint64_t endCycle =
        maxCycles > std::numeric_limits<std::uint64_t>::max() - startCycle ? std::numeric_limits<std::uint64_t>::max()
                                                                           : startCycle + maxCycles;
    std::uint64_t steps = 0;
    while (mcu_.cycles() - startCycle < maxCycles) {
        std::uint16_t address = cpu.regs().pc;
        // Untraced, the program runs in batches up to the next look at TxD, the pins and
        // the stop flag; a batch ends early where the program halts.
        const std::uint64_t untilLook = StepsBetweenLooks - (steps & (StepsBetweenLooks - 1));
        const std::uint64_t batch = tracer_ ? 0 : mcu_.runSteps(endCycle, untilLook);
        if (batch == 0) {
            if (tracer_)
                tracer_->before(mcu_);
            mcu_.step();
            ++steps;
        } else {
            steps += batch;
            address = cpu.illegalOpcodes() != startIllegal ? cpu.lastIllegalAddress()
                                                           : static_cast<std::uint16_t>(cpu.regs().pc - 1);
        }
        if ((steps & (StepsBetweenLooks - 1)) == 0) {
            collectTransmitted(outcome.transmitted, static_cast<double>(mcu_.cycles()));
            if (pins_)
                pins_->update();
            // A trace or a chronogram that can no longer be written ends the run as a signal does.
            if (stop || (tracer_ && tracer_->failed()) || (pins_ && pins_->failed())) {
                outcome.interrupted = true;
                break;
            }
        }
        if (cpu.illegalOpcodes() != startIllegal) {
            outcome.reason = sim::HaltReason::IllegalOpcode;
            outcome.haltAddress = address;
            break;
        }
        if (cpu.state() != sim::CpuState::Running) {
            outcome.reason = cpu.state() == sim::CpuState::Waiting ? sim::HaltReason::Wait : sim::HaltReason::Stop;
            outcome.haltAddress = address;
            break;
        }
    }
    // Brings the SCI and the EEPROM up to the present before anyone looks at them.
    mcu_.runUntil(mcu_.cycles());
    outcome.cycles = mcu_.cycles() - startCycle;
    outcome.instructions = cpu.instructions() - startInstructions;
    if (outcome.interrupted || outcome.reason == sim::HaltReason::CycleLimit)
        outcome.haltAddress = cpu.regs().pc;
    letTransmitterFinish();
    collectTransmitted(outcome.transmitted, static_cast<double>(mcu_.cycles()));
    return outcome;
}

namespace {

std::string whyItStopped(const RunOutcome& outcome, const sim::Mcu& mcu, std::uint64_t maxCycles)
{
    const std::string where = talvero::hex4(outcome.haltAddress);
    if (outcome.interrupted)
        return format(translate("sim", "interrompu en %1"), where);
    switch (outcome.reason) {
    case sim::HaltReason::Wait:
        return format(translate("sim", "WAI en %1"), where);
    case sim::HaltReason::Stop:
        return format(translate("sim", "STOP en %1"), where);
    case sim::HaltReason::IllegalOpcode: {
        const std::uint16_t opcode = mcu.cpu().lastIllegalOpcode();
        char bytes[16];
        if (opcode > 0xFF)
            std::snprintf(bytes, sizeof bytes, "$%02X $%02X", opcode >> 8, opcode & 0xFF);
        else
            std::snprintf(bytes, sizeof bytes, "$%02X", opcode);
        return format(translate("sim", "opcode illégal %1 en %2"), bytes, where);
    }
    case sim::HaltReason::CycleLimit:
        break;
    }
    return format(translate("sim", "limite de %1 cycles atteinte en %2"), std::to_string(maxCycles), where);
}

} // namespace

std::string formatOutcome(const RunOutcome& outcome, const sim::Mcu& mcu, std::uint64_t maxCycles)
{
    return format(translate("sim", "arrêt : %1\ncycles : %2\ninstructions : %3\n"),
                  whyItStopped(outcome, mcu, maxCycles), std::to_string(outcome.cycles),
                  std::to_string(outcome.instructions)) +
        formatRegisters(mcu.cpu().regs()) + "\n" +
        (outcome.transmitted.empty() ? ""
                                     : format(translate("sim", "TxD : \"%1\""), escaped(outcome.transmitted)) + "\n");
}

int exitCodeFor(const RunOutcome& outcome)
{
    if (outcome.interrupted)
        return ExitInterrupted;
    switch (outcome.reason) {
    case sim::HaltReason::Wait:
    case sim::HaltReason::Stop:
        return ExitOk;
    case sim::HaltReason::IllegalOpcode:
        return ExitIllegalOpcode;
    case sim::HaltReason::CycleLimit:
        break;
    }
    return ExitCycleLimit;
}

} // namespace simtool

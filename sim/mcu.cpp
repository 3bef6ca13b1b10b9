#include "sim/mcu.h"

#include "sim/bootloader.h"
#include "sim/internal_eeprom.h"
#include "sim/jedec_eeprom.h"
#include "sim/mcu_bus.h"
#include "sim/sci.h"
#include "sim/timer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sim {

Mcu::Mcu(const McuConfig& config)
    : config_(config)
    , eeprom_(std::make_unique<InternalEeprom>(talvero::mcuInfo(config.variant), config.eepromTiming, config.eClockHz))
    , sci_(std::make_unique<Sci>(rxLine_, txLine_))
    , timer_(std::make_unique<Timer>())
{
    eeprom_->setFaults(config_.eepromFaults, talvero::mcuInfo(config.variant).eepromStart);
    if (config_.externalEeprom)
        jedec_ = std::make_unique<JedecEeprom>(*config_.externalEeprom, config_.eClockHz);
    bus_ = std::make_unique<McuBus>(*this);
    cpu_ = std::make_unique<Cpu>(*bus_);
    cpu_->pendingInterrupt = [this] { return pendingInterruptVector(); };
    bootloader_ = std::make_unique<Bootloader>(*this, *sci_);
    reset();
}

Mcu::~Mcu() = default;

const talvero::McuInfo& Mcu::variant() const
{
    return talvero::mcuInfo(config_.variant);
}

void Mcu::reset()
{
    reset(config_.resetMode);
}

void Mcu::reset(ResetMode mode)
{
    if (resetHeld_)
        return;  // nothing starts while RESET is held low: its release resets
    eeprom_->reset();
    bus_->reset(mode);
    sci_->reset(static_cast<double>(cycles_));
    timer_->reset(cycles_);
    notePd5();
    cpu_->reset();
    if (mode == ResetMode::Bootstrap)
        bootloader_->start();
    else
        bootloader_->stop();
    controlsChanged();
}

void Mcu::holdReset()
{
    if (resetHeld_)
        return;
    sci_->reset(static_cast<double>(cycles_));
    bootloader_->stop();
    resetHeld_ = true;
}

void Mcu::releaseReset(ResetMode mode)
{
    resetHeld_ = false;
    reset(mode);
}

void Mcu::runFromEeprom()
{
    resetHeld_ = false;
    reset(ResetMode::SingleChip);
    Registers& regs = cpu_->regs();
    regs.pc = bus_->eepromStart();
    regs.sp = static_cast<std::uint16_t>(variant().ramSize - 1);
}

void Mcu::controlsChanged()
{
    cpu_->setInterruptPending(sourcesEnabled());
    cpu_->setTestMode(bus_->mode() == OperatingMode::SpecialTest);
    if (quietBatch_) {
        quietBatch_ = false;
        cpu_->endBatch();
    }
}

bool Mcu::sourcesEnabled() const
{
    return sci_->interruptsEnabled() || timer_->interruptsEnabled();
}

void Mcu::sourceTouched()
{
    // Back to asking at every instruction until the next batch works it out again.
    if (quietBatch_) {
        quietBatch_ = false;
        cpu_->setInterruptPending(sourcesEnabled());
        cpu_->endBatch();
    }
}

std::uint64_t Mcu::cyclesFromMicros(double micros) const
{
    return static_cast<std::uint64_t>(std::llround(micros * config_.eClockHz / 1e6));
}

OperatingMode Mcu::mode() const
{
    return bus_->mode();
}

bool Mcu::inBootloader() const
{
    return bootloader_->active();
}

Bus& Mcu::bus()
{
    return *bus_;
}

std::uint8_t Mcu::peek(std::uint16_t address) const
{
    return bus_->peek(address);
}

bool Mcu::poke(std::uint16_t address, std::uint8_t value)
{
    return bus_->poke(address, value);
}

double Mcu::sciBaud() const
{
    return config_.eClockHz / sci_->bitCycles();
}

bool Mcu::pd5() const
{
    return pd5Level_;
}

void Mcu::notePd5()
{
    const bool level = bus_->pd5();
    if (level == pd5Level_)
        return;
    pd5Level_ = level;
    pd5Log_.push_back({cycles_, level});
}

std::uint16_t Mcu::pendingInterruptVector()
{
    // The timer's sources all come before the SCI in the fixed priority order.
    if (timer_->interruptsEnabled()) {
        if (cycles_ >= timer_->nextEventTime())
            timer_->advanceTo(cycles_);
        if (const std::uint16_t vector = timer_->pendingVector())
            return vector;
    }
    if (!sci_->interruptsEnabled())
        return 0;
    const double now = static_cast<double>(cycles_);
    if (now >= sci_->nextEventTime())
        sci_->advanceTo(now);
    return sci_->interruptRequested() ? VectorSci : 0;
}

void Mcu::advancePeripherals()
{
    sci_->advanceTo(static_cast<double>(cycles_));
    timer_->advanceTo(cycles_);
}

double Mcu::nextInterruptEvent()
{
    double next = std::numeric_limits<double>::infinity();
    if (sci_->interruptsEnabled())
        next = sci_->interruptRequested() ? static_cast<double>(cycles_) : std::ceil(sci_->nextEventTime());
    if (timer_->interruptsEnabled()) {
        const std::uint64_t timer = timer_->pendingVector() ? cycles_ : timer_->nextEventTime();
        next = std::min(next, static_cast<double>(timer));
    }
    return std::max(next, static_cast<double>(cycles_));
}

std::uint64_t Mcu::nextSourceEvent()
{
    std::uint64_t next = std::numeric_limits<std::uint64_t>::max();
    if (sci_->interruptsEnabled()) {
        const double sci = std::ceil(sci_->nextEventTime());
        if (sci < static_cast<double>(next))
            next = static_cast<std::uint64_t>(std::max(sci, 0.0));
    }
    if (timer_->interruptsEnabled())
        next = std::min(next, timer_->nextEventTime());
    return next;
}

std::uint64_t Mcu::runCpu(std::uint64_t until, std::uint64_t maxSteps)
{
    // Between two events of the interrupt sources only the program's own accesses to
    // their registers can raise or clear a request: with none pending now, the CPU need
    // not ask again before the next event or such an access.
    std::uint64_t horizon = until;
    if (sourcesEnabled() && pendingInterruptVector() == 0) {
        const std::uint64_t next = nextSourceEvent();
        if (next > cycles_) {
            horizon = std::min(horizon, next);
            quietBatch_ = true;
            cpu_->setInterruptPending(false);
        }
    }
    const std::uint64_t steps = cpu_->runBatch(cycles_, horizon, maxSteps);
    if (quietBatch_) {
        quietBatch_ = false;
        cpu_->setInterruptPending(true);
    }
    return steps;
}

std::uint64_t Mcu::runSteps(std::uint64_t cycle, std::uint64_t maxSteps)
{
    if (resetHeld_ || bootloader_->active())
        return 0;
    const std::uint64_t illegalBefore = cpu_->illegalOpcodes();
    std::uint64_t steps = 0;
    while (steps < maxSteps && cycles_ < cycle && cpu_->state() == CpuState::Running
           && cpu_->illegalOpcodes() == illegalBefore)
        steps += runCpu(cycle, maxSteps - steps);
    return steps;
}

void Mcu::run(std::uint64_t cycles)
{
    runUntil(cycles_ + cycles);
}

void Mcu::runUntil(std::uint64_t cycle)
{
    if (resetHeld_) {
        cycles_ = std::max(cycles_, cycle);
        return;
    }
    while (cycles_ < cycle) {
        if (bootloader_->active()) {
            bootloader_->runUntil(cycle);
            continue;
        }
        while (cycles_ < cycle && cpu_->state() == CpuState::Running)
            runCpu(cycle, std::numeric_limits<std::uint64_t>::max());
        if (cycles_ >= cycle)
            break;
        // Waiting or stopped: nothing happens before the next event of an enabled
        // interrupt source, so skip to it (nothing drives IRQ or XIRQ here).
        double wake = std::numeric_limits<double>::infinity();
        if (cpu_->state() == CpuState::Waiting && !(cpu_->regs().ccr & CcrI)) {
            advancePeripherals();
            wake = nextInterruptEvent();
        }
        if (wake >= static_cast<double>(cycle)) {
            cycles_ = cycle;
            break;
        }
        cycles_ = static_cast<std::uint64_t>(wake);
        cycles_ += static_cast<std::uint64_t>(cpu_->step());
    }
    advancePeripherals();
}

int Mcu::step()
{
    const std::uint64_t before = cycles_;
    if (resetHeld_) {
        ++cycles_;
    } else if (bootloader_->active()) {
        // One bootloader event: the SCI's next one, or a cycle when none is due.
        const double next = sci_->nextEventTime();
        std::uint64_t until = before + 1;
        if (std::isfinite(next))
            until = std::max(until, static_cast<std::uint64_t>(std::ceil(next)));
        bootloader_->runUntil(until);
    } else {
        cycles_ += static_cast<std::uint64_t>(cpu_->step());
    }
    return static_cast<int>(cycles_ - before);
}

HaltReason Mcu::runUntilHalt(std::uint64_t maxCycles)
{
    const std::uint64_t end = cycles_ + maxCycles;
    const std::uint64_t illegalBefore = cpu_->illegalOpcodes();
    while (cycles_ < end) {
        if (runSteps(end, std::numeric_limits<std::uint64_t>::max()) == 0)
            step();
        if (cpu_->illegalOpcodes() != illegalBefore)
            return HaltReason::IllegalOpcode;
        if (cpu_->state() == CpuState::Waiting)
            return HaltReason::Wait;
        if (cpu_->state() == CpuState::Stopped)
            return HaltReason::Stop;
    }
    advancePeripherals();
    return HaltReason::CycleLimit;
}

McuStats Mcu::stats() const
{
    McuStats stats;
    stats.charsReceived = sci_->received();
    stats.overruns = sci_->overruns();
    stats.framingErrors = sci_->framingErrors();
    stats.charsTransmitted = sci_->transmitted();
    stats.eepromBytesWritten = eeprom_->bytesWritten();
    stats.eepromErases = eeprom_->erases();
    stats.shortPulses = eeprom_->shortPulses();
    stats.refusedEepromWrites = eeprom_->refused();
    stats.externalBytesWritten = jedec_ ? jedec_->bytesWritten() : 0;
    stats.illegalOpcodes = cpu_->illegalOpcodes();
    return stats;
}

} // namespace sim

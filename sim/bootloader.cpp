#include "sim/bootloader.h"

#include "sim/mcu.h"
#include "sim/mcu_bus.h"
#include "sim/sci.h"

#include <algorithm>
#include <cmath>

namespace sim {
namespace {

constexpr std::uint8_t Baud7812 = 0x22;   // prescale 4, divide by 4
constexpr std::uint8_t Baud1200 = 0x33;   // prescale 13, divide by 8
constexpr std::uint8_t TeRe = Sci::Te | Sci::Re;
constexpr int IdleCharacters = 4;

} // namespace

Bootloader::Bootloader(Mcu& mcu, Sci& sci) : mcu_(mcu), sci_(sci) {}

void Bootloader::start()
{
    const double now = static_cast<double>(mcu_.cycles_);
    sci_.write(Sci::Baud, Baud7812, now);
    sci_.write(Sci::Sccr2, TeRe, now);
    sci_.write(Sci::Sccr2, TeRe | Sci::Sbk, now);
    sci_.write(Sci::Sccr2, TeRe, now);
    state_ = State::WaitFirst;
    stored_ = 0;
}

double Bootloader::idleDeadline() const
{
    return sci_.lastReceivedAt() + IdleCharacters * sci_.frameBits() * sci_.bitCycles();
}

void Bootloader::runUntil(std::uint64_t limit)
{
    const bool variableLength = mcu_.variant().variableLengthDownload;
    while (active() && mcu_.cycles_ < limit) {
        const double now = static_cast<double>(mcu_.cycles_);
        if (sci_.read(Sci::Scsr, now) & Sci::Rdrf) {
            handle(sci_.read(Sci::Scdr, now));
            continue;
        }
        double next = sci_.nextEventTime();
        if (state_ == State::Download && variableLength) {
            if (now >= idleDeadline()) {
                jumpTo(0x0000);
                break;
            }
            next = std::min(next, idleDeadline());
        }
        const double target = std::max(std::ceil(next), now + 1);
        mcu_.cycles_ = target >= static_cast<double>(limit) ? limit : static_cast<std::uint64_t>(target);
    }
}

void Bootloader::handle(std::uint8_t value)
{
    const double now = static_cast<double>(mcu_.cycles_);
    if (state_ == State::WaitFirst) {
        if (value == 0x00) {
            jumpTo(mcu_.bus_->eepromStart());
            return;
        }
        if (value != 0xFF)
            sci_.write(Sci::Baud, Baud1200, now);
        state_ = State::Download;
        return;
    }
    mcu_.bus_->write(static_cast<std::uint16_t>(mcu_.bus_->ramStart() + stored_), value);
    sci_.write(Sci::Scdr, value, now);
    ++stored_;
    const std::uint16_t length =
        mcu_.variant().variableLengthDownload ? mcu_.variant().ramSize : std::uint16_t{talvero::BootstrapImageSize};
    if (stored_ >= length)
        jumpTo(0x0000);
}

void Bootloader::jumpTo(std::uint16_t address)
{
    // Registers as the ROM leaves them: X on the register block, Y past the last byte
    // stored, the stack at the top of RAM.
    Registers& regs = mcu_.cpu_->regs();
    regs.pc = address;
    regs.x = talvero::kRegisterBase;
    regs.y = stored_;
    regs.sp = static_cast<std::uint16_t>(mcu_.variant().ramSize - 1);
    state_ = State::Done;
}

} // namespace sim

#include "sim/jedec_eeprom.h"

#include "sim/mcu.h"

namespace sim {
namespace {

// Command bytes of the software data protection sequences.
constexpr std::uint8_t First = 0xAA, Second = 0x55, Protect = 0xA0, Unprotect = 0x80, UnprotectLast = 0x20;

} // namespace

JedecEeprom::JedecEeprom(const talvero::ExternalDevice& config, double eClockHz)
    : cells_(config.size == 8192 ? 8192 : 32768, 0xFF)
    , base_(config.base)
    , writeCycle_(static_cast<std::uint64_t>(config.writeCycleMicros * eClockHz / 1e6))
    , hasSoftwareProtection_(config.softwareProtected)
    , protected_(config.softwareProtected)
{
}

void JedecEeprom::settle(std::uint64_t now)
{
    if (pending_ && now >= pendingEnd_)
        finishWrite();
}

void JedecEeprom::finishWrite()
{
    if (!pending_)
        return;
    cells_[pendingAddress_] = pendingValue_;
    pending_ = false;
    ++bytesWritten_;
}

std::uint8_t JedecEeprom::read(std::uint16_t address, std::uint64_t now)
{
    settle(now);
    if (!pending_)
        return cells_[deviceAddress(address)];
    // Data polling: bit 7 complemented, bit 6 toggling on every read.
    toggle_ = !toggle_;
    return static_cast<std::uint8_t>((~pendingValue_ & 0x80) | (toggle_ ? 0x40 : 0) | (pendingValue_ & 0x3F));
}

std::uint8_t JedecEeprom::peek(std::uint16_t address) const
{
    return cells_[deviceAddress(address)];
}

bool JedecEeprom::commandStep(std::uint32_t device, std::uint8_t value)
{
    const std::uint32_t mask = static_cast<std::uint32_t>(cells_.size() - 1);
    const std::uint32_t a = 0x5555 & mask;
    const std::uint32_t b = 0x2AAA & mask;
    const bool atA = device == a;
    const bool atB = device == b;
    switch (sequence_) {
    case 0:
    case 3:
        if (atA && value == First) {
            ++sequence_;
            return true;
        }
        break;
    case 1:
    case 4:
        if (atB && value == Second) {
            ++sequence_;
            return true;
        }
        break;
    case 2:
        if (atA && value == Protect) {
            protected_ = true;
            unlockedForWrite_ = true;
            sequence_ = 0;
            return true;
        }
        if (atA && value == Unprotect) {
            sequence_ = 3;
            return true;
        }
        break;
    case 5:
        if (atA && value == UnprotectLast) {
            protected_ = false;
            sequence_ = 0;
            return true;
        }
        break;
    }
    sequence_ = 0;
    return false;
}

void JedecEeprom::write(std::uint16_t address, std::uint8_t value, std::uint64_t now)
{
    settle(now);
    if (pending_) {
        ++refusedWrites_;
        return;
    }
    const std::uint32_t device = deviceAddress(address);
    // The write after an unlock is data, whatever its address and value; a device without
    // software data protection knows no command at all.
    if (hasSoftwareProtection_ && !unlockedForWrite_) {
        if (commandStep(device, value))
            return;
        if (protected_) {
            ++refusedWrites_;
            return;
        }
    }
    unlockedForWrite_ = false;
    pending_ = true;
    pendingAddress_ = device;
    pendingValue_ = value;
    pendingEnd_ = now + writeCycle_;
}

} // namespace sim

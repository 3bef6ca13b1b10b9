#include "sim/jedec_eeprom.h"

#include <algorithm>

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
    , pageSize_(std::max<std::uint32_t>(config.pageSize, 1))
    , byteLoad_(static_cast<std::uint64_t>(config.byteLoadMicros * eClockHz / 1e6))
    , hasSoftwareProtection_(config.softwareProtected)
    , protected_(config.softwareProtected)
    , pageLatch_(pageSize_, -1)
{
}

void JedecEeprom::settle(std::uint64_t now)
{
    // The load ends when no byte came within the byte-load time: the cycle starts then.
    if (loading_ && now >= lastLoad_ + byteLoad_)
        startCycle(lastLoad_ + byteLoad_);
    if (pending_ && !loading_ && now >= pendingEnd_)
        finishWrite();
}

void JedecEeprom::startCycle(std::uint64_t at)
{
    loading_ = false;
    pendingEnd_ = at + writeCycle_;
}

void JedecEeprom::finishWrite()
{
    if (!pending_)
        return;
    const std::uint32_t first = loadingPage_ * pageSize_;
    for (std::uint32_t offset = 0; offset < pageSize_; ++offset) {
        if (pageLatch_[offset] < 0)
            continue;
        cells_[first + offset] = static_cast<std::uint8_t>(pageLatch_[offset]);
        pageLatch_[offset] = -1;
        ++bytesWritten_;
    }
    pending_ = loading_ = false;
}

std::uint8_t JedecEeprom::read(std::uint16_t address, std::uint64_t now)
{
    settle(now);
    if (!pending_)
        return cells_[deviceAddress(address)];
    // Data polling, for the whole page at once: bit 7 of the last byte loaded complemented,
    // bit 6 toggling on every read.
    toggle_ = !toggle_;
    return static_cast<std::uint8_t>((~lastValue_ & 0x80) | (toggle_ ? 0x40 : 0) | (lastValue_ & 0x3F));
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
    const std::uint32_t device = deviceAddress(address);
    // A byte of another page ends the load: the cycle starts, and the byte falls into it.
    if (loading_ && pageOf(device) != loadingPage_) {
        startCycle(now);
        settle(now);
    }
    if (pending_ && !loading_) {
        ++refusedWrites_;
        return;
    }
    if (!loading_) {
        // The write after an unlock is data, whatever its address and value, and so are
        // the rest of its page; a device without software data protection knows no command
        // at all.
        if (hasSoftwareProtection_ && !unlockedForWrite_) {
            if (commandStep(device, value))
                return;
            if (protected_) {
                ++refusedWrites_;
                return;
            }
        }
        unlockedForWrite_ = false;
        pending_ = loading_ = true;
        loadingPage_ = pageOf(device);
    }
    pageLatch_[device % pageSize_] = value;
    lastValue_ = value;
    lastLoad_ = now;
    // Without page mode the cycle starts with the byte.
    if (pageSize_ == 1)
        startCycle(now);
}

} // namespace sim

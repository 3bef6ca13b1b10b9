#include "sim/internal_eeprom.h"

#include "sim/mcu.h"

#include <algorithm>

namespace sim {
namespace {

constexpr int RowSize = 16;

// First cell of blocks 1, 2 and 3 (block 0 starts at 0). A 512-byte array is cut
// 32/64/128/288, the 2 KB one into four 512-byte quarters.
std::array<int, 3> blockStarts(std::size_t size)
{
    if (size == 2048)
        return {512, 1024, 1536};
    return {32, 96, 224};
}

} // namespace

InternalEeprom::InternalEeprom(const talvero::McuInfo& variant, const EepromTiming& timing, double eClockHz)
    : cells_(variant.eepromSize, 0xFF)
    , config_(variant.factoryConfig)
    , configMask_(variant.configMask)
    , hasBlockProtect_(variant.hasBlockProtect)
    , minimumPulse_(static_cast<std::uint64_t>(timing.minimumPulseMicros * eClockHz / 1e6))
    , fullPulse_(static_cast<std::uint64_t>(StrictPulseMicros * eClockHz / 1e6))
    , shortPulseFails_(timing.shortPulseFails)
{
}

void InternalEeprom::setFaults(const std::vector<EepromCellFault>& faults, std::uint16_t eepromStart)
{
    stuckBits_.assign(faults.empty() ? 0 : cells_.size(), 0);
    weakBits_.assign(faults.empty() ? 0 : cells_.size(), 0);
    for (const EepromCellFault& fault : faults) {
        const int index = fault.address - eepromStart;
        if (index < 0 || index >= static_cast<int>(cells_.size()))
            continue;
        (fault.weak ? weakBits_ : stuckBits_)[static_cast<std::size_t>(index)] |= fault.bits;
    }
}

void InternalEeprom::reset()
{
    pprog_ = 0;
    bprot_ = hasBlockProtect_ ? 0x1F : 0x00;
    hasLatch_ = false;
}

void InternalEeprom::writePprog(std::uint8_t value, std::uint64_t now)
{
    // EPGM only takes once EELAT is already set: one write cannot latch and pulse.
    if ((value & Epgm) && !(pprog_ & Eelat))
        value &= static_cast<std::uint8_t>(~Epgm);
    if (!(value & Eelat))
        value &= static_cast<std::uint8_t>(~Epgm);
    const bool wasPulsing = pprog_ & Epgm;
    const std::uint8_t mode = pprog_;
    pprog_ = value & 0xDF;
    if (!wasPulsing && (pprog_ & Epgm))
        pulseStart_ = now;
    if (wasPulsing && !(pprog_ & Epgm)) {
        const std::uint8_t latest = pprog_;
        pprog_ = mode;                       // the operation the pulse was started for
        finishPulse(now - pulseStart_);
        pprog_ = latest;
    }
    if (!(pprog_ & Eelat))
        hasLatch_ = false;
}

void InternalEeprom::writeBprot(std::uint8_t value, bool mayClear)
{
    if (!hasBlockProtect_)
        return;
    value &= 0x1F;
    bprot_ = mayClear ? value : static_cast<std::uint8_t>(bprot_ | value);
}

void InternalEeprom::latch(int index, std::uint8_t value)
{
    if (!(pprog_ & Eelat) || (pprog_ & Epgm))
        return;
    hasLatch_ = true;
    latchIndex_ = index;
    latchValue_ = value;
}

bool InternalEeprom::isProtected(int index) const
{
    if (index == ConfigIndex)
        return bprot_ & Ptcon;
    const std::array<int, 3> starts = blockStarts(cells_.size());
    const int block = static_cast<int>(std::upper_bound(starts.begin(), starts.end(), index) - starts.begin());
    return (bprot_ >> block) & 1;
}

void InternalEeprom::finishPulse(std::uint64_t length)
{
    if (!hasLatch_)
        return;
    if (length < minimumPulse_) {
        ++shortPulses_;
        if (shortPulseFails_)
            return;
    }
    if (!(pprog_ & Erase)) {
        if (isProtected(latchIndex_)) {
            ++refused_;
            return;
        }
        if (latchIndex_ == ConfigIndex) {
            config_ &= latchValue_;
        } else {
            const auto index = static_cast<std::size_t>(latchIndex_);
            std::uint8_t kept = 0;  // bits a faulty cell leaves at 1
            if (!stuckBits_.empty())
                kept = static_cast<std::uint8_t>(stuckBits_[index] | (length < fullPulse_ ? weakBits_[index] : 0));
            cells_[index] &= static_cast<std::uint8_t>(latchValue_ | kept);
        }
        ++bytesWritten_;
        return;
    }
    // Erase: the byte, its row of 16, or the whole array (and CONFIG too when the
    // latched address was CONFIG's). Protected cells keep their contents.
    int first = 0;
    int last = static_cast<int>(cells_.size()) - 1;
    if (pprog_ & Byte) {
        first = last = latchIndex_;
    } else if (pprog_ & Row) {
        if (latchIndex_ == ConfigIndex)
            return;
        first = latchIndex_ / RowSize * RowSize;
        last = first + RowSize - 1;
    }
    bool erasedSomething = false;
    if (latchIndex_ == ConfigIndex && !(pprog_ & Row)) {
        if (isProtected(ConfigIndex)) {
            ++refused_;
        } else {
            config_ = configMask_;
            erasedSomething = true;
        }
        if (pprog_ & Byte)
            first = 1, last = 0;             // a byte erase of CONFIG touches nothing else
    }
    for (int i = std::max(first, 0); i <= last; ++i) {
        if (isProtected(i))
            continue;
        cells_[static_cast<std::size_t>(i)] = 0xFF;
        erasedSomething = true;
    }
    if (erasedSomething)
        ++erases_;
    else if (first <= last)
        ++refused_;
}

} // namespace sim

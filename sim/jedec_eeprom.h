#pragma once
// A byte-wide parallel EEPROM of the JEDEC kind (28C64, 28C256) on the expanded bus:
// software data protection with the three-write unlock where the device has it (without
// it every write is data), page mode where it has it (the bytes of one page loaded each
// within the byte-load time of the one before, then one write cycle for them all), a
// write cycle of configurable length during which reads show the complement of bit 7 of
// the last byte loaded (data polling) and a toggling bit 6, then the new bytes. Its
// address lines count from its base, so it repeats every size bytes up to $FFFF.

#include <cstdint>
#include <string>
#include <vector>

#include "core/target/target_model.h"

namespace sim {

class JedecEeprom {
public:
    JedecEeprom(const talvero::ExternalDevice& config, double eClockHz);

    // True when the board selects the device for this CPU address.
    bool selects(std::uint16_t address) const { return address >= base_; }
    std::uint8_t read(std::uint16_t address, std::uint64_t now);
    std::uint8_t peek(std::uint16_t address) const;
    void write(std::uint16_t address, std::uint8_t value, std::uint64_t now);

    // The device's own address as it sees it on its address lines.
    std::uint32_t deviceAddress(std::uint16_t address) const
    {
        return static_cast<std::uint32_t>(address - base_) & (cells_.size() - 1);
    }
    std::vector<std::uint8_t>& cells() { return cells_; }
    const std::vector<std::uint8_t>& cells() const { return cells_; }
    // Completes a page load or a write cycle still in progress (before saving an image).
    void finishWrite();
    bool busy(std::uint64_t now) const { return pending_ && now < readyAt(); }
    // A write began and no access has completed it yet (its cycle may be over).
    bool writePending() const { return pending_; }
    // Plain writes are refused now (never for a device without software data protection).
    bool softwareProtected() const { return protected_; }

    std::uint64_t bytesWritten() const { return bytesWritten_; }
    std::uint64_t refusedWrites() const { return refusedWrites_; }

private:
    void settle(std::uint64_t now);
    void startCycle(std::uint64_t at);
    // When the bytes loaded so far will be in their cells, if nothing else is written.
    std::uint64_t readyAt() const { return loading_ ? lastLoad_ + byteLoad_ + writeCycle_ : pendingEnd_; }
    std::uint32_t pageOf(std::uint32_t deviceAddress) const { return deviceAddress / pageSize_; }
    bool commandStep(std::uint32_t deviceAddress, std::uint8_t value);

    std::vector<std::uint8_t> cells_;
    std::uint16_t base_;
    std::uint64_t writeCycle_;
    std::uint32_t pageSize_;
    std::uint64_t byteLoad_;       // the longest gap between two bytes of one page
    bool hasSoftwareProtection_;  // the device has it at all
    bool protected_;
    int sequence_ = 0;            // writes of a command sequence seen so far
    bool unlockedForWrite_ = false;
    bool pending_ = false;        // bytes loaded that are not in their cells yet
    bool loading_ = false;        // and the page still takes more
    std::uint32_t loadingPage_ = 0;
    std::uint64_t lastLoad_ = 0;
    // The page's bytes by their offset in it, -1 for those not loaded.
    std::vector<int> pageLatch_;
    std::uint8_t lastValue_ = 0;  // the last byte loaded, what data polling shows
    std::uint64_t pendingEnd_ = 0;
    bool toggle_ = false;
    std::uint64_t bytesWritten_ = 0;
    std::uint64_t refusedWrites_ = 0;
};

} // namespace sim

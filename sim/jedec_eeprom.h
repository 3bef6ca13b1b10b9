#pragma once
// A byte-wide parallel EEPROM of the JEDEC kind (28C64, 28C256) on the expanded bus:
// software data protection with the three-write unlock where the device has it (without
// it every write is data), a write cycle of configurable length during which reads show
// the complement of bit 7 (data polling) and a toggling bit 6, then the new byte. Its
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
    // Completes a write cycle still in progress (before saving an image).
    void finishWrite();
    bool busy(std::uint64_t now) const { return pending_ && now < pendingEnd_; }
    // A write began and no access has completed it yet (its cycle may be over).
    bool writePending() const { return pending_; }
    // Plain writes are refused now (never for a device without software data protection).
    bool softwareProtected() const { return protected_; }

    std::uint64_t bytesWritten() const { return bytesWritten_; }
    std::uint64_t refusedWrites() const { return refusedWrites_; }

private:
    void settle(std::uint64_t now);
    bool commandStep(std::uint32_t deviceAddress, std::uint8_t value);

    std::vector<std::uint8_t> cells_;
    std::uint16_t base_;
    std::uint64_t writeCycle_;
    bool hasSoftwareProtection_;  // the device has it at all
    bool protected_;
    int sequence_ = 0;            // writes of a command sequence seen so far
    bool unlockedForWrite_ = false;
    bool pending_ = false;
    std::uint32_t pendingAddress_ = 0;
    std::uint8_t pendingValue_ = 0;
    std::uint64_t pendingEnd_ = 0;
    bool toggle_ = false;
    std::uint64_t bytesWritten_ = 0;
    std::uint64_t refusedWrites_ = 0;
};

} // namespace sim

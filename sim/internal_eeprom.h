#pragma once
// The on-chip EEPROM and its CONFIG cell, programmed through PPROG under BPROT's
// protection. Cells change only when a programming or erase pulse ends (EPGM cleared);
// the pulse is measured in E cycles.

#include "core/target/target_model.h"

#include <cstdint>
#include <span>
#include <vector>

namespace sim {

struct EepromTiming;
struct EepromCellFault;

class InternalEeprom {
public:
    // PPROG bits.
    static constexpr std::uint8_t Epgm = 0x01, Eelat = 0x02, Erase = 0x04, Row = 0x08, Byte = 0x10;
    // BPROT bits: BPRT0-3 protect the four blocks, PTCON protects CONFIG.
    static constexpr std::uint8_t Ptcon = 0x10;
    // Index that stands for the CONFIG cell in latch().
    static constexpr int ConfigIndex = -1;

    InternalEeprom(const talvero::McuInfo& variant, const EepromTiming& timing, double eClockHz);

    // Cells whose bits do not program (see EepromCellFault); `eepromStart` is the address
    // of the first cell. Faults outside the array are ignored.
    void setFaults(const std::vector<EepromCellFault>& faults, std::uint16_t eepromStart);

    std::span<std::uint8_t> cells() { return cells_; }
    std::span<const std::uint8_t> cells() const { return cells_; }
    std::uint8_t configCell() const { return config_; }
    void setConfigCell(std::uint8_t value) { config_ = value & configMask_; }

    // Registers as a reset leaves them: PPROG clear, every block protected.
    void reset();
    std::uint8_t pprog() const { return pprog_; }
    std::uint8_t bprot() const { return bprot_; }
    void writePprog(std::uint8_t value, std::uint64_t now);
    // Bits can always be set; clearing them needs `mayClear` (special mode, or the first
    // 64 E cycles after reset).
    void writeBprot(std::uint8_t value, bool mayClear);
    // While EELAT is set the array is not readable: the bus reads $FF.
    bool latched() const { return (pprog_ & Eelat) != 0; }
    // A CPU write to a cell (0-based index) or to CONFIG while EELAT is set.
    void latch(int index, std::uint8_t value);

    std::uint64_t bytesWritten() const { return bytesWritten_; }
    std::uint64_t erases() const { return erases_; }
    std::uint64_t shortPulses() const { return shortPulses_; }
    std::uint64_t refused() const { return refused_; }

private:
    bool isProtected(int index) const;
    void finishPulse(std::uint64_t length);

    std::vector<std::uint8_t> cells_;
    std::uint8_t config_;
    std::uint8_t configMask_;
    bool hasBlockProtect_;
    std::uint64_t minimumPulse_;
    std::uint64_t fullPulse_;
    std::vector<std::uint8_t> stuckBits_;  // per cell; empty when no cell is faulty
    std::vector<std::uint8_t> weakBits_;
    bool shortPulseFails_;
    std::uint8_t pprog_ = 0;
    std::uint8_t bprot_ = 0x1F;
    bool hasLatch_ = false;
    int latchIndex_ = 0;
    std::uint8_t latchValue_ = 0xFF;
    std::uint64_t pulseStart_ = 0;
    std::uint64_t bytesWritten_ = 0;
    std::uint64_t erases_ = 0;
    std::uint64_t shortPulses_ = 0;
    std::uint64_t refused_ = 0;
};

} // namespace sim

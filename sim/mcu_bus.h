#pragma once
// The MCU's memory map and register block as the CPU sees them: RAM, registers, the
// bootstrap ROM's vectors in special modes, the EEPROM, and in expanded modes the
// external bus. Whole 256-byte pages that hold plain memory are read through a table,
// so a running program pays for the slow path only where it touches registers.

#include "sim/cpu/cpu.h"
#include "sim/mcu.h"

#include <array>
#include <cstdint>
#include <vector>

namespace sim {

class McuBus final : public Bus {
public:
    // Register offsets handled here.
    static constexpr int PortD = 0x08, Ddrd = 0x09, Bprot = 0x35, Pprog = 0x3B, Hprio = 0x3C, Init = 0x3D,
                         Config = 0x3F;
    // HPRIO bits.
    static constexpr std::uint8_t Rboot = 0x80, Smod = 0x40, Mda = 0x20, Irv = 0x10;

    explicit McuBus(Mcu& mcu);

    std::uint8_t read(std::uint16_t address) override;
    void write(std::uint16_t address, std::uint8_t value) override;
    // In special modes the vectors come from $BFC0-$BFFF; ordinary reads of $FFC0-$FFFF
    // still see the EEPROM or the external bus there.
    std::uint16_t readVector(std::uint16_t address) override;
    std::uint8_t peek(std::uint16_t address) const;
    bool poke(std::uint16_t address, std::uint8_t value);

    // Register values a reset in this mode leaves; CONFIG's cell becomes active.
    void reset(ResetMode mode);
    OperatingMode mode() const;
    bool specialMode() const { return hprio_ & Smod; }
    std::uint16_t eepromStart() const;
    std::uint16_t ramStart() const { return static_cast<std::uint16_t>((init_ >> 4) << 12); }
    bool pd5() const { return (ddrd_ & 0x20) ? (portd_ & 0x20) != 0 : true; }

private:
    enum class Area { Registers, Ram, BootRom, Eeprom, External, None };
    Area locate(std::uint16_t address, int& offset) const;
    static std::uint16_t vectorAddress(std::uint16_t address, bool special);
    std::uint8_t readSlow(std::uint16_t address);
    std::uint8_t readRegister(int offset);
    std::uint8_t peekRegister(int offset) const;
    void writeRegister(int offset, std::uint8_t value);
    bool withinTimedWindow() const;
    void rebuildPages();
    void rebuildPages(int firstPage, int lastPage);
    // Only the EEPROM's pages change when EELAT does.
    void rebuildEepromPages();

    Mcu& mcu_;
    const talvero::McuInfo& variant_;
    std::vector<std::uint8_t> ram_;
    std::array<std::uint8_t, 256> bootRom_{};
    std::array<std::uint8_t, 96> registers_{};
    std::uint8_t hprio_ = 0;
    std::uint8_t init_ = 0x01;
    std::uint8_t config_ = 0;
    std::uint8_t portd_ = 0;
    std::uint8_t ddrd_ = 0;
    bool initWritten_ = false;
    bool pagesLatched_ = false;
    bool externalPagesStale_ = false;   // a write cycle began: the device's pages poll
    std::uint64_t resetCycle_ = 0;
};

} // namespace sim

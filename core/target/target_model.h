#pragma once
// The targets Talvero programs, in one place: the figures of each MCU and of a byte-wide
// EEPROM on the expanded bus. The loader's labels, the simulator's memory map, the
// verified path's address checks and the command lines' names all read them here.

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace talvero {

enum class McuVariant { MC68HC11A1, MC68HC811E2, MC68HC11F1 };

struct McuInfo {
    McuVariant variant;
    std::string_view name;        // "MC68HC11A1"
    std::uint16_t eepromStart;    // with the factory CONFIG
    std::uint16_t eepromSize;     // bytes
    std::uint16_t ramSize;        // bytes, at $0000 after reset
    std::uint16_t registerCount;  // size of the register block
    std::uint8_t factoryConfig;   // CONFIG as delivered
    std::uint8_t configMask;      // CONFIG bits that exist
    bool hasBlockProtect;         // BPROT at $1035
    bool variableLengthDownload;  // bootstrap download ends on an idle line, not at 256 bytes
};

// CONFIG: the A1 has NOSEC, NOCOP, ROMON, EEON (delivered as $0D: no ROM, EEPROM on);
// the 811E2 and F1 add EE3-EE0, the EEPROM's 4 KB block ($FF: EEPROM at $F800 / $FE00).
inline constexpr std::array<McuInfo, 3> kMcuTable{{
    {McuVariant::MC68HC11A1, "MC68HC11A1", 0xB600, 512, 256, 64, 0x0D, 0x0F, false, false},
    {McuVariant::MC68HC811E2, "MC68HC811E2", 0xF800, 2048, 256, 64, 0xFF, 0xFF, true, false},
    {McuVariant::MC68HC11F1, "MC68HC11F1", 0xFE00, 512, 1024, 96, 0xFF, 0xFF, true, true},
}};

inline constexpr std::uint16_t kRegisterBase = 0x1000;  // the register block after reset
inline constexpr std::uint16_t kConfigAddress = 0x103F;
inline constexpr std::uint8_t kConfigNoSec = 0x08;  // cleared: security mode at the next reset

const McuInfo& mcuInfo(McuVariant variant);

// Accepts the full name or its short forms ("A1", "11A1", "68HC11A1", "E2", "811E2",
// "F1"...), any case.
std::optional<McuVariant> mcuFromName(std::string_view name);

// The bootstrap ROM's download: 256 bytes, or, where it ends on an idle line, up to the
// MCU's RAM.
inline constexpr int BootstrapImageSize = 256;
inline constexpr int MaxDownloadBytes = [] {
    int most = BootstrapImageSize;
    for (const McuInfo& mcu : kMcuTable)
        if (mcu.variableLengthDownload)
            most = std::max<int>(most, mcu.ramSize);
    return most;
}();

// A JEDEC byte-wide EEPROM (28C64, 28C256 kind) on the expanded bus.
struct ExternalDevice {
    std::uint32_t size = 32768;  // 8192 or 32768
    // The board selects the device for every address from `base` to $FFFF that the MCU
    // does not answer itself; the device sees only its own address lines, so it repeats
    // every `size` bytes in that window.
    std::uint16_t base = 0x8000;
    bool softwareProtected = true;  // software data protection on at power-up
    double writeCycleMicros = 1000; // time of one byte write cycle
};

// "8k" or "32k", any case, ending at $FFFF, or followed by "@" and a base aligned on the
// size, in hexadecimal with or without "$" or "0x" ("32k@8000").
std::optional<ExternalDevice> externalDeviceFromName(std::string_view name);

} // namespace talvero

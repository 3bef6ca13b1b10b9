#pragma once
// The targets Talvero programs, in one place: the figures of each MCU and of a byte-wide
// EEPROM on the expanded bus. The loader's labels, the simulator's memory map, the
// verified path's address checks and the command lines' names all read them here.

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/i18n/texts.h"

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
    // The board selects the device for every address from `base` (on a 4 KB boundary) to
    // $FFFF that the MCU does not answer itself. Its address lines count from `base`, so
    // it repeats every `size` bytes in that window.
    std::uint16_t base = 0x8000;
    // With software data protection (28C256 kind, on from power-up), a byte is written only
    // after the three-write unlock; without it (28C64 kind), every write is a data write,
    // the unlock's own included.
    bool softwareProtected = true;
    // The longest write cycle of the device's kind by its data sheet (10 ms for both), what
    // a programmer must allow for; and the cycle this device takes, which the simulator plays.
    double ratedWriteCycleMicros = 10000;
    double writeCycleMicros = 1000;
    // Bytes one write cycle takes together: 64 on parts with page mode (every 28C256, the
    // 28C64B), 1 on those without (the 28C64). The bytes of a page are loaded one by one,
    // each within byteLoadMicros (tBLC) of the one before; a longer gap, or a byte outside
    // the page, starts the cycle.
    std::uint32_t pageSize = 64;
    double byteLoadMicros = 150;

    // Whether one write cycle takes more than a byte.
    bool pageMode() const { return pageSize > 1; }

    // The CPU addresses the device sees as $5555 and $2AAA of its own: the unlock's.
    std::uint16_t unlockAddress1() const { return static_cast<std::uint16_t>(base + (0x5555 & (size - 1))); }
    std::uint16_t unlockAddress2() const { return static_cast<std::uint16_t>(base + (0x2AAA & (size - 1))); }
    // False when the device's $5555 lies past $FFFF: its protection cannot be unlocked.
    bool unlockReachable() const { return base + (0x5555 & (size - 1)) <= 0xFFFF; }
    // The last address of the device's first appearance: above it, the same cells again.
    std::uint16_t end() const { return static_cast<std::uint16_t>(std::min<std::uint32_t>(base + size - 1, 0xFFFF)); }
    // How long a write may be polled before it counts as failed: twice its cycle, never
    // less than twice the rated one, so that a slow but sound device never fails.
    double writePollTimeoutMicros() const { return 2 * std::max(writeCycleMicros, ratedWriteCycleMicros); }
};

// A device of 8192 or 32768 bytes with its kind's figures, ending at $FFFF: the 32 KB kind
// writes by pages, the 8 KB kind byte by byte (the 28C64; its B part is named ",page").
ExternalDevice externalDeviceOfSize(std::uint32_t size);

// "8k" or "32k", any case, ending at $FFFF, or followed by "@" and a base on a 4 KB
// boundary, in hexadecimal with or without "$" or "0x" ("32k@8000"); then, if need be and
// in either order, ",sdp" (the default) or ",nosdp", and ",page" (64-byte pages, the
// default of 32k) or ",nopage" (byte writes only, the default of 8k: the 28C64 has no page
// mode, the 28C64B has). A protected device whose unlock lies past $FFFF is refused: it
// could never be written.
std::optional<ExternalDevice> externalDeviceFromName(std::string_view name);
// What externalDeviceFromName accepts, for messages: translate("core", kExternalDeviceNameRule).
inline constexpr const char* kExternalDeviceNameRule = QT_TRANSLATE_NOOP(
    "core",
    "8k ou 32k, suivi si besoin de @ et d'une base hexadécimale multiple de 1000, puis de ,sdp (protection "
    "logicielle, par défaut) ou ,nosdp (sans protection) ; une EEPROM protégée doit avoir son adresse de "
    "déverrouillage $5555 au plus à $FFFF (8k jusqu'à E000, 32k jusqu'à A000) ; ,page (écriture par pages de 64 "
    "octets, par défaut en 32k) ou ,nopage (octet par octet, par défaut en 8k)");

} // namespace talvero

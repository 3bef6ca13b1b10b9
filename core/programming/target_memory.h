#pragma once
// What memory a target offers to the verified path: the on-chip EEPROM and CONFIG of the
// three MCUs, or a byte-wide EEPROM on the expanded bus. An address outside it is refused
// before anything goes on the line.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/programming/memory_image.h"
#include "core/session.h"

namespace talvero {

enum class McuVariant { MC68HC11A1, MC68HC811E2, MC68HC11F1 };

struct McuMemory {
    McuVariant variant;
    std::string_view name;       // "MC68HC11A1"
    std::uint16_t eepromStart;   // with the factory CONFIG
    std::uint16_t eepromSize;
    std::uint16_t ramSize;
    std::uint16_t registerCount; // of the block at $1000
};

inline constexpr std::uint16_t kConfigAddress = 0x103F;
inline constexpr std::uint8_t kConfigNoSec = 0x08;  // cleared: security mode at the next reset

const McuMemory& mcuMemory(McuVariant variant);

struct TargetMemory {
    McuVariant variant = McuVariant::MC68HC11A1;
    // Set for a device on the expanded bus: it answers from `externalBase` to $FFFF,
    // wherever the MCU's own memory does not.
    std::optional<std::uint16_t> externalBase;

    bool external() const { return externalBase.has_value(); }
    bool writable(std::uint16_t address) const;
    // "l'EEPROM interne du MC68HC11A1 ($B600-$B7FF)", for messages.
    std::string description() const;
};

// The target the loaded file was recognised for (its model row); the MCU of an external
// board is `externalMcu`. Nothing for a RAM file or no file.
std::optional<TargetMemory> targetForLoadedFile(const Session& session, McuVariant externalMcu = McuVariant::MC68HC11A1);

// The first address of the image that the target cannot take, with the French message.
std::optional<std::string> refusedAddress(const MemoryImage& image, const TargetMemory& target);

} // namespace talvero

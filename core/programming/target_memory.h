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
#include "core/target/target_model.h"

namespace talvero {

struct TargetMemory {
    McuVariant variant = McuVariant::MC68HC11A1;
    // Set for a device on the expanded bus: its cells are written from its base to its
    // end(), wherever the MCU's own memory does not hide them.
    std::optional<ExternalDevice> device;

    bool external() const { return device.has_value(); }
    bool writable(std::uint16_t address) const;
    // "l'EEPROM interne du MC68HC11A1 ($B600-$B7FF)", for messages.
    std::string description() const;
};

// The device an external file is taken for when the user named none, from the address its
// model row is keyed by.
ExternalDevice deviceForModelAddress(std::uint16_t address);

// The target of the model row the loaded file was recognised for; the MCU of an external
// board is `externalMcu`, its device `externalDevice` or, when none is given, the one
// deviceForModelAddress derives. Nothing for a RAM file or no file.
std::optional<TargetMemory> targetForLoadedFile(const Session& session, McuVariant externalMcu = McuVariant::MC68HC11A1,
                                                const std::optional<ExternalDevice>& externalDevice = std::nullopt);

// The first address of the image that the target cannot take, with the message for the user.
std::optional<std::string> refusedAddress(const MemoryImage& image, const TargetMemory& target);

} // namespace talvero

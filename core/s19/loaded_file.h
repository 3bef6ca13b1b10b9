#pragma once
// What the loader learnt of the file loaded last.

#include <cstdint>
#include <optional>
#include <string>

namespace talvero {

enum TargetMode : std::int32_t {
    RamLoad = 0,
    InternalEeprom = 1,
    ExternalEeprom = 2,
    ExternalTalker = 10,
};

struct McuModel;

struct LoadedFile {
    std::string CurrentFileName;
    // The model row the file was recognised for (the window's mcu_select); null when none.
    const McuModel* Model = nullptr;
    std::int32_t FileByteCount = 0;
    TargetMode Mode = RamLoad;
    std::int32_t TalkerLength = 0;
    // The first address outside the memory the file was recognised for: the file is
    // refused whole, nothing is sent.
    std::optional<std::uint16_t> StrayAddress;
    // The bytes the figures above were read from: a run sends these, not whatever the
    // file holds by then.
    std::string Contents;
};

} // namespace talvero

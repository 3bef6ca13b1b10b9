#pragma once
// The MCU model table: which MCU and memory an S19 file is meant for, keyed by the
// four characters of a record's address field. Its size labels come from the target model.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/s19/loaded_file.h"
#include "core/target/target_model.h"

namespace talvero {

struct McuModel {
    std::string_view key;             // address field, four upper-case hexadecimal digits
    std::string_view name;            // text of mcu_select
    TargetMode mode;
    std::optional<McuVariant> mcu;    // the MCU whose on-chip EEPROM starts at the key

    std::uint16_t address() const;
    // Text of Size_Eeprom: the on-chip EEPROM, or an external device from the key to
    // $FFFF; "??????" for the RAM row.
    std::string sizeEeprom() const;
    // Text of Size_Ram: the MCU's RAM; "??????" where unknown.
    std::string sizeRam() const;
};

inline constexpr std::string_view kUnknownSize = "??????";

// The nineteen rows, "0000" first.
std::span<const McuModel> mcuModels();
// The row whose key equals the four characters exactly (with case), or null.
const McuModel* findMcuModel(std::string_view addressField);

} // namespace talvero

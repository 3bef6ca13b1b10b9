#pragma once
// The two built-in talkers: small 68HC11 programs sent to the target's RAM through its
// bootstrap ROM, which then take the file's S1 records as text and write EEPROM.
// They are data sent as they stand: never reassemble or "fix" them.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/s19/loaded_file.h"
#include "core/s19/s_record.h"

namespace talvero {

using TalkerImage = std::array<std::string_view, 9>;

extern const TalkerImage InternalEepromTalker;
extern const TalkerImage ExternalEepromTalker;

// InternalEeprom and ExternalEeprom have a built-in talker; other modes none.
const TalkerImage* talkerForMode(TargetMode mode);

// The 256 bytes a built-in image puts in RAM: the data of its S1 lines in order.
std::vector<std::uint8_t> talkerBytes(const TalkerImage& image);

} // namespace talvero

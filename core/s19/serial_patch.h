#pragma once
// Serial numbers for gang programming: a number written into the S1 records of the file
// text before it is sent, so that each board carries its own.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace talvero {

enum class ByteOrder { BigEndian, LittleEndian };

struct SerialField {
    std::uint16_t address = 0;
    int size = 2;  // 1 to 4 bytes
    ByteOrder order = ByteOrder::BigEndian;
};

// The largest number the field holds.
std::uint32_t serialLimit(const SerialField& field);

// The field's bytes for `number` (which must fit), in the field's order.
std::vector<std::uint8_t> serialBytes(const SerialField& field, std::uint32_t number);

// The text with the bytes from field.address replaced in the S1 records that carry them,
// their checksums recomputed and everything else kept as it was. Nothing when some byte
// of the field is in no S1 record: `error` says which. Records are never added:
// a new record could land where the target must not be written.
std::optional<std::string> patchS1Records(const std::string& text, const SerialField& field,
                                          const std::vector<std::uint8_t>& bytes, std::string& error);

} // namespace talvero

#pragma once
// The one decoder of S-record lines: the pairs of hexadecimal digits after the type,
// read once, and what every reader asks of them (count, address, data, checksum). Each
// reader keeps its own rule of what it refuses and its own messages.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/s19/convert.h"

namespace talvero {

struct SRecord {
    std::size_t characters = 0;  // of the whole line
    // One per whole pair of characters from the third on: count, address, data, checksum.
    // A character that is not an accepted digit counts as 0.
    std::vector<std::uint8_t> bytes;
    // Index in the line of the first character from the third on that is not an accepted
    // digit; none when every one is. An odd last character is no byte, but no fault here.
    std::optional<std::size_t> firstBadCharacter;

    // The count field, or 0 when the line has none.
    unsigned count() const { return bytes.empty() ? 0 : bytes.front(); }
    // The count field says exactly how many pairs follow it, and nothing else follows.
    bool lengthMatchesCount() const { return !bytes.empty() && characters == 4 + 2 * std::size_t{bytes.front()}; }
    // The rest ask for a record of at least four bytes: count, address and checksum.
    unsigned address() const { return bytes[1] * 256u + bytes[2]; }
    std::span<const std::uint8_t> data() const { return std::span(bytes).subspan(3, bytes.size() - 4); }
    std::uint8_t checksum() const { return bytes.back(); }
    // The ones' complement of the sum of the bytes before the checksum.
    std::uint8_t expectedChecksum() const;
    // The data run past $FFFF.
    bool endsPastFFFF() const { return address() + data().size() > 0x10000; }
};

SRecord decodeSRecord(std::string_view line, HexCase accepted = HexCase::Either);

// A line is an S1 record when its second character is "1".
bool isS1Record(std::string_view line);
// The data bytes of an S1 record as a talker takes them when it is sent: the count byte
// n (either case of hexadecimal, a stray character read as 0), then the pairs from
// position 9 on, n - 3 of them (none when n < 4). Nothing when the line holds fewer
// characters than its count claims.
std::optional<std::vector<std::uint8_t>> s1DataBytes(std::string_view line);

} // namespace talvero

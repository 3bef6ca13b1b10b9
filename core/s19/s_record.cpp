#include "core/s19/s_record.h"

#include <algorithm>
#include <numeric>

namespace talvero {

std::uint8_t SRecord::expectedChecksum() const
{
    const unsigned sum = std::accumulate(bytes.begin(), bytes.end() - 1, 0u);
    return static_cast<std::uint8_t>(~sum);
}

SRecord decodeSRecord(std::string_view line, HexCase accepted)
{
    SRecord record;
    record.characters = line.size();
    std::vector<int> digits;
    for (std::size_t i = 2; i < line.size(); ++i) {
        digits.push_back(hexDigit(line[i], accepted));
        if (digits.back() < 0 && !record.firstBadCharacter)
            record.firstBadCharacter = i;
    }
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2)
        record.bytes.push_back(static_cast<std::uint8_t>(16 * std::max(digits[i], 0) + std::max(digits[i + 1], 0)));
    return record;
}

bool isS1Record(std::string_view line)
{
    return line.size() >= 2 && line[1] == '1';
}

std::optional<std::vector<std::uint8_t>> s1DataBytes(std::string_view line)
{
    if (line.size() < 2)
        return std::nullopt;
    const SRecord record = decodeSRecord(line);
    const unsigned count = record.count();
    if (count < 4)
        return std::vector<std::uint8_t>{};
    // Data pair k (k = 4..count) is the record's byte k - 1.
    if (count > record.bytes.size())
        return std::nullopt;
    return std::vector<std::uint8_t>(record.bytes.begin() + 3, record.bytes.begin() + count);
}

} // namespace talvero

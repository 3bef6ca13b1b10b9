#pragma once
// The bytes an S19 file puts in memory, address by address, checked whole: every S1
// record complete and with its checksum right. What the verified path writes and compares.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace talvero {

using MemoryImage = std::map<std::uint16_t, std::uint8_t>;

// The S1 records of `text` (S0 and S9 are skipped; S2, S3 and other records are refused:
// a 68HC11 has a 16-bit address space). On failure, nothing and a reason naming
// the line.
std::optional<MemoryImage> memoryImageFromS19(const std::string& text, std::string& error);
// The same, reading the file first.
std::optional<MemoryImage> memoryImageFromFile(const std::string& path, std::string& error);

// S19 text for an image: S1 records of up to 32 bytes over each run of addresses, then
// S9; every line ends with CR LF.
std::string s19FromMemoryImage(const MemoryImage& image);

} // namespace talvero

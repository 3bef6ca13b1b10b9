#pragma once
// Checks the S1 records a programming run is about to send, on the file's contents in
// memory, so that a broken file is refused before the port is opened: no EEPROM erased,
// nothing half written. The run then sends these very lines.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvero {

// Which S1 records a run sends: a download takes the records from the first one up to the
// next other line (a header before them is skipped); the EEPROM stream takes every S1 line.
enum class RecordScope { Leading, Every };

struct RecordProblem {
    std::size_t lineNumber = 0;  // from 1
    std::string reason; // for the user, in their language, without the line number
    bool checksumOnly = false;   // well formed but for its checksum
};

struct RecordCheck {
    std::vector<std::string> lines;                // the file's lines, read up to the end of its input
    std::optional<RecordProblem> refusal;          // the first record that cannot be sent
    std::vector<RecordProblem> acceptedChecksums;  // wrong checksums let through on request
};

// What is wrong with one S1 record (count against length, hexadecimal digits, addresses
// within $0000-$FFFF, checksum), or nothing. Digits must be upper case: the loader reads
// the count and address that way and the built-in talkers decode a lower-case letter wrongly.
std::optional<RecordProblem> checkS1Record(std::string_view line);

// Reads the contents with the loader's line rule and checks every S1 record in `scope`.
// With `acceptChecksumErrors`, a record whose only fault is its checksum is let through
// and listed instead of refused.
RecordCheck checkS1Records(std::string contents, RecordScope scope, bool acceptChecksumErrors = false);

} // namespace talvero

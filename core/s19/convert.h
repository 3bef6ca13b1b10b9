#pragma once
// Small conversions for S-record text and the six-character figures of the labels.
// Apart from hexDigit, none of them fails: a character that is not an expected digit
// counts as 0.

#include <cstdint>
#include <string>
#include <string_view>

namespace talvero {

// a-z to A-Z; every other byte (accented letters included) unchanged.
std::string Upper_Str(std::string_view text);
// Decimal, right-aligned with leading spaces in six characters: 512 -> "   512".
std::string Format_Six(std::uint16_t value);
// One hexadecimal character, either case, to 0..15; anything else gives 0.
int Hex_Value(char c);
// One hexadecimal character, either case, to 0..15; -1 for anything else, for the
// readers that refuse a record with a stray character.
int hexDigit(char c);
// Data bytes of a record from its count field: low digit text, then high digit text.
// Upper-case digits only; a text that is not exactly one digit counts as 0. -3..252.
int Data_Count(std::string_view lowDigit, std::string_view highDigit);
// The first four characters as an upper-case hexadecimal address; missing or
// non-matching characters count as 0. 0..65535.
int Hex_Address(std::string_view text);

// An address and a byte as messages show them: "$B600", "$5A".
std::string hex4(unsigned value);
std::string hex2(unsigned value);

// A figure for a six-character label: Format_Six where it can show the value, else the
// real number (negative, or past 65535), right-aligned in at least six characters.
std::string figureText(std::int64_t value);
// The decimal number a label shows, after any leading blanks; 0 when there is none.
std::int64_t labelNumber(std::string_view text);

} // namespace talvero

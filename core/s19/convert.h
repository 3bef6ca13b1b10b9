#pragma once
// Small conversions for S-record text and the six-character figures of the labels.
// Apart from hexDigit and the parse functions, none of them fails: a character that is
// not an expected digit counts as 0.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvero {

// a-z to A-Z; every other byte (accented letters included) unchanged.
std::string Upper_Str(std::string_view text);
// The items between commas, in order: at least one, empty ones kept so that callers can refuse them.
std::vector<std::string_view> commaItems(std::string_view text);
// Decimal, right-aligned with leading spaces in six characters: 512 -> "   512".
std::string Format_Six(std::uint16_t value);
enum class HexCase { Either, UpperOnly };
// The one hexadecimal digit reader: one character to 0..15; -1 for anything else (a
// lower-case letter too when only upper case is accepted).
int hexDigit(char c, HexCase accepted = HexCase::Either);
// One hexadecimal character, either case, to 0..15; anything else gives 0.
int Hex_Value(char c);
// Data bytes of a record from its count field: low digit text, then high digit text.
// Upper-case digits only; a text that is not exactly one digit counts as 0. -3..252.
int Data_Count(std::string_view lowDigit, std::string_view highDigit);
// The first four characters as an upper-case hexadecimal address; missing or
// non-matching characters count as 0. 0..65535.
int Hex_Address(std::string_view text);

// A number typed in hexadecimal, with or without "$" or "0x": any that fits 64 bits, or
// an address from 0 to $FFFF.
std::optional<std::uint64_t> parseHexNumber(std::string_view text);
std::optional<std::uint16_t> parseHexAddress(std::string_view text);

// An address and a byte as messages show them: "$B600", "$5A".
std::string hex4(unsigned value);
std::string hex2(unsigned value);

// A figure for a six-character label: Format_Six where it can show the value, else the
// real number (negative, or past 65535), right-aligned in at least six characters.
std::string figureText(std::int64_t value);
// The decimal number a label shows, after any leading blanks; 0 when there is none.
std::int64_t labelNumber(std::string_view text);

} // namespace talvero

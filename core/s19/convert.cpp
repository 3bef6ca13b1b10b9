#include "core/s19/convert.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <limits>

namespace talvero {
namespace {

// Upper-case hexadecimal digit only, as the count and address fields are read.
int strictDigit(char c)
{
    return std::max(hexDigit(c, HexCase::UpperOnly), 0);
}

int strictDigit(std::string_view text)
{
    return text.size() == 1 ? strictDigit(text[0]) : 0;
}

} // namespace

std::string Upper_Str(std::string_view text)
{
    std::string result(text);
    for (char& c : result)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return result;
}

std::vector<std::string_view> commaItems(std::string_view text)
{
    std::vector<std::string_view> items;
    for (;;) {
        const std::size_t comma = text.find(',');
        items.push_back(text.substr(0, comma));
        if (comma == std::string_view::npos)
            return items;
        text.remove_prefix(comma + 1);
    }
}

std::string Format_Six(std::uint16_t value)
{
    std::string digits = std::to_string(value);
    return std::string(6 - digits.size(), ' ') + digits;
}

int hexDigit(char c, HexCase accepted)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f' && accepted == HexCase::Either)
        return c - 'a' + 10;
    return -1;
}

int Hex_Value(char c)
{
    return std::max(hexDigit(c), 0);
}

std::optional<std::uint64_t> parseHexNumber(std::string_view text)
{
    if (text.starts_with("$"))
        text.remove_prefix(1);
    else if (text.size() > 2 && (text.starts_with("0x") || text.starts_with("0X")))
        text.remove_prefix(2);
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<std::uint16_t> parseHexAddress(std::string_view text)
{
    const auto value = parseHexNumber(text);
    if (!value || *value > 0xFFFF)
        return std::nullopt;
    return static_cast<std::uint16_t>(*value);
}

std::string hex4(unsigned value)
{
    char text[8];
    std::snprintf(text, sizeof text, "$%04X", value & 0xFFFF);
    return text;
}

std::string hex2(unsigned value)
{
    char text[8];
    std::snprintf(text, sizeof text, "$%02X", value & 0xFF);
    return text;
}

int Data_Count(std::string_view lowDigit, std::string_view highDigit)
{
    return 16 * strictDigit(highDigit) + strictDigit(lowDigit) - 3;
}

int Hex_Address(std::string_view text)
{
    int value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = value * 16 + (i < text.size() ? strictDigit(text[i]) : 0);
    return value;
}

std::string figureText(std::int64_t value)
{
    if (value >= 0 && value <= std::numeric_limits<std::uint16_t>::max())
        return Format_Six(static_cast<std::uint16_t>(value));
    const std::string digits = std::to_string(value);
    return digits.size() < 6 ? std::string(6 - digits.size(), ' ') + digits : digits;
}

std::int64_t labelNumber(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    std::int64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace talvero

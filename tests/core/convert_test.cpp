#include <gtest/gtest.h>

#include <string_view>
#include <utility>
#include <vector>

#include "core/s19/convert.h"

using namespace talvero;

TEST(Convert, UpperStrTurnsOnlyAsciiLetters)
{
    EXPECT_EQ(Upper_Str("c:\\fichiers\\prog.s19"), "C:\\FICHIERS\\PROG.S19");
    EXPECT_EQ(Upper_Str("é"), "é");
    EXPECT_EQ(Upper_Str(""), "");
}

TEST(Convert, CommaItemsKeepEmptyItems)
{
    using Items = std::vector<std::string_view>;
    const std::pair<std::string_view, Items> cases[] = {
        {"", {""}},
        {"dtr", {"dtr"}},
        {"dtr,rts", {"dtr", "rts"}},
        {"dtr,", {"dtr", ""}},
        {",rts", {"", "rts"}},
        {"a,,b", {"a", "", "b"}},
        {",", {"", ""}},
    };
    for (const auto& [text, items] : cases)
        EXPECT_EQ(commaItems(text), items) << text;
}

TEST(Convert, FormatSixRightAlignsInSixCharacters)
{
    struct Case { std::uint16_t value; const char* text; };
    for (const Case& c : {Case{0, "     0"}, Case{9, "     9"}, Case{512, "   512"},
                          Case{2048, "  2048"}, Case{65535, " 65535"}}) {
        EXPECT_EQ(Format_Six(c.value), c.text) << c.value;
    }
}

TEST(Convert, HexDigitsInEitherCaseOrUpperCaseOnly)
{
    struct Case { char c; int value; int checked; int upperOnly; };
    for (const Case& c : {Case{'a', 10, 10, -1}, Case{'f', 15, 15, -1}, Case{'F', 15, 15, 15}, Case{'A', 10, 10, 10},
                          Case{'G', 0, -1, -1}, Case{' ', 0, -1, -1}, Case{'7', 7, 7, 7}, Case{'0', 0, 0, 0},
                          Case{'/', 0, -1, -1}, Case{':', 0, -1, -1}, Case{'g', 0, -1, -1}, Case{'@', 0, -1, -1}}) {
        EXPECT_EQ(Hex_Value(c.c), c.value) << c.c;
        EXPECT_EQ(hexDigit(c.c), c.checked) << c.c;
        EXPECT_EQ(hexDigit(c.c, HexCase::UpperOnly), c.upperOnly) << c.c;
    }
}

TEST(Convert, HexNumbersWithOrWithoutAPrefix)
{
    struct Case { const char* text; std::optional<std::uint64_t> number; std::optional<std::uint16_t> address; };
    for (const Case& c : {Case{"B600", 0xB600, 0xB600}, Case{"$ffff", 0xFFFF, 0xFFFF}, Case{"0x10", 0x10, 0x10},
                          Case{"0X10", 0x10, 0x10}, Case{"10000", 0x10000, std::nullopt}, Case{"", std::nullopt, std::nullopt},
                          Case{"$", std::nullopt, std::nullopt}, Case{"0x", std::nullopt, std::nullopt}, Case{"B6 00", std::nullopt, std::nullopt},
                          Case{"-1", std::nullopt, std::nullopt}, Case{"G", std::nullopt, std::nullopt}}) {
        EXPECT_EQ(parseHexNumber(c.text), c.number) << c.text;
        EXPECT_EQ(parseHexAddress(c.text), c.address) << c.text;
    }
}

TEST(Convert, DataCountReadsUpperCaseDigitsOnly)
{
    struct Case { const char* low; const char* high; int value; };
    for (const Case& c : {Case{"3", "2", 32}, Case{"3", "0", 0}, Case{"", "", -3},
                          Case{"b", "2", 29}, Case{"F", "F", 252}, Case{"33", "2", 29}})
        EXPECT_EQ(Data_Count(c.low, c.high), c.value) << c.high << c.low;
}

TEST(Convert, HexAddressReadsFourUpperCaseDigits)
{
    struct Case { const char* text; int value; };
    for (const Case& c : {Case{"B600", 46592}, Case{"b600", 1536}, Case{"F8", 63488},
                          Case{"FE00123", 65024}, Case{"", 0}})
        EXPECT_EQ(Hex_Address(c.text), c.value) << c.text;
}

#include <gtest/gtest.h>

#include "core/s19/convert.h"

using namespace talvero;

TEST(Convert, UpperStrTurnsOnlyAsciiLetters)
{
    EXPECT_EQ(Upper_Str("c:\\fichiers\\prog.s19"), "C:\\FICHIERS\\PROG.S19");
    EXPECT_EQ(Upper_Str("é"), "é");
    EXPECT_EQ(Upper_Str(""), "");
}

TEST(Convert, FormatSixRightAlignsInSixCharacters)
{
    struct Case { std::uint16_t value; const char* text; };
    for (const Case& c : {Case{0, "     0"}, Case{9, "     9"}, Case{512, "   512"},
                          Case{2048, "  2048"}, Case{65535, " 65535"}}) {
        EXPECT_EQ(Format_Six(c.value), c.text) << c.value;
    }
}

TEST(Convert, HexDigitsInEitherCase)
{
    struct Case { char c; int value; int checked; };
    for (const Case& c : {Case{'a', 10, 10}, Case{'F', 15, 15}, Case{'G', 0, -1}, Case{' ', 0, -1}, Case{'7', 7, 7},
                          Case{'/', 0, -1}, Case{':', 0, -1}, Case{'g', 0, -1}}) {
        EXPECT_EQ(Hex_Value(c.c), c.value) << c.c;
        EXPECT_EQ(hexDigit(c.c), c.checked) << c.c;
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

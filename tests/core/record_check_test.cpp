#include "core/s19/record_check.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/s19_builder.h"

namespace talvero {
namespace {

using testing::s1Record;

struct RecordCase {
    const char* name;
    std::string line;
    std::string reason;  // empty: the record is sound
    bool checksumOnly = false;
};

class CheckOneRecord : public ::testing::TestWithParam<RecordCase> {};

TEST_P(CheckOneRecord, SaysWhatIsWrong)
{
    const RecordCase& c = GetParam();
    const auto problem = checkS1Record(c.line);
    if (c.reason.empty()) {
        EXPECT_FALSE(problem) << problem->reason;
        return;
    }
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->reason, c.reason);
    EXPECT_EQ(problem->checksumOnly, c.checksumOnly);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, CheckOneRecord, ::testing::Values(
    RecordCase{"Sound", s1Record(0xB600, 16), ""},
    RecordCase{"OneDataByte", "S104B6005AEB", ""},
    RecordCase{"LastByteAtFFFF", s1Record(0xFFF0, 16), ""},
    RecordCase{"CountClaimsMoreThanTheLineHolds", "S1130010AABB",
        "la longueur $13 annonce 19 octets, soit 42 caractères, mais la ligne en compte 12."},
    RecordCase{"TrailingCharacters", s1Record(0xB600, 2) + "00",
        "la longueur $05 annonce 5 octets, soit 14 caractères, mais la ligne en compte 16."},
    RecordCase{"NonHexInData", "S105B6005X00",
        "caractère « X » en position 10 : seuls les chiffres hexadécimaux 0-9 et A-F sont admis."},
    RecordCase{"NulInData", std::string("S105B600\0" "000", 12),
        "caractère de code 0 en position 9 : seuls les chiffres hexadécimaux 0-9 et A-F sont admis."},
    RecordCase{"LowerCaseDigit", "S105b6005A00",
        "chiffre hexadécimal en minuscule « b » en position 5 : seuls 0-9 et A-F (majuscules) sont admis."},
    RecordCase{"BlankAtTheEnd", s1Record(0xB600, 2) + " ",
        "caractère de code 32 en position 15 : seuls les chiffres hexadécimaux 0-9 et A-F sont admis."},
    RecordCase{"NoDataByte", "S1030000FC",
        "la longueur $03 ne laisse aucun octet de données (un enregistrement S1 en porte de 1 à 252)."},
    RecordCase{"NoCountField", "S1",
        "l'enregistrement s'arrête avant son champ de longueur."},
    RecordCase{"NotAnSRecord", "X105B6005A00",
        "l'enregistrement ne commence pas par « S »."},
    RecordCase{"DataRunPastFFFF", s1Record(0xFFF8, 16),
        "les données vont de $FFF8 à $10007, au-delà de $FFFF."},
    RecordCase{"WrongChecksum", "S104B6005A00",
        "somme de contrôle $00 au lieu de $EB.", true}),
    [](const auto& info) { return info.param.name; });
// clang-format on

TEST(CheckRecords, LeadingScopeStopsAtTheFirstOtherLineAndEveryScopeDoesNot)
{
    const std::string contents = s1Record(0xB600, 8) + "\r\nS9030000FC\r\nS1130010AABB\r\n";
    EXPECT_FALSE(checkS1Records(contents, RecordScope::Leading).refusal);
    const RecordCheck every = checkS1Records(contents, RecordScope::Every);
    ASSERT_TRUE(every.refusal);
    EXPECT_EQ(every.refusal->lineNumber, 3u);
    EXPECT_EQ(every.lines.size(), 3u);
}

TEST(CheckRecords, HeaderAndBlankLinesAreNotRecordsToCheck)
{
    const std::string contents = "S00600004844521B\r\n\r\n" + s1Record(0xB600, 8) + "\nS9030000FC\n";
    EXPECT_FALSE(checkS1Records(contents, RecordScope::Every).refusal);
    // The leading records of a download start after the header: they are checked.
    const RecordCheck leading = checkS1Records("S00600004844521B\r\nS104B6005A00\r\n", RecordScope::Leading);
    ASSERT_TRUE(leading.refusal);
    EXPECT_EQ(leading.refusal->lineNumber, 2u);
}

TEST(CheckRecords, ChecksumErrorsAreRefusedUnlessAcceptedButOtherFaultsAlwaysAre)
{
    const std::string badSum = "S104B6005A00";
    const std::string contents = s1Record(0xB600, 8) + "\r\n" + badSum + "\r\n" + s1Record(0xB608, 8) + "\r\n";

    const RecordCheck strict = checkS1Records(contents, RecordScope::Every);
    ASSERT_TRUE(strict.refusal);
    EXPECT_EQ(strict.refusal->lineNumber, 2u);
    EXPECT_TRUE(strict.refusal->checksumOnly);

    const RecordCheck lenient = checkS1Records(contents, RecordScope::Every, true);
    EXPECT_FALSE(lenient.refusal);
    ASSERT_EQ(lenient.acceptedChecksums.size(), 1u);
    EXPECT_EQ(lenient.acceptedChecksums[0].lineNumber, 2u);

    const RecordCheck truncated = checkS1Records(contents + "S1130010AABB\r\n", RecordScope::Every, true);
    ASSERT_TRUE(truncated.refusal);
    EXPECT_EQ(truncated.refusal->lineNumber, 4u);
}

} // namespace
} // namespace talvero

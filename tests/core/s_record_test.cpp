#include "core/s19/s_record.h"

#include <gtest/gtest.h>

namespace talvero {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(SRecord, DecodesEveryPairAfterTheType)
{
    struct Case {
        const char* line;
        HexCase accepted;
        Bytes bytes;
        std::optional<std::size_t> firstBad;
        bool lengthMatches;
    };
    const Case cases[] = {
        {"S104B6005AEB", HexCase::Either, {0x04, 0xB6, 0x00, 0x5A, 0xEB}, std::nullopt, true},
        {"S104b6005aeb", HexCase::Either, {0x04, 0xB6, 0x00, 0x5A, 0xEB}, std::nullopt, true},
        {"S104b6005AEB", HexCase::UpperOnly, {0x04, 0x06, 0x00, 0x5A, 0xEB}, 4, true},  // "b" read as 0
        {"S105B6005X0000", HexCase::Either, {0x05, 0xB6, 0x00, 0x50, 0x00, 0x00}, 9, true},
        {"S104B6005AEB0", HexCase::Either, {0x04, 0xB6, 0x00, 0x5A, 0xEB}, std::nullopt, false},  // odd last
        {"S1130010AABB", HexCase::Either, {0x13, 0x00, 0x10, 0xAA, 0xBB}, std::nullopt, false},
        {"S1", HexCase::Either, {}, std::nullopt, false},
        {"S10", HexCase::Either, {}, std::nullopt, false},
        {"S9030000FC", HexCase::UpperOnly, {0x03, 0x00, 0x00, 0xFC}, std::nullopt, true},
    };
    for (const Case& c : cases) {
        const SRecord record = decodeSRecord(c.line, c.accepted);
        EXPECT_EQ(record.bytes, c.bytes) << c.line;
        EXPECT_EQ(record.firstBadCharacter, c.firstBad) << c.line;
        EXPECT_EQ(record.lengthMatchesCount(), c.lengthMatches) << c.line;
    }
}

TEST(SRecord, FieldsOfAWholeRecord)
{
    struct Case { const char* line; unsigned address; Bytes data; unsigned checksum, expected; bool pastFFFF; };
    const Case cases[] = {
        {"S104B6005AEB", 0xB600, {0x5A}, 0xEB, 0xEB, false},
        {"S104B6005A00", 0xB600, {0x5A}, 0x00, 0xEB, false},
        {"S9030000FC", 0x0000, {}, 0xFC, 0xFC, false},
        {"S105FFFF0102F9", 0xFFFF, {0x01, 0x02}, 0xF9, 0xF9, true},
        {"S104FFFF01FC", 0xFFFF, {0x01}, 0xFC, 0xFC, false},
    };
    for (const Case& c : cases) {
        const SRecord record = decodeSRecord(c.line);
        EXPECT_EQ(record.address(), c.address) << c.line;
        EXPECT_EQ(Bytes(record.data().begin(), record.data().end()), c.data) << c.line;
        EXPECT_EQ(record.checksum(), c.checksum) << c.line;
        EXPECT_EQ(record.expectedChecksum(), c.expected) << c.line;
        EXPECT_EQ(record.endsPastFFFF(), c.pastFFFF) << c.line;
    }
}

TEST(SRecord, S1DataBytesReadsCountAndPairs)
{
    struct Case { const char* line; std::optional<Bytes> bytes; };
    const Case cases[] = {
        {"S1040000AB50", Bytes{0xAB}},            // count 4: one byte
        {"S1050010a1b2xx", Bytes{0xA1, 0xB2}},   // lower case read as hexadecimal
        {"S105001GA1B2xx", Bytes{0xA1, 0xB2}},   // a stray character in the address is read as 0
        {"S1030000FC", Bytes{}},                  // count 3: no data
        {"S1", Bytes{}},                          // no count field: count 0
        {"S10", Bytes{}},
        {"S", std::nullopt},
        {"S1060000AB", std::nullopt},             // claims three bytes, holds one
    };
    for (const Case& c : cases)
        EXPECT_EQ(s1DataBytes(c.line), c.bytes) << c.line;
}

} // namespace
} // namespace talvero

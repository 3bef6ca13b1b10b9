#include <gtest/gtest.h>

#include "core/programming/talkers.h"
#include "core/s19/convert.h"
#include "core/s19/s_record.h"

using namespace talvero;

TEST(Talkers, ImagesAreWellFormedS1RecordsCoveringTheFirst256Bytes)
{
    for (const TalkerImage* image : {&InternalEepromTalker, &ExternalEepromTalker}) {
        for (int i = 0; i < 8; ++i) {
            std::string_view line = (*image)[i];
            SCOPED_TRACE(line);
            EXPECT_EQ(line.substr(0, 4), "S123");
            EXPECT_EQ(Hex_Address(line.substr(4, 4)), 0x20 * i);
            const SRecord record = decodeSRecord(line, HexCase::UpperOnly);
            EXPECT_FALSE(record.firstBadCharacter);
            EXPECT_TRUE(record.lengthMatchesCount());
            EXPECT_EQ(record.checksum(), record.expectedChecksum());
        }
        EXPECT_EQ((*image)[8], "S9030000FC");
        EXPECT_EQ(talkerBytes(*image).size(), 256u);
    }
}

TEST(Talkers, ImagesBeginAndEndWithTheirKnownBytes)
{
    const auto internal = talkerBytes(InternalEepromTalker);
    EXPECT_EQ(std::vector<std::uint8_t>(internal.begin(), internal.begin() + 4),
              (std::vector<std::uint8_t>{0x0F, 0x8E, 0x00, 0xFF}));
    EXPECT_EQ(std::vector<std::uint8_t>(internal.end() - 25, internal.end()), std::vector<std::uint8_t>(25, 0x2A));
    EXPECT_NE(internal[256 - 26], 0x2A);

    const auto external = talkerBytes(ExternalEepromTalker);
    EXPECT_EQ(std::vector<std::uint8_t>(external.begin(), external.begin() + 4),
              (std::vector<std::uint8_t>{0x8E, 0x00, 0xFF, 0xCE}));
    EXPECT_EQ(std::vector<std::uint8_t>(external.end() - 43, external.end()), std::vector<std::uint8_t>(43, 0x58));
    EXPECT_NE(external[256 - 44], 0x58);
}

TEST(Talkers, SelectionFollowsTheTargetMode)
{
    EXPECT_EQ(talkerForMode(InternalEeprom), &InternalEepromTalker);
    EXPECT_EQ(talkerForMode(ExternalEeprom), &ExternalEepromTalker);
    EXPECT_EQ(talkerForMode(RamLoad), nullptr);
    EXPECT_EQ(talkerForMode(ExternalTalker), nullptr);
}

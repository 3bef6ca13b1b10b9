// Serial numbers written into the S1 records of a file's text.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/s19/serial_patch.h"
#include "tests/support/s19_builder.h"

namespace talvero {
namespace {

// The data bytes at `address` as the records of `text` carry them, and whether every
// record's checksum still holds.
std::vector<int> bytesAt(const std::string& text, unsigned address, int count, bool& checksumsHold)
{
    std::vector<int> found(static_cast<std::size_t>(count), -1);
    checksumsHold = true;
    for (std::size_t line = 0; (line = text.find("S1", line)) != std::string::npos; line += 2) {
        const unsigned length = std::stoul(text.substr(line + 2, 2), nullptr, 16);
        const unsigned start = std::stoul(text.substr(line + 4, 4), nullptr, 16);
        unsigned sum = 0;
        for (unsigned i = 0; i <= length; ++i)
            sum += std::stoul(text.substr(line + 2 + 2 * i, 2), nullptr, 16);
        checksumsHold = checksumsHold && (sum & 0xFF) == 0xFF;
        for (unsigned i = 0; i + 3 < length; ++i)
            if (start + i >= address && start + i < address + count)
                found[start + i - address] = static_cast<int>(std::stoul(text.substr(line + 8 + 2 * i, 2), nullptr, 16));
    }
    return found;
}

TEST(SerialPatch, WritesTheNumberInTheRecordsAndKeepsTheirChecksums)
{
    // Two records of 32 bytes from $B600: a field may straddle them.
    const std::string text = testing::countingRecords(64, 0xB600) + "S9030000FC\r\n";
    struct Case {
        const char* name;
        SerialField field;
        std::uint32_t number;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"one byte", {0xB600, 1, ByteOrder::BigEndian}, 0x7E, {0x7E}},
        {"two bytes, big-endian", {0xB610, 2, ByteOrder::BigEndian}, 0x1234, {0x12, 0x34}},
        {"two bytes, little-endian", {0xB610, 2, ByteOrder::LittleEndian}, 0x1234, {0x34, 0x12}},
        {"across two records", {0xB61E, 4, ByteOrder::BigEndian}, 0xA1B2C3D4, {0xA1, 0xB2, 0xC3, 0xD4}},
        {"three bytes at the end", {0xB63D, 3, ByteOrder::LittleEndian}, 0x010203, {0x03, 0x02, 0x01}},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto patched = patchS1Records(text, c.field, serialBytes(c.field, c.number), error);
        ASSERT_TRUE(patched) << c.name << ": " << error;
        EXPECT_EQ(patched->size(), text.size()) << c.name;
        bool checksumsHold = false;
        EXPECT_EQ(bytesAt(*patched, c.field.address, c.field.size, checksumsHold), c.expected) << c.name;
        EXPECT_TRUE(checksumsHold) << c.name;
        // Nothing else moved: the bytes around the field are the file's.
        bool ignored = false;
        const auto before = bytesAt(text, 0xB600, 64, ignored);
        const auto after = bytesAt(*patched, 0xB600, 64, ignored);
        for (unsigned i = 0; i < 64; ++i) {
            if (0xB600u + i < c.field.address || 0xB600u + i >= static_cast<unsigned>(c.field.address + c.field.size)) {
                ASSERT_EQ(after[i], before[i]) << c.name << " byte " << i;
            }
        }
    }
}

TEST(SerialPatch, RefusesAnAddressTheFileDoesNotProgram)
{
    const std::string text = testing::countingRecords(32, 0xB600) + "S9030000FC\r\n";
    for (const SerialField field : {SerialField{0xB700, 2}, SerialField{0xB61F, 2}, SerialField{0xB5FF, 1}}) {
        std::string error;
        EXPECT_FALSE(patchS1Records(text, field, serialBytes(field, 1), error)) << field.address;
        EXPECT_NE(error.find("n'est dans aucun enregistrement S1"), std::string::npos) << error;
    }
}

// A record with a stray character in its data has no checksum to keep: it holds no field.
TEST(SerialPatch, LeavesARecordWithAStrayCharacterAlone)
{
    const std::string text = "S105B600ZZ0000\r\nS9030000FC\r\n";
    const SerialField field{0xB601, 1};
    std::string error;
    EXPECT_FALSE(patchS1Records(text, field, serialBytes(field, 1), error));
    EXPECT_NE(error.find("n'est dans aucun enregistrement S1"), std::string::npos) << error;
}

TEST(SerialPatch, KnowsWhatEachSizeHolds)
{
    EXPECT_EQ(serialLimit({0, 1}), 0xFFu);
    EXPECT_EQ(serialLimit({0, 3}), 0xFFFFFFu);
    EXPECT_EQ(serialLimit({0, 4}), 0xFFFFFFFFu);
    EXPECT_EQ(serialBytes({0, 3, ByteOrder::BigEndian}, 0x0A0B0C), (std::vector<std::uint8_t>{0x0A, 0x0B, 0x0C}));
}

} // namespace
} // namespace talvero

// The file as the verified path sees it (address by address, checked whole) and which
// addresses each target takes.
#include <gtest/gtest.h>

#include "core/programming/memory_image.h"
#include "core/programming/target_memory.h"
#include "core/s19/convert.h"
#include "tests/support/s19_builder.h"

using namespace talvero;

TEST(MemoryImage, RecordsGiveTheirBytesAtTheirAddresses)
{
    std::string error;
    const auto image = memoryImageFromS19("S00600004844521B\r\n" + talvero::testing::countingRecords(40, 0xB600, 3) +
                                              "S9030000FC\r\n",
                                          error);
    ASSERT_TRUE(image) << error;
    ASSERT_EQ(image->size(), 40u);
    EXPECT_EQ(image->begin()->first, 0xB600);
    EXPECT_EQ(image->at(0xB627), 42);
}

TEST(MemoryImage, BrokenFilesAreRefusedWithTheirLine)
{
    struct Case {
        const char* text;
        const char* reason;
    };
    const Case cases[] = {
        {"S1050000AABB94\r\n", "somme de contrôle fausse"},
        {"S1050000AABB\r\n", "longueur de l'enregistrement incorrecte"},
        {"S10500G0AABB95\r\n", "caractère non hexadécimal"},
        {"S2060000000000F9\r\n", "enregistrement non pris en charge"},
        {"hello\r\n", "ce n'est pas un enregistrement S19"},
        {"S104FFFF01FC\r\nS1050000AABB95\r\nS1040000AB50\r\n", "l'adresse $0000 reçoit deux valeurs différentes"},
        {"S1050000AABB95\r\nS106FFFF010203F5\r\n", "les données dépassent l'adresse $FFFF"},
        {"S9030000FC\r\n", "aucun octet"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(memoryImageFromS19(c.text, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST(MemoryImage, WrittenBackAsS19WithCrLf)
{
    MemoryImage image;
    for (int i = 0; i < 40; ++i)
        image[static_cast<std::uint16_t>(0xB600 + i)] = static_cast<std::uint8_t>(i);
    image[0xB7FF] = 0x42;
    const std::string text = s19FromMemoryImage(image);
    EXPECT_EQ(text.substr(0, 10), "S123B60000");
    EXPECT_NE(text.find("\r\nS104B7FF4203\r\nS9030000FC\r\n"), std::string::npos) << text;
    std::string error;
    const auto back = memoryImageFromS19(text, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, image);
}

TEST(TargetMemory, WritableAddressesOfEachTarget)
{
    struct Case {
        TargetMemory target;
        std::uint16_t address;
        bool writable;
    };
    const TargetMemory a1{McuVariant::MC68HC11A1, std::nullopt};
    const TargetMemory e2{McuVariant::MC68HC811E2, std::nullopt};
    const TargetMemory f1{McuVariant::MC68HC11F1, std::nullopt};
    const TargetMemory external{McuVariant::MC68HC11A1, ExternalDevice{}};
    // Above its first 8 KB the device shows the same cells again: they are not written twice.
    const TargetMemory small{McuVariant::MC68HC11A1, externalDeviceFromName("8k@C000,nosdp")};
    const Case cases[] = {
        {a1, 0xB600, true},       {a1, 0xB7FF, true},  {a1, 0xB800, false}, {a1, 0xB5FF, false},
        {a1, kConfigAddress, false}, {e2, 0xB600, false}, {e2, 0xF800, true},  {e2, 0xFFFF, true},
        {f1, 0xFDFF, false},      {f1, 0xFE00, true},  {external, 0x8000, true}, {external, 0x7FFF, false},
        {external, 0xB600, false}, {external, 0xB800, true}, {external, 0xFFFF, true},
        {small, 0xBFFF, false},   {small, 0xC000, true}, {small, 0xDFFF, true}, {small, 0xE000, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.target.writable(c.address), c.writable) << c.target.description() << " " << hex4(c.address);
    EXPECT_EQ(small.description(),
              "l'EEPROM externe de 8 Ko ($C000-$DFFF, sans protection logicielle, hors mémoire du MC68HC11A1)");
    EXPECT_EQ(external.description(), "l'EEPROM externe de 32 Ko ($8000-$FFFF, hors mémoire du MC68HC11A1)");
}

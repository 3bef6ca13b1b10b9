#include "core/target/target_model.h"

#include <gtest/gtest.h>

#include "core/programming/target_memory.h"
#include "core/s19/loader.h"
#include "core/s19/mcu_models.h"
#include "tests/support/s19_builder.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/temp_dir.h"

namespace talvero {
namespace {

using enum McuVariant;

TEST(TargetModel, EachMcuHasItsDataSheetFigures)
{
    struct Case {
        McuVariant variant;
        const char* name;
        unsigned eepromStart, eepromSize, ramSize, registerCount, factoryConfig, configMask;
        bool blockProtect, idleEndsDownload;
    };
    const Case cases[] = {
        {MC68HC11A1, "MC68HC11A1", 0xB600, 512, 256, 64, 0x0D, 0x0F, false, false},
        {MC68HC811E2, "MC68HC811E2", 0xF800, 2048, 256, 64, 0xFF, 0xFF, true, false},
        {MC68HC11F1, "MC68HC11F1", 0xFE00, 512, 1024, 96, 0xFF, 0xFF, true, true},
    };
    for (const Case& c : cases) {
        const McuInfo& mcu = mcuInfo(c.variant);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mcu.variant, c.variant);
        EXPECT_EQ(mcu.name, c.name);
        EXPECT_EQ(mcu.eepromStart, c.eepromStart);
        EXPECT_EQ(mcu.eepromSize, c.eepromSize);
        EXPECT_EQ(mcu.ramSize, c.ramSize);
        EXPECT_EQ(mcu.registerCount, c.registerCount);
        EXPECT_EQ(mcu.factoryConfig, c.factoryConfig);
        EXPECT_EQ(mcu.configMask, c.configMask);
        EXPECT_EQ(mcu.hasBlockProtect, c.blockProtect);
        EXPECT_EQ(mcu.variableLengthDownload, c.idleEndsDownload);
    }
    // Only the F1's ROM takes more than 256 bytes: up to its whole RAM.
    EXPECT_EQ(MaxDownloadBytes, 1024);
}

TEST(TargetModel, McuNamesInFullOrShortInAnyCase)
{
    struct Case { const char* text; std::optional<McuVariant> variant; };
    const Case cases[] = {
        {"A1", MC68HC11A1},        {"a1", MC68HC11A1},         {"11A1", MC68HC11A1},
        {"68HC11A1", MC68HC11A1},  {"mc68hc11a1", MC68HC11A1}, {"E2", MC68HC811E2},
        {"811e2", MC68HC811E2},    {"MC68HC811E2", MC68HC811E2}, {"f1", MC68HC11F1},
        {"11F1", MC68HC11F1},      {"MC68HC11F1", MC68HC11F1}, {"", std::nullopt},
        {"A8", std::nullopt},      {"E9", std::nullopt},       {"HC11A1", std::nullopt},
        {"C68HC11A1", std::nullopt}, {"A1 ", std::nullopt},    {"1", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mcuFromName(c.text), c.variant) << '"' << c.text << '"';
}

TEST(TargetModel, ExternalDeviceNamesWithTheirBase)
{
    struct Case { const char* text; std::optional<std::pair<std::uint32_t, std::uint16_t>> device; };
    const Case cases[] = {
        {"32k", std::pair{32768u, std::uint16_t{0x8000}}},
        {"8K", std::pair{8192u, std::uint16_t{0xE000}}},
        {"32k@8000", std::pair{32768u, std::uint16_t{0x8000}}},
        {"32K@0", std::pair{32768u, std::uint16_t{0x0000}}},
        {"8k@$2000", std::pair{8192u, std::uint16_t{0x2000}}},
        {"8k@0x4000", std::pair{8192u, std::uint16_t{0x4000}}},
        {"32k@0001", std::nullopt},  // not aligned on the device's size
        {"8k@1000", std::nullopt},
        {"8k@10000", std::nullopt},
        {"8k@", std::nullopt},
        {"16k", std::nullopt},
        {"", std::nullopt},
        {"32k@8000@0", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto device = externalDeviceFromName(c.text);
        ASSERT_EQ(device.has_value(), c.device.has_value()) << c.text;
        if (!device)
            continue;
        EXPECT_EQ(device->size, c.device->first) << c.text;
        EXPECT_EQ(device->base, c.device->second) << c.text;
        // What the name does not say keeps the device's power-up defaults.
        EXPECT_TRUE(device->softwareProtected);
        EXPECT_EQ(device->writeCycleMicros, 1000);
    }
}

// The verified path's target follows the row the file was recognised for.
TEST(TargetModel, LoadedFileTargetComesFromItsModelRow)
{
    testing::TempDir dir;
    struct Case { unsigned address; std::optional<McuVariant> mcu; std::optional<std::uint16_t> externalBase; };
    const Case cases[] = {
        {0xB600, MC68HC11A1, std::nullopt}, {0xF800, MC68HC811E2, std::nullopt},
        {0xFE00, MC68HC11F1, std::nullopt}, {0x2000, MC68HC811E2, 0x2000},
        {0xF000, MC68HC811E2, 0xF000},      {0x0000, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        Session session;
        testing::ScriptedPrompter prompter;
        Init_File(session, dir.write("t.s19", testing::s19Image(c.address, 64)), prompter);
        const auto target = targetForLoadedFile(session, MC68HC811E2);
        ASSERT_EQ(target.has_value(), c.mcu.has_value());
        if (!target)
            continue;
        EXPECT_EQ(target->variant, *c.mcu);
        EXPECT_EQ(target->externalBase, c.externalBase);
    }
    // The on-chip rows are keyed by the EEPROM's own start.
    for (const McuModel& model : mcuModels())
        if (model.mcu) {
            EXPECT_EQ(model.address(), mcuInfo(*model.mcu).eepromStart) << model.key;
        }

    Session session;
    testing::ScriptedPrompter prompter;
    Init_File(session, dir.write("none.s19", testing::s19Image(0xC100, 64, "\r\n", "S903C1003B")), prompter);
    EXPECT_FALSE(targetForLoadedFile(session));
}

} // namespace
} // namespace talvero

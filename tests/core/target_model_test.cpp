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

TEST(TargetModel, ExternalDeviceNamesWithTheirBaseProtectionAndPages)
{
    struct Device { std::uint32_t size; std::uint16_t base; bool sdp; std::uint16_t unlock1, unlock2, end; std::uint32_t page; };
    struct Case { const char* text; std::optional<Device> device; };
    const Case cases[] = {
        {"32k", Device{32768, 0x8000, true, 0xD555, 0xAAAA, 0xFFFF, 64}},
        {"8K", Device{8192, 0xE000, true, 0xF555, 0xEAAA, 0xFFFF, 1}},
        {"32k@8000", Device{32768, 0x8000, true, 0xD555, 0xAAAA, 0xFFFF, 64}},
        {"32K@0", Device{32768, 0x0000, true, 0x5555, 0x2AAA, 0x7FFF, 64}},
        {"8k@$2000", Device{8192, 0x2000, true, 0x3555, 0x2AAA, 0x3FFF, 1}},
        {"8k@0x4000", Device{8192, 0x4000, true, 0x5555, 0x4AAA, 0x5FFF, 1}},
        {"8k@C000", Device{8192, 0xC000, true, 0xD555, 0xCAAA, 0xDFFF, 1}},
        {"8k@E000,nosdp", Device{8192, 0xE000, false, 0xF555, 0xEAAA, 0xFFFF, 1}},
        {"8k@e000,SDP", Device{8192, 0xE000, true, 0xF555, 0xEAAA, 0xFFFF, 1}},
        {"8k@1000", Device{8192, 0x1000, true, 0x2555, 0x1AAA, 0x2FFF, 1}},  // any 4 KB boundary
        {"32k@9000", Device{32768, 0x9000, true, 0xE555, 0xBAAA, 0xFFFF, 64}},
        {"32k@A000", Device{32768, 0xA000, true, 0xF555, 0xCAAA, 0xFFFF, 64}},
        {"32k@C000,nosdp", Device{32768, 0xC000, false, 0x1555, 0xEAAA, 0xFFFF, 64}},
        {"8k@F000,nosdp", Device{8192, 0xF000, false, 0x0555, 0xFAAA, 0xFFFF, 1}},
        {"8k,nosdp", Device{8192, 0xE000, false, 0xF555, 0xEAAA, 0xFFFF, 1}},
        {"8k@E000,page", Device{8192, 0xE000, true, 0xF555, 0xEAAA, 0xFFFF, 64}},  // a 28C64B
        {"8k,NOSDP,Page", Device{8192, 0xE000, false, 0xF555, 0xEAAA, 0xFFFF, 64}},
        {"32k,nopage", Device{32768, 0x8000, true, 0xD555, 0xAAAA, 0xFFFF, 1}},
        {"32k@8000,nopage,nosdp", Device{32768, 0x8000, false, 0xD555, 0xAAAA, 0xFFFF, 1}},
        {"32k,page,nopage", std::nullopt},
        {"32k,page,page", std::nullopt},
        {"8k,page,sdp,nosdp", std::nullopt},
        {"8k,pages", std::nullopt},
        {"8k@E000,page,", std::nullopt},
        {"32k@B000", std::nullopt},  // protected, but its $5555 would lie past $FFFF
        {"8k@F000", std::nullopt},
        {"8k@F000,sdp", std::nullopt},
        {"32k@0001", std::nullopt},  // not on a 4 KB boundary
        {"8k@E800", std::nullopt},
        {"8k@10000", std::nullopt},
        {"8k@", std::nullopt},
        {"16k", std::nullopt},
        {"", std::nullopt},
        {"32k@8000@0", std::nullopt},
        {"8k@E000,", std::nullopt},
        {"8k@E000,nosdp,sdp", std::nullopt},
        {"8k@E000,protected", std::nullopt},
        {",nosdp", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto device = externalDeviceFromName(c.text);
        ASSERT_EQ(device.has_value(), c.device.has_value()) << c.text;
        if (!device)
            continue;
        EXPECT_EQ(device->size, c.device->size) << c.text;
        EXPECT_EQ(device->base, c.device->base) << c.text;
        EXPECT_EQ(device->softwareProtected, c.device->sdp) << c.text;
        EXPECT_EQ(device->unlockAddress1(), c.device->unlock1) << c.text;
        EXPECT_EQ(device->unlockAddress2(), c.device->unlock2) << c.text;
        EXPECT_EQ(device->end(), c.device->end) << c.text;
        EXPECT_EQ(device->pageSize, c.device->page) << c.text;
        // What the name does not say keeps the kind's figures.
        EXPECT_EQ(device->writeCycleMicros, 1000);
        EXPECT_EQ(device->writePollTimeoutMicros(), 20000) << "twice the 10 ms the kind allows";
        ExternalDevice slow = *device;
        slow.writeCycleMicros = 15000;
        EXPECT_EQ(slow.writePollTimeoutMicros(), 30000) << "twice a cycle longer than that";
    }
}

// The verified path's target follows the row the file was recognised for.
TEST(TargetModel, LoadedFileTargetComesFromItsModelRow)
{
    testing::TempDir dir;
    struct Case { unsigned address; std::optional<McuVariant> mcu; std::optional<std::pair<std::uint32_t, std::uint16_t>> device; };
    // A device the user did not name: the smallest that reaches $FFFF, on its own boundary.
    const Case cases[] = {
        {0xB600, MC68HC11A1, std::nullopt},
        {0xF800, MC68HC811E2, std::nullopt},
        {0xFE00, MC68HC11F1, std::nullopt},
        {0x2000, MC68HC811E2, std::pair{32768u, std::uint16_t{0x2000}}},
        {0x8000, MC68HC811E2, std::pair{32768u, std::uint16_t{0x8000}}},
        {0xC000, MC68HC811E2, std::pair{32768u, std::uint16_t{0x8000}}},
        {0xE000, MC68HC811E2, std::pair{8192u, std::uint16_t{0xE000}}},
        {0xF000, MC68HC811E2, std::pair{8192u, std::uint16_t{0xE000}}},
        {0x0000, std::nullopt, std::nullopt},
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
        ASSERT_EQ(target->device.has_value(), c.device.has_value());
        if (target->device) {
            EXPECT_EQ(target->device->size, c.device->first);
            EXPECT_EQ(target->device->base, c.device->second);
            EXPECT_TRUE(target->device->softwareProtected);
            EXPECT_TRUE(target->device->unlockReachable());
            EXPECT_EQ(target->device->pageSize, c.device->first == 8192 ? 1u : 64u) << "the kind's page mode";
        }
        // A device the user names wins over the derived one.
        const ExternalDevice named = *externalDeviceFromName("8k@C000,nosdp");
        const auto given = targetForLoadedFile(session, MC68HC811E2, named);
        if (c.device) {
            ASSERT_TRUE(given->device);
            EXPECT_EQ(given->device->base, 0xC000);
            EXPECT_FALSE(given->device->softwareProtected);
        }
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

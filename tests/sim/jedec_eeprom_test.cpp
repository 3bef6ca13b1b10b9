// The external JEDEC EEPROM: software data protection, page mode, the write cycle and data
// polling.

#include "sim/jedec_eeprom.h"
#include "sim/mcu.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace sim {
namespace {

constexpr double EClock = 2'000'000;

struct DeviceCase {
    const char* name;       // as --external-eeprom takes it
    std::uint16_t target;   // a cell to write, not one of the unlock's
};

class JedecTest : public testing::TestWithParam<DeviceCase> {
protected:
    static talvero::ExternalDevice deviceConfig()
    {
        talvero::ExternalDevice config = *talvero::externalDeviceFromName(GetParam().name);
        config.writeCycleMicros = 500;  // 1000 E cycles
        return config;
    }
    static JedecEeprom make() { return JedecEeprom(deviceConfig(), EClock); }
    // E cycles from a lone byte's write to its cell: the load window of a device with page
    // mode (150 us), then the cycle.
    static std::uint64_t byteReady()
    {
        return (deviceConfig().pageSize > 1 ? 300 : 0) + 1000;
    }
    // The unlock as a program on the MCU writes it, at the CPU addresses the device sees
    // as its own $5555 and $2AAA.
    static void unlock(JedecEeprom& eeprom, std::uint64_t now)
    {
        eeprom.write(deviceConfig().unlockAddress1(), 0xAA, now);
        eeprom.write(deviceConfig().unlockAddress2(), 0x55, now);
        eeprom.write(deviceConfig().unlockAddress1(), 0xA0, now);
    }
};

TEST_P(JedecTest, UnlockWriteCycleAndDataPolling)
{
    JedecEeprom device = make();
    const std::uint16_t target = GetParam().target;
    unlock(device, 0);
    device.write(target, 0x3C, 10);
    EXPECT_TRUE(device.busy(10));
    const std::uint8_t first = device.read(target, 20);
    const std::uint8_t second = device.read(target, 30);
    EXPECT_EQ(first & 0x80, 0x80) << "bit 7 is the complement of the byte's";
    EXPECT_NE(first & 0x40, second & 0x40) << "bit 6 toggles";
    device.write(target, 0x00, 400);
    EXPECT_EQ(device.read(target, 10 + byteReady() - 1) & 0x80, 0x80);
    EXPECT_EQ(device.read(target, 10 + byteReady()), 0x3C) << "then the new byte";
    EXPECT_EQ(device.bytesWritten(), 1u);
    EXPECT_EQ(device.refusedWrites(), 1u) << "the write during the cycle";
    EXPECT_EQ(device.cells()[device.deviceAddress(target)], 0x3C);
}

TEST_P(JedecTest, ProtectedDeviceRefusesPlainWrites)
{
    JedecEeprom device = make();
    const std::uint16_t target = GetParam().target;
    device.write(target, 0x11, 0);
    EXPECT_FALSE(device.busy(1));
    EXPECT_EQ(device.read(target, 5000), 0xFF);
    // A sequence at the wrong address does not unlock.
    device.write(static_cast<std::uint16_t>(deviceConfig().unlockAddress1() + 1), 0xAA, 10);
    device.write(deviceConfig().unlockAddress2(), 0x55, 11);
    device.write(deviceConfig().unlockAddress1(), 0xA0, 12);
    device.write(target, 0x11, 13);
    EXPECT_EQ(device.read(target, 5000), 0xFF);
    EXPECT_EQ(device.refusedWrites(), 5u) << "every write of the failed sequence is a refused data write";
    // One unlock allows one write.
    unlock(device, 6000);
    device.write(target, 0x11, 6001);
    device.write(static_cast<std::uint16_t>(target + 1), 0x22, 9000);
    EXPECT_EQ(device.read(target, 10000), 0x11);
    EXPECT_EQ(device.read(static_cast<std::uint16_t>(target + 1), 10000), 0xFF);
}

TEST_P(JedecTest, SixWriteSequenceLiftsTheProtectionAndAnUnlockPutsItBack)
{
    JedecEeprom device = make();
    const std::uint16_t target = GetParam().target;
    const std::uint16_t a = deviceConfig().unlockAddress1(), b = deviceConfig().unlockAddress2();
    for (auto [address, value] : {std::pair<std::uint16_t, std::uint8_t>{a, 0xAA}, {b, 0x55}, {a, 0x80},
                                  {a, 0xAA}, {b, 0x55}, {a, 0x20}})
        device.write(address, value, 0);
    EXPECT_FALSE(device.softwareProtected());
    device.write(target, 0x77, 0);
    EXPECT_EQ(device.read(target, 2000), 0x77);
    unlock(device, 3000);
    device.write(target, 0x66, 3001);
    EXPECT_TRUE(device.softwareProtected());
    device.write(target, 0x55, 5000);
    EXPECT_EQ(device.read(target, 7000), 0x66);
}

TEST_P(JedecTest, WriteAfterUnlockIsDataEvenAtACommandAddress)
{
    JedecEeprom device = make();
    unlock(device, 0);
    device.write(deviceConfig().unlockAddress1(), 0xAA, 1);
    EXPECT_EQ(device.read(deviceConfig().unlockAddress1(), 5000), 0xAA);
}

// Through the MCU's bus, where plain reads of the device take a fast path: a write cycle
// must still show its polling bits, then the new byte; an image loaded later is what reads
// see.
TEST_P(JedecTest, TheMcuReadsTheDeviceAsItChanges)
{
    McuConfig config;
    config.resetMode = ResetMode::Expanded;
    config.externalEeprom = deviceConfig();
    config.externalEeprom->softwareProtected = false;
    // The CPU runs the erased memory, whose $FF stores into the device: no load window, so
    // that they fall into the cycle and are refused.
    config.externalEeprom->byteLoadMicros = 0;
    Mcu mcu(config);
    Bus& bus = mcu.bus();
    const std::uint16_t target = GetParam().target;
    const auto other = static_cast<std::uint16_t>(target ^ 0x0100);
    ASSERT_TRUE(mcu.poke(other, 0x11));
    EXPECT_EQ(bus.read(other), 0x11);

    bus.write(target, 0x3C);
    const std::uint8_t first = bus.read(target);
    const std::uint8_t second = bus.read(other);
    EXPECT_EQ(first & 0x80, 0x80) << "data polling, bit 7 complemented";
    EXPECT_NE(first & 0x40, second & 0x40) << "bit 6 toggles, whatever the address";
    mcu.run(1000);
    EXPECT_EQ(bus.read(other), 0x11);
    EXPECT_EQ(bus.read(target), 0x3C);

    // A cycle of no length: the byte is there at the next read.
    McuConfig instant = config;
    instant.externalEeprom->writeCycleMicros = 0;
    Mcu quick(instant);
    EXPECT_EQ(quick.bus().read(target), 0xFF);
    quick.bus().write(target, 0x5A);
    EXPECT_EQ(quick.bus().read(target), 0x5A);

    // A directory of its own: the cases run as parallel processes.
    const talvero::testing::TempDir directory;
    const std::string image = directory.write("image.bin", std::string(deviceConfig().size, '\x77'));
    std::string error;
    ASSERT_TRUE(mcu.loadExternalEepromImage(image, error)) << error;
    EXPECT_EQ(bus.read(target), 0x77);
    EXPECT_EQ(bus.read(other), 0x77);
}

// A program on the MCU writes one byte the protected way: the unlock at the device's own
// addresses, then the byte. A protected device takes the byte alone, at its cell and
// nowhere else; a device without protection takes the unlock's three writes as data too.
TEST(JedecOnTheBus, TheUnlockAtTheDevicesOwnAddressesWritesTheRightCells)
{
    struct Case {
        const char* name;
        std::uint16_t target;
        std::uint32_t targetCell, unlockCell1, unlockCell2;  // as the device counts them
    };
    const Case cases[] = {
        {"8k@E000", 0xE123, 0x0123, 0x1555, 0x0AAA},   {"8k@E000,nosdp", 0xE123, 0x0123, 0x1555, 0x0AAA},
        {"8k@C000", 0xC123, 0x0123, 0x1555, 0x0AAA},   {"8k@C000,nosdp", 0xC123, 0x0123, 0x1555, 0x0AAA},
        {"32k@8000", 0x9123, 0x1123, 0x5555, 0x2AAA},  {"32k@8000,nosdp", 0x9123, 0x1123, 0x5555, 0x2AAA},
        {"8k@C000", 0xE123, 0x0123, 0x1555, 0x0AAA},   // above its first 8 KB: the same cells
        {"32k@9000", 0xF123, 0x6123, 0x5555, 0x2AAA},  // a base off the device's size
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        McuConfig config;
        config.resetMode = ResetMode::Expanded;
        config.externalEeprom = *talvero::externalDeviceFromName(c.name);
        // Each write is done by the next access.
        config.externalEeprom->writeCycleMicros = 0;
        config.externalEeprom->byteLoadMicros = 0;
        const talvero::ExternalDevice& device = *config.externalEeprom;
        Mcu mcu(config);
        Bus& bus = mcu.bus();
        const std::vector<std::pair<std::uint16_t, std::uint8_t>> writes = {
            {device.unlockAddress1(), 0xAA}, {device.unlockAddress2(), 0x55}, {device.unlockAddress1(), 0xA0},
            {c.target, 0x3C}};
        for (const auto& [address, value] : writes)
            bus.write(address, value);
        EXPECT_EQ(bus.read(c.target), 0x3C);  // and the last write cycle ends
        const std::vector<std::uint8_t>& cells = mcu.externalEeprom()->cells();
        EXPECT_EQ(cells[c.targetCell], 0x3C);
        const bool sdp = device.softwareProtected;
        EXPECT_EQ(cells[c.unlockCell1], sdp ? 0xFF : 0xA0) << "the unlock's last write, as data without protection";
        EXPECT_EQ(cells[c.unlockCell2], sdp ? 0xFF : 0x55);
        EXPECT_EQ(mcu.stats().externalBytesWritten, sdp ? 1u : 4u);
        EXPECT_EQ(mcu.externalEeprom()->softwareProtected(), sdp);
        // Nothing else changed.
        const auto changed = std::ranges::count_if(cells, [](std::uint8_t cell) { return cell != 0xFF; });
        EXPECT_EQ(changed, sdp ? 1 : 3);
    }
}

// Page mode by the data sheet's rules: the bytes of one page, each within 150 us of the one
// before, take one write cycle together; a longer gap or a byte of another page starts
// it, and what comes during the cycle is lost. Until then every read polls, whatever the
// address: bit 7 of the last byte loaded complemented, bit 6 toggling.
TEST(JedecPages, BytesOfOnePageWithinTheLoadTimeShareOneCycle)
{
    constexpr int Polling = -1;
    struct Step {
        std::uint64_t at;
        bool write;
        std::uint16_t address;
        int value;  // read: the byte expected, or Polling
    };
    struct Case {
        const char* what;
        const char* device;
        std::vector<Step> steps;
        std::uint8_t polled;  // the last byte loaded, whose bit 7 polling shows
        std::uint64_t written, refused;
    };
    constexpr bool W = true, R = false;
    // 500 us cycles: 1000 E cycles; the load window is 300.
    const Case cases[] = {
        {"four bytes, 100 cycles apart: one cycle from the window's end", "32k@8000,nosdp",
         {{0, W, 0x9200, 0x10}, {100, W, 0x9201, 0x21}, {200, W, 0x923F, 0x3F}, {250, R, 0x9200, Polling},
          {300, W, 0x9203, 0x43}, {1599, R, 0x9200, Polling}, {1599, R, 0x8000, Polling},
          {1600, R, 0x9200, 0x10}, {1600, R, 0x9201, 0x21}, {1600, R, 0x923F, 0x3F}, {1600, R, 0x9203, 0x43}},
         0x43, 4, 0},
        {"a gap of the whole load time: the second byte falls into the cycle", "32k@8000,nosdp",
         {{0, W, 0x9200, 0x90}, {300, W, 0x9201, 0x21}, {1299, R, 0x9201, Polling}, {1300, R, 0x9200, 0x90},
          {1300, R, 0x9201, 0xFF}},
         0x90, 1, 1},
        {"a byte of another page starts the cycle at once", "32k@8000,nosdp",
         {{0, W, 0x923F, 0x10}, {100, W, 0x9240, 0x21}, {1099, R, 0x923F, Polling}, {1100, R, 0x923F, 0x10},
          {1100, R, 0x9240, 0xFF}},
         0x10, 1, 1},
        {"the same cell twice keeps the last", "32k@8000,nosdp",
         {{0, W, 0x9200, 0x11}, {100, W, 0x9200, 0x82}, {1399, R, 0x9200, Polling}, {1400, R, 0x9200, 0x82}},
         0x82, 1, 0},
        {"a write after the cycle starts the next page", "32k@8000,nosdp",
         {{0, W, 0x9200, 0x11}, {1300, R, 0x9200, 0x11}, {1300, W, 0x9240, 0x22}, {1400, W, 0x9241, 0x33},
          {2699, R, 0x9200, Polling}, {2700, R, 0x9240, 0x22}, {2700, R, 0x9241, 0x33}},
         0x33, 3, 0},
        {"a protected page: the unlock, then the page's bytes as data", "32k@8000",
         {{0, W, 0xD555, 0xAA}, {10, W, 0xAAAA, 0x55}, {20, W, 0xD555, 0xA0}, {30, W, 0x9200, 0x10},
          {60, W, 0x9201, 0xA1}, {1389, R, 0x9200, Polling}, {1390, R, 0x9200, 0x10}, {1390, R, 0x9201, 0xA1},
          {2000, W, 0x9202, 0x32}, {3000, R, 0x9202, 0xFF}},
         0xA1, 2, 1},
        {"without page mode each byte starts its own cycle", "32k,nopage,nosdp",
         {{0, W, 0x9200, 0x10}, {100, W, 0x9201, 0x21}, {999, R, 0x9200, Polling}, {1000, R, 0x9200, 0x10},
          {1000, R, 0x9201, 0xFF}},
         0x10, 1, 1},
        {"a 28C64B loads pages too", "8k,page,nosdp",
         {{0, W, 0xE000, 0x10}, {200, W, 0xE001, 0x21}, {1499, R, 0xE000, Polling}, {1500, R, 0xE000, 0x10},
          {1500, R, 0xE001, 0x21}},
         0x21, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        talvero::ExternalDevice config = *talvero::externalDeviceFromName(c.device);
        config.writeCycleMicros = 500;
        JedecEeprom device(config, EClock);
        std::optional<std::uint8_t> lastPoll;
        for (const Step& step : c.steps) {
            if (step.write) {
                device.write(step.address, static_cast<std::uint8_t>(step.value), step.at);
                continue;
            }
            const std::uint8_t value = device.read(step.address, step.at);
            if (step.value != Polling) {
                EXPECT_EQ(value, step.value) << std::hex << step.address << " at " << std::dec << step.at;
                continue;
            }
            EXPECT_EQ(value & 0x80, ~c.polled & 0x80) << "bit 7 of the last byte loaded, complemented, at " << step.at;
            if (lastPoll) {
                EXPECT_NE(value & 0x40, *lastPoll & 0x40) << "bit 6 toggles, at " << step.at;
            }
            lastPoll = value;
        }
        EXPECT_EQ(device.bytesWritten(), c.written);
        EXPECT_EQ(device.refusedWrites(), c.refused);
    }
}

// A page still loading when the board is saved goes into the image with the rest.
TEST(JedecPages, FinishingWritesALoadedPage)
{
    talvero::ExternalDevice config = *talvero::externalDeviceFromName("32k@8000,nosdp");
    JedecEeprom device(config, EClock);
    device.write(0x9200, 0x10, 0);
    device.write(0x9201, 0x21, 1);
    device.finishWrite();
    EXPECT_FALSE(device.writePending());
    EXPECT_EQ(device.read(0x9200, 2), 0x10);
    EXPECT_EQ(device.read(0x9201, 2), 0x21);
    EXPECT_EQ(device.bytesWritten(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Devices, JedecTest,
                         testing::Values(DeviceCase{"32k@8000", 0x9234}, DeviceCase{"8k@8000", 0xE010},
                                         DeviceCase{"8k@C000", 0xE010}, DeviceCase{"8k@E000", 0xE010},
                                         DeviceCase{"32k@1000", 0x6234}));

} // namespace
} // namespace sim

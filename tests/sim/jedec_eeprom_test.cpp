// The external JEDEC EEPROM: software data protection, the write cycle and data polling.

#include "sim/jedec_eeprom.h"
#include "sim/mcu.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <string>

namespace sim {
namespace {

constexpr double EClock = 2'000'000;

struct DeviceCase {
    std::uint32_t size;
    std::uint16_t base;
    std::uint16_t target;
};

class JedecTest : public testing::TestWithParam<DeviceCase> {
protected:
    JedecEeprom make(bool protectedAtStart = true)
    {
        talvero::ExternalDevice config;
        config.size = GetParam().size;
        config.base = GetParam().base;
        config.writeCycleMicros = 500;   // 1000 E cycles
        config.softwareProtected = protectedAtStart;
        return JedecEeprom(config, EClock);
    }
    // The unlock as a program on the MCU writes it: $D555 and $AAAA are CPU addresses
    // that the device sees as $5555/$2AAA (32 KB) or $1555/$0AAA (8 KB).
    static void unlock(JedecEeprom& device, std::uint64_t now)
    {
        device.write(0xD555, 0xAA, now);
        device.write(0xAAAA, 0x55, now);
        device.write(0xD555, 0xA0, now);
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
    device.write(target, 0x00, 40);
    EXPECT_EQ(device.read(target, 1009) & 0x80, 0x80);
    EXPECT_EQ(device.read(target, 1010), 0x3C) << "then the new byte";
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
    device.write(0xD556, 0xAA, 10);
    device.write(0xAAAA, 0x55, 11);
    device.write(0xD555, 0xA0, 12);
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

TEST_P(JedecTest, UnprotectedDeviceTakesPlainWritesAndUnlockProtectsIt)
{
    JedecEeprom device = make(false);
    const std::uint16_t target = GetParam().target;
    device.write(target, 0x77, 0);
    EXPECT_EQ(device.read(target, 2000), 0x77);
    unlock(device, 3000);
    device.write(target, 0x66, 3001);
    EXPECT_TRUE(device.softwareProtected());
    device.write(target, 0x55, 5000);
    EXPECT_EQ(device.read(target, 7000), 0x66);
    // The six-write sequence takes the protection off again.
    for (auto [address, value] : {std::pair<std::uint16_t, std::uint8_t>{0xD555, 0xAA}, {0xAAAA, 0x55}, {0xD555, 0x80},
                                  {0xD555, 0xAA}, {0xAAAA, 0x55}, {0xD555, 0x20}})
        device.write(address, value, 8000);
    EXPECT_FALSE(device.softwareProtected());
}

TEST_P(JedecTest, WriteAfterUnlockIsDataEvenAtACommandAddress)
{
    JedecEeprom device = make();
    unlock(device, 0);
    device.write(0xD555, 0xAA, 1);
    EXPECT_EQ(device.read(0xD555, 5000), 0xAA);
}

// Through the MCU's bus, where plain reads of the device take a fast path: a write cycle
// must still show its polling bits, then the new byte; an image loaded later is what reads
// see.
TEST_P(JedecTest, TheMcuReadsTheDeviceAsItChanges)
{
    McuConfig config;
    config.resetMode = ResetMode::Expanded;
    talvero::ExternalDevice device;
    device.size = GetParam().size;
    device.base = GetParam().base;
    device.writeCycleMicros = 500;
    device.softwareProtected = false;
    config.externalEeprom = device;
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
    const std::string image = directory.write("image.bin", std::string(GetParam().size, '\x77'));
    std::string error;
    ASSERT_TRUE(mcu.loadExternalEepromImage(image, error)) << error;
    EXPECT_EQ(bus.read(target), 0x77);
    EXPECT_EQ(bus.read(other), 0x77);
}

INSTANTIATE_TEST_SUITE_P(Devices, JedecTest,
                         testing::Values(DeviceCase{32768, 0x8000, 0x9234}, DeviceCase{8192, 0x8000, 0xE010},
                                         DeviceCase{8192, 0xC000, 0xE010}));

} // namespace
} // namespace sim

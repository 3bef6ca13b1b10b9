// The MCU's memory map and mode registers: CONFIG taking effect at reset, BPROT's
// time window, HPRIO leaving bootstrap mode for the external bus, vectors, PD5, image
// files and running a program until it halts.

#include "sim/internal_eeprom.h"
#include "sim/jedec_eeprom.h"
#include "sim/mcu.h"
#include "s19_image.h"
#include "test_config.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace sim {
namespace {

using talvero::McuVariant;
using testing_support::configFor;
using testing_support::externalDevice;

constexpr std::uint16_t Pprog = 0x103B, Config = 0x103F, Bprot = 0x1035, Hprio = 0x103C, PortD = 0x1008, Ddrd = 0x1009;

// Programs CONFIG as a program on the MCU would (the bootloader waits meanwhile, so the
// CPU does not run): latch, pulse for 10 ms, end.
void programConfig(Mcu& mcu, std::uint8_t value)
{
    mcu.bus().write(Bprot, 0x00);
    mcu.bus().write(Pprog, InternalEeprom::Eelat);
    mcu.bus().write(Config, value);
    mcu.bus().write(Pprog, InternalEeprom::Eelat | InternalEeprom::Epgm);
    mcu.run(mcu.cyclesFromMicros(10000));
    mcu.bus().write(Pprog, 0);
}

TEST(McuMapTest, ConfigTakesEffectAtTheNextReset)
{
    Mcu mcu(configFor(McuVariant::MC68HC11A1));
    ASSERT_TRUE(mcu.poke(0xB600, 0x42));
    EXPECT_EQ(mcu.bus().read(Config), 0x0D);
    programConfig(mcu, 0x0C);   // EEON cleared
    EXPECT_EQ(mcu.internalEeprom().configCell(), 0x0C);
    EXPECT_EQ(mcu.bus().read(Config), 0x0D) << "still the value latched at reset";
    EXPECT_EQ(mcu.bus().read(0xB600), 0x42);
    mcu.reset();
    EXPECT_EQ(mcu.bus().read(Config), 0x0C);
    EXPECT_EQ(mcu.bus().read(0xB600), 0xFF) << "EEPROM switched off";
}

TEST(McuMapTest, ConfigMovesThe811E2Eeprom)
{
    Mcu mcu(configFor(McuVariant::MC68HC811E2));
    ASSERT_TRUE(mcu.poke(0xF800, 0x42));
    programConfig(mcu, 0x7F);   // EE3-EE0 = 7: the array moves to $7800
    mcu.reset();
    EXPECT_EQ(mcu.bus().read(0x7800), 0x42);
    EXPECT_EQ(mcu.bus().read(0xF800), 0xFF);
}

TEST(McuMapTest, ProtectedConfigIsNotProgrammed)
{
    Mcu mcu(configFor(McuVariant::MC68HC811E2));
    mcu.bus().write(Pprog, InternalEeprom::Eelat);
    mcu.bus().write(Config, 0x00);
    mcu.bus().write(Pprog, InternalEeprom::Eelat | InternalEeprom::Epgm);
    mcu.run(mcu.cyclesFromMicros(10000));
    mcu.bus().write(Pprog, 0);
    EXPECT_EQ(mcu.internalEeprom().configCell(), 0xFF) << "PTCON is set after reset";
    EXPECT_EQ(mcu.stats().refusedEepromWrites, 1u);
}

TEST(McuMapTest, BprotClearsOnlyInTheFirst64CyclesInNormalModes)
{
    Mcu mcu(configFor(McuVariant::MC68HC811E2, ResetMode::SingleChip));
    // Reset vector (in the EEPROM at $F800-$FFFF) to a BRA * at $0000.
    mcu.poke(0xFFFE, 0x00);
    mcu.poke(0xFFFF, 0x00);
    mcu.poke(0x0000, 0x20);
    mcu.poke(0x0001, 0xFE);
    mcu.reset();
    mcu.bus().write(Bprot, 0x00);
    EXPECT_EQ(mcu.bus().read(Bprot), 0x00);
    mcu.reset();
    mcu.run(100);
    mcu.bus().write(Bprot, 0x00);
    EXPECT_EQ(mcu.bus().read(Bprot), 0x1F);
}

TEST(McuMapTest, HprioLeavesBootstrapForTheExternalBus)
{
    McuConfig config = configFor(McuVariant::MC68HC11A1);
    config.externalEeprom = externalDevice(32768, 0x8000);
    Mcu mcu(config);
    mcu.externalEeprom()->cells()[0x1000] = 0x5A;
    mcu.externalEeprom()->cells()[0x7FFE] = 0xE0;
    EXPECT_EQ(mcu.mode(), OperatingMode::Bootstrap);
    EXPECT_EQ(mcu.bus().read(0x9000), 0xFF) << "no external bus in bootstrap mode";
    EXPECT_EQ(mcu.bus().readVector(0xFFFE), 0xBF40) << "reset vector from the bootstrap ROM";
    EXPECT_EQ(mcu.bus().readVector(0xFFD6), 0x00C4) << "SCI vector to its RAM jump slot";

    mcu.bus().write(Hprio, 0x20);
    EXPECT_EQ(mcu.mode(), OperatingMode::Expanded);
    EXPECT_EQ(mcu.bus().read(0x9000), 0x5A);
    EXPECT_EQ(mcu.bus().readVector(0xFFFE) >> 8, 0xE0) << "vectors now from the external device";
    EXPECT_EQ(mcu.bus().read(0x1000 + 0x3C) & 0xC0, 0x00) << "RBOOT and SMOD cleared";

    mcu.bus().write(Hprio, 0x40);
    EXPECT_EQ(mcu.mode(), OperatingMode::Expanded) << "SMOD cannot be set again";
}

TEST(McuMapTest, BootstrapModeFetchesVectorsFromRomButReadsTheEepromThere)
{
    Mcu mcu(configFor(McuVariant::MC68HC811E2));  // EEPROM $F800-$FFFF, vectors included
    ASSERT_EQ(mcu.mode(), OperatingMode::Bootstrap);
    mcu.internalEeprom().cells()[0x7F0] = 0x12;  // $FFF0
    EXPECT_EQ(mcu.bus().read(0xFFF0), 0x12) << "a program reads its own EEPROM";
    EXPECT_EQ(mcu.bus().readVector(0xFFF0), 0x00EB) << "the RTI vector from the ROM's jump slots";
}

TEST(McuMapTest, ExternalWriteCyclePollsThroughTheBus)
{
    McuConfig config = configFor(McuVariant::MC68HC811E2);
    config.externalEeprom = externalDevice(8192, 0x8000);
    config.externalEeprom->writeCycleMicros = 1000;
    Mcu mcu(config);
    mcu.bus().write(Hprio, 0x20);
    EXPECT_EQ(mcu.bus().read(0xE010), 0xFF);
    mcu.bus().write(0xD555, 0xAA);
    mcu.bus().write(0xAAAA, 0x55);
    mcu.bus().write(0xD555, 0xA0);
    mcu.bus().write(0xE010, 0x3C);
    EXPECT_EQ(mcu.bus().read(0xE010) & 0x80, 0x80) << "data polling";
    EXPECT_EQ(mcu.bus().read(0xC010) & 0x80, 0x80) << "the same device, mirrored";
    mcu.run(mcu.cyclesFromMicros(1000));
    EXPECT_EQ(mcu.bus().read(0xE010), 0x3C);
    EXPECT_EQ(mcu.bus().read(0xE010), 0x3C);
    EXPECT_EQ(mcu.stats().externalBytesWritten, 1u);
}

TEST(McuMapTest, Pd5ChangesAreLoggedWithTheirCycle)
{
    Mcu mcu;
    EXPECT_TRUE(mcu.pd5());
    mcu.run(1000);
    const std::uint64_t first = mcu.cycles();
    mcu.bus().write(Ddrd, 0x20);   // output, latch low
    mcu.run(500);
    const std::uint64_t second = mcu.cycles();
    mcu.bus().write(PortD, 0x20);
    mcu.bus().write(PortD, 0x20);
    ASSERT_EQ(mcu.pd5Log().size(), 2u);
    EXPECT_EQ(mcu.pd5Log()[0].cycle, first);
    EXPECT_FALSE(mcu.pd5Log()[0].level);
    EXPECT_EQ(mcu.pd5Log()[1].cycle, second);
    EXPECT_TRUE(mcu.pd5Log()[1].level);
    EXPECT_EQ(mcu.bus().read(PortD) & 0x20, 0x20);
}

class ImageTest : public testing::Test {
protected:
    void SetUp() override
    {
        directory = std::filesystem::temp_directory_path() / ("talvero-sim-" + std::to_string(::getpid()));
        std::filesystem::create_directories(directory);
    }
    void TearDown() override { std::filesystem::remove_all(directory); }
    std::string path(const char* name) const { return (directory / name).string(); }
    std::filesystem::path directory;
};

TEST_F(ImageTest, InternalImageKeepsArrayAndConfig)
{
    std::string error;
    {
        Mcu mcu(configFor(McuVariant::MC68HC11F1));
        mcu.poke(0xFE10, 0x12);
        mcu.internalEeprom().setConfigCell(0x0F);
        ASSERT_TRUE(mcu.saveInternalEepromImage(path("f1.bin"), error)) << error;
    }
    EXPECT_EQ(std::filesystem::file_size(path("f1.bin")), 513u);
    Mcu mcu(configFor(McuVariant::MC68HC11F1));
    ASSERT_TRUE(mcu.loadInternalEepromImage(path("f1.bin"), error)) << error;
    EXPECT_EQ(mcu.peek(0xFE10), 0x12);
    EXPECT_EQ(mcu.internalEeprom().configCell(), 0x0F);
}

TEST_F(ImageTest, BadImagesAreRefusedAndChangeNothing)
{
    Mcu mcu(configFor(McuVariant::MC68HC11A1));
    mcu.poke(0xB600, 0x34);
    std::ofstream(path("short.bin"), std::ios::binary) << "abc";
    std::string error;
    EXPECT_FALSE(mcu.loadInternalEepromImage(path("short.bin"), error));
    EXPECT_NE(error.find("3 octets"), std::string::npos) << error;
    EXPECT_FALSE(mcu.loadInternalEepromImage(path("missing.bin"), error));
    EXPECT_FALSE(mcu.loadExternalEepromImage(path("short.bin"), error)) << "no external device";
    EXPECT_EQ(mcu.peek(0xB600), 0x34);
}

TEST_F(ImageTest, ExternalImageRoundTripFinishesAPendingWrite)
{
    McuConfig config;
    config.externalEeprom = externalDevice(8192, 0xE000);
    config.externalEeprom->softwareProtected = false;
    Mcu mcu(config);
    mcu.bus().write(Hprio, 0x20);
    mcu.bus().write(0xE005, 0x99);
    std::string error;
    ASSERT_TRUE(mcu.saveExternalEepromImage(path("ext.bin"), error)) << error;
    Mcu other(config);
    ASSERT_TRUE(other.loadExternalEepromImage(path("ext.bin"), error)) << error;
    EXPECT_EQ(other.externalEeprom()->cells()[5], 0x99);
    EXPECT_EQ(std::filesystem::file_size(path("ext.bin")), 8192u);
}

TEST(McuTimerTest, CounterFlagsAndTimeProtectedPrescaler)
{
    Mcu mcu(configFor(McuVariant::MC68HC11A1, ResetMode::SingleChip));
    mcu.poke(0x0000, 0x20);   // BRA *
    mcu.poke(0x0001, 0xFE);
    mcu.cpu().regs().pc = 0;
    mcu.bus().write(0x1016, 0x10);   // TOC1 = $1000
    mcu.bus().write(0x1017, 0x00);
    mcu.run(1000);
    const unsigned count = mcu.bus().read(0x100E) << 8 | mcu.bus().read(0x100F);
    EXPECT_EQ(count, mcu.cycles() & 0xFFFF);
    mcu.bus().write(0x1024, 0x03);   // too late to change the prescaler
    EXPECT_EQ(mcu.bus().read(0x100F), mcu.cycles() & 0xFF);
    EXPECT_EQ(mcu.bus().read(0x1023), 0x00);
    EXPECT_EQ(mcu.bus().read(0x1025), 0x00);

    mcu.run(0x1000);
    EXPECT_EQ(mcu.bus().read(0x1023), 0x80) << "OC1F once TCNT passed TOC1";
    mcu.run(8192);
    EXPECT_EQ(mcu.bus().read(0x1025), 0x40) << "RTIF every 2^13 E cycles";
    mcu.run(0x10000);
    EXPECT_EQ(mcu.bus().read(0x1025), 0xC0) << "TOF at the wrap";
    EXPECT_EQ(mcu.bus().read(0x1023), 0xF8) << "TOC2-TOC5 ($FFFF after reset) matched too";
    mcu.bus().write(0x1025, 0x80);
    mcu.bus().write(0x1023, 0xF8);
    EXPECT_EQ(mcu.bus().read(0x1025), 0x40) << "flags clear by writing ones";
    EXPECT_EQ(mcu.bus().read(0x1023), 0x00);

    mcu.reset();
    const std::uint64_t reset = mcu.cycles();
    mcu.bus().write(0x1024, 0x03);   // within 64 cycles of reset: divide by 16
    mcu.cpu().regs().pc = 0;
    mcu.run(1600);
    EXPECT_EQ(mcu.bus().read(0x100F), ((mcu.cycles() - reset) / 16) & 0xFF);
}

TEST(McuTimerTest, OutputCompareInterruptEndsAWait)
{
    // 811E2, single chip: the vectors are in its EEPROM at $FFC0-$FFFF.
    Mcu mcu(configFor(McuVariant::MC68HC811E2, ResetMode::SingleChip));
    const std::uint8_t program[] = {0x8E, 0x00, 0xFF,               // LDS #$00FF
                                    0x86, 0x40, 0xB7, 0x10, 0x22,   // LDAA #OC2I; STAA TMSK1
                                    0x0E, 0x3E, 0x20, 0xFE};         // CLI; WAI; BRA *
    const std::uint8_t handler[] = {0x86, 0x40, 0xB7, 0x10, 0x23,   // clear OC2F
                                    0x7C, 0x00, 0x40, 0x3B};         // INC $40; RTI
    for (std::size_t i = 0; i < sizeof program; ++i)
        mcu.poke(static_cast<std::uint16_t>(i), program[i]);
    for (std::size_t i = 0; i < sizeof handler; ++i)
        mcu.poke(static_cast<std::uint16_t>(0x20 + i), handler[i]);
    mcu.poke(0xFFE6, 0x00);   // TOC2 vector
    mcu.poke(0xFFE7, 0x20);
    mcu.poke(0xFFFE, 0x00);
    mcu.poke(0xFFFF, 0x00);
    mcu.poke(0x0040, 0x00);
    mcu.reset();
    mcu.bus().write(0x1018, 0x10);   // TOC2 = $1000
    mcu.bus().write(0x1019, 0x00);
    mcu.run(0x1000 + 100);
    EXPECT_EQ(mcu.peek(0x0040), 1);
    EXPECT_EQ(mcu.cpu().regs().pc, 0x000A);
    mcu.run(0x10000);
    EXPECT_EQ(mcu.peek(0x0040), 2) << "the next match, a counter wrap later";
}

TEST(McuRunTest, RunsAProgramUntilItHalts)
{
    struct Case {
        std::vector<std::uint8_t> code;
        HaltReason reason;
    };
    const Case cases[] = {
        {{0x86, 0x2A, 0x3E}, HaltReason::Wait},   // LDAA #$2A; WAI
        {{0x86, 0x2A, 0xCF}, HaltReason::Stop},   // LDAA #$2A; STOP (S is cleared first)
        {{0x86, 0x2A, 0x20, 0xFE}, HaltReason::CycleLimit},
    };
    for (const Case& c : cases) {
        Mcu mcu(configFor(McuVariant::MC68HC11A1, ResetMode::SingleChip));
        for (std::size_t i = 0; i < c.code.size(); ++i)
            mcu.poke(static_cast<std::uint16_t>(i), c.code[i]);
        mcu.cpu().regs().pc = 0;
        mcu.cpu().regs().ccr &= static_cast<std::uint8_t>(~CcrS);
        EXPECT_EQ(mcu.runUntilHalt(10000), c.reason);
        EXPECT_EQ(mcu.cpu().regs().a, 0x2A);
    }
}

// run() and runUntilHalt() go in batches between the interrupt sources' events; the
// result must be that of single steps: the same interrupts at the same cycles, the same
// registers, RAM and characters sent.
TEST(McuRunTest, BatchesDoWhatSingleStepsDo)
{
    const std::vector<std::uint8_t> image =
        testing_support::s19Image(SIM_TEST_PROGRAMS "/sim_interrupt_mix.s19", 0xF800, 0x800);
    auto make = [&image] {
        auto mcu = std::make_unique<Mcu>(configFor(McuVariant::MC68HC811E2, ResetMode::SingleChip));
        for (std::size_t i = 0; i < image.size(); ++i)
            mcu->poke(static_cast<std::uint16_t>(0xF800 + i), image[i]);
        mcu->reset();
        return mcu;
    };
    const std::unique_ptr<Mcu> stepped = make();
    const std::unique_ptr<Mcu> batched = make();
    for (const std::uint64_t until : {700u, 4000u, 9000u, 70000u, 200000u}) {
        while (stepped->cycles() < until)
            stepped->step();
        stepped->runUntil(stepped->cycles());  // the peripherals up to date, as run() leaves them
        batched->runUntil(until);
        ASSERT_EQ(stepped->cycles(), batched->cycles()) << until;
        const Registers& a = stepped->cpu().regs();
        const Registers& b = batched->cpu().regs();
        EXPECT_EQ(std::tie(a.a, a.b, a.x, a.y, a.sp, a.pc, a.ccr), std::tie(b.a, b.b, b.x, b.y, b.sp, b.pc, b.ccr))
            << until;
        for (std::uint16_t address = 0; address < 0x100; ++address)
            ASSERT_EQ(stepped->peek(address), batched->peek(address)) << "RAM at " << address << ", cycle " << until;
        EXPECT_EQ(stepped->stats().charsTransmitted, batched->stats().charsTransmitted) << until;
        EXPECT_EQ(stepped->cpu().instructions(), batched->cpu().instructions()) << until;
    }
    EXPECT_EQ(batched->peek(0x74), 20) << "all characters sent";
    EXPECT_GT(batched->peek(0x72), 150) << "output compare interrupts";
    EXPECT_GT(batched->peek(0x73), 20) << "real-time interrupts";
    EXPECT_EQ(stepped->txLine().freeAt(), batched->txLine().freeAt());
}

} // namespace
} // namespace sim

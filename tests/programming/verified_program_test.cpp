// The verified path on the in-process simulator in strict mode (10 ms pulses, short ones
// fail): Talvero's verifying talker writes what differs, and the host compares what the
// target reports with the file.
#include <gtest/gtest.h>

#include "core/programming/verified_program.h"
#include "core/programming/verify_protocol.h"
#include "sim/simulated_ports.h"
#include "tests/programming/scripted_target.h"
#include "tests/support/scripted_prompter.h"

using namespace talvero;
using namespace talvero::test;

namespace {

sim::McuConfig strictBoard(sim::Variant variant)
{
    sim::McuConfig config;
    config.variant = variant;
    config.eepromTiming.minimumPulseMicros = sim::StrictPulseMicros;
    config.eepromTiming.shortPulseFails = true;
    return config;
}

// `size` bytes from `first`, each telling where it lives, none of them $FF.
MemoryImage countingImage(std::uint16_t first, int size, std::uint8_t seed = 0x21)
{
    MemoryImage image;
    for (int i = 0; i < size; ++i)
        image[static_cast<std::uint16_t>(first + i)] = static_cast<std::uint8_t>((seed + i) % 0xFF);
    return image;
}

struct Target {
    const char* name;
    sim::Variant variant;
    McuVariant mcu;
    std::uint16_t first;
    int size;
};

const Target kInternalTargets[] = {
    {"A1", sim::Variant::MC68HC11A1, McuVariant::MC68HC11A1, 0xB600, 512},
    {"E2", sim::Variant::MC68HC811E2, McuVariant::MC68HC811E2, 0xF800, 2048},
    {"F1", sim::Variant::MC68HC11F1, McuVariant::MC68HC11F1, 0xFE00, 512},
};

class VerifiedProgram : public ::testing::Test {
protected:
    VerifiedResult run(sim::SimulatedPorts& board, VerifiedRequest request)
    {
        board.resetTarget();
        sink = RecordingSink{};
        return runVerified(request, board, prompter, sink);
    }

    talvero::testing::ScriptedPrompter prompter;
    RecordingSink sink;
};

} // namespace

TEST_F(VerifiedProgram, WholeEepromOfEachMcuWrittenReadBackAndSecondRunWritesNothing)
{
    for (const Target& t : kInternalTargets) {
        SCOPED_TRACE(t.name);
        sim::SimulatedPorts board(strictBoard(t.variant));
        VerifiedRequest request;
        request.target.variant = t.mcu;
        request.image = countingImage(t.first, t.size);
        const VerifiedResult first = run(board, request);
        ASSERT_EQ(first.outcome, VerifiedOutcome::Verified) << first.message << ::testing::PrintToString(sink.lines) << " pc=" << board.mcu().cpu().regs().pc;
        EXPECT_EQ(first.bytesWritten, static_cast<std::size_t>(t.size));
        for (const auto& [address, value] : request.image)
            ASSERT_EQ(board.mcu().peek(address), value) << std::hex << address;
        EXPECT_EQ(board.mcu().stats().shortPulses, 0u);
        EXPECT_EQ(board.mcu().stats().overruns, 0u);
        EXPECT_TRUE(sink.logged("CONFIG prend effet au prochain reset du MCU.") == false);

        const std::uint64_t pulses = board.mcu().stats().eepromBytesWritten;
        const VerifiedResult second = run(board, request);
        ASSERT_EQ(second.outcome, VerifiedOutcome::Verified) << second.message;
        EXPECT_EQ(second.bytesWritten, 0u);
        EXPECT_EQ(second.blocksWritten, 0u);
        EXPECT_EQ(board.mcu().stats().eepromBytesWritten, pulses);
    }
}

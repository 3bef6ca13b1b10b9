// The line's faults at the byte level: which kinds strike, in which direction, from when,
// and that a seed gives the same faults again.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>

#include "simtool/line_noise.h"

using simtool::LineDirection;
using simtool::LineFault;
using simtool::LineNoise;
using simtool::LineNoiseSettings;

namespace {

constexpr LineDirection Directions[] = {LineDirection::ToMcu, LineDirection::ToHost};
constexpr LineFault Faults[] = {LineFault::Drop, LineFault::Flip, LineFault::Duplicate};

std::vector<std::uint8_t> stream(std::size_t size)
{
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
    return bytes;
}

std::vector<std::uint8_t> carryAll(LineNoise& noise, LineDirection direction, const std::vector<std::uint8_t>& in)
{
    std::vector<std::uint8_t> out;
    for (const std::uint8_t byte : in)
        noise.carry(direction, byte, out);
    return out;
}

TEST(LineNoise, EachKindStrikesBothDirectionsOnlyAfterTheFirstBytes)
{
    const std::vector<std::vector<LineFault>> kinds = {
        {LineFault::Drop}, {LineFault::Flip}, {LineFault::Duplicate}, {LineFault::Drop, LineFault::Flip, LineFault::Duplicate}};
    const std::vector<std::uint8_t> in = stream(4000);
    constexpr std::uint64_t After = 300;
    for (const auto& faults : kinds) {
        LineNoise noise({.rate = 0.05, .faults = faults, .seed = 42, .afterBytes = After});
        for (const LineDirection direction : Directions) {
            const std::vector<std::uint8_t> out = carryAll(noise, direction, in);
            ASSERT_GE(out.size(), After);
            EXPECT_TRUE(std::equal(in.begin(), in.begin() + After, out.begin()));
            auto count = [&](LineFault fault) { return noise.count(direction, fault); };
            for (const LineFault fault : Faults) {
                const bool chosen = std::ranges::find(faults, fault) != faults.end();
                // About 200 faults split among the kinds: each chosen one is well above zero.
                EXPECT_EQ(count(fault) > 20, chosen) << faults.size() << " kinds";
            }
            EXPECT_EQ(out.size(), in.size() - count(LineFault::Drop) + count(LineFault::Duplicate));
            if (faults == std::vector{LineFault::Flip}) {
                std::size_t oneBitApart = 0;
                for (std::size_t i = 0; i < in.size(); ++i)
                    oneBitApart += std::popcount(static_cast<unsigned>(in[i] ^ out[i])) == 1;
                EXPECT_EQ(oneBitApart, count(LineFault::Flip));
            }
        }
    }
}

TEST(LineNoise, TheSameSeedGivesTheSameFaultsAndAnotherSeedOthers)
{
    const std::vector<std::uint8_t> in = stream(2000);
    auto run = [&](std::uint64_t seed, bool interleaved) {
        LineNoise noise({.rate = 0.02, .faults = {LineFault::Drop, LineFault::Flip, LineFault::Duplicate},
                         .seed = seed, .afterBytes = 0});
        std::vector<std::uint8_t> toMcu, toHost;
        for (const std::uint8_t byte : in) {
            noise.carry(LineDirection::ToMcu, byte, toMcu);
            if (interleaved)
                noise.carry(LineDirection::ToHost, byte, toHost);
        }
        if (!interleaved)
            toHost = carryAll(noise, LineDirection::ToHost, in);
        return std::pair{toMcu, toHost};
    };
    // However the two directions interleave in time, each meets the same faults.
    EXPECT_EQ(run(5, true), run(5, false));
    EXPECT_NE(run(5, true), run(6, true));
    EXPECT_NE(run(5, true).first, run(5, true).second);
}

TEST(LineNoise, AfterTheDownloadFaultsWaitForTheHandOverAndStopAtAReset)
{
    LineNoise noise({.rate = 1, .faults = {LineFault::Duplicate}, .seed = 1, .afterBytes = std::nullopt});
    ASSERT_TRUE(noise.waitsForDownload());
    const std::vector<std::uint8_t> in = stream(10);
    EXPECT_EQ(carryAll(noise, LineDirection::ToMcu, in), in);  // the ROM has control
    // Handed over while two of the ROM's echoes were still on their way to the host.
    noise.faultFrom(LineDirection::ToMcu, 10);
    noise.faultFrom(LineDirection::ToHost, 2);
    EXPECT_EQ(carryAll(noise, LineDirection::ToMcu, {1}), (std::vector<std::uint8_t>{1, 1}));
    EXPECT_EQ(carryAll(noise, LineDirection::ToHost, {1, 2, 3}), (std::vector<std::uint8_t>{1, 2, 3, 3}));
    noise.hold();  // reset: the ROM again
    EXPECT_EQ(carryAll(noise, LineDirection::ToMcu, in), in);
    EXPECT_EQ(carryAll(noise, LineDirection::ToHost, in), in);
    EXPECT_EQ(noise.count(LineDirection::ToMcu, LineFault::Duplicate), 1u);
    EXPECT_EQ(noise.count(LineDirection::ToHost, LineFault::Duplicate), 1u);
}

TEST(LineNoise, RateZeroNeverStrikes)
{
    LineNoise noise({.rate = 0, .faults = {LineFault::Drop, LineFault::Flip, LineFault::Duplicate}, .afterBytes = 0});
    const std::vector<std::uint8_t> in = stream(5000);
    EXPECT_EQ(carryAll(noise, LineDirection::ToMcu, in), in);
    EXPECT_EQ(carryAll(noise, LineDirection::ToHost, in), in);
}

} // namespace

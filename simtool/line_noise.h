#pragma once
// A noisy cable between the host and the MCU: each byte crossing the line may, with a
// given probability, be lost, have one bit flipped or arrive twice. Each direction draws
// from its own generator seeded from the same seed, so the same bytes in one direction
// meet the same faults however the two directions interleave in time.

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

namespace simtool {

enum class LineFault { Drop, Flip, Duplicate };
enum class LineDirection { ToMcu, ToHost };

struct LineNoiseSettings {
    double rate = 0;                 // probability of a fault per byte
    std::vector<LineFault> faults;   // the kinds drawn from, each as likely
    std::uint64_t seed = 1;
    // Faults start after this many bytes in each direction; unset: once the bootstrap
    // ROM has handed over to the downloaded program.
    std::optional<std::uint64_t> afterBytes;
};

class LineNoise {
public:
    explicit LineNoise(const LineNoiseSettings& settings);

    // Appends to `out` what the line delivers for `byte`: nothing, the byte with one bit
    // flipped, the byte twice, or the byte itself.
    void carry(LineDirection direction, std::uint8_t byte, std::vector<std::uint8_t>& out);
    // Faults may strike the bytes of `direction` from the one of index `index` on
    // (counted from 0 since the start).
    void faultFrom(LineDirection direction, std::uint64_t index);
    // No fault until the next faultFrom.
    void hold();
    bool waitsForDownload() const { return !settings_.afterBytes; }

    std::uint64_t count(LineDirection direction, LineFault fault) const
    {
        return counts_[side(direction)][static_cast<std::size_t>(fault)];
    }

private:
    static std::size_t side(LineDirection direction) { return direction == LineDirection::ToMcu ? 0 : 1; }

    LineNoiseSettings settings_;
    std::array<std::mt19937_64, 2> generators_;
    std::array<std::uint64_t, 2> carried_{};
    std::array<std::optional<std::uint64_t>, 2> faultFrom_;
    std::array<std::array<std::uint64_t, 3>, 2> counts_{};
};

} // namespace simtool

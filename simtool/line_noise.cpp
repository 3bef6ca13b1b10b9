#include "simtool/line_noise.h"

namespace simtool {

LineNoise::LineNoise(const LineNoiseSettings& settings)
    : settings_(settings),
      generators_{std::mt19937_64(settings.seed), std::mt19937_64(settings.seed ^ 0x9E3779B97F4A7C15ull)}
{
    if (settings_.afterBytes)
        faultFrom_ = {settings_.afterBytes, settings_.afterBytes};
}

void LineNoise::faultFrom(LineDirection direction, std::uint64_t index)
{
    faultFrom_[side(direction)] = index;
}

void LineNoise::hold()
{
    faultFrom_ = {};
}

void LineNoise::carry(LineDirection direction, std::uint8_t byte, std::vector<std::uint8_t>& out)
{
    const std::size_t s = side(direction);
    const std::uint64_t index = carried_[s]++;
    std::mt19937_64& generator = generators_[s];
    // Drawn only for the bytes that may be struck, so the faults of a stream depend on
    // the bytes from the starting point on, not on what came before it.
    if (!faultFrom_[s] || index < *faultFrom_[s] || settings_.faults.empty() ||
        std::uniform_real_distribution<double>(0.0, 1.0)(generator) >= settings_.rate) {
        out.push_back(byte);
        return;
    }
    const LineFault fault =
        settings_.faults[std::uniform_int_distribution<std::size_t>(0, settings_.faults.size() - 1)(generator)];
    ++counts_[s][static_cast<std::size_t>(fault)];
    switch (fault) {
    case LineFault::Drop: break;
    case LineFault::Flip:
        out.push_back(static_cast<std::uint8_t>(byte ^ (1u << std::uniform_int_distribution<int>(0, 7)(generator))));
        break;
    case LineFault::Duplicate:
        out.push_back(byte);
        out.push_back(byte);
        break;
    }
}

} // namespace simtool

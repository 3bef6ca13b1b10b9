#pragma once
// A simulated board in strict mode: 10 ms programming pulses, a shorter one fails.

#include "sim/mcu.h"

namespace talvero::testing {

inline sim::McuConfig strictBoard(McuVariant variant)
{
    sim::McuConfig config;
    config.variant = variant;
    config.eepromTiming.minimumPulseMicros = sim::StrictPulseMicros;
    config.eepromTiming.shortPulseFails = true;
    return config;
}

} // namespace talvero::testing

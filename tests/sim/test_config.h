#pragma once
// Configurations for the tests, built field by field.

#include "sim/mcu.h"

#include <cstdint>

namespace sim::testing_support {

inline McuConfig configFor(talvero::McuVariant variant, ResetMode mode = ResetMode::Bootstrap)
{
    McuConfig config;
    config.variant = variant;
    config.resetMode = mode;
    return config;
}

inline talvero::ExternalDevice externalDevice(std::uint32_t size, std::uint16_t base)
{
    talvero::ExternalDevice device = talvero::externalDeviceOfSize(size);
    device.base = base;
    return device;
}

} // namespace sim::testing_support

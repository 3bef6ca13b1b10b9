#include "core/target/target_model.h"

#include <algorithm>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/s19/convert.h"

namespace talvero {

static_assert(std::ranges::all_of(kMcuTable, [](const McuInfo& mcu) {
    return &mcu == &kMcuTable[static_cast<std::size_t>(mcu.variant)];
}), "the table's rows follow McuVariant's order");

const McuInfo& mcuInfo(McuVariant variant)
{
    return kMcuTable[static_cast<std::size_t>(variant)];
}

std::optional<McuVariant> mcuFromName(std::string_view name)
{
    const std::string wanted = Upper_Str(name);
    for (const McuInfo& mcu : kMcuTable) {
        // "MC68HC11A1" is also known as "68HC11A1", "11A1" or "A1".
        const std::string_view full = mcu.name;
        for (std::size_t cut : {std::size_t{0}, std::size_t{2}, full.find("HC") + 2, full.size() - 2}) {
            if (wanted == full.substr(cut))
                return mcu.variant;
        }
    }
    return std::nullopt;
}

ExternalDevice externalDeviceOfSize(std::uint32_t size)
{
    ExternalDevice device;
    device.size = size;
    device.base = static_cast<std::uint16_t>(0x10000 - size);
    if (size == 8192)
        device.pageSize = 1;
    return device;
}

std::optional<ExternalDevice> externalDeviceFromName(std::string_view name)
{
    const std::vector<std::string_view> items = commaItems(name);
    const std::string_view devicePart = items.front();
    const auto at = devicePart.find('@');
    const std::string kind = Upper_Str(devicePart.substr(0, at));
    if (kind != "8K" && kind != "32K")
        return std::nullopt;
    ExternalDevice device = externalDeviceOfSize(kind == "8K" ? 8192 : 32768);
    if (at != std::string_view::npos) {
        // Chip selects are decoded on 4 KB blocks.
        const auto base = parseHexAddress(devicePart.substr(at + 1));
        if (!base || *base % 0x1000 != 0)
            return std::nullopt;
        device.base = *base;
    }
    // Each feature is named at most once: ",sdp,nosdp" says nothing.
    bool protectionNamed = false, pagesNamed = false;
    for (const std::string_view item : std::span(items).subspan(1)) {
        const std::string feature = Upper_Str(item);
        if (feature == "SDP" || feature == "NOSDP") {
            if (std::exchange(protectionNamed, true))
                return std::nullopt;
            device.softwareProtected = feature == "SDP";
        } else if (feature == "PAGE" || feature == "NOPAGE") {
            if (std::exchange(pagesNamed, true))
                return std::nullopt;
            device.pageSize = feature == "PAGE" ? 64 : 1;
        } else {
            return std::nullopt;
        }
    }
    if (device.softwareProtected && !device.unlockReachable())
        return std::nullopt;
    return device;
}

} // namespace talvero

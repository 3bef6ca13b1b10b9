#include "core/programming/target_memory.h"

#include <array>

#include "core/s19/convert.h"
#include "core/s19/mcu_models.h"

namespace talvero {
namespace {

constexpr std::array<McuMemory, 3> kMcus{{
    {McuVariant::MC68HC11A1, "MC68HC11A1", 0xB600, 512, 256, 64},
    {McuVariant::MC68HC811E2, "MC68HC811E2", 0xF800, 2048, 256, 64},
    {McuVariant::MC68HC11F1, "MC68HC11F1", 0xFE00, 512, 1024, 96},
}};

constexpr std::uint16_t kRegisters = 0x1000;

bool within(unsigned address, unsigned first, unsigned size)
{
    return address >= first && address < first + size;
}

} // namespace

const McuMemory& mcuMemory(McuVariant variant)
{
    return kMcus[static_cast<std::size_t>(variant)];
}

bool TargetMemory::writable(std::uint16_t address) const
{
    const McuMemory& mcu = mcuMemory(variant);
    const bool internalEeprom = within(address, mcu.eepromStart, mcu.eepromSize);
    if (!external())
        return internalEeprom;  // CONFIG goes through its own option, never from a file
    // On the bus, the MCU's own RAM, registers and EEPROM hide the device.
    return address >= *externalBase && !internalEeprom && !within(address, 0, mcu.ramSize) &&
           !within(address, kRegisters, mcu.registerCount);
}

std::string TargetMemory::description() const
{
    const McuMemory& mcu = mcuMemory(variant);
    if (external())
        return "l'EEPROM externe (" + hex4(*externalBase) + "-$FFFF, hors mémoire du " + std::string(mcu.name) + ")";
    return "l'EEPROM interne du " + std::string(mcu.name) + " (" + hex4(mcu.eepromStart) + "-" +
           hex4(mcu.eepromStart + mcu.eepromSize - 1u) + ")";
}

std::optional<TargetMemory> targetForLoadedFile(const Session& session, McuVariant externalMcu)
{
    for (const McuModel& model : mcuModels()) {
        if (model.name != session.display.mcuSelect)
            continue;
        const unsigned key = static_cast<unsigned>(std::stoul(std::string(model.key), nullptr, 16));
        if (model.mode == ExternalEeprom)
            return TargetMemory{externalMcu, static_cast<std::uint16_t>(key)};
        if (model.mode != InternalEeprom)
            return std::nullopt;
        for (const McuMemory& mcu : kMcus) {
            if (mcu.eepromStart == key)
                return TargetMemory{mcu.variant, std::nullopt};
        }
    }
    return std::nullopt;
}

std::optional<std::string> refusedAddress(const MemoryImage& image, const TargetMemory& target)
{
    for (const auto& [address, value] : image) {
        if (!target.writable(address))
            return "L'adresse " + hex4(address) + " du fichier n'est pas de la mémoire inscriptible sur la cible : " +
                   "seule " + target.description() + " peut être programmée. Rien n'a été écrit.";
    }
    return std::nullopt;
}

} // namespace talvero

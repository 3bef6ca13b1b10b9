#include "core/programming/target_memory.h"

#include "core/s19/convert.h"
#include "core/s19/mcu_models.h"

namespace talvero {
namespace {

bool within(unsigned address, unsigned first, unsigned size)
{
    return address >= first && address < first + size;
}

} // namespace

bool TargetMemory::writable(std::uint16_t address) const
{
    const McuInfo& mcu = mcuInfo(variant);
    const bool internalEeprom = within(address, mcu.eepromStart, mcu.eepromSize);
    if (!external())
        return internalEeprom;  // CONFIG goes through its own option, never from a file
    // On the bus, the MCU's own RAM, registers and EEPROM hide the device.
    return address >= *externalBase && !internalEeprom && !within(address, 0, mcu.ramSize) &&
           !within(address, kRegisterBase, mcu.registerCount);
}

std::string TargetMemory::description() const
{
    const McuInfo& mcu = mcuInfo(variant);
    if (external())
        return "l'EEPROM externe (" + hex4(*externalBase) + "-$FFFF, hors mémoire du " + std::string(mcu.name) + ")";
    return "l'EEPROM interne du " + std::string(mcu.name) + " (" + hex4(mcu.eepromStart) + "-" +
           hex4(mcu.eepromStart + mcu.eepromSize - 1u) + ")";
}

std::optional<TargetMemory> targetForLoadedFile(const Session& session, McuVariant externalMcu)
{
    const McuModel* model = session.loaded.Model;
    if (!model)
        return std::nullopt;
    if (model->mode == ExternalEeprom)
        return TargetMemory{externalMcu, model->address()};
    if (model->mcu)
        return TargetMemory{*model->mcu, std::nullopt};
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

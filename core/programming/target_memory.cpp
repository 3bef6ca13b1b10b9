#include "core/programming/target_memory.h"

#include "core/i18n/texts.h"
#include "core/s19/convert.h"
#include "core/s19/mcu_models.h"

namespace talvero {
using i18n::format;
using i18n::translate;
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
    return address >= device->base && address <= device->end() && !internalEeprom && !within(address, 0, mcu.ramSize) &&
           !within(address, kRegisterBase, mcu.registerCount);
}

std::string TargetMemory::description() const
{
    const McuInfo& mcu = mcuInfo(variant);
    if (external())
        return format(translate("core", "l'EEPROM externe de %1 Ko (%2-%3%4, hors mémoire du %5)"),
                      std::to_string(device->size / 1024), hex4(device->base), hex4(device->end()),
                      device->softwareProtected ? std::string() : translate("core", ", sans protection logicielle"),
                      mcu.name);
    return format(translate("core", "l'EEPROM interne du %1 (%2-%3)"), mcu.name, hex4(mcu.eepromStart),
                  hex4(mcu.eepromStart + mcu.eepromSize - 1u));
}

ExternalDevice deviceForModelAddress(std::uint16_t address)
{
    // The smallest of the two sizes that reaches from the address to $FFFF, at its own
    // boundary below it, as a board that wires the device's address lines straight
    // decodes it: its unlock addresses then always fall within it. Below $8000 nothing
    // reaches $FFFF: a 32 KB device at the address, whose cells end 32 KB further on.
    ExternalDevice device = externalDeviceOfSize(address >= 0xE000 ? 8192 : 32768);
    device.base = address >= 0x8000 ? static_cast<std::uint16_t>(address & ~(device.size - 1)) : address;
    return device;
}

std::optional<TargetMemory> targetForLoadedFile(const Session& session, McuVariant externalMcu,
                                                const std::optional<ExternalDevice>& externalDevice)
{
    const McuModel* model = session.loaded.Model;
    if (!model)
        return std::nullopt;
    if (model->mode == ExternalEeprom)
        return TargetMemory{externalMcu, externalDevice.value_or(deviceForModelAddress(model->address()))};
    if (model->mcu)
        return TargetMemory{*model->mcu, std::nullopt};
    return std::nullopt;
}

std::optional<std::string> refusedAddress(const MemoryImage& image, const TargetMemory& target)
{
    for (const auto& [address, value] : image) {
        if (!target.writable(address))
            return format(translate("core",
                                    "L'adresse %1 du fichier n'est pas de la mémoire inscriptible sur la "
                                    "cible : seule %2 peut être programmée. Rien n'a été écrit."),
                          hex4(address), target.description());
    }
    return std::nullopt;
}

} // namespace talvero

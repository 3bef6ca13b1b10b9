#include "core/s19/mcu_models.h"

#include <array>
#include <cstdio>

#include "core/i18n/texts.h"
#include "core/s19/convert.h"

namespace talvero {
namespace {

using enum McuVariant;

// The names are shown in the user's language: translate("core", model.name).
constexpr std::array<McuModel, 19> kModels{{
    {"0000", QT_TRANSLATE_NOOP("core", "Chargement en RAM ($0000)"), RamLoad, std::nullopt},
    {"B600", "MC68HC11A1 ($B600)", InternalEeprom, MC68HC11A1},
    {"F800", "MC68HC811E2 ($F800)", InternalEeprom, MC68HC811E2},
    {"FE00", "MC68HC11F1 ($FE00)", InternalEeprom, MC68HC11F1},
    // External EEPROM on the expanded bus: from the key to the top of the 64 KiB space.
    {"1000", QT_TRANSLATE_NOOP("core", "MCU+EEPROM EXTERNE 64K ($1000)"), ExternalEeprom, std::nullopt},
    {"2000", QT_TRANSLATE_NOOP("core", "MCU+EEPROM EXTERNE 56K ($2000)"), ExternalEeprom, std::nullopt},
    {"3000", QT_TRANSLATE_NOOP("core", "MCU+EEPROM EXTERNE 52K ($3000)"), ExternalEeprom, std::nullopt},
    {"4000", QT_TRANSLATE_NOOP("core", "MCU+EEPROM EXTERNE 48K ($4000)"), ExternalEeprom, std::nullopt},
    {"5000", QT_TRANSLATE_NOOP("core", "MCU+EEPROM EXTERNE 44K ($5000)"), ExternalEeprom, std::nullopt},
    {"6000", QT_TRANSLATE_NOOP("core", "MCU+EEPROM EXTERNE 40K ($6000)"), ExternalEeprom, std::nullopt},
    {"7000", QT_TRANSLATE_NOOP("core", "MCU+EEPROM EXTERNE 36K ($7000)"), ExternalEeprom, std::nullopt},
    {"8000", QT_TRANSLATE_NOOP("core", "MCU+EEPROM EXTERNE 32K ($8000)"), ExternalEeprom, std::nullopt},
    {"9000", QT_TRANSLATE_NOOP("core", "MCU+EEPROM EXTERNE 28K ($9000)"), ExternalEeprom, std::nullopt},
    {"A000", QT_TRANSLATE_NOOP("core", "MCU+EEPROM EXTERNE 24K ($A000)"), ExternalEeprom, std::nullopt},
    {"B000", QT_TRANSLATE_NOOP("core", "MCU+EEPROM EXTERNE 20K ($B000)"), ExternalEeprom, std::nullopt},
    {"C000", QT_TRANSLATE_NOOP("core", "MCU+EEPROM EXTERNE 16K ($C000)"), ExternalEeprom, std::nullopt},
    {"D000", QT_TRANSLATE_NOOP("core", "MCU+EEPROM EXTERNE 12K ($D000)"), ExternalEeprom, std::nullopt},
    {"E000", QT_TRANSLATE_NOOP("core", "MCU+EEPROM EXTERNE 8K ($E000)"), ExternalEeprom, std::nullopt},
    {"F000", QT_TRANSLATE_NOOP("core", "MCU+EEPROM EXTERNE 4K ($F000)"), ExternalEeprom, std::nullopt},
}};

// A size as the labels show it: six digits with leading zeros ("000512").
std::string sizeLabel(unsigned bytes)
{
    char text[16];
    std::snprintf(text, sizeof text, "%06u", bytes);
    return text;
}

} // namespace

std::uint16_t McuModel::address() const
{
    return static_cast<std::uint16_t>(Hex_Address(key));
}

std::string McuModel::sizeEeprom() const
{
    if (mcu)
        return sizeLabel(mcuInfo(*mcu).eepromSize);
    if (mode == ExternalEeprom)
        return sizeLabel(0x10000u - address());
    return std::string(kUnknownSize);
}

std::string McuModel::sizeRam() const
{
    return mcu ? sizeLabel(mcuInfo(*mcu).ramSize) : std::string(kUnknownSize);
}

std::span<const McuModel> mcuModels()
{
    return kModels;
}

const McuModel* findMcuModel(std::string_view addressField)
{
    for (const McuModel& model : kModels)
        if (model.key == addressField)
            return &model;
    return nullptr;
}

} // namespace talvero

#include "core/s19/placement.h"

#include <algorithm>
#include <vector>

#include "core/i18n/texts.h"
#include "core/s19/convert.h"
#include "core/target/target_model.h"

namespace talvero {
using i18n::format;
using i18n::translate;
namespace {

struct AddressRange {
    unsigned first = 0;
    unsigned size = 0;
    bool holds(unsigned address) const { return address >= first && address < first + size; }
};

// A record's addresses, read as the loader reads its fields (a lower-case digit counts as 0).
struct RecordSpan {
    unsigned first = 0;
    unsigned bytes = 0;  // none for a count below 3: the record check refuses it before sending
};

AddressRange memoryOf(const McuModel& model)
{
    if (model.mcu) {
        const McuInfo& mcu = mcuInfo(*model.mcu);
        return {mcu.eepromStart, mcu.eepromSize};
    }
    if (model.mode == RamLoad)
        return {0, static_cast<unsigned>(MaxDownloadBytes)};  // what the bootstrap download can fill
    return {model.address(), 0x10000u - model.address()};
}

const McuModel& rowOf(McuVariant variant)
{
    for (const McuModel& model : mcuModels())
        if (model.mcu == variant)
            return model;
    return mcuModels().front();  // never: each MCU of the target model has its row
}

// The first address of `records` outside `range`, past $FFFF left to the record check.
std::optional<unsigned> firstOutside(const std::vector<RecordSpan>& records, const AddressRange& range)
{
    for (const RecordSpan& record : records) {
        for (unsigned address = record.first; address < record.first + std::max(record.bytes, 1u); ++address) {
            if (address > 0xFFFF)
                break;
            if (!range.holds(address))
                return address;
        }
    }
    return std::nullopt;
}

// The MCU row whose EEPROM holds every address; where two do (the F1's EEPROM lies inside
// the 811E2's), the smaller EEPROM, as its row's key says.
const McuModel* eepromRowHoldingAll(const std::vector<RecordSpan>& records)
{
    const McuModel* found = nullptr;
    for (const McuInfo& mcu : kMcuTable) {
        const McuModel& row = rowOf(mcu.variant);
        if (firstOutside(records, memoryOf(row)))
            continue;
        if (!found || mcuInfo(*found->mcu).eepromSize > mcu.eepromSize)
            found = &row;
    }
    return found;
}

// The MCU row whose EEPROM holds `address`, the smaller EEPROM first.
const McuModel* eepromRowHolding(unsigned address)
{
    return eepromRowHoldingAll({RecordSpan{address, 1}});
}

} // namespace

FilePlacement placeFile(S19TextReader& reader)
{
    FilePlacement placement;
    std::vector<RecordSpan> records;
    while (!reader.atEnd()) {
        const std::string_view line = reader.nextLine();
        if (line.size() < 8 || line[0] != 'S' || line[1] != '1')
            continue;
        const std::string_view address = line.substr(4, 4);
        if (records.empty())
            placement.firstAddressField = address;
        const int count = Data_Count(line.substr(3, 1), line.substr(2, 1));
        records.push_back({static_cast<unsigned>(Hex_Address(address)), static_cast<unsigned>(std::max(count, 0))});
    }
    if (records.empty())
        return placement;
    placement.model = eepromRowHoldingAll(records);
    if (placement.model)
        return placement;
    placement.model = eepromRowHolding(records.front().first);
    if (!placement.model)
        placement.model = findMcuModel(placement.firstAddressField);
    if (placement.model)
        placement.strayAddress = firstOutside(records, memoryOf(*placement.model));
    return placement;
}

std::string rowMemoryText(const McuModel& model)
{
    const AddressRange range = memoryOf(model);
    const std::string first = hex4(range.first);
    const std::string last = hex4(range.first + range.size - 1);
    if (model.mcu)
        return format(translate("core", "l'EEPROM interne du %1 (%2-%3)"), mcuInfo(*model.mcu).name, first, last);
    if (model.mode == RamLoad)
        return format(translate("core", "la RAM du chargement (%1-%2)"), first, last);
    return format(translate("core", "l'EEPROM externe (%1-%2)"), first, last);
}

} // namespace talvero

#pragma once
// Which row of the model table a file is for, read from the addresses of its S1 records
// only: a header (S0), an end record (S9) or any other line never decides. A file whose
// records all lie in one MCU's on-chip EEPROM is that MCU's, wherever it starts; any other
// file is placed by its first S1 record's address field, and every one of its addresses must
// then lie in that row's memory.

#include <optional>
#include <string>

#include "core/s19/mcu_models.h"
#include "core/s19/text_reader.h"

namespace talvero {

struct FilePlacement {
    const McuModel* model = nullptr;     // null when the first S1 record's address is in no row
    std::string firstAddressField;       // the first S1 record's, as the range label shows it
    std::optional<unsigned> strayAddress;  // the first address, in file order, outside the row's memory
};

// Reads the reader from where it stands to the end of its input.
FilePlacement placeFile(S19TextReader& reader);

// The memory a row stands for, as messages name it: "l'EEPROM interne du MC68HC11A1
// ($B600-$B7FF)", "la RAM du chargement ($0000-$03FF)", "l'EEPROM externe ($8000-$FFFF)".
std::string rowMemoryText(const McuModel& model);

} // namespace talvero

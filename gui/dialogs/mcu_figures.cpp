#include "gui/dialogs/mcu_figures.h"

#include <algorithm>
#include <cstdint>

#include "core/s19/convert.h"
#include "core/s19/mcu_models.h"

namespace talvero::gui {

std::optional<McuFigures> mcuFigures(const std::string& sizeEeprom, const std::string& tailleFile)
{
    if (sizeEeprom == kUnknownSize)
        return std::nullopt;
    const std::int64_t eeprom = labelNumber(sizeEeprom);
    const std::int64_t used = labelNumber(tailleFile);
    // A bar past its end shows full; an empty file (a negative count) shows empty.
    const std::int64_t percent = eeprom > 0 ? used * 100 / eeprom : 100;
    const int barPosition = static_cast<int>(std::clamp<std::int64_t>(percent, 0, 100));
    return McuFigures{figureText(used), figureText(eeprom - used), barPosition};
}

} // namespace talvero::gui

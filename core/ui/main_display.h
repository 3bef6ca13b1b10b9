#pragma once
// The texts the main window shows for the loaded file. They are the state other parts
// read back (the MCU information dialog reads the labels), so the core owns them and
// each front end mirrors them into its widgets.

#include <string>

#include "core/i18n/texts.h"
#include "core/version.h"

namespace talvero {

struct MainDisplay {
    std::string caption = "Talvero V " TALVERO_VERSION;
    std::string edit1;         // directory of the loaded file
    std::string edit1Hint;
    std::string edit2;         // its name
    std::string edit2Hint;
    std::string tailleFile = "     0";
    std::string adresseStartEnd = i18n::translate("core", "DE ($????) A ($????)");
    std::string mcuSelect = i18n::translate("core", "NON SELECTIONNE");
    std::string sizeEeprom = "??????";
    std::string sizeRam = "??????";
    std::string label11 = "000000";  // bytes used
    std::string label13 = "000000";  // bytes free
    std::string status = i18n::translate("core", "Charger un fichier...");
    bool transferEnabled = false;
};

} // namespace talvero

#pragma once
// The state the main window's handlers share: settings, the loaded file, the texts on
// show, and the start-up flags. One per window; the front ends hold it.

#include <string>
#include <vector>

#include "core/s19/loaded_file.h"
#include "core/settings/settings.h"
#include "core/version.h"
#include "core/ui/main_display.h"

namespace talvero {

inline constexpr const char* kApplicationTitle = "Talvero V " TALVERO_VERSION_PACKED;

struct Session {
    Settings settings;
    LoadedFile loaded;
    MainDisplay display;
    bool CommandLinePending = false;
    bool ShowOpenDialog = false;
    std::vector<std::string> commandLine;  // parameters 1..n, without the program name

    // What the window's creation does once the settings are read.
    void startUp(const std::vector<std::string>& parameters)
    {
        settings.applyDefaults();
        loaded.FileByteCount = 0;
        commandLine = parameters;
        CommandLinePending = !parameters.empty() && !parameters.front().empty();
        ShowOpenDialog = settings.openAtStart;
    }
};

} // namespace talvero

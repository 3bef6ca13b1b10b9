#pragma once
// Plugs the serial ports into the main window: "Programmer mcu" and the memory commands
// run on the port of the settings (COM1-COM4, or where the port map points them).

#include "gui/main/form1_hooks.h"

namespace talvero::gui {

void connectProgramming(Form1Hooks& hooks);

} // namespace talvero::gui

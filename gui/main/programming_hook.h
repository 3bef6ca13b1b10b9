#pragma once
// Plugs the programming command into the main window: "Programmer mcu" runs it on the
// serial port of the settings (COM1-COM4, or where the port map points them), on the
// stream path or, when the settings file asks for it, the verified one.

#include "gui/main/form1_hooks.h"

namespace talvero::gui {

void connectProgramming(Form1Hooks& hooks);

} // namespace talvero::gui

#pragma once
// What other parts of the program plug into the main window: the settings file and the
// line to the target. An empty hook does nothing: the settings then keep their defaults,
// closing is never refused and the commands that speak to the target do nothing.

#include <functional>

#include "core/link/byte_link.h"
#include "core/session.h"
#include "core/ui/prompter.h"
#include "core/ui/run_sink.h"

namespace talvero::gui {

struct Form1Hooks {
    // During the window's creation, before the defaults: fills Settings from the settings file.
    std::function<void(Settings&)> readSettings;
    // The window is closing: writes Settings; false keeps the window open.
    std::function<bool(const Settings&, Prompter&)> writeSettings;
    // A run on the target ("Programmer mcu", reading or comparing its memory): calls `run`
    // with the line to the target of the settings; may report into the window first.
    std::function<void(Session&, RunSink&, const std::function<void(LinkProvider&)>& run)> onLine;
};

} // namespace talvero::gui

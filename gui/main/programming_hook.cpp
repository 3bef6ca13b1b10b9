#include "gui/main/programming_hook.h"

#include "port/serial_link_provider.h"

namespace talvero::gui {

void connectProgramming(Form1Hooks& hooks)
{
    hooks.onLine = [](Session& session, RunSink& sink, const std::function<void(LinkProvider&)>& run) {
        // Built for each run: the configuration dialog may have changed the port map.
        SerialLinkProvider ports(session.settings.portMap);
        if (!ports.mapProblem().empty())
            sink.log(ports.mapProblem());
        run(ports);
    };
}

} // namespace talvero::gui

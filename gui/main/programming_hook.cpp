#include "gui/main/programming_hook.h"

#include "core/programming/program_run.h"
#include "port/serial_link_provider.h"

namespace talvero::gui {

void connectProgramming(Form1Hooks& hooks)
{
    hooks.transfer = [](Session& session, RunSink& sink, Prompter& prompter) {
        // Built for each run: the configuration dialog may have changed the port map.
        SerialLinkProvider ports(session.settings.portMap);
        if (!ports.mapProblem().empty())
            sink.log(ports.mapProblem());
        ProgramClick(session, ports, prompter, sink);
    };
}

} // namespace talvero::gui

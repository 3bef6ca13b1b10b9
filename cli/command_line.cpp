#include "cli/command_line.h"

#include <algorithm>

#include "cli/info_command.h"
#include "cli/memory_commands.h"
#include "cli/program_command.h"
#include "cmdline/french_app.h"
#include "translations/catalogue.h"

namespace talvero::cli {

int runCommandLine(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
                   i18n::Language language)
{
    // A JSON document is read by programs: its messages stay in the catalogue's source
    // language, French, whatever the user's, so that it is the same in every language.
    const bool json = std::ranges::find(arguments, "--json") != arguments.end();
    if (json)
        translations::useLanguage(i18n::Language::French);
    else
        cmdline::useLanguageOf(arguments, language);
    CLI::App app(i18n::translate("cli", "Programmation des 68HC11 : fichiers S19, port série ou 68HC11 simulé."),
                 "talvero-cli");
    cmdline::setUpApp(app);
    const Command commands[] = {addInfoCommand(app), addProgramCommand(app), addVerifyCommand(app),
                                addReadCommand(app), addPortsCommand(app)};
    if (const auto status = cmdline::parse(app, arguments, out, err, kUsageExit))
        return *status;
    for (const Command& command : commands)
        if (command.app->parsed())
            return command.run(out, err);
    return cmdline::refuse(app, i18n::translate("cli", "Aucune commande donnée."), err, kUsageExit);
}

} // namespace talvero::cli

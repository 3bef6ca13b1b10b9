#include "cmdline/french_app.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "core/version.h"

namespace talvero::cmdline {
namespace {

// CLI11 starts its messages with the option's name, then ": " or " "; a flag's name comes
// without its dashes.
std::string optionNameIn(const std::string& what)
{
    const std::string name = what.substr(0, what.find_first_of(": "));
    if (name.empty() || name.front() == '-' || std::isupper(static_cast<unsigned char>(name.front())))
        return name;
    return (name.size() == 1 ? "-" : "--") + name;
}

std::string frenchMessage(const CLI::ParseError& error)
{
    const std::string what = error.what();
    const std::string kind = error.get_name();
    const std::string name = optionNameIn(what);
    if (kind == "ArgumentMismatch") {
        if (what.ends_with("disallowed flag override"))
            return "L'option " + name + " ne prend pas de valeur.";
        return "L'option " + name + " attend une valeur.";
    }
    if (kind == "ValidationError")
        return "Valeur incorrecte pour " + name + " : " + what.substr(std::min(what.size(), name.size() + 2));
    if (kind == "ExcludesError") {
        const std::string other = what.substr(std::min(what.size(), what.find(" excludes ") + 10));
        return "Les options " + name + " et " + other + " ne vont pas ensemble.";
    }
    if (kind == "RequiredError")
        return "Argument obligatoire absent : " + name + ".";
    return "Ligne de commande incorrecte (" + what + ").";
}

// "talvero-cli program", the command whose help says more.
std::string commandPath(const CLI::App& app)
{
    const CLI::App* at = &app;
    while (at->get_parent())
        at = at->get_parent();
    std::string path = at->get_name();
    for (auto chosen = at->get_subcommands(); !chosen.empty(); chosen = at->get_subcommands()) {
        at = chosen.front();
        path += " " + at->get_name();
    }
    return path;
}

bool hasSubcommands(const CLI::App& app)
{
    return !app.get_subcommands([](const CLI::App*) { return true; }).empty();
}

} // namespace

std::string_view version()
{
    return TALVERO_VERSION;
}

void setUpApp(CLI::App& app, bool withVersion)
{
    auto formatter = std::make_shared<CLI::Formatter>();
    formatter->label("Usage", "Usage ");
    formatter->label("SUBCOMMAND", "COMMANDE");
    formatter->label("SUBCOMMANDS", "COMMANDES");
    formatter->label("Positionals", "Arguments ");  // "Arguments :"
    formatter->label("REQUIRED", "obligatoire");
    formatter->label("Needs", "avec");
    formatter->label("Excludes", "sans");
    formatter->column_width(34);
    app.formatter(formatter);
    app.option_defaults()->group("Options ");
    app.set_help_flag("-h,--help", "affiche cette aide");
    if (withVersion)
        app.set_version_flag("--version", std::string(app.get_name()) + " " + std::string(version()),
                             "affiche la version");
    // Unknown words are kept and refused after the parse, with a French message.
    app.allow_extras();
    // As before CLI11: an option given twice keeps its last value.
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
}

CLI::App* addCommand(CLI::App& app, const std::string& name, const std::string& description)
{
    CLI::App* command = app.add_subcommand(name, description);
    command->group("Commandes ");
    command->get_help_ptr()->group("Options ");
    return command;
}

std::optional<int> parse(CLI::App& app, std::vector<std::string> arguments, std::ostream& out, std::ostream& err,
                         int usageStatus, std::string_view errorPrefix)
{
    std::string problem;
    try {
        std::reverse(arguments.begin(), arguments.end());  // CLI11 takes them last first
        app.parse(arguments);
    } catch (const CLI::Success& success) {
        return app.exit(success, out, err);
    } catch (const CLI::ParseError& error) {
        problem = frenchMessage(error);
    }
    // An unknown word explains the rest ("info --verbose" lacks no file, it has a typo).
    if (const std::vector<std::string> extra = app.remaining(true); !extra.empty()) {
        const std::string& word = extra.front();
        if (word.size() > 1 && word.front() == '-')
            problem = "Option inconnue : " + word;
        else if (hasSubcommands(app) && app.get_subcommands().empty())
            problem = "Commande inconnue : " + word;
        else
            problem = "Argument inattendu : " + word;
    }
    if (problem.empty())
        return std::nullopt;
    return refuse(app, problem, err, usageStatus, errorPrefix);
}

int refuse(const CLI::App& app, const std::string& problem, std::ostream& err, int usageStatus,
           std::string_view errorPrefix)
{
    err << errorPrefix << problem << "\n" << errorPrefix << "Voir « " << commandPath(app) << " --help ».\n";
    return usageStatus;
}

CLI::Validator frenchCheck(std::function<bool(const std::string&)> accepts, std::string expected)
{
    return CLI::Validator(
        [accepts = std::move(accepts), expected = std::move(expected)](std::string& value) -> std::string {
            if (accepts(value))
                return {};
            return "« " + value + " » (" + expected + ").";
        },
        "");
}

} // namespace talvero::cmdline

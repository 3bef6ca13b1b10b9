#include "cmdline/french_app.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <sys/ioctl.h>
#include <unistd.h>

#include "core/i18n/texts.h"
#include "core/version.h"
#include "translations/catalogue.h"

namespace talvero::cmdline {
namespace {

using i18n::format;
using i18n::translate;

// CLI11 starts its messages with the option's name, then ": " or " "; a flag's name comes
// without its dashes.
std::string optionNameIn(const std::string& what)
{
    const std::string name = what.substr(0, what.find_first_of(": "));
    if (name.empty() || name.front() == '-' || std::isupper(static_cast<unsigned char>(name.front())))
        return name;
    return (name.size() == 1 ? "-" : "--") + name;
}

std::string parseErrorText(const CLI::ParseError& error)
{
    const std::string what = error.what();
    const std::string kind = error.get_name();
    const std::string name = optionNameIn(what);
    if (kind == "ArgumentMismatch") {
        if (what.ends_with("disallowed flag override"))
            return format(translate("cmdline", "L'option %1 ne prend pas de valeur."), name);
        return format(translate("cmdline", "L'option %1 attend une valeur."), name);
    }
    if (kind == "ValidationError")
        return format(translate("cmdline", "Valeur incorrecte pour %1 : %2"), name,
                      what.substr(std::min(what.size(), name.size() + 2)));
    if (kind == "ExcludesError") {
        const std::string other = what.substr(std::min(what.size(), what.find(" excludes ") + 10));
        return format(translate("cmdline", "Les options %1 et %2 ne vont pas ensemble."), name, other);
    }
    if (kind == "RequiredError")
        return format(translate("cmdline", "Argument obligatoire absent : %1."), name);
    return format(translate("cmdline", "Ligne de commande incorrecte (%1)."), what);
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

// The width help is wrapped to: the terminal's, else $COLUMNS, else 80.
std::size_t helpWidth()
{
    winsize size{};
    if (::isatty(STDOUT_FILENO) && ::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
        return size.ws_col;
    if (const char* columns = std::getenv("COLUMNS"))
        if (const int value = std::atoi(columns); value > 0)
            return static_cast<std::size_t>(value);
    return 80;
}

// Characters as a terminal counts them: UTF-8 continuation bytes take no column.
std::size_t columns(std::string_view text)
{
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// `text` with its words moved to new lines so that no line is wider than `width`; its own
// line breaks stay, and a line that starts with a blank (an example) is left as it is.
std::string wrapped(const std::string& text, std::size_t width)
{
    width = std::max<std::size_t>(width, 20);
    std::string result;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line(text.data() + start, end - start);
        if (line.starts_with(' ') || columns(line) <= width) {
            result += line;
        } else {
            std::size_t used = 0;
            std::size_t at = 0;
            while (at < line.size()) {
                const std::size_t wordEnd = std::min(line.find(' ', at), line.size());
                const std::string_view word = line.substr(at, wordEnd - at);
                if (used > 0 && used + 1 + columns(word) > width) {
                    result += '\n';
                    used = 0;
                } else if (used > 0) {
                    result += ' ';
                    ++used;
                }
                result += word;
                used += columns(word);
                at = wordEnd + 1;
            }
        }
        if (end == text.size())
            break;
        result += '\n';
        start = end + 1;
    }
    return result;
}

// CLI11's help in the user's language, wrapped to the terminal.
class WrappingFormatter : public CLI::Formatter {
public:
    std::string make_option_desc(const CLI::Option* option) const override
    {
        const std::size_t width = helpWidth();
        return wrapped(option->get_description(), width > column_width_ ? width - column_width_ : 0);
    }
    std::string make_footer(const CLI::App* app) const override
    {
        const std::string footer = app->get_footer();
        return footer.empty() ? std::string() : wrapped(footer, helpWidth()) + "\n";
    }
};

// --lang, read before the tree was built (see useLanguageOf()); declared on the program and
// on each command, so that it is accepted anywhere and listed in each help.
void addLanguageOption(CLI::App& app)
{
    app.add_option_function<std::string>(
           "--lang", [](const std::string&) {},
           translate("cmdline", "langue des textes : fr ou en (sinon celle de LANG)"))
        ->type_name("fr|en")
        ->check(valueCheck([](const std::string& code) { return i18n::parseLanguage(code).has_value(); },
                           translate("cmdline", "fr ou en")));
}

} // namespace

std::optional<i18n::Language> languageOption(const std::vector<std::string>& arguments)
{
    std::optional<i18n::Language> chosen;
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        const std::string& word = arguments[at];
        if (word == "--lang" && at + 1 < arguments.size())
            chosen = i18n::parseLanguage(arguments[at + 1]);
        else if (word.starts_with("--lang="))
            chosen = i18n::parseLanguage(std::string_view(word).substr(7));
    }
    return chosen;
}

void useLanguageOf(const std::vector<std::string>& arguments, i18n::Language fallback)
{
    translations::useLanguage(languageOption(arguments).value_or(fallback));
}

std::string_view version()
{
    return TALVERO_VERSION;
}

std::string decimalText(double value, int decimals)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    const std::string_view number = text;
    const std::size_t point = number.find('.');
    if (point == std::string_view::npos)
        return text;
    // The whole part, then the decimals.
    return format(translate("cmdline", "%1,%2"), number.substr(0, point), number.substr(point + 1));
}

void setUpApp(CLI::App& app, bool withVersion)
{
    auto formatter = std::make_shared<WrappingFormatter>();
    // French puts a blank before a colon: "Usage :", "Arguments :".
    formatter->label("Usage", translate("cmdline", "Usage "));
    formatter->label("SUBCOMMAND", translate("cmdline", "COMMANDE"));
    formatter->label("SUBCOMMANDS", translate("cmdline", "COMMANDES"));
    formatter->label("Positionals", translate("cmdline", "Arguments "));
    formatter->label("REQUIRED", translate("cmdline", "obligatoire"));
    formatter->label("Needs", translate("cmdline", "avec"));
    formatter->label("Excludes", translate("cmdline", "sans"));
    formatter->column_width(34);
    app.formatter(formatter);
    app.option_defaults()->group(translate("cmdline", "Options "));
    app.set_help_flag("-h,--help", translate("cmdline", "affiche cette aide"));
    if (withVersion)
        app.set_version_flag("--version", std::string(app.get_name()) + " " + std::string(version()),
                             translate("cmdline", "affiche la version"));
    addLanguageOption(app);
    // Unknown words are kept and refused after the parse, with a message of our own.
    app.allow_extras();
    // As before CLI11: an option given twice keeps its last value.
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
}

CLI::App* addCommand(CLI::App& app, const std::string& name, const std::string& description)
{
    CLI::App* command = app.add_subcommand(name, description);
    command->group(translate("cmdline", "Commandes "));
    command->get_help_ptr()->group(translate("cmdline", "Options "));
    return command;
}

std::optional<int> parse(CLI::App& app, std::vector<std::string> arguments, std::ostream& out, std::ostream& err,
                         int usageStatus, std::string_view errorPrefix)
{
    // Last of each command's options, so that it takes no place in the groups they fill.
    for (CLI::App* command : app.get_subcommands([](const CLI::App*) { return true; }))
        addLanguageOption(*command);
    std::string problem;
    try {
        std::reverse(arguments.begin(), arguments.end());  // CLI11 takes them last first
        app.parse(arguments);
    } catch (const CLI::Success& success) {
        return app.exit(success, out, err);
    } catch (const CLI::ParseError& error) {
        problem = parseErrorText(error);
    }
    // An unknown word explains the rest ("info --verbose" lacks no file, it has a typo).
    if (const std::vector<std::string> extra = app.remaining(true); !extra.empty()) {
        const std::string& word = extra.front();
        if (word.size() > 1 && word.front() == '-')
            problem = format(translate("cmdline", "Option inconnue : %1"), word);
        else if (hasSubcommands(app) && app.get_subcommands().empty())
            problem = format(translate("cmdline", "Commande inconnue : %1"), word);
        else
            problem = format(translate("cmdline", "Argument inattendu : %1"), word);
    }
    if (problem.empty())
        return std::nullopt;
    return refuse(app, problem, err, usageStatus, errorPrefix);
}

int refuse(const CLI::App& app, const std::string& problem, std::ostream& err, int usageStatus,
           std::string_view errorPrefix)
{
    err << errorPrefix << problem << "\n"
        << errorPrefix << format(translate("cmdline", "Voir « %1 --help »."), commandPath(app)) << "\n";
    return usageStatus;
}

CLI::Validator valueCheck(std::function<bool(const std::string&)> accepts, std::string expected)
{
    return CLI::Validator(
        [accepts = std::move(accepts), expected = std::move(expected)](std::string& value) -> std::string {
            if (accepts(value))
                return {};
            return format(translate("cmdline", "« %1 » (%2)."), value, expected);
        },
        "");
}

} // namespace talvero::cmdline

#pragma once
// CLI11 set up the same way for every Talvero command line: help and errors in the user's
// language (French unless English is asked for), --help, --version and --lang, and one place
// that turns a parse into an exit status.

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <CLI/CLI.hpp>

#include "core/i18n/texts.h"

namespace talvero::cmdline {

// The value of the last --lang in `arguments` ("--lang en", "--lang=en"); nothing when there is
// none or it is neither fr nor en (the parse refuses it then).
std::optional<i18n::Language> languageOption(const std::vector<std::string>& arguments);

// Speaks the language --lang asks for in `arguments`, else `fallback` (the program's start
// passes i18n::chooseLanguage(std::nullopt), the environment's). Call it before building the
// CLI11 tree: the help texts are translated as the options are added.
void useLanguageOf(const std::vector<std::string>& arguments, i18n::Language fallback);

// The project's version, as the build knows it.
std::string_view version();

// A number as the texts write it: decimalText(2.25, 2) is "2,25" in French, "2.25" in English.
std::string decimalText(double value, int decimals);

// The labels and errors for `app` and the subcommands added to it afterwards, --help,
// --lang, and --version when `withVersion` (the top-level command only).
void setUpApp(CLI::App& app, bool withVersion = true);

// A subcommand of `app`, listed under "Commandes" in the help.
CLI::App* addCommand(CLI::App& app, const std::string& name, const std::string& description);

// Parses `arguments` (the program name left out). Returns nothing when the program goes on;
// otherwise the exit status, with the help, the version or a French error already written:
// 0 after --help or --version, `usageStatus` for a bad command line. Errors start with
// `errorPrefix` ("talvero-sim: ", or empty).
std::optional<int> parse(CLI::App& app, std::vector<std::string> arguments, std::ostream& out, std::ostream& err,
                         int usageStatus, std::string_view errorPrefix = {});

// Writes `problem` and where to read more ("Voir « talvero-cli program --help »."), for a
// command line that CLI11 read but that makes no sense; returns `usageStatus`.
int refuse(const CLI::App& app, const std::string& problem, std::ostream& err, int usageStatus,
           std::string_view errorPrefix = {});

// A validator whose explanation follows "Valeur incorrecte pour --OPTION : « VALUE » ".
// `accepts` says whether a value is good; `expected` says what is expected.
CLI::Validator valueCheck(std::function<bool(const std::string&)> accepts, std::string expected);

// An option whose text `read` turns into a value (std::optional) that `store` keeps; a text
// `read` refuses gets "Valeur incorrecte pour NAME : « TEXT » (EXPECTED)."
template <class Read, class Store>
CLI::Option* addValue(CLI::App& app, const std::string& name, const std::string& description,
                      const std::string& typeName, const std::string& expected, Read read, Store store)
{
    return app
        .add_option_function<std::string>(
            name, [read, store](const std::string& text) { store(*read(text)); }, description)
        ->type_name(typeName)
        ->check(valueCheck([read](const std::string& text) { return read(text).has_value(); }, expected));
}

} // namespace talvero::cmdline

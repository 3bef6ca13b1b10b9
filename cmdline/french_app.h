#pragma once
// CLI11 set up the same way for every Talvero command line: French help and errors,
// --help and --version, and one place that turns a parse into an exit status.

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <CLI/CLI.hpp>

namespace talvero::cmdline {

// The project's version, as the build knows it.
std::string_view version();

// A number with a decimal comma, as French output writes it: frenchDecimal(2.25, 2) is "2,25".
std::string frenchDecimal(double value, int decimals);

// French texts for `app` and the subcommands added to it afterwards, --help, and
// --version when `withVersion` (the top-level command only).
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

// A validator whose French explanation follows "Valeur incorrecte pour --OPTION : « VALUE » ".
// `accepts` says whether a value is good; `expected` says what is expected.
CLI::Validator frenchCheck(std::function<bool(const std::string&)> accepts, std::string expected);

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
        ->check(frenchCheck([read](const std::string& text) { return read(text).has_value(); }, expected));
}

} // namespace talvero::cmdline

#include "cli/memory_commands.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "cli/cli_prompter.h"
#include "cli/command_support.h"
#include "cmdline/board_options.h"
#include "cmdline/french_app.h"
#include "core/i18n/texts.h"
#include "core/programming/memory_commands.h"
#include "core/programming/memory_image.h"
#include "core/programming/target_memory.h"

namespace talvero::cli {
using i18n::format;
using i18n::translate;
namespace {

struct Options {
    std::string file;  // verify: the S19 file to compare with
    std::optional<std::string> port;
    cmdline::BoardOptions board;
    LineOptions line;
    OutputOptions output;
    // read: a range, or the whole internal EEPROM of a variant; the S19 file to write
    std::optional<cmdline::DumpRange> range;
    std::optional<McuVariant> eepromOf;
    std::string outputFile;
};

// The options verify and read share, in the help's groups.
void addTargetAndOutputOptions(CLI::App& command, Options& options)
{
    std::size_t added = command.get_options().size();
    command
        .add_option("--port", options.port,
                    translate("cli", "un numéro de port 1 à 4, un chemin de périphérique, ou sim"))
        ->type_name("P");
    addResetOptions(command, options.line);
    addTalkerBaudOption(command, options.line);
    groupOptionsSince(command, added, translate("cli", kTargetGroup));
    added = command.get_options().size();
    cmdline::addBoardOptions(command, options.board);
    groupOptionsSince(command, added, translate("cli", kSimulatedBoardGroup));
    addOutputOptions(command, options.output);
}

int verify(const Options& options, std::ostream& out, std::ostream& err)
{
    // With --json, standard output holds the document alone: the text goes beside the errors.
    std::ostream& shown = options.output.json ? err : out;
    std::ostream& text = runningText(shown, options.output);
    Report report{options.output.json,
                  {{"command", "verify"}, {"success", false}, {"outcome", "file_error"}, {"exit_code", nullptr},
                   {"message", ""}, {"file", options.file}, {"path", "verified"}}};
    Session session = sessionFromSettings();
    applyLineOptions(options.line, session.settings);
    CliPrompter prompter(err, options.output.quiet);
    if (const auto failure = loadFile(options.file, session, prompter, report, text))
        return report.fail(*failure, out, err);
    Line target;
    if (const auto failure = openLine(options.port, options.board, session, target, report, text, err))
        return report.fail(*failure, out, err);
    VerifiedRequest request;
    request.action = VerifiedAction::Verify;
    if (const auto failure = fileTarget(session, options.board, request))
        return report.fail(*failure, out, err);
    text << translate("cli", "Chemin : vérification seule (talker de vérification, rien n'est écrit).") << '\n';
    RunReporting reporting(text, err, options.output, *target.links);
    const RunResult result =
        reportRun(runVerified(request, reporting.line, prompter, reporting.sink), target, reporting, report, text, err);
    if (const auto stopped = reporting.interruption(result, report, err))
        return report.finish(finishBoard(options.board, target, *stopped, report, text, err), out);
    if (result.outcome == RunOutcome::Verified)
        shown << translate("cli", "Résultat : mémoire vérifiée : égale au fichier.") << '\n';
    else if (result.outcome != RunOutcome::PortNotOpened)
        err << format(translate("cli", "Résultat : ÉCHEC. %1"), result.message) << '\n';
    return report.finish(finishBoard(options.board, target, exitFor(result.outcome), report, text, err), out);
}

// "A0A1A2...": two digits a byte, from `first` on.
std::string hexText(const MemoryImage& memory, std::uint16_t first, std::uint32_t length)
{
    std::string text;
    char pair[3];
    for (std::uint32_t i = 0; i < length; ++i) {
        std::snprintf(pair, sizeof pair, "%02X", memory.at(static_cast<std::uint16_t>(first + i)));
        text += pair;
    }
    return text;
}

int read(const Options& options, std::ostream& out, std::ostream& err)
{
    TargetMemory memory;
    std::uint16_t first = 0;
    std::uint32_t length = 0;
    if (options.range) {
        first = options.range->address;
        length = options.range->length;
        // The read goes out on the bus only for an external board.
        if (options.board.externalEeprom && first >= options.board.externalEeprom->base)
            memory.device = options.board.externalEeprom;
    } else {
        const McuInfo& mcu = mcuInfo(*options.eepromOf);
        memory.variant = mcu.variant;
        first = mcu.eepromStart;
        length = mcu.eepromSize;
    }
    VerifiedRequest request = options.range ? readRequest(memory, first, length) : eepromReadRequest(memory);

    Report report{options.output.json,
                  {{"command", "read"}, {"success", false}, {"outcome", "file_error"}, {"exit_code", nullptr},
                   {"message", ""}, {"path", "verified"}, {"range", {{"address", first}, {"length", length}}},
                   {"output", options.outputFile.empty() ? Json(nullptr) : Json(options.outputFile)}}};
    // What is read must have somewhere to go: the file is checked before the target is spoken to.
    if (const auto refusal = options.outputFile.empty() ? std::nullopt : unwritableReadFile(options.outputFile))
        return report.fail({ProgramFileError, *refusal}, out, err);
    Session session = sessionFromSettings();
    applyLineOptions(options.line, session.settings);
    CliPrompter prompter(err, options.output.quiet);
    // The run's log goes to the error stream: the output may be the data.
    std::ostream& log = runningText(err, options.output);
    Line target;
    if (const auto failure = openLine(options.port, options.board, session, target, report, log, err))
        return report.fail(*failure, out, err);
    takeLineSettings(request, session.settings);
    RunReporting reporting(log, err, options.output, *target.links);
    const RunResult result =
        reportRun(runVerified(request, reporting.line, prompter, reporting.sink), target, reporting, report, log, err);
    if (const auto stopped = reporting.interruption(result, report, err))
        return report.finish(finishBoard(options.board, target, *stopped, report, log, err), out);
    const int status = finishBoard(options.board, target, exitFor(result.outcome), report, log, err);
    if (status != ProgramVerified) {
        if (result.outcome != RunOutcome::Verified && result.outcome != RunOutcome::PortNotOpened)
            err << format(translate("cli", "Résultat : ÉCHEC. %1"), result.message) << '\n';
        return report.finish(status, out);
    }
    if (options.outputFile.empty()) {
        if (options.output.json)
            report.document["hex"] = hexText(result.memory, first, length);
        else
            out << cmdline::formatDump({first, length},
                                       [&result](std::uint16_t address) { return result.memory.at(address); });
        return report.finish(ProgramVerified, out);
    }
    std::string said;
    if (!saveReadMemory(options.outputFile, result.memory, said))
        return report.fail({ProgramFileError, said}, out, err);
    runningText(err, options.output) << said << '\n';
    return report.finish(ProgramVerified, out);
}

} // namespace

Command addVerifyCommand(CLI::App& app)
{
    auto options = std::make_shared<Options>();
    CLI::App* command =
        cmdline::addCommand(app, "verify", translate("cli", "compare la mémoire du MCU au fichier, sans rien écrire"));
    command->add_option(translate("cli", "FICHIER"), options->file, translate("cli", "le fichier S19"))
        ->type_name("")
        ->required();
    addTargetAndOutputOptions(*command, *options);
    command->footer(
        translate("cli",
                  "Rien n'est écrit : le talker de vérification relit les adresses du fichier et les compare. "
                  "Une différence est nommée par sa première adresse, avec le nombre d'octets différents.\n\n"
                  "Avec --port sim et sans --variant, la carte simulée est le MCU dont l'EEPROM reçoit le fichier "
                  "(un A1 pour une EEPROM externe).\n\n"
                  "Codes de sortie : 0 mémoire égale au fichier, 2 ligne de commande, 3 fichier, 4 port, "
                  "5 cible muette, 6 différence, 8 adresse refusée.\n\n"
                  "Exemples :\n"
                  "  talvero-cli verify prog.s19 --port /dev/ttyUSB0\n"
                  "  talvero-cli verify prog.s19 --port sim --eeprom-image a1.bin --json"));
    return {command, [options](std::ostream& out, std::ostream& err) { return verify(*options, out, err); }};
}

Command addReadCommand(CLI::App& app)
{
    auto options = std::make_shared<Options>();
    CLI::App* command =
        cmdline::addCommand(app, "read", translate("cli", "lit la mémoire du MCU : fichier S19 ou hexadécimal"));
    auto* range = cmdline::addValue(
        *command, "--range",
        translate("cli",
                  "les octets à lire : adresse et longueur en hexadécimal (B600,200 : 512 octets "
                  "dès $B600)"),
        translate("cli", "ADRESSE,LONGUEUR"), translate("cli", "ADRESSE,LONGUEUR en hexadécimal, sans dépasser $FFFF"),
        cmdline::parseDump, [options](cmdline::DumpRange value) { options->range = value; });
    auto* eeprom = cmdline::addValue(*command, "--eeprom", translate("cli", "toute l'EEPROM interne de ce MCU"),
                                     "A1|E2|F1", translate("cli", "A1, E2 ou F1"), mcuFromName,
                                     [options](McuVariant value) { options->eepromOf = value; });
    range->excludes(eeprom);
    command
        ->add_option("-o,--output", options->outputFile,
                     translate("cli",
                               "fichier S19 à écrire (fins de ligne CR LF) ; sans lui, "
                               "l'hexadécimal sur la sortie"))
        ->type_name(translate("cli", "FICHIER"));
    addTargetAndOutputOptions(*command, *options);
    command->footer(
        translate("cli",
                  "Le fichier donné à -o est vérifié avant de parler à la cible, et remplacé entier à la fin.\n\n"
                  "Codes de sortie : 0 mémoire lue, 2 ligne de commande, 3 fichier, 4 port, 5 cible muette, "
                  "8 adresse refusée.\n\n"
                  "Exemples :\n"
                  "  talvero-cli read --eeprom A1 -o sauvegarde.s19 --port /dev/ttyUSB0\n"
                  "  talvero-cli read --range 103F,1 --port sim\n"
                  "  talvero-cli read --range F800,800 --port 2 --json"));
    return {command, [options, command](std::ostream& out, std::ostream& err) {
                if (!options->range && !options->eepromOf)
                    return cmdline::refuse(*command, translate("cli", "Donnez --range ou --eeprom."), err,
                                           ProgramUsage);
                return read(*options, out, err);
            }};
}

} // namespace talvero::cli

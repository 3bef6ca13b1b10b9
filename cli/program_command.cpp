#include "cli/program_command.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "cli/cli_prompter.h"
#include "cli/command_support.h"
#include "cli/gang/gang_command.h"
#include "cmdline/board_options.h"
#include "cmdline/french_app.h"
#include "core/i18n/texts.h"
#include "core/programming/bootstrap_line.h"
#include "core/programming/program_run.h"
#include "core/s19/record_check.h"
#include "core/session.h"
#include "core/settings/settings_file.h"
#include "core/settings/settings_location.h"

#ifdef TALVERO_HAVE_SERIAL_PORTS
#include "port/port_list.h"
#endif

namespace talvero::cli {
using i18n::format;
using i18n::translate;
namespace {

// The stream path's built-in talker for the internal EEPROM starts with a bulk erase.
constexpr const char* kWholeEepromErased = QT_TRANSLATE_NOOP(
    "cli",
    "ATTENTION : le talker du chemin par flux efface toute l'EEPROM interne avant d'écrire, CONFIG compris "
    "(remis à son état effacé) : les octets hors du fichier sont perdus.");

struct Options {
    std::string file;
    std::optional<std::string> port;
    std::optional<std::string> talker;
    std::optional<std::string> settingsFile;
    bool builtInTalker = false;
    bool acceptChecksumErrors = false;
    cmdline::BoardOptions board;
    LineOptions line;
    OutputOptions output;
    GangOptions gang;
    bool listPorts = false;
    bool stream = false;      // the window's path: the S1 records streamed to the built-in talker
    bool noReadback = false;  // the stream path on a line without a receive wire
    std::optional<std::uint8_t> config;
    bool allowSecurity = false;
};

int listPorts(std::ostream& out, bool json)
{
    std::vector<std::pair<std::string, std::string>> ports;
#ifdef TALVERO_HAVE_SERIAL_PORTS
    needQtApplication();
    for (const PortInfo& port : availablePorts())
        ports.emplace_back(port.name, port.description);
    if (ports.empty() && !json)
        out << translate("cli", "Aucun port série trouvé.") << '\n';
#endif
    ports.emplace_back("sim", translate("cli", "68HC11 simulé (intégré)"));
    if (json) {
        Json list = Json::array();
        for (const auto& [name, description] : ports)
            list.push_back({{"name", name}, {"description", description}, {"simulated", name == "sim"}});
        writeJson(out, {{"ports", list}});
        return 0;
    }
    for (const auto& [name, description] : ports)
        out << name << (description.empty() ? "" : "  " + description) << '\n';
    return 0;
}

int program(const Options& options, std::ostream& out, std::ostream& err)
{
    // With --json, standard output holds the document alone: the text goes beside the errors.
    std::ostream& shown = options.output.json ? err : out;
    std::ostream& text = runningText(shown, options.output);
    Report report{options.output.json,
                  {{"command", "program"}, {"success", false}, {"outcome", "file_error"}, {"exit_code", nullptr},
                   {"message", ""}, {"file", options.file}}};

    Session session;
    const std::filesystem::path settingsPath =
        options.settingsFile ? std::filesystem::path(*options.settingsFile) : settingsFilePath();
    if (options.settingsFile && !std::filesystem::is_regular_file(settingsPath))
        return report.fail(
            {ProgramFileError, format(translate("cli", "Fichier de réglages introuvable : %1"), settingsPath.string())},
            out, err);
    SettingsFile(settingsPath).load(session.settings);
    applyLineOptions(options.line, session.settings);
    session.startUp({});
    const bool talkerFromSettings = session.settings.externalTalkerActive;
    if (options.talker) {
        session.settings.externalTalkerActive = true;
        session.settings.externalTalkerPath = *options.talker;
    } else if (options.builtInTalker) {
        session.settings.externalTalkerActive = false;
    }

    CliPrompter prompter(err, options.output.quiet);
    if (const auto failure = loadFile(options.file, session, prompter, report, text))
        return report.fail(*failure, out, err);
    // The settings file may name an external talker: say which one runs, and why.
    if (session.loaded.Mode == RamLoad)
        text << translate("cli", "Talker : aucun, le fichier est chargé directement en RAM.") << '\n';
    else if (session.loaded.Mode == ExternalTalker)
        text << (options.talker ? format(translate("cli", "Talker : externe, %1 (option --talker)."),
                                         session.settings.externalTalkerPath)
                                : format(translate("cli",
                                                   "Talker : externe, %1 (réglages %2, [TALKER] ACTIVE=1 ; "
                                                   "--builtin-talker pour le talker intégré)."),
                                         session.settings.externalTalkerPath, settingsPath.string()))
             << '\n';
    else
        text << (options.builtInTalker && talkerFromSettings
                     ? format(translate("cli",
                                        "Talker : intégré (TALKER TALVERO), imposé par --builtin-talker malgré le "
                                        "talker externe des réglages %1."),
                              settingsPath.string())
                     : translate("cli", "Talker : intégré (TALKER TALVERO)."))
             << '\n';
    ProgramRequest request;
    request.verified = !options.stream;
    request.timing.readEcho = !options.noReadback;
    request.checks.acceptChecksumErrors = options.acceptChecksumErrors;
    request.externalMcu = options.board.variant;
    request.externalDevice = options.board.externalEeprom;
    if (options.config)
        request.config = ConfigRequest{*options.config, options.allowSecurity};
    const ProgramPath path = choosePath(session, request);
    if (path == ProgramPath::Verified && options.acceptChecksumErrors) {
        return report.fail({ProgramUsage,
                            translate("cli",
                                      "--accept-checksum-errors ne sert qu'avec le chemin par flux (--stream) : "
                                      "le chemin vérifié refuse toute somme de contrôle fausse.")},
                           out, err);
    }
    if (gangWanted(options.gang)) {
#ifdef TALVERO_HAVE_SERIAL_PORTS
        needQtApplication();
#endif
        const GangRun run{session, request, options.board, progressWanted(err, options.output), options.output.quiet};
        return report.finish(programGang(run, options.gang, report, shown, err), out);
    }

    Line target;
    if (const auto failure = openLine(options.port, options.board, session, target, report, text, err))
        return report.fail(*failure, out, err);
    RunReporting reporting(text, err, options.output, *target.links);

    if (path == ProgramPath::Verified) {
        text << translate("cli", "Chemin : vérifié (talker de vérification, relecture de la mémoire).") << '\n';
    } else {
        if (options.noReadback)
            text << translate("cli", "Chemin : flux sans relecture (ligne sans fil de réception).") << '\n';
        else if (options.stream)
            text << translate("cli", "Chemin : flux (talker d'origine, écho contrôlé), comme la fenêtre.") << '\n';
        else
            text << (session.loaded.Mode == RamLoad
                         ? translate("cli", "Fichier pour la RAM : chemin par flux (écho contrôlé).")
                         : translate("cli", "Talker externe : chemin par flux (écho contrôlé)."))
                 << '\n';
        // Said before anything is sent, but not for a file the run refuses before sending.
        if (session.loaded.Mode == InternalEeprom &&
            !checkS1Records(session.loaded.Contents, RecordScope::Every, options.acceptChecksumErrors).refusal)
            text << translate("cli", kWholeEepromErased) << '\n';
    }
    report.document["path"] = pathName(path, request.timing.readEcho);
    const RunResult result = reportRun(programLoadedFile(session, reporting.line, prompter, reporting.sink, request),
                                       target, reporting, report, text, err);
    if (path == ProgramPath::Verified)
        report.document["bytes_written"] = result.bytesWritten;
    if (const auto stopped = reporting.interruption(result, report, err))
        return report.finish(finishBoard(options.board, target, *stopped, report, text, err), out);
    if (result.outcome == RunOutcome::PortNotOpened) {
        report.document["message"] = result.message;
        return report.finish(ProgramPortError, out);
    }
    if (result.outcome == RunOutcome::SentUnchecked)
        shown << translate("cli", "Résultat : fichier envoyé sans rien relire : rien n'a été vérifié.") << '\n';
    else if (result.outcome != RunOutcome::Verified)
        err << format(translate("cli", "Résultat : ÉCHEC. %1"), result.message) << '\n';
    else if (path == ProgramPath::Verified)
        shown << format(translate("cli",
                                  "Résultat : programmation vérifiée : la mémoire relue est égale au fichier "
                                  "(%1 octet(s) écrits)."),
                        std::to_string(result.bytesWritten))
              << '\n';
    else
        shown << translate("cli",
                           "Résultat : fichier envoyé, écho conforme (la ligne a renvoyé chaque octet ; la "
                           "mémoire n'a pas été relue).")
              << '\n';

    if (target.board && result.outcome == RunOutcome::Verified && session.loaded.Mode == RamLoad) {
        // A program loaded into RAM runs at once: show what it says on the line.
        ByteLink& link = target.board->link();
        std::string error;
        link.open(kBootstrapBaud, error);
        std::string answer;
        std::uint8_t buffer[256];
        while (const std::size_t got = link.read(buffer, sizeof buffer, std::chrono::milliseconds(300)))
            answer.append(reinterpret_cast<const char*>(buffer), got);
        link.close();
        std::erase(answer, '\r');
        if (!answer.empty())
            text << format(translate("cli", "Réponse du programme : %1"), answer)
                 << (answer.ends_with('\n') ? "" : "\n");
        report.document["program_output"] = answer;
    }
    return report.finish(finishBoard(options.board, target, exitFor(result.outcome), report, text, err), out);
}

} // namespace

Command addProgramCommand(CLI::App& app)
{
    auto options = std::make_shared<Options>();
    CLI::App* command = cmdline::addCommand(
        app, "program", translate("cli", "programme le MCU, comme « Programmer mcu » de la fenêtre"));
    command->add_option(translate("cli", "FICHIER"), options->file, translate("cli", "le fichier S19"))->type_name("");
    command
        ->add_option("--port", options->gang.ports,
                     translate("cli",
                               "un numéro de port 1 à 4, un chemin de périphérique, ou sim "
                               "(le 68HC11 simulé) ; sans --port, le port des réglages. "
                               "Répété ou en liste (P1,P2,...) : une carte par port, "
                               "programmées ensemble ; sim:N pour N cartes simulées"))
        ->type_name("P")
        ->delimiter(',');
    CLI::Option* talker =
        command->add_option("--talker", options->talker, translate("cli", "talker externe (fichier S19)"))
            ->type_name(translate("cli", "FICHIER"));
    command
        ->add_flag("--builtin-talker", options->builtInTalker,
                   translate("cli", "le talker intégré, même si les réglages désignent un talker externe"))
        ->excludes(talker);
    command
        ->add_option("--settings", options->settingsFile,
                     translate("cli", "le fichier de réglages à lire (au lieu de KOVALINE.INI)"))
        ->type_name(translate("cli", "FICHIER"));
    command->add_flag("--accept-checksum-errors", options->acceptChecksumErrors,
                      translate("cli", "envoie aussi les enregistrements dont seule la somme de contrôle est fausse"));
    command->add_flag(
        "--stream", options->stream,
        translate("cli",
                  "chemin par flux de la fenêtre : enregistrements S1 au talker d'origine, écho contrôlé ; "
                  "pour l'EEPROM interne, ce talker efface d'abord toute l'EEPROM et CONFIG"));
    command->add_flag(
        "--no-readback", options->noReadback,
        translate("cli", "ligne sans fil de réception : chemin par flux sans rien relire, donc sans vérification"));
    cmdline::addValue(
        *command, "--config", translate("cli", "programme CONFIG (EEPROM interne) ; effet au prochain reset"),
        translate("cli", "VALEUR"), translate("cli", "un octet hexadécimal"),
        [](const std::string& text) -> std::optional<std::uint8_t> {
            const auto value = cmdline::parseAddress(text);
            if (!value || *value > 0xFF)
                return std::nullopt;
            return static_cast<std::uint8_t>(*value);
        },
        [options](std::uint8_t value) { options->config = value; });
    command->add_flag(
        "--allow-security", options->allowSecurity,
        translate("cli",
                  "accepte une valeur de CONFIG sans NOSEC : mode sécurisé au prochain reset, le bootstrap "
                  "suivant efface l'EEPROM et la RAM"));
    addTalkerBaudOption(*command, options->line);
    command->add_flag("--list-ports", options->listPorts, translate("cli", "les ports série présents, puis fin"));
    addResetOptions(*command, options->line);
    groupOptionsSince(*command, 1, translate("cli", kTargetGroup)); // all but --help
    std::size_t added = command->get_options().size();
    cmdline::addBoardOptions(*command, options->board);
    groupOptionsSince(*command, added, translate("cli", kSimulatedBoardGroup));
    added = command->get_options().size();
    addGangOptions(*command, options->gang);
    groupOptionsSince(*command, added, translate("cli", kProductionGroup));
    addOutputOptions(*command, options->output);
    command->footer(translate(
        "cli",
        "Par défaut, le talker de vérification écrit ce qui diffère et relit toute la mémoire du fichier. "
        "Avec --stream (et pour un fichier RAM ou un talker externe), le chemin par flux contrôle l'écho de la "
        "ligne, pas la mémoire ; pour l'EEPROM interne, son talker efface toute l'EEPROM et CONFIG avant "
        "d'écrire : les octets hors du fichier sont perdus.\n\n"
        "Les options de la carte simulée servent avec --port sim ; sans --variant, la carte simulée est le MCU "
        "dont l'EEPROM reçoit le fichier (un A1 pour la RAM ou une EEPROM externe) ; --variant donne aussi le "
        "MCU d'une carte à EEPROM externe.\n\n"
        "Codes de sortie : 0 programmation vérifiée (par flux : écho conforme), 2 ligne de commande, 3 fichier, "
        "4 port, 5 cible muette, 6 vérification en échec, 7 envoyé sans relecture, 8 adresse ou CONFIG refusés, "
        "9 interrompue (Ctrl-C ou SIGTERM) ; avec plusieurs cartes, le pire.\n\n"
        "Exemples :\n"
        "  talvero-cli program prog.s19 --port /dev/ttyUSB0\n"
        "  talvero-cli program prog.s19 --port sim --variant E2 --dump F800,16\n"
        "  talvero-cli program prog.s19 --port 1,2 --serial B7F0 --record releve.csv\n"
        "  talvero-cli program prog.s19 --port rfc2217://banc2:3001"));
    return {command, [options, command](std::ostream& out, std::ostream& err) {
                if (options->listPorts)
                    return listPorts(out, options->output.json);
                if (options->file.empty())
                    return cmdline::refuse(*command, translate("cli", "Aucun fichier S19 donné."), err, ProgramUsage);
                if (options->config && (options->stream || options->noReadback || options->talker))
                    return cmdline::refuse(*command, translate("cli", "--config ne sert qu'avec le chemin vérifié."),
                                           err, ProgramUsage);
                if (options->gang.ports.size() == 1)
                    options->port = options->gang.ports.front();
                if (gangWanted(options->gang) && !options->board.eepromImage.empty())
                    return cmdline::refuse(
                        *command,
                        translate("cli", "--eeprom-image ne sert qu'avec une seule carte, sans --serial ni --record."),
                        err, ProgramUsage);
                return program(*options, out, err);
            }};
}

Command addPortsCommand(CLI::App& app)
{
    auto json = std::make_shared<bool>(false);
    CLI::App* command = cmdline::addCommand(app, "ports", translate("cli", "les ports série présents"));
    command->add_flag("--json", *json, translate("cli", "un document JSON au lieu du texte"));
    command->footer(translate("cli",
                              "La liste finit toujours par sim, le 68HC11 simulé intégré.\n\n"
                              "Codes de sortie : 0, 2 ligne de commande.\n\n"
                              "Exemples :\n"
                              "  talvero-cli ports\n"
                              "  talvero-cli ports --json"));
    return {command, [json](std::ostream& out, std::ostream&) { return listPorts(out, *json); }};
}

} // namespace talvero::cli

#include "cli/program_command.h"

#include <charconv>
#include <filesystem>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "cli/cli_prompter.h"
#include "cli/json_report.h"
#include "cli/line_monitor.h"
#include "cli/terminal_sink.h"
#include "cli/gang_program.h"
#include "cmdline/board_options.h"
#include "cmdline/french_app.h"
#include "core/programming/transfer.h"
#include "core/s19/loader.h"
#include "core/session.h"
#include "core/settings/settings_file.h"
#include "core/settings/settings_location.h"
#include "sim/simulated_ports.h"

#ifdef TALVERO_HAVE_SERIAL_PORTS
#include <QCoreApplication>

#include "port/port_list.h"
#include "port/serial_link_provider.h"
#endif

namespace talvero::cli {
namespace {

struct Options {
    std::string file;
    std::optional<std::string> port;
    std::optional<std::string> talker;
    std::optional<std::string> settingsFile;
    bool builtInTalker = false;
    bool acceptChecksumErrors = false;
    cmdline::BoardOptions board;
    OutputOptions output;
    GangOptions gang;
    bool listPorts = false;
};

sim::McuConfig simulatorConfig(const cmdline::BoardOptions& board)
{
    sim::McuConfig config;
    config.variant = cmdline::simVariant(board.variant);
    if (board.externalEeprom) {
        sim::ExternalEepromConfig device;
        device.size = board.externalEeprom->size;
        device.base = board.externalEeprom->base;
        config.externalEeprom = device;
    }
    return config;
}

} // namespace

void printDump(std::ostream& out, sim::Mcu& mcu, const cmdline::DumpRange& dump)
{
    out << cmdline::formatDump(dump, [&mcu](std::uint16_t address) { return mcu.peek(address); });
}

int exitFor(TransferOutcome outcome)
{
    switch (outcome) {
    case TransferOutcome::Verified: return ProgramVerified;
    case TransferOutcome::FileError: return ProgramFileError;
    case TransferOutcome::PortNotOpened:
    case TransferOutcome::PortFailed: return ProgramPortError;
    case TransferOutcome::TargetSilent: return ProgramTargetSilent;
    case TransferOutcome::VerifyFailed: return ProgramVerifyFailed;
    }
    return ProgramVerifyFailed;
}

namespace {

#ifdef TALVERO_HAVE_SERIAL_PORTS
// Qt's serial ports want an application object; the command line has none otherwise.
QCoreApplication& qtApplication()
{
    static int argc = 1;
    static char name[] = "talvero-cli";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    return application;
}
#endif

int listPorts(std::ostream& out, bool json)
{
    std::vector<std::pair<std::string, std::string>> ports;
#ifdef TALVERO_HAVE_SERIAL_PORTS
    qtApplication();
    for (const PortInfo& port : availablePorts())
        ports.emplace_back(port.name, port.description);
    if (ports.empty() && !json)
        out << "Aucun port série trouvé.\n";
#endif
    ports.emplace_back("sim", "68HC11 simulé (intégré)");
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

// What --json reports; filled as the run goes, written once at the end.
struct Report {
    Json document;
    int finish(int status, std::ostream& out, bool json)
    {
        document["exit_code"] = status;
        if (json)
            writeJson(out, document);
        return status;
    }
};

int program(const Options& options, std::ostream& out, std::ostream& err)
{
    // With --json, standard output holds the document alone: the text goes beside the errors.
    std::ostream& text = options.output.json ? err : out;
    Report report;
    report.document = {{"command", "program"}, {"success", false}, {"outcome", "file_error"}, {"exit_code", nullptr},
                       {"message", ""}, {"file", options.file}};
    auto fileFailure = [&](const std::string& message) {
        err << message << '\n';
        report.document["message"] = message;
        return report.finish(ProgramFileError, out, options.output.json);
    };

    Session session;
    const std::filesystem::path settingsPath =
        options.settingsFile ? std::filesystem::path(*options.settingsFile) : settingsFilePath();
    if (options.settingsFile && !std::filesystem::is_regular_file(settingsPath))
        return fileFailure("Fichier de réglages introuvable : " + settingsPath.string());
    SettingsFile(settingsPath).load(session.settings);
    session.startUp({});
    const bool talkerFromSettings = session.settings.externalTalkerActive;
    if (options.talker) {
        session.settings.externalTalkerActive = true;
        session.settings.externalTalkerPath = *options.talker;
    } else if (options.builtInTalker) {
        session.settings.externalTalkerActive = false;
    }

    CliPrompter prompter(err);
    session.loaded.CurrentFileName = options.file;
    Init_File(session, options.file, prompter);
    report.document["model"] = session.display.mcuSelect;
    report.document["mode"] = targetModeName(session.loaded.Mode);
    report.document["file_bytes"] = session.loaded.FileByteCount;
    if (!session.display.transferEnabled)
        return fileFailure("Fichier non programmable : " + session.display.status);
    text << session.display.mcuSelect << " — " << session.display.tailleFile << " octet(s), "
         << session.display.adresseStartEnd << '\n';
    // The settings file may name an external talker: say which one runs, and why.
    if (session.loaded.Mode == RamLoad)
        text << "Talker : aucun, le fichier est chargé directement en RAM.\n";
    else if (session.loaded.Mode == ExternalTalker)
        text << "Talker : externe, " << session.settings.externalTalkerPath
             << (options.talker ? " (option --talker).\n"
                                : " (réglages " + settingsPath.string() + ", [TALKER] ACTIVE=1 ; --builtin-talker "
                                      "pour le talker intégré).\n");
    else
        text << "Talker : intégré (TALKER TALVERO)"
             << (options.builtInTalker && talkerFromSettings ? ", imposé par --builtin-talker malgré le talker externe des "
                                                               "réglages " + settingsPath.string() + ".\n"
                                                             : ".\n");
    if (gangWanted(options.gang)) {
#ifdef TALVERO_HAVE_SERIAL_PORTS
        qtApplication();
#endif
        return programGang({session, simulatorConfig(options.board), options.board.dumps, progressWanted(err, options.output)}, options.gang,
                           out, err);
    }

    std::unique_ptr<sim::SimulatedPorts> board;
    std::unique_ptr<LinkProvider> serialPorts;
    LinkProvider* links = nullptr;
    const bool simulated = options.port && *options.port == "sim";
    std::string portUsed = "sim";
    if (simulated) {
        board = std::make_unique<sim::SimulatedPorts>(simulatorConfig(options.board));
        if (!options.board.eepromImage.empty() && std::filesystem::exists(options.board.eepromImage)) {
            std::string error;
            if (!board->mcu().loadInternalEepromImage(options.board.eepromImage, error))
                return fileFailure(error);
            board->resetTarget();
        }
        links = board.get();
        session.settings.comPort = 1;
    } else {
#ifdef TALVERO_HAVE_SERIAL_PORTS
        qtApplication();
        auto provider = std::make_unique<SerialLinkProvider>(session.settings.portMap);
        if (options.port) {
            int number = 0;
            const auto [end, error] = std::from_chars(options.port->data(), options.port->data() + options.port->size(), number);
            if (error != std::errc{} || end != options.port->data() + options.port->size()) {
                // A device path: that path, named as such, whatever the port number.
                number = 1;
                *provider = SerialLinkProvider::forNamedDevice(*options.port);
            }
            session.settings.comPort = number;
        }
        if (!provider->mapProblem().empty())
            err << provider->mapProblem() << '\n';
        portUsed = provider->devicePath(session.settings.comPort);
        serialPorts = std::move(provider);
        links = serialPorts.get();
#else
        const std::string message = "Cette version ne gère que le 68HC11 simulé : --port sim";
        err << message << '\n';
        report.document["outcome"] = outcomeName(TransferOutcome::PortNotOpened);
        report.document["message"] = message;
        return report.finish(ProgramPortError, out, options.output.json);
#endif
    }
    report.document["port"] = portUsed;
    report.document["simulated"] = simulated;

    TerminalSink sink(text, err, options.output, progressWanted(err, options.output));
    LineMonitor line(*links, [&sink](const std::string& diagnostic) { sink.diagnostic(diagnostic); });
    sink.watch(line);
    const auto started = std::chrono::steady_clock::now();
    const TransferResult result =
        TransferClick(session, line, prompter, sink, {}, {.acceptChecksumErrors = options.acceptChecksumErrors});
    sink.finish();

    const std::vector<LineMonitor::Stage> stages = line.stages();
    std::uint64_t sent = 0, received = 0;
    for (const LineMonitor::Stage& stage : stages) {
        sent += stage.sent;
        received += stage.received;
    }
    report.document["success"] = result.outcome == TransferOutcome::Verified;
    report.document["outcome"] = outcomeName(result.outcome);
    report.document["message"] = result.message;
    report.document["target"] = result.target;
    report.document["bytes_sent"] = sent;
    report.document["bytes_received"] = received;
    report.document["seconds"] = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    report.document["stages"] = stagesJson(stages, session.BootstrapBaud);
    report.document["failure"] = echoFailureJson(result);

    if (result.outcome == TransferOutcome::PortNotOpened) {
        const std::string message = "Le port n'a pas pu être ouvert : rien n'a été envoyé.";
        err << message << '\n';
        report.document["message"] = message;
        return report.finish(ProgramPortError, out, options.output.json);
    }
    if (simulated)
        text << "Cible : " << result.target << " — simulation, aucune carte réelle n'a été programmée.\n";
    else
        text << "Cible : " << result.target << '\n';
    text << (result.outcome == TransferOutcome::Verified ? "Résultat : programmation vérifiée par l'écho de la cible.\n"
                                                          : "Résultat : ÉCHEC. " + result.message + "\n");

    if (board && result.outcome == TransferOutcome::Verified && session.loaded.Mode == RamLoad) {
        // A program loaded into RAM runs at once: show what it says on the line.
        ByteLink& target = board->link();
        std::string error;
        target.open(session.BootstrapBaud, error);
        std::string answer;
        std::uint8_t buffer[256];
        while (const std::size_t got = target.read(buffer, sizeof buffer, std::chrono::milliseconds(300)))
            answer.append(reinterpret_cast<const char*>(buffer), got);
        target.close();
        std::erase(answer, '\r');
        if (!answer.empty())
            text << "Réponse du programme : " << answer << (answer.ends_with('\n') ? "" : "\n");
        report.document["program_output"] = answer;
    }
    if (board) {
        Json memory = Json::array();
        for (const cmdline::DumpRange& dump : options.board.dumps) {
            sim::Mcu& mcu = board->mcu();
            const std::string lines = cmdline::formatDump(dump, [&mcu](std::uint16_t address) { return mcu.peek(address); });
            text << lines;
            Json bytes = Json::array();
            for (std::uint32_t i = 0; i < dump.length; ++i)
                bytes.push_back(mcu.peek(static_cast<std::uint16_t>(dump.address + i)));
            memory.push_back({{"address", dump.address}, {"bytes", bytes}});
        }
        report.document["memory"] = memory;
        if (!options.board.eepromImage.empty()) {
            std::string error;
            if (!board->mcu().saveInternalEepromImage(options.board.eepromImage, error))
                err << error << '\n';
        }
    }
    return report.finish(exitFor(result.outcome), out, options.output.json);
}

} // namespace

Command addProgramCommand(CLI::App& app)
{
    auto options = std::make_shared<Options>();
    CLI::App* command = cmdline::addCommand(app, "program", "programme le MCU, comme « Programmer mcu » de la fenêtre");
    command->add_option("FICHIER", options->file, "le fichier S19")->type_name("");
    command->add_option("--port", options->gang.ports, "un numéro de port 1 à 4, un chemin de périphérique, ou sim "
                                                        "(le 68HC11 simulé) ; sans --port, le port des réglages. "
                                                        "Répété ou en liste (P1,P2,...) : une carte par port, "
                                                        "programmées ensemble ; sim:N pour N cartes simulées")
        ->type_name("P")
        ->delimiter(',');
    CLI::Option* talker = command->add_option("--talker", options->talker, "talker externe (fichier S19)")->type_name("FICHIER");
    command->add_flag("--builtin-talker", options->builtInTalker,
                      "le talker intégré, même si les réglages désignent un talker externe")
        ->excludes(talker);
    command->add_option("--settings", options->settingsFile, "le fichier de réglages à lire (au lieu de KOVALINE.INI)")
        ->type_name("FICHIER");
    command->add_flag("--accept-checksum-errors", options->acceptChecksumErrors,
                      "envoie aussi les enregistrements dont seule la somme de contrôle est fausse");
    cmdline::addBoardOptions(*command, options->board);
    addGangOptions(*command, options->gang);
    command->add_flag("--list-ports", options->listPorts, "les ports série présents, puis fin");
    addOutputOptions(*command, options->output);
    command->footer("Les options --variant, --external-eeprom, --eeprom-image et --dump servent avec --port sim.\n"
                    "Codes de sortie : 0 programmation vérifiée, 2 ligne de commande, 3 fichier, 4 port,\n"
                    "5 cible muette, 6 vérification en échec, 7 interrompue ; avec plusieurs cartes, le pire.");
    return {command, [options, command](std::ostream& out, std::ostream& err) {
                if (options->listPorts)
                    return listPorts(out, options->output.json);
                if (options->file.empty())
                    return cmdline::refuse(*command, "Aucun fichier S19 donné.", err, ProgramUsage);
                if (options->gang.ports.size() == 1)
                    options->port = options->gang.ports.front();
                if (gangWanted(options->gang) && options->output.json)
                    return cmdline::refuse(*command, "--json ne sert qu'avec une seule carte.", err, ProgramUsage);
                if (gangWanted(options->gang) && !options->board.eepromImage.empty())
                    return cmdline::refuse(*command, "--eeprom-image ne sert qu'avec une seule carte, sans --serial ni --record.",
                                           err, ProgramUsage);
                return program(*options, out, err);
            }};
}

Command addPortsCommand(CLI::App& app)
{
    auto json = std::make_shared<bool>(false);
    CLI::App* command = cmdline::addCommand(app, "ports", "les ports série présents");
    command->add_flag("--json", *json, "un document JSON au lieu du texte");
    return {command, [json](std::ostream& out, std::ostream&) { return listPorts(out, *json); }};
}

} // namespace talvero::cli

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
#include "core/programming/verified_program.h"
#include "core/s19/loader.h"
#include "core/session.h"
#include "core/settings/settings_file.h"
#include "core/settings/settings_location.h"
#include "core/settings/whole_file.h"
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
    bool stream = false;      // the window's path: the S1 records streamed to the built-in talker
    bool noReadback = false;  // the stream path on a line without a receive wire
    std::optional<std::uint8_t> config;
    bool allowSecurity = false;
    // read: a range, or the whole internal EEPROM of a variant; the S19 file to write
    std::optional<cmdline::DumpRange> range;
    std::optional<cmdline::VariantChoice> eepromOf;
    std::string outputFile;
};

sim::McuConfig simulatorConfig(const cmdline::BoardOptions& board)
{
    sim::McuConfig config;
    config.variant = cmdline::simVariant(board.variant);
    config.eepromFaults = board.eepromFaults;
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
    case TransferOutcome::SentUnchecked: return ProgramSentUnchecked;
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

// Where the command's bytes go: the simulated board, or serial ports.
struct Line {
    std::unique_ptr<sim::SimulatedPorts> board;
    std::unique_ptr<LinkProvider> serialPorts;
    LinkProvider* links = nullptr;
    bool simulated = false;
    std::string portUsed = "sim";
};

struct LineFailure {
    int status;
    std::string message;
};

// Opens the line the options name.
std::optional<LineFailure> openLine(const Options& options, Session& session, Line& line, std::ostream& err)
{
    line.simulated = options.port && *options.port == "sim";
    if (line.simulated) {
        line.board = std::make_unique<sim::SimulatedPorts>(simulatorConfig(options.board));
        const std::string& image = options.board.eepromImage;
        if (!image.empty()) {
            // An image that could not be saved is refused before anything is sent.
            std::string error;
            const bool exists = std::filesystem::exists(image);
            if ((exists && !line.board->mcu().loadInternalEepromImage(image, error)) ||
                !sim::Mcu::checkImageCanBeSaved(image, error))
                return LineFailure{ProgramFileError, error};
            if (exists)
                line.board->resetTarget();
        }
        line.links = line.board.get();
        session.settings.comPort = 1;
        return std::nullopt;
    }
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
    line.portUsed = provider->devicePath(session.settings.comPort);
    line.serialPorts = std::move(provider);
    line.links = line.serialPorts.get();
    return std::nullopt;
#else
    (void)err;
    return LineFailure{ProgramPortError, "Cette version ne gère que le 68HC11 simulé : --port sim"};
#endif
}

void printTarget(std::ostream& out, const Line& line, const std::string& target)
{
    if (line.simulated)
        out << "Cible : " << target << " — simulation, aucune carte réelle n'a été programmée.\n";
    else
        out << "Cible : " << target << '\n';
}

// What the simulated board shows and keeps once the run is over; the dumps also as JSON.
// `saved` turns false when the board's image could not be saved.
Json finishBoard(const Options& options, Line& line, std::ostream& text, std::ostream& err, bool& saved)
{
    saved = true;
    Json memory = Json::array();
    if (!line.board)
        return memory;
    sim::Mcu& mcu = line.board->mcu();
    for (const cmdline::DumpRange& dump : options.board.dumps) {
        printDump(text, mcu, dump);
        Json bytes = Json::array();
        for (std::uint32_t i = 0; i < dump.length; ++i)
            bytes.push_back(mcu.peek(static_cast<std::uint16_t>(dump.address + i)));
        memory.push_back({{"address", dump.address}, {"bytes", bytes}});
    }
    if (!options.board.eepromImage.empty()) {
        std::string error;
        if (!mcu.saveInternalEepromImage(options.board.eepromImage, error)) {
            err << error << '\n';
            saved = false;
        }
    }
    return memory;
}

int verifiedExit(const VerifiedResult& result)
{
    switch (result.outcome) {
    case VerifiedOutcome::Verified: return ProgramVerified;
    case VerifiedOutcome::FileError: return ProgramFileError;
    case VerifiedOutcome::Refused: return ProgramRefused;
    case VerifiedOutcome::PortNotOpened:
    case VerifiedOutcome::PortFailed: return ProgramPortError;
    case VerifiedOutcome::TargetSilent: return ProgramTargetSilent;
    case VerifiedOutcome::VerifyFailed: return ProgramVerifyFailed;
    }
    return ProgramVerifyFailed;
}

std::string_view verifiedOutcomeName(VerifiedOutcome outcome)
{
    switch (outcome) {
    case VerifiedOutcome::Verified: return "verified";
    case VerifiedOutcome::PortNotOpened: return "port_not_opened";
    case VerifiedOutcome::FileError: return "file_error";
    case VerifiedOutcome::Refused: return "refused";
    case VerifiedOutcome::PortFailed: return "port_failed";
    case VerifiedOutcome::TargetSilent: return "target_silent";
    case VerifiedOutcome::VerifyFailed: return "verify_failed";
    }
    return "?";
}

// Runs the verifying talker for `request` and says what came of it.
VerifiedResult verifiedPath(const VerifiedRequest& request, LinkProvider& links, const Line& line, Prompter& prompter,
                            RunSink& sink, std::ostream& text, std::ostream& err)
{
    const VerifiedResult result = runVerified(request, links, prompter, sink);
    if (result.outcome == VerifiedOutcome::PortNotOpened)
        err << "Le port n'a pas pu être ouvert : rien n'a été envoyé.\n";
    else if (!result.target.empty())
        printTarget(text, line, result.target);
    return result;
}

// The loaded file's bytes and the memory they are meant for; on failure, the exit status.
std::optional<int> fileTarget(const Options& options, Session& session, Prompter& prompter, VerifiedRequest& request,
                              std::ostream& err)
{
    const auto target = targetForLoadedFile(session, static_cast<McuVariant>(options.board.variant));
    if (!target) {
        err << "Ce fichier n'est pas pour une EEPROM : seul le chemin par flux le charge (--stream).\n";
        return ProgramFileError;
    }
    std::string error;
    auto image = memoryImageFromS19(session.loaded.Contents, error);  // exactly what was loaded
    if (!image) {
        prompter.error(kApplicationTitle, error);
        return ProgramFileError;
    }
    request.target = *target;
    request.image = std::move(*image);
    request.fileName = options.file;
    request.comPort = session.settings.comPort;
    return std::nullopt;
}

// A session with the settings file's settings, as the window starts.
Session sessionFromSettings()
{
    Session session;
    SettingsFile(settingsFilePath()).load(session.settings);
    session.startUp({});
    return session;
}

// Loads the file as the window does; on failure, the exit status.
std::optional<int> loadFile(const Options& options, Session& session, Prompter& prompter, std::ostream& out,
                            std::ostream& err)
{
    session.loaded.CurrentFileName = options.file;
    Init_File(session, options.file, prompter);
    if (!session.display.transferEnabled) {
        err << "Fichier non programmable : " << session.display.status << '\n';
        return ProgramFileError;
    }
    out << session.display.mcuSelect << " — " << session.display.tailleFile << " octet(s), "
        << session.display.adresseStartEnd << '\n';
    return std::nullopt;
}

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

    Line target;
    if (const auto failure = openLine(options, session, target, err)) {
        err << failure->message << '\n';
        report.document["outcome"] = failure->status == ProgramFileError ? "file_error" : "port_not_opened";
        report.document["message"] = failure->message;
        return report.finish(failure->status, out, options.output.json);
    }
    report.document["port"] = target.portUsed;
    report.document["simulated"] = target.simulated;

    TerminalSink sink(text, err, options.output, progressWanted(err, options.output));
    LineMonitor line(*target.links, [&sink](const std::string& diagnostic) { sink.diagnostic(diagnostic); });
    sink.watch(line);
    const auto started = std::chrono::steady_clock::now();
    const auto lineFigures = [&] {
        const std::vector<LineMonitor::Stage> stages = line.stages();
        std::uint64_t sent = 0, received = 0;
        for (const LineMonitor::Stage& stage : stages) {
            sent += stage.sent;
            received += stage.received;
        }
        report.document["bytes_sent"] = sent;
        report.document["bytes_received"] = received;
        report.document["seconds"] = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        report.document["stages"] = stagesJson(stages, session.BootstrapBaud);
    };

    const bool external = options.talker || session.loaded.Mode == ExternalTalker;
    if (!options.stream && !options.noReadback && !external && session.loaded.Mode != RamLoad) {
        if (options.acceptChecksumErrors) {
            const std::string message = "--accept-checksum-errors ne sert qu'avec le chemin par flux (--stream) : "
                                        "le chemin vérifié refuse toute somme de contrôle fausse.";
            err << message << '\n';
            report.document["message"] = message;
            return report.finish(ProgramUsage, out, options.output.json);
        }
        text << "Chemin : vérifié (talker de vérification, relecture de la mémoire).\n";
        report.document["path"] = "verified";
        VerifiedRequest request;
        if (const auto status = fileTarget(options, session, prompter, request, err))
            return report.finish(*status, out, options.output.json);
        if (options.config)
            request.config = ConfigRequest{*options.config, options.allowSecurity};
        const VerifiedResult result = verifiedPath(request, line, target, prompter, sink, text, err);
        sink.finish();
        lineFigures();
        report.document["success"] = result.outcome == VerifiedOutcome::Verified;
        report.document["outcome"] = verifiedOutcomeName(result.outcome);
        report.document["message"] = result.message;
        report.document["target"] = result.target;
        report.document["bytes_written"] = result.bytesWritten;
        if (result.mismatch)
            report.document["failure"] = {{"address", result.mismatch->address},
                                          {"expected", result.mismatch->expected},
                                          {"found", result.mismatch->found}};
        else
            report.document["failure"] = nullptr;
        if (result.outcome == VerifiedOutcome::Verified)
            text << "Résultat : programmation vérifiée : la mémoire relue est égale au fichier ("
                 << result.bytesWritten << " octet(s) écrits).\n";
        else if (result.outcome != VerifiedOutcome::PortNotOpened)
            text << "Résultat : ÉCHEC. " << result.message << '\n';
        bool saved = true;
        report.document["memory"] = finishBoard(options, target, text, err, saved);
        const int status = verifiedExit(result);
        return report.finish(saved || status != ProgramVerified ? status : ProgramFileError, out, options.output.json);
    }

    if (options.noReadback)
        text << "Chemin : flux sans relecture (ligne sans fil de réception).\n";
    else if (options.stream)
        text << "Chemin : flux (talker d'origine, écho contrôlé), comme la fenêtre.\n";
    else
        text << (external ? "Talker externe" : "Fichier pour la RAM") << " : chemin par flux (écho contrôlé).\n";
    report.document["path"] = options.noReadback ? "stream_unchecked" : "stream";
    TransferTiming timing;
    timing.readEcho = !options.noReadback;
    const TransferResult result =
        TransferClick(session, line, prompter, sink, timing, {.acceptChecksumErrors = options.acceptChecksumErrors});
    sink.finish();

    lineFigures();
    report.document["success"] = result.outcome == TransferOutcome::Verified;
    report.document["outcome"] = outcomeName(result.outcome);
    report.document["message"] = result.message;
    report.document["target"] = result.target;
    report.document["failure"] = echoFailureJson(result);

    if (result.outcome == TransferOutcome::PortNotOpened) {
        const std::string message = "Le port n'a pas pu être ouvert : rien n'a été envoyé.";
        err << message << '\n';
        report.document["message"] = message;
        return report.finish(ProgramPortError, out, options.output.json);
    }
    printTarget(text, target, result.target);
    if (result.outcome == TransferOutcome::SentUnchecked)
        text << "Résultat : fichier envoyé sans rien relire : rien n'a été vérifié.\n";
    else if (result.outcome == TransferOutcome::Verified)
        text << "Résultat : programmation vérifiée par l'écho de la cible.\n";
    else
        text << "Résultat : ÉCHEC. " << result.message << '\n';

    if (target.board && result.outcome == TransferOutcome::Verified && session.loaded.Mode == RamLoad) {
        // A program loaded into RAM runs at once: show what it says on the line.
        ByteLink& link = target.board->link();
        std::string error;
        link.open(session.BootstrapBaud, error);
        std::string answer;
        std::uint8_t buffer[256];
        while (const std::size_t got = link.read(buffer, sizeof buffer, std::chrono::milliseconds(300)))
            answer.append(reinterpret_cast<const char*>(buffer), got);
        link.close();
        std::erase(answer, '\r');
        if (!answer.empty())
            text << "Réponse du programme : " << answer << (answer.ends_with('\n') ? "" : "\n");
        report.document["program_output"] = answer;
    }
    bool saved = true;
    report.document["memory"] = finishBoard(options, target, text, err, saved);
    const int status = exitFor(result.outcome);
    return report.finish(saved || status != ProgramVerified ? status : ProgramFileError, out, options.output.json);
}

// The sink and line monitor the verify and read commands report through.
struct Reporting {
    Reporting(std::ostream& text, std::ostream& err, LinkProvider& links)
        : sink(text, err, OutputOptions{}, progressWanted(err, OutputOptions{})),
          line(links, [this](const std::string& diagnostic) { sink.diagnostic(diagnostic); })
    {
        sink.watch(line);
    }
    TerminalSink sink;
    LineMonitor line;
};

int verify(const Options& options, std::ostream& out, std::ostream& err)
{
    Session session = sessionFromSettings();
    CliPrompter prompter(err);
    if (const auto status = loadFile(options, session, prompter, out, err))
        return *status;
    Line target;
    if (const auto failure = openLine(options, session, target, err)) {
        err << failure->message << '\n';
        return failure->status;
    }
    VerifiedRequest request;
    request.action = VerifiedAction::Verify;
    if (const auto status = fileTarget(options, session, prompter, request, err))
        return *status;
    out << "Chemin : vérification seule (talker de vérification, rien n'est écrit).\n";
    Reporting reporting(out, err, *target.links);
    const VerifiedResult result = verifiedPath(request, reporting.line, target, prompter, reporting.sink, out, err);
    reporting.sink.finish();
    if (result.outcome == VerifiedOutcome::Verified)
        out << "Résultat : mémoire vérifiée : égale au fichier.\n";
    else if (result.outcome != VerifiedOutcome::PortNotOpened)
        out << "Résultat : ÉCHEC. " << result.message << '\n';
    bool saved = true;
    finishBoard(options, target, out, err, saved);
    const int status = verifiedExit(result);
    return saved || status != ProgramVerified ? status : ProgramFileError;
}

int read(const Options& options, std::ostream& out, std::ostream& err)
{
    Session session = sessionFromSettings();
    CliPrompter prompter(err);
    Line target;
    if (const auto failure = openLine(options, session, target, err)) {
        err << failure->message << '\n';
        return failure->status;
    }
    VerifiedRequest request;
    request.action = VerifiedAction::Read;
    request.comPort = session.settings.comPort;
    std::uint16_t first = 0;
    std::uint32_t length = 0;
    if (options.range) {
        first = options.range->address;
        length = options.range->length;
    } else {
        const McuMemory& mcu = mcuMemory(static_cast<McuVariant>(*options.eepromOf));
        request.target.variant = mcu.variant;
        first = mcu.eepromStart;
        length = mcu.eepromSize;
    }
    for (std::uint32_t i = 0; i < length; ++i)
        request.image[static_cast<std::uint16_t>(first + i)] = 0xFF;
    // The read goes out on the bus only for an external board.
    if (options.board.externalEeprom && options.range && first >= options.board.externalEeprom->base)
        request.target.externalBase = options.board.externalEeprom->base;
    // The run's log goes to the error stream: the output may be the data.
    Reporting reporting(err, err, *target.links);
    const VerifiedResult result = verifiedPath(request, reporting.line, target, prompter, reporting.sink, err, err);
    reporting.sink.finish();
    bool saved = true;
    finishBoard(options, target, err, err, saved);
    if (!saved)
        return ProgramFileError;
    if (result.outcome != VerifiedOutcome::Verified) {
        if (result.outcome != VerifiedOutcome::PortNotOpened)
            err << "Résultat : ÉCHEC. " << result.message << '\n';
        return verifiedExit(result);
    }
    if (options.outputFile.empty()) {
        out << cmdline::formatDump({first, length}, [&result](std::uint16_t address) { return result.memory.at(address); });
        return ProgramVerified;
    }
    // Written whole through a temporary file: an existing file is never left half-written.
    if (!replaceWholeFile(options.outputFile, s19FromMemoryImage(result.memory))) {
        err << "Ne peut écrire dans " << options.outputFile << '\n';
        return ProgramFileError;
    }
    err << "Mémoire enregistrée dans " << options.outputFile << " (" << length << " octet(s)).\n";
    return ProgramVerified;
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
    command->add_flag("--stream", options->stream,
                      "chemin par flux de la fenêtre : enregistrements S1 au talker d'origine, écho contrôlé");
    command->add_flag("--no-readback", options->noReadback,
                      "ligne sans fil de réception : chemin par flux sans rien relire, donc sans vérification");
    cmdline::addValue(*command, "--config", "programme CONFIG (EEPROM interne) ; effet au prochain reset", "VALEUR",
                      "un octet hexadécimal", [](const std::string& text) -> std::optional<std::uint8_t> {
                          const auto value = cmdline::parseAddress(text);
                          if (!value || *value > 0xFF)
                              return std::nullopt;
                          return static_cast<std::uint8_t>(*value);
                      },
                      [options](std::uint8_t value) { options->config = value; });
    command->add_flag("--allow-security", options->allowSecurity,
                      "accepte une valeur de CONFIG sans NOSEC : mode sécurisé au prochain reset, le bootstrap "
                      "suivant efface l'EEPROM et la RAM");
    cmdline::addBoardOptions(*command, options->board);
    addGangOptions(*command, options->gang);
    command->add_flag("--list-ports", options->listPorts, "les ports série présents, puis fin");
    addOutputOptions(*command, options->output);
    command->footer("Par défaut, le talker de vérification écrit ce qui diffère et relit toute la mémoire du fichier.\n"
                    "Les options --variant, --external-eeprom, --eeprom-image, --dump, --stuck-cell et --weak-cell\n"
                    "servent avec --port sim ; --variant donne aussi le MCU d'une carte à EEPROM externe.\n"
                    "Codes de sortie : 0 programmation vérifiée, 2 ligne de commande, 3 fichier, 4 port,\n"
                    "5 cible muette, 6 vérification en échec, 7 envoyé sans relecture, 8 adresse ou CONFIG refusés,\n"
                    "9 interrompue ; avec plusieurs cartes, le pire.");
    return {command, [options, command](std::ostream& out, std::ostream& err) {
                if (options->listPorts)
                    return listPorts(out, options->output.json);
                if (options->file.empty())
                    return cmdline::refuse(*command, "Aucun fichier S19 donné.", err, ProgramUsage);
                if (options->config && (options->stream || options->noReadback || options->talker))
                    return cmdline::refuse(*command, "--config ne sert qu'avec le chemin vérifié.", err, ProgramUsage);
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

Command addVerifyCommand(CLI::App& app)
{
    auto options = std::make_shared<Options>();
    CLI::App* command = cmdline::addCommand(app, "verify", "compare la mémoire du MCU au fichier, sans rien écrire");
    command->add_option("FICHIER", options->file, "le fichier S19")->type_name("")->required();
    command->add_option("--port", options->port, "un numéro de port 1 à 4, un chemin de périphérique, ou sim")
        ->type_name("P");
    cmdline::addBoardOptions(*command, options->board);
    command->footer("Codes de sortie : 0 mémoire égale au fichier, 2 ligne de commande, 3 fichier, 4 port,\n"
                    "5 cible muette, 6 différence, 8 adresse refusée.");
    return {command, [options](std::ostream& out, std::ostream& err) { return verify(*options, out, err); }};
}

Command addReadCommand(CLI::App& app)
{
    auto options = std::make_shared<Options>();
    CLI::App* command = cmdline::addCommand(app, "read", "lit la mémoire du MCU : fichier S19 ou hexadécimal");
    auto* range = cmdline::addValue(*command, "--range", "les octets à lire", "ADRESSE,LONGUEUR",
                                    "ADRESSE,LONGUEUR en hexadécimal, sans dépasser $FFFF", cmdline::parseDump,
                                    [options](cmdline::DumpRange value) { options->range = value; });
    auto* eeprom = cmdline::addValue(*command, "--eeprom", "toute l'EEPROM interne de ce MCU", "A1|E2|F1",
                                     "A1, E2 ou F1", cmdline::parseVariant,
                                     [options](cmdline::VariantChoice value) { options->eepromOf = value; });
    range->excludes(eeprom);
    command->add_option("-o,--output", options->outputFile, "fichier S19 à écrire (fins de ligne CR LF) ; sans lui, "
                                                         "l'hexadécimal sur la sortie")
        ->type_name("FICHIER");
    command->add_option("--port", options->port, "un numéro de port 1 à 4, un chemin de périphérique, ou sim")
        ->type_name("P");
    cmdline::addBoardOptions(*command, options->board);
    return {command, [options, command](std::ostream& out, std::ostream& err) {
                if (!options->range && !options->eepromOf)
                    return cmdline::refuse(*command, "Donnez --range ou --eeprom.", err, ProgramUsage);
                return read(*options, out, err);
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

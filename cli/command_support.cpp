#include "cli/command_support.h"

#include "cmdline/french_app.h"

#include <charconv>
#include <filesystem>
#include <limits>
#include <utility>

#include "core/i18n/texts.h"
#include "core/programming/bootstrap_line.h"
#include "core/programming/verify_protocol.h"
#include "core/s19/loader.h"
#include "core/s19/mcu_models.h"
#include "core/s19/record_check.h"
#include "core/settings/settings_file.h"
#include "core/settings/settings_location.h"

#ifdef TALVERO_HAVE_SERIAL_PORTS
#include <QCoreApplication>

#include "core/link/network_address.h"
#include "port/serial_link_provider.h"
#endif

namespace talvero::cli {
using i18n::format;
using i18n::translate;

void groupOptionsSince(CLI::App& command, std::size_t from, const std::string& group)
{
    const std::vector<CLI::Option*> options = command.get_options();
    for (std::size_t i = from; i < options.size(); ++i)
        options[i]->group(group);
}

int exitFor(RunOutcome outcome)
{
    switch (outcome) {
    case RunOutcome::Verified: return ProgramVerified;
    case RunOutcome::FileError: return ProgramFileError;
    case RunOutcome::Refused: return ProgramRefused;
    case RunOutcome::PortNotOpened:
    case RunOutcome::PortFailed: return ProgramPortError;
    case RunOutcome::TargetSilent: return ProgramTargetSilent;
    case RunOutcome::VerifyFailed: return ProgramVerifyFailed;
    case RunOutcome::SentUnchecked: return ProgramSentUnchecked;
    }
    return ProgramVerifyFailed;
}

void printDump(std::ostream& out, sim::Mcu& mcu, const cmdline::DumpRange& dump)
{
    out << cmdline::formatDump(dump, [&mcu](std::uint16_t address) { return mcu.peek(address); });
}

Json memoryJson(sim::Mcu& mcu, const std::vector<cmdline::DumpRange>& dumps)
{
    Json memory = Json::array();
    for (const cmdline::DumpRange& dump : dumps) {
        Json bytes = Json::array();
        for (std::uint32_t i = 0; i < dump.length; ++i)
            bytes.push_back(mcu.peek(static_cast<std::uint16_t>(dump.address + i)));
        memory.push_back({{"address", dump.address}, {"bytes", bytes}});
    }
    return memory;
}

McuVariant simulatedMcu(const cmdline::BoardOptions& board, const LoadedFile& loaded)
{
    if (!board.variantGiven && loaded.Model && loaded.Model->mcu)
        return *loaded.Model->mcu;
    return board.variant;
}

sim::McuConfig simulatorConfig(const cmdline::BoardOptions& board, const LoadedFile& loaded)
{
    sim::McuConfig config;
    config.variant = simulatedMcu(board, loaded);
    config.eepromFaults = board.eepromFaults;
    config.externalEeprom = board.externalEeprom;
    return config;
}

sim::BoardSetup simulatorSetup(const cmdline::BoardOptions& board)
{
    return {board.wiring, board.leftRunning ? sim::BoardStart::LeftRunning : sim::BoardStart::ResetByUser};
}

void addResetOptions(CLI::App& command, LineOptions& options)
{
    cmdline::addValue(command, "--reset",
                      translate("cli",
                                "réinitialise la carte en mode bootstrap avant le chargement : none (la carte l'est "
                                "déjà, par défaut), dtr ou rts (la ligne tient RESET), dtr-rts (DTR tient RESET, RTS "
                                "tient MODA et MODB à 0), prompt (demande de réinitialiser la carte, puis attend "
                                "qu'elle soit prête) ; sans l'option, [PROGRAMMATION] RESET des réglages"),
                      "none|dtr|rts|dtr-rts|prompt", translate("core", kResetMethodRule), resetMethodFromName,
                      [&options](ResetMethod method) { options.method = method; });
    cmdline::addValue(command, "--reset-invert",
                      translate("cli",
                                "ligne de polarité inversée : elle tient sa broche à 0 quand elle est désactivée, non "
                                "quand elle est activée"),
                      "dtr|rts|dtr,rts", translate("core", kInvertedLinesRule),
                      [](const std::string& text) {
                          return text.empty() ? std::nullopt : invertedLinesFromText(text);
                      },
                      [&options](InvertedLines lines) { options.inverted = lines; });
}

void addTalkerBaudOption(CLI::App& command, LineOptions& options)
{
    cmdline::addValue(
        command, "--talker-baud",
        translate("cli",
                  "chemin vérifié : la vitesse de la ligne une fois le talker lancé (retour à 9600 bauds, dit "
                  "dans le journal, si la ligne ne la passe pas) ; sans elle, [PROGRAMMATION] VITESSE_TALKER"),
        "N", translate("core", verify_protocol::kTalkerBaudRule),
        [](const std::string& text) -> std::optional<int> {
            const auto value = cmdline::decimal(text);
            // Bounded before the narrowing, so that no large number wraps onto a known rate.
            if (!value || *value > static_cast<std::uint64_t>(std::numeric_limits<int>::max()) ||
                !verify_protocol::sciBaudRegister(static_cast<int>(*value)))
                return std::nullopt;
            return static_cast<int>(*value);
        },
        [&options](int value) { options.talkerBaud = value; });
}

void applyLineOptions(const LineOptions& options, Settings& settings)
{
    if (options.method) {
        settings.reset.method = *options.method;
        settings.reset.refusal.clear();  // the option wins over what the file could not say
    }
    if (options.inverted) {
        settings.reset.invertDtr = options.inverted->dtr;
        settings.reset.invertRts = options.inverted->rts;
    }
    if (options.talkerBaud)
        settings.talkerBaud = *options.talkerBaud;
}

std::optional<Failure> simulatorOptionsRefused(const cmdline::BoardOptions& board)
{
    if (board.wiringGiven || board.leftRunning)
        return Failure{ProgramUsage, translate("cli", "--wiring et --running ne servent qu'avec le 68HC11 simulé "
                                                      "(--port sim), pas avec un port réel.")};
    if (board.eepromImage.empty() && board.dumps.empty() && board.eepromFaults.empty())
        return std::nullopt;
    return Failure{ProgramUsage,
                   translate("cli",
                             "--eeprom-image, --dump, --stuck-cell et --weak-cell ne servent qu'avec le 68HC11 "
                             "simulé (--port sim), pas avec un port réel.")};
}

#ifdef TALVERO_HAVE_SERIAL_PORTS
void needQtApplication()
{
    static int argc = 1;
    static char name[] = "talvero-cli";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
}

std::optional<SerialLinkProvider> serialPortsFor(const std::string& port, const PortMap& map, int& number,
                                                 std::string& problem)
{
    if (isNetworkPort(port)) {
        const auto address = parseNetworkPort(port, problem);
        if (!address)
            return std::nullopt;
        number = 1;
        return SerialLinkProvider::forNamedDevice(address->url());
    }
    const bool digits = !port.empty() && port.find_first_not_of("0123456789") == std::string::npos;
    if (!digits) {
        number = 1;
        return SerialLinkProvider::forNamedDevice(port);
    }
    const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), number);
    if (error != std::errc{} || number < 1 || number > 4) {
        problem = format(
            translate("cli", "Port incorrect : « %1 » (un numéro de 1 à 4, un chemin de périphérique, ou sim)."), port);
        return std::nullopt;
    }
    return SerialLinkProvider(map);
}
#endif

namespace {

// The outcome a failure before the run stands for.
std::string_view earlyOutcome(int status)
{
    switch (status) {
    case ProgramUsage: return "usage";
    case ProgramPortError: return "port_not_opened";
    case ProgramRefused: return "refused";
    default: return "file_error";
    }
}

} // namespace

int Report::finish(int status, std::ostream& out)
{
    document["exit_code"] = status;
    if (json)
        writeJson(out, document);
    return status;
}

int Report::note(const Failure& failure, std::ostream& err)
{
    err << failure.message << '\n';
    document["success"] = false;
    document["outcome"] = earlyOutcome(failure.status);
    document["message"] = failure.message;
    return failure.status;
}

std::optional<Failure> openLine(const std::optional<std::string>& port, const cmdline::BoardOptions& board,
                                Session& session, Line& line, Report& report, std::ostream& text, std::ostream& err)
{
    line.simulated = port && *port == "sim";
    if (line.simulated) {
        line.board = std::make_unique<sim::SimulatedPorts>(simulatorConfig(board, session.loaded), simulatorSetup(board));
        const std::string& image = board.eepromImage;
        if (!image.empty()) {
            // An image that could not be saved is refused before anything is sent.
            std::string error;
            const bool exists = std::filesystem::exists(image);
            if ((exists && !line.board->mcu().loadInternalEepromImage(image, error)) ||
                !sim::Mcu::checkImageCanBeSaved(image, error))
                return Failure{ProgramFileError, error};
            if (exists)
                line.board->resetTarget();
        }
        line.links = line.board.get();
        session.settings.comPort = 1;
    } else {
        if (auto refusal = simulatorOptionsRefused(board))
            return refusal;
#ifdef TALVERO_HAVE_SERIAL_PORTS
        needQtApplication();
        auto provider = std::make_unique<SerialLinkProvider>(session.settings.portMap);
        if (port) {
            std::string problem;
            auto named = serialPortsFor(*port, session.settings.portMap, session.settings.comPort, problem);
            if (!named)
                return Failure{ProgramUsage, problem};
            *provider = std::move(*named);
        }
        if (!provider->mapProblem().empty())
            err << provider->mapProblem() << '\n';
        line.portUsed = provider->devicePath(session.settings.comPort);
        text << format(translate("cli", "Port : COM%1 (%2), %3."), std::to_string(session.settings.comPort),
                       line.portUsed, portOrigin(port, session.settings))
             << '\n';
        line.serialPorts = std::move(provider);
        line.links = line.serialPorts.get();
#else
        (void)err;
        return Failure{ProgramPortError, translate("cli", "Cette version ne gère que le 68HC11 simulé : --port sim")};
#endif
    }
    report.document["port"] = line.portUsed;
    report.document["simulated"] = line.simulated;
    return std::nullopt;
}

std::string portOrigin(const std::optional<std::string>& port, const Settings& settings)
{
    if (port)
        return translate("cli", "l'option --port");
    return settings.comPortDefaulted ? translate("cli", "par défaut, aucun port dans les réglages")
                                     : translate("cli", "les réglages");
}

void printTarget(std::ostream& out, const Line& line, const std::string& target)
{
    if (target.empty())
        return;  // refused before the line was opened: no target was reached
    if (line.simulated)
        out << format(translate("cli", "Cible : %1 — simulation, aucune carte réelle n'a été programmée."), target)
            << '\n';
    else
        out << format(translate("cli", "Cible : %1"), target) << '\n';
}

int finishBoard(const cmdline::BoardOptions& board, Line& line, int status, Report& report, std::ostream& text,
                std::ostream& err)
{
    if (!line.board)
        return status;
    sim::Mcu& mcu = line.board->mcu();
    for (const cmdline::DumpRange& dump : board.dumps)
        printDump(text, mcu, dump);
    report.document["memory"] = memoryJson(mcu, board.dumps);
    std::string error;
    if (board.eepromImage.empty() || mcu.saveInternalEepromImage(board.eepromImage, error))
        return status;
    err << error << '\n';
    if (status != ProgramVerified)
        return status;
    // The run went well, but what it leaves is lost: that is no success.
    report.document["success"] = false;
    report.document["outcome"] = "file_error";
    report.document["message"] = error;
    return ProgramFileError;
}

RunReporting::RunReporting(std::ostream& text, std::ostream& err, const OutputOptions& output, LinkProvider& links)
    : stoppable_(links, stopRequested),
      sink(text, err, output, progressWanted(err, output)),
      line(stoppable_, [this](const std::string& diagnostic) { sink.diagnostic(diagnostic); })
{
    sink.watch(line);
}

std::optional<int> RunReporting::interruption(const RunResult& result, Report& report, std::ostream& err)
{
    if (!interrupted() || result.outcome == RunOutcome::Verified)
        return std::nullopt;
    sink.finish();
    const std::string done = sink.progressSoFar();
    const std::string message = done.empty()
        ? translate("cli", "Résultat : interrompue (Ctrl-C ou SIGTERM) ; rien n'avait été envoyé. Le port est fermé.")
        : format(translate("cli", "Résultat : interrompue (Ctrl-C ou SIGTERM) ; déjà fait : %1. Le port est fermé."),
                 done);
    err << message << '\n';
    report.document["success"] = false;
    report.document["outcome"] = "interrupted";
    report.document["message"] = message;
    return ProgramInterrupted;
}

void RunReporting::addLineFigures(Json& document) const
{
    const std::vector<LineMonitor::Stage> stages = line.stages();
    std::uint64_t sent = 0, received = 0;
    for (const LineMonitor::Stage& stage : stages) {
        sent += stage.sent;
        received += stage.received;
    }
    document["bytes_sent"] = sent;
    document["bytes_received"] = received;
    document["seconds"] = std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
    document["stages"] = stagesJson(stages, kBootstrapBaud);
}

std::string loadRefusal(const Session& session)
{
    // The window's status still reads as at start-up when the file was never read.
    if (session.display.status == MainDisplay().status)
        return translate("cli", "le fichier n'a pas pu être lu (voir ci-dessus).");
    return session.display.status;
}

std::optional<std::string> recordRefusal(const Session& session)
{
    const LoadedFile& loaded = session.loaded;
    // What the run would send: a download takes the leading records, the stream every S1
    // record; the verified path takes the whole image, every record checked.
    const RecordCheck check =
        checkS1Records(loaded.Contents, loaded.Mode == RamLoad ? RecordScope::Leading : RecordScope::Every);
    if (check.refusal)
        return format(translate("cli", "ligne %1 : %2"), std::to_string(check.refusal->lineNumber),
                      check.refusal->reason);
    if (loaded.Mode == InternalEeprom || loaded.Mode == ExternalEeprom) {
        std::string error;
        if (!memoryImageFromS19(loaded.Contents, error))
            return error;
    }
    return std::nullopt;
}

Session sessionFromSettings()
{
    Session session;
    SettingsFile(settingsFilePath()).load(session.settings);
    session.startUp({});
    return session;
}

std::optional<Failure> loadFile(const std::string& file, Session& session, Prompter& prompter, Report& report,
                                std::ostream& text)
{
    session.loaded.CurrentFileName = file;
    Init_File(session, file, prompter);
    report.document["model"] = session.display.mcuSelect;
    report.document["mode"] = targetModeName(session.loaded.Mode);
    report.document["file_bytes"] = session.loaded.FileByteCount;
    if (!session.display.transferEnabled)
        return Failure{session.loaded.StrayAddress ? ProgramRefused : ProgramFileError,
                       format(translate("cli", "Fichier non programmable : %1"), loadRefusal(session))};
    text << format(translate("cli", "%1 — %2 octet(s), %3"), session.display.mcuSelect, session.display.tailleFile,
                   session.display.adresseStartEnd)
         << '\n';
    return std::nullopt;
}

std::optional<Failure> fileTarget(const Session& session, const cmdline::BoardOptions& board, VerifiedRequest& request)
{
    std::string error;
    std::optional<VerifiedRequest> loaded = loadedFileRequest(session, board.variant, board.externalEeprom, error);
    if (!loaded)
        return Failure{ProgramFileError, error};
    loaded->action = request.action;
    request = std::move(*loaded);
    return std::nullopt;
}

RunResult reportRun(RunResult result, const Line& line, RunReporting& reporting, Report& report, std::ostream& text,
                    std::ostream& err)
{
    reporting.sink.finish();
    if (result.outcome == RunOutcome::PortNotOpened) {
        result.message = translate("cli", "Le port n'a pas pu être ouvert : rien n'a été envoyé.");
        err << result.message << '\n';
    } else if (!result.target.empty()) {
        printTarget(text, line, result.target);
    }
    reporting.addLineFigures(report.document);
    addRunResult(report.document, result);
    return result;
}

} // namespace talvero::cli

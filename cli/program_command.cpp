#include "cli/program_command.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include <unistd.h>
#include <memory>
#include <optional>

#include "cli/cli_prompter.h"
#include "cmdline/board_options.h"
#include "cmdline/french_app.h"
#include "core/programming/transfer.h"
#include "core/programming/verified_program.h"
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
    cmdline::BoardOptions board;
    bool listPorts = false;
    bool stream = false;      // the window's path: the S1 records streamed to the built-in talker
    bool noReadback = false;  // the stream path on a line without a receive wire
    std::optional<std::uint8_t> config;
    bool allowSecurity = false;
    // read: a range, or the whole internal EEPROM of a variant; the S19 file to write
    std::optional<cmdline::DumpRange> range;
    std::optional<cmdline::VariantChoice> eepromOf;
    std::string output;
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

// Log lines go to the output. On a terminal, status and progress make one line on the
// error stream, rewritten as the run goes; elsewhere each new status is one line.
class TerminalSink : public RunSink {
public:
    TerminalSink(std::ostream& out, std::ostream& err, bool interactive)
        : out_(out), err_(err), interactive_(interactive) {}
    void log(const std::string& line) override
    {
        clearProgress();
        out_ << line << '\n';
    }
    void status(const std::string& text) override
    {
        if (!interactive_ && text != status_)
            err_ << text << '\n';
        status_ = text;
        drawProgress();
    }
    void progress(ProgressBar bar, int position) override
    {
        int& value = bar == ProgressBar::Ram ? ram_ : eeprom_;
        if (value == position)
            return;
        value = position;
        drawProgress();
    }
    void finish() { clearProgress(); }

private:
    void drawProgress()
    {
        if (!interactive_)
            return;
        char line[64];
        std::snprintf(line, sizeof line, "[RAM %3d %%] [EEPROM %3d %%] ", std::min(ram_, 100), std::min(eeprom_, 100));
        err_ << '\r' << line << status_ << "\x1b[K" << std::flush;
        shown_ = true;
    }
    void clearProgress()
    {
        if (shown_)
            err_ << "\r\x1b[K" << std::flush;
        shown_ = false;
    }

    std::ostream& out_;
    std::ostream& err_;
    bool interactive_;
    std::string status_;
    int ram_ = 0;
    int eeprom_ = 0;
    bool shown_ = false;
};

void printDump(std::ostream& out, sim::Mcu& mcu, const cmdline::DumpRange& dump)
{
    char text[16];
    for (std::uint32_t offset = 0; offset < dump.length; offset += 16) {
        std::snprintf(text, sizeof text, "%04X:", (dump.address + offset) & 0xFFFF);
        out << text;
        for (std::uint32_t i = offset; i < std::min(dump.length, offset + 16); ++i) {
            std::snprintf(text, sizeof text, " %02X", mcu.peek(static_cast<std::uint16_t>(dump.address + i)));
            out << text;
        }
        out << '\n';
    }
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

int listPorts(std::ostream& out)
{
#ifdef TALVERO_HAVE_SERIAL_PORTS
    qtApplication();
    const auto ports = availablePorts();
    if (ports.empty())
        out << "Aucun port série trouvé.\n";
    for (const PortInfo& port : ports)
        out << port.name << (port.description.empty() ? "" : "  " + port.description) << '\n';
#endif
    out << "sim  68HC11 simulé (intégré)\n";
    return 0;
}

// Where the command's bytes go: the simulated board, or serial ports.
struct Line {
    std::unique_ptr<sim::SimulatedPorts> board;
    std::unique_ptr<LinkProvider> serialPorts;
    LinkProvider* links = nullptr;
    bool simulated = false;
};

// Opens the line the options name; on failure, the exit status.
std::optional<int> openLine(const Options& options, Session& session, Line& line, std::ostream& err)
{
    line.simulated = options.port && *options.port == "sim";
    if (line.simulated) {
        line.board = std::make_unique<sim::SimulatedPorts>(simulatorConfig(options.board));
        if (!options.board.eepromImage.empty() && std::filesystem::exists(options.board.eepromImage)) {
            std::string error;
            if (!line.board->mcu().loadInternalEepromImage(options.board.eepromImage, error)) {
                err << error << '\n';
                return ProgramFileError;
            }
            line.board->resetTarget();
        }
        line.links = line.board.get();
        session.settings.comPort = 1;
        return std::nullopt;
    }
#ifdef TALVERO_HAVE_SERIAL_PORTS
    qtApplication();
    PortMap map = session.settings.portMap;
    if (options.port) {
        int number = 0;
        const auto [end, error] = std::from_chars(options.port->data(), options.port->data() + options.port->size(), number);
        if (error != std::errc{} || end != options.port->data() + options.port->size()) {
            // A device path: the command uses port number 1 pointed at it.
            number = 1;
            map[1] = *options.port;
        }
        session.settings.comPort = number;
    }
    auto provider = std::make_unique<SerialLinkProvider>(map);
    if (!provider->mapProblem().empty())
        err << provider->mapProblem() << '\n';
    line.serialPorts = std::move(provider);
    line.links = line.serialPorts.get();
    return std::nullopt;
#else
    err << "Cette version ne gère que le 68HC11 simulé : --port sim\n";
    return ProgramPortError;
#endif
}

void printTarget(std::ostream& out, const Line& line, const std::string& target)
{
    if (line.simulated)
        out << "Cible : " << target << " — simulation, aucune carte réelle n'a été programmée.\n";
    else
        out << "Cible : " << target << '\n';
}

// What the simulated board shows and keeps once the run is over.
void finishBoard(const Options& options, Line& line, std::ostream& out, std::ostream& err)
{
    if (!line.board)
        return;
    for (const cmdline::DumpRange& dump : options.board.dumps)
        printDump(out, line.board->mcu(), dump);
    if (!options.board.eepromImage.empty()) {
        std::string error;
        if (!line.board->mcu().saveInternalEepromImage(options.board.eepromImage, error))
            err << error << '\n';
    }
}

int exitFor(const VerifiedResult& result)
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

TerminalSink terminalSink(std::ostream& out, std::ostream& err)
{
    return TerminalSink(out, err, &err == &std::cerr && ::isatty(STDERR_FILENO));
}

int streamPath(const Options& options, Session& session, Line& line, Prompter& prompter, std::ostream& out,
               std::ostream& err)
{
    TransferTiming timing;
    timing.readEcho = !options.noReadback;
    out << (options.noReadback ? "Chemin : flux sans relecture (ligne sans fil de réception).\n"
                               : "Chemin : flux (talker d'origine, écho contrôlé), comme la fenêtre.\n");
    TerminalSink sink = terminalSink(out, err);
    const TransferResult result = TransferClick(session, *line.links, prompter, sink, timing);
    sink.finish();
    if (result.outcome == TransferOutcome::PortNotOpened) {
        err << "Le port n'a pas pu être ouvert : rien n'a été envoyé.\n";
        return ProgramPortError;
    }
    printTarget(out, line, result.target);
    if (result.outcome == TransferOutcome::SentUnchecked)
        out << "Résultat : fichier envoyé sans rien relire : rien n'a été vérifié.\n";
    else if (result.outcome == TransferOutcome::Verified)
        out << "Résultat : programmation vérifiée par l'écho de la cible.\n";
    else
        out << "Résultat : ÉCHEC. " << result.message << '\n';

    if (line.board && result.outcome == TransferOutcome::Verified && session.loaded.Mode == RamLoad) {
        // A program loaded into RAM runs at once: show what it says on the line.
        ByteLink& link = line.board->link();
        std::string error;
        link.open(session.BootstrapBaud, error);
        std::string answer;
        std::uint8_t buffer[256];
        while (const std::size_t got = link.read(buffer, sizeof buffer, std::chrono::milliseconds(300)))
            answer.append(reinterpret_cast<const char*>(buffer), got);
        link.close();
        std::erase(answer, '\r');
        if (!answer.empty())
            out << "Réponse du programme : " << answer << (answer.ends_with('\n') ? "" : "\n");
    }
    finishBoard(options, line, out, err);
    return result.outcome == TransferOutcome::SentUnchecked ? ProgramSentUnchecked : exitFor(result.outcome);
}

// Runs the verifying talker for `request` and says what came of it.
VerifiedResult verifiedPath(VerifiedRequest& request, Line& line, Prompter& prompter, std::ostream& out,
                            std::ostream& err)
{
    TerminalSink sink = terminalSink(out, err);
    const VerifiedResult result = runVerified(request, *line.links, prompter, sink);
    sink.finish();
    if (result.outcome == VerifiedOutcome::PortNotOpened)
        err << "Le port n'a pas pu être ouvert : rien n'a été envoyé.\n";
    else if (!result.target.empty())
        printTarget(out, line, result.target);
    return result;
}

// The loaded file's bytes and the memory they are meant for; on failure, the exit status.
std::optional<int> fileTarget(const Options& options, Session& session, Prompter& prompter, VerifiedRequest& request,
                              std::ostream& out, std::ostream& err)
{
    const auto target = targetForLoadedFile(session, static_cast<McuVariant>(options.board.variant));
    if (!target) {
        err << "Ce fichier n'est pas pour une EEPROM : seul le chemin par flux le charge (--stream).\n";
        return ProgramFileError;
    }
    std::string error;
    auto image = memoryImageFromFile(options.file, error);
    if (!image) {
        prompter.error(kApplicationTitle, error);
        return ProgramFileError;
    }
    request.target = *target;
    request.image = std::move(*image);
    request.fileName = options.file;
    request.comPort = session.settings.comPort;
    (void)out;
    return std::nullopt;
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

Session sessionFromSettings()
{
    Session session;
    SettingsFile(settingsFilePath()).load(session.settings);
    session.startUp({});
    return session;
}

int program(const Options& options, std::ostream& out, std::ostream& err)
{
    Session session = sessionFromSettings();
    if (options.talker) {
        session.settings.externalTalkerActive = true;
        session.settings.externalTalkerPath = *options.talker;
    }
    CliPrompter prompter(err);
    if (const auto status = loadFile(options, session, prompter, out, err))
        return *status;
    Line line;
    if (const auto status = openLine(options, session, line, err))
        return *status;
    if (options.stream || options.noReadback || options.talker || session.loaded.Mode == RamLoad) {
        if (!options.stream && !options.noReadback)
            out << (options.talker ? "Talker externe : " : "Fichier pour la RAM : ") << "chemin par flux.\n";
        return streamPath(options, session, line, prompter, out, err);
    }

    out << "Chemin : vérifié (talker de vérification, relecture de la mémoire).\n";
    VerifiedRequest request;
    if (const auto status = fileTarget(options, session, prompter, request, out, err))
        return *status;
    if (options.config)
        request.config = ConfigRequest{*options.config, options.allowSecurity};
    const VerifiedResult result = verifiedPath(request, line, prompter, out, err);
    if (result.outcome == VerifiedOutcome::Verified)
        out << "Résultat : programmation vérifiée : la mémoire relue est égale au fichier ("
            << result.bytesWritten << " octet(s) écrits).\n";
    else if (result.outcome != VerifiedOutcome::PortNotOpened)
        out << "Résultat : ÉCHEC. " << result.message << '\n';
    finishBoard(options, line, out, err);
    return exitFor(result);
}

int verify(const Options& options, std::ostream& out, std::ostream& err)
{
    Session session = sessionFromSettings();
    CliPrompter prompter(err);
    if (const auto status = loadFile(options, session, prompter, out, err))
        return *status;
    Line line;
    if (const auto status = openLine(options, session, line, err))
        return *status;
    VerifiedRequest request;
    request.action = VerifiedAction::Verify;
    if (const auto status = fileTarget(options, session, prompter, request, out, err))
        return *status;
    out << "Chemin : vérification seule (talker de vérification, rien n'est écrit).\n";
    const VerifiedResult result = verifiedPath(request, line, prompter, out, err);
    if (result.outcome == VerifiedOutcome::Verified)
        out << "Résultat : mémoire vérifiée : égale au fichier.\n";
    else if (result.outcome != VerifiedOutcome::PortNotOpened)
        out << "Résultat : ÉCHEC. " << result.message << '\n';
    finishBoard(options, line, out, err);
    return exitFor(result);
}

int read(const Options& options, std::ostream& out, std::ostream& err)
{
    Session session = sessionFromSettings();
    CliPrompter prompter(err);
    Line line;
    if (const auto status = openLine(options, session, line, err))
        return *status;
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
    std::ostringstream log;  // the run's log goes to the error stream: the output may be the data
    const VerifiedResult result = verifiedPath(request, line, prompter, log, err);
    err << log.str();
    finishBoard(options, line, err, err);
    if (result.outcome != VerifiedOutcome::Verified) {
        if (result.outcome != VerifiedOutcome::PortNotOpened)
            err << "Résultat : ÉCHEC. " << result.message << '\n';
        return exitFor(result);
    }
    if (options.output.empty()) {
        char text[8];
        for (std::uint32_t offset = 0; offset < length; offset += 16) {
            std::snprintf(text, sizeof text, "%04X:", (first + offset) & 0xFFFF);
            out << text;
            for (std::uint32_t i = offset; i < std::min(length, offset + 16); ++i) {
                std::snprintf(text, sizeof text, " %02X", result.memory.at(static_cast<std::uint16_t>(first + i)));
                out << text;
            }
            out << '\n';
        }
        return ProgramVerified;
    }
    const std::string text = s19FromMemoryImage(result.memory);
    const std::string temporary = options.output + ".tmp";
    {
        std::ofstream file(temporary, std::ios::binary);
        file << text;
        file.close();
        if (!file) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            err << "Ne peut écrire dans " << options.output << '\n';
            return ProgramFileError;
        }
    }
    std::error_code renamed;
    std::filesystem::rename(temporary, options.output, renamed);
    if (renamed) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        err << "Ne peut écrire dans " << options.output << '\n';
        return ProgramFileError;
    }
    err << "Mémoire enregistrée dans " << options.output << " (" << length << " octet(s)).\n";
    return ProgramVerified;
}

} // namespace

Command addProgramCommand(CLI::App& app)
{
    auto options = std::make_shared<Options>();
    CLI::App* command = cmdline::addCommand(app, "program", "programme le MCU et relit sa mémoire");
    command->add_option("FICHIER", options->file, "le fichier S19")->type_name("");
    command->add_option("--port", options->port, "un numéro de port 1 à 4, un chemin de périphérique, ou sim "
                                                  "(le 68HC11 simulé) ; sans --port, le port des réglages")
        ->type_name("P");
    command->add_option("--talker", options->talker, "talker externe (fichier S19), chemin par flux")->type_name("FICHIER");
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
    command->add_flag("--list-ports", options->listPorts, "les ports série présents, puis fin");
    command->footer("Par défaut, le talker de vérification écrit ce qui diffère et relit toute la mémoire du fichier.\n"
                    "Les options --variant, --external-eeprom, --eeprom-image, --dump, --stuck-cell et --weak-cell\n"
                    "servent avec --port sim ; --variant donne aussi le MCU d'une carte à EEPROM externe.\n"
                    "Codes de sortie : 0 programmation vérifiée, 2 ligne de commande, 3 fichier, 4 port,\n"
                    "5 cible muette, 6 vérification en échec, 7 envoyé sans relecture, 8 adresse ou CONFIG refusés.");
    return {command, [options, command](std::ostream& out, std::ostream& err) {
                if (options->listPorts)
                    return listPorts(out);
                if (options->file.empty())
                    return cmdline::refuse(*command, "Aucun fichier S19 donné.", err, ProgramUsage);
                if (options->config && (options->stream || options->noReadback || options->talker))
                    return cmdline::refuse(*command, "--config ne sert qu'avec le chemin vérifié.", err, ProgramUsage);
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
    command->add_option("-o,--output", options->output, "fichier S19 à écrire (fins de ligne CR LF) ; sans lui, "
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
    CLI::App* command = cmdline::addCommand(app, "ports", "les ports série présents");
    return {command, [](std::ostream& out, std::ostream&) { return listPorts(out); }};
}

} // namespace talvero::cli

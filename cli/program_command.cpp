#include "cli/program_command.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <iostream>

#include <unistd.h>
#include <memory>
#include <optional>

#include "cli/cli_prompter.h"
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
    cmdline::BoardOptions board;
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

int program(const Options& options, std::ostream& out, std::ostream& err)
{
    Session session;
    SettingsFile(settingsFilePath()).load(session.settings);
    session.startUp({});
    if (options.talker) {
        session.settings.externalTalkerActive = true;
        session.settings.externalTalkerPath = *options.talker;
    }

    CliPrompter prompter(err);
    session.loaded.CurrentFileName = options.file;
    Init_File(session, options.file, prompter);
    if (!session.display.transferEnabled) {
        err << "Fichier non programmable : " << session.display.status << '\n';
        return ProgramFileError;
    }
    out << session.display.mcuSelect << " — " << session.display.tailleFile << " octet(s), "
        << session.display.adresseStartEnd << '\n';

    std::unique_ptr<sim::SimulatedPorts> board;
    std::unique_ptr<LinkProvider> serialPorts;
    LinkProvider* links = nullptr;
    const bool simulated = options.port && *options.port == "sim";
    if (simulated) {
        board = std::make_unique<sim::SimulatedPorts>(simulatorConfig(options.board));
        const std::string& image = options.board.eepromImage;
        if (!image.empty()) {
            // An image that could not be saved is refused before anything is sent.
            std::string error;
            const bool exists = std::filesystem::exists(image);
            if ((exists && !board->mcu().loadInternalEepromImage(image, error)) ||
                !sim::Mcu::checkImageCanBeSaved(image, error)) {
                err << error << '\n';
                return ProgramFileError;
            }
            if (exists)
                board->resetTarget();
        }
        links = board.get();
        session.settings.comPort = 1;
    } else {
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
        serialPorts = std::move(provider);
        links = serialPorts.get();
#else
        err << "Cette version ne gère que le 68HC11 simulé : --port sim\n";
        return ProgramPortError;
#endif
    }
    TerminalSink sink(out, err, &err == &std::cerr && ::isatty(STDERR_FILENO));
    const TransferResult result = TransferClick(session, *links, prompter, sink);
    sink.finish();

    if (result.outcome == TransferOutcome::PortNotOpened) {
        err << "Le port n'a pas pu être ouvert : rien n'a été envoyé.\n";
        return ProgramPortError;
    }
    if (simulated)
        out << "Cible : " << result.target << " — simulation, aucune carte réelle n'a été programmée.\n";
    else
        out << "Cible : " << result.target << '\n';
    out << (result.outcome == TransferOutcome::Verified ? "Résultat : programmation vérifiée par l'écho de la cible.\n"
                                                         : "Résultat : ÉCHEC. " + result.message + "\n");

    if (board && result.outcome == TransferOutcome::Verified && session.loaded.Mode == RamLoad) {
        // A program loaded into RAM runs at once: show what it says on the line.
        ByteLink& line = board->link();
        std::string error;
        line.open(session.BootstrapBaud, error);
        std::string answer;
        std::uint8_t buffer[256];
        while (const std::size_t got = line.read(buffer, sizeof buffer, std::chrono::milliseconds(300)))
            answer.append(reinterpret_cast<const char*>(buffer), got);
        line.close();
        std::erase(answer, '\r');
        if (!answer.empty())
            out << "Réponse du programme : " << answer << (answer.ends_with('\n') ? "" : "\n");
    }
    if (board) {
        for (const cmdline::DumpRange& dump : options.board.dumps)
            printDump(out, board->mcu(), dump);
        if (!options.board.eepromImage.empty()) {
            std::string error;
            if (!board->mcu().saveInternalEepromImage(options.board.eepromImage, error)) {
                err << error << '\n';
                return result.outcome == TransferOutcome::Verified ? ProgramFileError : exitFor(result.outcome);
            }
        }
    }
    return exitFor(result.outcome);
}

} // namespace

Command addProgramCommand(CLI::App& app)
{
    auto options = std::make_shared<Options>();
    CLI::App* command = cmdline::addCommand(app, "program", "programme le MCU, comme « Programmer mcu » de la fenêtre");
    command->add_option("FICHIER", options->file, "le fichier S19")->type_name("");
    command->add_option("--port", options->port, "un numéro de port 1 à 4, un chemin de périphérique, ou sim "
                                                  "(le 68HC11 simulé) ; sans --port, le port des réglages")
        ->type_name("P");
    command->add_option("--talker", options->talker, "talker externe (fichier S19)")->type_name("FICHIER");
    cmdline::addBoardOptions(*command, options->board);
    command->add_flag("--list-ports", options->listPorts, "les ports série présents, puis fin");
    command->footer("Les options --variant, --external-eeprom, --eeprom-image et --dump servent avec --port sim.\n"
                    "Codes de sortie : 0 programmation vérifiée, 2 ligne de commande, 3 fichier, 4 port,\n"
                    "5 cible muette, 6 vérification en échec.");
    return {command, [options, command](std::ostream& out, std::ostream& err) {
                if (options->listPorts)
                    return listPorts(out);
                if (options->file.empty())
                    return cmdline::refuse(*command, "Aucun fichier S19 donné.", err, ProgramUsage);
                return program(*options, out, err);
            }};
}

Command addPortsCommand(CLI::App& app)
{
    CLI::App* command = cmdline::addCommand(app, "ports", "les ports série présents");
    return {command, [](std::ostream& out, std::ostream&) { return listPorts(out); }};
}

} // namespace talvero::cli

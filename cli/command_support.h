#pragma once
// What program, verify and read share: the exit statuses, the line to the board (a serial
// port or the built-in simulated 68HC11), the sink a run reports through, and the one JSON
// document --json writes at the end.

#include <chrono>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/json_report.h"
#include "cli/line_monitor.h"
#include "cli/stop_signals.h"
#include "cli/terminal_sink.h"
#include "cmdline/board_options.h"
#include "core/i18n/texts.h"
#include "core/link/byte_link.h"
#include "core/link/stoppable_link.h"
#include "core/programming/program_run.h"
#include "core/session.h"
#include "core/settings/reset_method.h"
#include "core/ui/prompter.h"
#include "sim/mcu.h"
#include "sim/simulated_ports.h"

#ifdef TALVERO_HAVE_SERIAL_PORTS
#include "port/serial_link_provider.h"
#endif

namespace talvero::cli {

// Exit codes, each for one kind of failure, so that scripts can tell them apart.
enum ProgramExit {
    ProgramVerified = 0,
    ProgramUsage = 2,
    ProgramFileError = 3,
    ProgramPortError = 4,
    ProgramTargetSilent = 5,
    ProgramVerifyFailed = 6,
    ProgramSentUnchecked = 7,  // sent on a line without a receive wire: nothing verified
    ProgramRefused = 8,        // an address or a CONFIG value refused before anything was sent
    ProgramInterrupted = 9,    // Ctrl-C or SIGTERM stopped the run
};

// The help's option groups, each command's options sorted the same way: translate("cli", group).
inline constexpr const char* kTargetGroup = QT_TRANSLATE_NOOP("cli", "Cible ");
inline constexpr const char* kSimulatedBoardGroup = QT_TRANSLATE_NOOP("cli", "Carte simulée (--port sim) ");
inline constexpr const char* kProductionGroup = QT_TRANSLATE_NOOP("cli", "Production : plusieurs cartes ");

// Puts the options added to `command` since it had `from` of them under `group` in its help.
void groupOptionsSince(CLI::App& command, std::size_t from, const std::string& group);

// The exit status for one outcome of a run.
int exitFor(RunOutcome outcome);

// A simulated board's memory, sixteen bytes a line; the same ranges as JSON.
void printDump(std::ostream& out, sim::Mcu& mcu, const cmdline::DumpRange& dump);
Json memoryJson(sim::Mcu& mcu, const std::vector<cmdline::DumpRange>& dumps);

// The MCU a simulated board is: --variant when given, else the MCU whose EEPROM the loaded
// file is for (an A1 for a RAM file, an external EEPROM or no file).
McuVariant simulatedMcu(const cmdline::BoardOptions& board, const LoadedFile& loaded);
// What a simulated board is made of, from the board options and the loaded file.
sim::McuConfig simulatorConfig(const cmdline::BoardOptions& board, const LoadedFile& loaded);
// How the simulated board is wired and found: --wiring and --running.
sim::BoardSetup simulatorSetup(const cmdline::BoardOptions& board);

// --reset, --reset-invert and --talker-baud: how this command resets the board and the
// verified path's line speed once its talker runs, over the settings' choice.
struct LineOptions {
    std::optional<ResetMethod> method;
    std::optional<InvertedLines> inverted;
    std::optional<int> talkerBaud;
};
void addResetOptions(CLI::App& command, LineOptions& options);
void addTalkerBaudOption(CLI::App& command, LineOptions& options);
// Into the run's settings only: the command line never saves them.
void applyLineOptions(const LineOptions& options, Settings& settings);


#ifdef TALVERO_HAVE_SERIAL_PORTS
// Qt's serial ports want an application object; the command line has none otherwise.
void needQtApplication();

// The serial ports `port` names, for one board as for several: a port number 1 to 4 through
// the settings' `map`, a device path or an RFC 2217 server ("rfc2217://HOST:PORT"), that
// whatever the number; `number` is the port the run opens in them. Nothing, with the French
// reason, for any other number or an address that is not strictly HOST:PORT.
std::optional<SerialLinkProvider> serialPortsFor(const std::string& port, const PortMap& map, int& number,
                                                 std::string& problem);
#endif

// A failure before the run: the exit status and what to tell the user.
struct Failure {
    int status;
    std::string message;
};

// The usage error for options that only a simulated board has (--eeprom-image, --dump,
// --stuck-cell, --weak-cell, --wiring, --running) given for a real port; nothing when there
// are none.
std::optional<Failure> simulatorOptionsRefused(const cmdline::BoardOptions& board);

// What --json reports; filled as the command goes, written once at the end.
struct Report {
    bool json = false;
    Json document;

    // The exit status, with the document on `out` under --json.
    int finish(int status, std::ostream& out);
    // A failure before anything was sent: said on `err` and put in the document; returns its status.
    int note(const Failure& failure, std::ostream& err);
    // The same, then finished.
    int fail(const Failure& failure, std::ostream& out, std::ostream& err) { return finish(note(failure, err), out); }
};

// Where the command's bytes go: the simulated board, or serial ports.
struct Line {
    std::unique_ptr<sim::SimulatedPorts> board;
    std::unique_ptr<LinkProvider> serialPorts;
    LinkProvider* links = nullptr;
    bool simulated = false;
    std::string portUsed = "sim";
};

// Opens the line `port` names (the settings' port when none), and says so in the report and,
// for a serial port, in `text` with where the port came from.
std::optional<Failure> openLine(const std::optional<std::string>& port, const cmdline::BoardOptions& board,
                                Session& session, Line& line, Report& report, std::ostream& text, std::ostream& err);

// Where the port of a run came from, for the line that says so: "l'option --port", "les
// réglages" or "par défaut".
std::string portOrigin(const std::optional<std::string>& port, const Settings& settings);

// "Cible : ...", saying so when it is the simulator; nothing when no target was reached.
void printTarget(std::ostream& out, const Line& line, const std::string& target);

// What the simulated board shows and keeps once the run is over (its --dump ranges, its
// image file); returns `status`, or a file error when a verified run's image could not be saved.
int finishBoard(const cmdline::BoardOptions& board, Line& line, int status, Report& report, std::ostream& text,
                std::ostream& err);

// The sink and the line monitor a one-board run reports through. While it lasts, Ctrl-C and
// SIGTERM stop the run (its links fail) instead of killing the process.
class RunReporting {
public:
    RunReporting(std::ostream& text, std::ostream& err, const OutputOptions& output, LinkProvider& links);
    // bytes_sent, bytes_received, seconds and stages: the line since this object was made.
    void addLineFigures(Json& document) const;
    // True once Ctrl-C or SIGTERM stopped the run.
    bool interrupted() const { return stopRequested.load(); }
    // When the stop request cut `result` short: says on `err` that the run was stopped and
    // how far it had gone, puts it in the report and gives the exit status. Nothing for a
    // run that ended by itself.
    std::optional<int> interruption(const RunResult& result, Report& report, std::ostream& err);

private:
    StopOnSignals signals_;
    StoppableLinks stoppable_;

public:
    TerminalSink sink;
    LineMonitor line;

private:
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
};

// A session with the settings file's settings, as the window starts.
Session sessionFromSettings();
// Loads the file as the window does and says what it holds; fails on a file it cannot program.
std::optional<Failure> loadFile(const std::string& file, Session& session, Prompter& prompter, Report& report,
                                std::ostream& text);
// Why the file just loaded cannot be programmed, as the window's status says it, worded
// for a terminal.
std::string loadRefusal(const Session& session);
// The first record that the programming run would refuse (count, digits, checksum, a
// truncated record), named by its line; nothing when every record can be sent.
std::optional<std::string> recordRefusal(const Session& session);
// The loaded file's bytes and the memory they are meant for, on the board's MCU and
// external device when it names one.
std::optional<Failure> fileTarget(const Session& session, const cmdline::BoardOptions& board, VerifiedRequest& request);

// Once a run is over: says which target it reached, or that the port could not be opened,
// and puts the outcome and the line's figures in the report.
RunResult reportRun(RunResult result, const Line& line, RunReporting& reporting, Report& report, std::ostream& text,
                    std::ostream& err);

} // namespace talvero::cli

// talvero-sim: a simulated 68HC11 board on a pseudo-terminal or an RFC 2217 server, or, with
// --run, a user's program run with no host at all.

#include <csignal>
#include <cstdio>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "simtool/board.h"
#include "core/i18n/texts.h"
#include "simtool/exit_codes.h"
#include "simtool/options.h"
#include "simtool/pin_recorder.h"
#include "simtool/program_runner.h"
#include "simtool/pty_port.h"
#include "simtool/rfc2217_port.h"
#include "simtool/board_session.h"
#include "simtool/report_format.h"
#include "simtool/s19_program.h"
#include "simtool/summary.h"
#include "simtool/tracer.h"

namespace {

using talvero::i18n::format;
using talvero::i18n::translate;

volatile std::sig_atomic_t stopRequested = 0;

void requestStop(int) { stopRequested = 1; }

void installStopHandlers()
{
    struct sigaction action{};
    action.sa_handler = requestStop;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no restart: the wait for the host returns at once
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
}

int fail(int code, const std::string& message)
{
    std::cerr << "talvero-sim: " << message << "\n";
    return code;
}

void printDumps(const simtool::Options& options, const sim::Mcu& mcu)
{
    for (const simtool::DumpRange& range : options.dumps)
        std::cout << talvero::cmdline::formatDump(range, [&mcu](std::uint16_t address) { return mcu.peek(address); });
}

// Closes the trace and the chronogram, then saves the images; a failure is said and turns
// the exit into a setup error.
int finishOutputs(simtool::Tracer& tracer, simtool::PinRecorder& pins, int code)
{
    std::string error;
    if (!tracer.finish(error)) {
        std::cerr << "talvero-sim: " << error << "\n";
        code = simtool::ExitSetup;
    }
    if (!pins.finish(error)) {
        std::cerr << "talvero-sim: " << error << "\n";
        code = simtool::ExitSetup;
    }
    return code;
}

int finishBoard(simtool::Board& board, int code)
{
    std::string error;
    if (!board.saveImages(error)) {
        std::cerr << "talvero-sim: " << error;
        return simtool::ExitSetup;
    }
    return code;
}

std::string modeText(const sim::Mcu& mcu)
{
    switch (mcu.config().resetMode) {
    case sim::ResetMode::Bootstrap:
        return translate("sim", "bootstrap");
    case sim::ResetMode::Expanded:
        return translate("sim", "étendu");
    case sim::ResetMode::SingleChip: break;
    }
    return translate("sim", "monopuce");
}

} // namespace

int main(int argc, char** argv)
{
    // From the start, so that a signal never ends the program without its images saved.
    installStopHandlers();
    simtool::Options options;
    if (const auto status = simtool::parseCommandLine({argv + 1, argv + argc}, options, std::cout, std::cerr,
                                                      talvero::i18n::chooseLanguage(std::nullopt)))
        return *status;
    std::string error;
    const bool runMode = !options.runFile.empty();
    const bool bootstrap = options.bootstrapMode.value_or(!runMode);

    std::optional<simtool::Program> program;
    if (runMode) {
        program = simtool::readProgram(options.runFile, error);
        if (!program)
            return fail(simtool::ExitSetup, error);
    }

    simtool::Board board;
    if (!board.open(options, bootstrap, error))
        return fail(simtool::ExitSetup, error);
    for (const std::string& note : board.notes())
        std::cerr << "talvero-sim: " << note << "\n";
    sim::Mcu& mcu = board.mcu();

    simtool::Tracer tracer;
    if (options.trace && !tracer.open(options.traceFile, error))
        return fail(simtool::ExitSetup, error);
    simtool::PinRecorder pins;
    if (!options.vcdFile.empty() && !pins.open(options.vcdFile, mcu, error))
        return fail(simtool::ExitSetup, error);
    simtool::Tracer* const tracing = options.trace ? &tracer : nullptr;
    simtool::PinRecorder* const recording = options.vcdFile.empty() ? nullptr : &pins;

    if (runMode) {
        simtool::ProgramRunner runner(mcu, tracing, recording);
        if (!runner.load(*program, options.start, options.externalEeprom.has_value(), error))
            return fail(simtool::ExitSetup, format(translate("sim", "%1 : %2"), options.runFile, error));
        const simtool::RunOutcome outcome = runner.run(options.maxCycles, stopRequested);
        const int code = finishOutputs(tracer, pins, simtool::exitCodeFor(outcome));
        std::cout << simtool::formatOutcome(outcome, mcu, options.maxCycles);
        printDumps(options, mcu);
        std::cout.flush();
        return finishBoard(board, code);
    }

    // The first line names what a host opens: the pty's path, or the address for --port.
    simtool::PtyPort pty;
    simtool::Rfc2217Port server;
    simtool::HostLine* port = &pty;
    if (options.rfc2217) {
        if (!server.listen(*options.rfc2217, error))
            return fail(simtool::ExitSetup, error);
        port = &server;
        std::cout << "talvero-sim: port " << server.url() << std::endl;
    } else {
        if (!pty.open(error))
            return fail(simtool::ExitSetup, error);
        std::cout << "talvero-sim: port " << pty.slavePath() << std::endl;
    }
    if (!options.linkPath.empty()) {
        if (!pty.makeLink(options.linkPath, error))
            return fail(simtool::ExitSetup, error);
        std::cout << format(translate("sim", "talvero-sim: lien %1 -> %2"), options.linkPath, pty.slavePath())
                  << std::endl;
    }
    std::ostringstream clock;
    clock << mcu.eClockHz() / 1e6;
    std::cout << format(translate("sim", "talvero-sim: %1 en mode %2, E = %3 MHz ; Ctrl-C pour finir"),
                        mcu.variant().name, modeText(mcu), clock.str())
              << std::endl;
    if (options.wiringGiven && options.rfc2217)
        std::cout << format(translate("sim", "talvero-sim: câblage %1"), sim::wiringText(options.wiring)) << std::endl;
    else if (options.wiringGiven)
        std::cout << format(translate("sim", "talvero-sim: câblage %1 (un pty ne transmet pas DTR et RTS : il faut un "
                                             "serveur qui les reçoit de l'hôte)"),
                            sim::wiringText(options.wiring))
                  << std::endl;
    // The host's modem lines reach the board's RESET and mode pins as it sets them.
    server.onModemLine([&board](sim::ModemLine line, bool on) {
        std::cout << format(on ? translate("sim", "talvero-sim: %1 activé") : translate("sim", "talvero-sim: %1 désactivé"),
                            talvero::modemLineName(line))
                  << std::endl;
        board.wiring().change(line, on);
    });
    if (options.leftRunning)
        std::cout << translate("sim", "talvero-sim: la carte exécute le programme de son EEPROM") << std::endl;

    const std::uint64_t startCycle = mcu.cycles();
    simtool::BoardSession session(mcu, *port, tracing, recording);
    if (options.resetOnIdle)
        session.resetWhenIdle(*options.resetOnIdle);
    std::optional<simtool::LineNoise> noise;
    if (options.lineNoise) {
        noise.emplace(*options.lineNoise);
        session.addNoise(*noise);
    }
    session.run(stopRequested, options.seconds);
    const int code = finishOutputs(tracer, pins, simtool::ExitOk);
    std::cout << simtool::formatSummary(mcu, session.counts(), mcu.cycles() - startCycle,
                                                                noise ? &*noise : nullptr);
    if (options.wiringGiven)
        std::cout << format(translate("sim", "  réinitialisations par la ligne (%1) : %2"),
                            sim::wiringText(options.wiring), std::to_string(board.wiring().resets()))
                  << "\n";
    printDumps(options, mcu);
    std::cout.flush();
    return finishBoard(board, code);
}

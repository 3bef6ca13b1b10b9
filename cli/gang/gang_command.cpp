#include "cli/gang/gang_command.h"

#include <algorithm>
#include <memory>

#include "cli/gang/board_outcome.h"
#include "cli/gang/boards.h"
#include "cli/gang/gang_display.h"
#include "cli/gang/gang_summary.h"
#include "cli/gang/run_record.h"
#include "cli/gang/serial_numbers.h"
#include "cli/stop_signals.h"
#include "core/i18n/texts.h"
#include "core/programming/gang.h"

#ifdef TALVERO_HAVE_SERIAL_PORTS
#include "port/port_threads.h"
#endif

namespace talvero::cli {
using i18n::format;
using i18n::translate;

int programGang(const GangRun& run, const GangOptions& options, Report& report, std::ostream& text, std::ostream& err)
{
    std::string problem;
    auto parsed = boardsFor(options.ports.empty() ? std::vector<std::string>{std::to_string(run.session.settings.comPort)}
                                                  : options.ports,
                            problem);
    if (!parsed)
        return report.note({ProgramUsage, problem}, err);
    std::vector<Board>& boards = *parsed;
    if (options.ports.empty())
        text << format(translate("cli", "Port : COM%1, %2."), std::to_string(run.session.settings.comPort),
                       portOrigin(std::nullopt, run.session.settings))
             << '\n';
    const std::string& path = run.session.loaded.CurrentFileName;
    // The bytes loaded and checked, not the file again: what is hashed is what is sent.
    const std::string& contents = run.session.loaded.Contents;
    const std::string sha256 = sha256Hex(contents);

    if (std::any_of(boards.begin(), boards.end(), [](const Board& board) { return board.serial.has_value(); }))
        if (const auto refusal = simulatorOptionsRefused(run.board))
            return report.note(*refusal, err);
    const sim::McuConfig simulator = simulatorConfig(run.board, run.session.loaded);
    std::vector<GangBoard> jobs(boards.size());
    for (std::size_t i = 0; i < boards.size(); ++i) {
        jobs[i].session = run.session;
        jobs[i].request = run.request;
        if (const auto failure = attachLinks(boards[i], simulator, simulatorSetup(run.board), jobs[i]))
            return report.note(*failure, err);
    }
    if (const auto shared = sharedDevice(boards))
        return report.note({ProgramUsage, *shared}, err);

    RunRecord record;
    if (!options.record.empty() && !record.open(options.record, options.recordFormat, problem))
        return report.note({ProgramFileError, problem}, err);
    // Numbers are taken only once every board can be run.
    if (options.serial && !numberBoards(options, contents, boards, problem))
        return report.note({ProgramFileError, problem}, err);

    std::vector<std::string> labels;
    for (const Board& board : boards)
        labels.push_back(board.label);
    GangDisplay display(text, err, run.interactive, run.quiet, labels);
    std::vector<std::unique_ptr<BoardSink>> sinks;
    for (std::size_t i = 0; i < boards.size(); ++i) {
        sinks.push_back(std::make_unique<BoardSink>(display, i));
        jobs[i].sink = sinks.back().get();
        if (boards[i].numbered)
            jobs[i].session.loaded.Contents = *boards[i].numbered;
    }

    std::vector<BoardRun> runs;
    {
        StopOnSignals signals;
#ifdef TALVERO_HAVE_SERIAL_PORTS
        const ThreadRunner threads = runOnPortThreads;
#else
        const ThreadRunner threads = runOnStdThreads;
#endif
        runs = runGang(
            jobs, stopRequested,
            [&](std::size_t i, const BoardRun& board) {
                display.status(i, format(translate("core", "Résultat : %1"), translate("cli", outcomeWord(board))));
                if (record.isOpen())
                    record.add(boards[i].label, path, sha256, boards[i].number, board, exitOf(board));
            },
            threads);
    }

    int status = ProgramVerified;
    for (const BoardRun& board : runs)
        status = std::max(status, exitOf(board));
    printTable(text, boards, runs, run.session.loaded.FileByteCount, run.request.timing.readEcho,
               options.serial.has_value());
    for (std::size_t i = 0; i < boards.size(); ++i)
        if (runs[i].result.outcome != RunOutcome::Verified)
            text << format(translate("cli", "%1 : %2"), boards[i].label, failureText(runs[i])) << '\n';
    if (std::any_of(boards.begin(), boards.end(), [](const Board& board) { return !board.serial; }))
        text << translate("cli", "Cartes sim# : simulation, aucune carte réelle n'a été programmée.") << '\n';
    for (Board& board : boards)
        if (board.simulated && !run.board.dumps.empty()) {
            text << format(translate("cli", "Mémoire de %1 :"), board.label) << '\n';
            for (const cmdline::DumpRange& dump : run.board.dumps)
                printDump(text, board.simulated->mcu(), dump);
        }
    reportBoards(report, boards, runs, run.session, run.request, run.board.dumps);
    if (record.failed()) {
        const std::string message =
            format(translate("cli", "Le relevé n'a pas pu être écrit en entier : %1"), options.record);
        err << message << '\n';
        const std::string boardsMessage = report.document["message"];
        report.document["message"] = boardsMessage.empty() ? message : boardsMessage + " " + message;
        report.document["success"] = false;
        if (status < ProgramFileError)
            report.document["outcome"] = "file_error";
        status = std::max(status, static_cast<int>(ProgramFileError));
    }
    return status;
}

} // namespace talvero::cli

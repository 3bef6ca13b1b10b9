#include "cli/gang/gang_summary.h"

#include <algorithm>
#include <cstdio>

#include "cli/gang/board_outcome.h"
#include "core/i18n/texts.h"

namespace talvero::cli {
using i18n::format;
using i18n::translate;
namespace {

std::string figure(std::chrono::milliseconds duration)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f s", static_cast<double>(duration.count()) / 1000.0);
    std::string shown = text;
    std::replace(shown.begin(), shown.end(), '.', ',');
    return shown;
}

} // namespace

void printTable(std::ostream& out, const std::vector<Board>& boards, const std::vector<BoardRun>& runs,
                int bytes, bool readEcho, bool numbered)
{
    std::vector<std::vector<std::string>> rows;
    rows.push_back({translate("cli", "Port"), translate("cli", "Cible"), translate("cli", "Chemin"),
                    translate("cli", "Octets"), translate("cli", "Durée"), translate("cli", "Résultat")});
    if (numbered)
        rows.back().insert(rows.back().begin() + 1, translate("cli", "N° série"));
    for (std::size_t i = 0; i < boards.size(); ++i) {
        std::vector<std::string> row = {boards[i].label,
                                        runs[i].result.target.empty() ? "-" : runs[i].result.target,
                                        pathWord(runs[i].result.path, readEcho),
                                        std::to_string(bytes),
                                        figure(runs[i].duration),
                                        translate("cli", outcomeWord(runs[i]))};
        if (numbered)
            row.insert(row.begin() + 1, boards[i].number ? std::to_string(*boards[i].number) : "-");
        rows.push_back(std::move(row));
    }
    // Widths in characters, not bytes: the captions hold accents.
    const auto length = [](const std::string& text) {
        return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
    };
    std::vector<std::size_t> widths(rows.front().size(), 0);
    for (const auto& row : rows)
        for (std::size_t c = 0; c < row.size(); ++c)
            widths[c] = std::max(widths[c], length(row[c]));
    for (const auto& row : rows) {
        std::string line;
        for (std::size_t c = 0; c < row.size(); ++c) {
            line += row[c];
            if (c + 1 < row.size())
                line += std::string(widths[c] - length(row[c]) + 2, ' ');
        }
        out << line << '\n';
    }
}

void reportBoards(Report& report, const std::vector<Board>& boards, const std::vector<BoardRun>& runs,
                  const Session& session, const ProgramRequest& request, const std::vector<cmdline::DumpRange>& dumps)
{
    Json list = Json::array();
    const BoardRun* worst = nullptr;
    std::size_t failed = 0;
    for (std::size_t i = 0; i < boards.size(); ++i) {
        const BoardRun& board = runs[i];
        const int code = exitOf(board);
        Json entry = {
            {"port", boards[i].label},
            {"simulated", !boards[i].serial},
            {"serial_number", boards[i].number ? Json(*boards[i].number) : Json(nullptr)},
            {"success", code == ProgramVerified},
            {"outcome", outcomeKey(board)},
            {"exit_code", code},
            {"message", code == ProgramVerified ? std::string() : failureText(board)},
            {"target", board.result.target},
            {"bytes", session.loaded.FileByteCount},
            {"seconds", static_cast<double>(board.duration.count()) / 1000.0},
            {"failure", runFailureJson(board.result)},
        };
        if (boards[i].simulated && !dumps.empty())
            entry["memory"] = memoryJson(boards[i].simulated->mcu(), dumps);
        list.push_back(std::move(entry));
        if (code != ProgramVerified) {
            ++failed;
            if (!worst || code > exitOf(*worst))
                worst = &board;
        }
    }
    const ProgramPath path = choosePath(session, request);
    report.document["path"] = pathName(path, request.timing.readEcho);
    report.document["success"] = worst == nullptr;
    report.document["outcome"] = worst ? outcomeKey(*worst) : std::string(outcomeName(RunOutcome::Verified, path));
    report.document["message"] = worst ? format(translate("cli", "%1 carte(s) sur %2 en échec."),
                                                std::to_string(failed), std::to_string(boards.size()))
                                       : "";
    report.document["boards"] = std::move(list);
}

} // namespace talvero::cli

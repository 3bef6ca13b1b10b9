#include "cli/gang_program.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <set>

#include <openssl/evp.h>

#include "cli/command_support.h"
#include "cli/stop_signals.h"
#include "cmdline/french_app.h"
#include "core/programming/gang.h"
#include "core/settings/whole_file.h"
#include "sim/simulated_ports.h"

#ifdef TALVERO_HAVE_SERIAL_PORTS
#include "port/port_threads.h"
#include "port/serial_link_provider.h"
#endif

namespace talvero::cli {
namespace {

constexpr int kMaxSimulatedBoards = 64;

enum class SimFault { None, Silent, WrongEcho };

struct Board {
    std::string label;                   // the port as shown: "/dev/ttyUSB0", "sim#2"
    std::optional<std::string> serial;   // the port text of a real port
    SimFault fault = SimFault::None;     // for a simulated board
    std::unique_ptr<sim::SimulatedPorts> simulated;
    std::optional<std::uint32_t> number;
    std::filesystem::path file;          // what it is sent: the file, or its copy with the number
    std::string contents;                // the copy's bytes, as loaded for that board
};

// The ports as given, one board each; "sim:N" stands for N simulated boards, "sim:muette"
// for one whose replies never reach the host and "sim:echo" for one whose line spoils a
// byte of the echo.
std::optional<std::vector<Board>> boardsFor(const std::vector<std::string>& ports, std::string& problem)
{
    std::vector<Board> boards;
    std::set<std::string> seen;
    int simulated = 0;
    const auto addSimulated = [&](SimFault fault) {
        Board board;
        board.label = "sim#" + std::to_string(++simulated);
        board.fault = fault;
        boards.push_back(std::move(board));
    };
    for (const std::string& port : ports) {
        if (port == "sim" || port.starts_with("sim:")) {
            const std::string kind = port == "sim" ? "1" : port.substr(4);
            int count = 0;
            const auto [end, error] = std::from_chars(kind.data(), kind.data() + kind.size(), count);
            if (kind == "muette")
                addSimulated(SimFault::Silent);
            else if (kind == "echo")
                addSimulated(SimFault::WrongEcho);
            else if (error == std::errc{} && end == kind.data() + kind.size() && count >= 1 &&
                     simulated + count <= kMaxSimulatedBoards)
                for (int i = 0; i < count; ++i)
                    addSimulated(SimFault::None);
            else {
                problem = "Port simulé incorrect : « " + port + " » (sim, sim:N jusqu'à " +
                          std::to_string(kMaxSimulatedBoards) + " cartes, sim:muette ou sim:echo).";
                return std::nullopt;
            }
        } else if (port.empty()) {
            problem = "Port vide dans la liste des ports.";
            return std::nullopt;
        } else {
            if (!seen.insert(port).second) {
                problem = "Port donné deux fois : « " + port + " » ; une carte par port.";
                return std::nullopt;
            }
            Board board;
            board.label = port;
            board.serial = port;
            boards.push_back(std::move(board));
        }
    }
    return boards;
}

std::optional<std::uint64_t> decimal(const std::string& text)
{
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Reserves `count` numbers: the first is the state file's next free number, or the start
// value when that is higher; the state file is moved past them before anything is sent,
// so a run cut short never gives its numbers again.
// A state file holds one number: anything much larger is not ours.
constexpr std::uintmax_t kMaxStateBytes = 4096;

std::optional<std::uint32_t> reserveNumbers(const GangOptions& options, std::size_t count, std::string& problem)
{
    std::uint64_t first = options.serialStart.value_or(1);
    if (!options.serialState.empty()) {
        const WholeFile state = readWholeFile(options.serialState, kMaxStateBytes);
        if (state.state == FileState::Unreadable) {
            problem = "Fichier d'état des numéros de série illisible : " + options.serialState;
            return std::nullopt;
        }
        if (state.state == FileState::Read) {
            std::string text = state.contents;
            while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
                text.pop_back();
            const auto next = decimal(text);
            if (!next) {
                problem = "Fichier d'état des numéros de série incorrect (un nombre attendu) : " + options.serialState;
                return std::nullopt;
            }
            first = std::max(first, *next);
        }
    }
    SerialField field = *options.serial;
    field.size = options.serialSize;
    if (first + count - 1 > serialLimit(field)) {
        problem = "Numéros de série épuisés : " + std::to_string(count) + " numéro(s) à partir de " +
                  std::to_string(first) + " ne tiennent pas sur " + std::to_string(field.size) + " octet(s).";
        return std::nullopt;
    }
    if (!options.serialState.empty() &&
        !replaceWholeFile(options.serialState, std::to_string(first + count) + "\n")) {
        problem = "Impossible d'écrire le fichier d'état des numéros de série : " + options.serialState;
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(first);
}

std::string sha256Hex(const std::string& data)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(data.data(), data.size(), digest, &length, EVP_sha256(), nullptr) != 1)
        return {};
    std::string text;
    char pair[3];
    for (unsigned int i = 0; i < length; ++i) {
        std::snprintf(pair, sizeof pair, "%02x", digest[i]);
        text += pair;
    }
    return text;
}

std::string outcomeWord(const BoardRun& run)
{
    if (run.stopped)
        return "interrompue";
    switch (run.result.outcome) {
    case TransferOutcome::Verified: return "écho conforme";
    case TransferOutcome::FileError: return "fichier";
    case TransferOutcome::PortNotOpened:
    case TransferOutcome::PortFailed: return "port";
    case TransferOutcome::TargetSilent: return "cible muette";
    case TransferOutcome::VerifyFailed: return "vérification en échec";
    case TransferOutcome::SentUnchecked: return "non vérifiée";
    }
    return "échec";
}

int exitOf(const BoardRun& run)
{
    return run.stopped ? ProgramInterrupted : exitFor(run.result.outcome);
}

std::string failureText(const BoardRun& run)
{
    if (!run.result.message.empty())
        return run.result.message;
    if (run.result.outcome == TransferOutcome::PortNotOpened)
        return "Le port n'a pas pu être ouvert : rien n'a été envoyé.";
    return outcomeWord(run);
}

// The board's outcome for scripts: "interrupted", or the programming's.
std::string outcomeKey(const BoardRun& run)
{
    return run.stopped ? "interrupted" : std::string(outcomeName(run.result.outcome));
}

std::string utcNow()
{
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    static std::mutex clock;  // std::gmtime shares one result
    {
        const std::lock_guard lock(clock);
        parts = *std::gmtime(&now);
    }
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

std::string csvField(const std::string& text)
{
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

// One line per board, appended and flushed as each board ends, so that a run cut short
// keeps the boards already done.
class RunRecord {
public:
    bool open(const std::string& path, RecordFormat format, std::string& problem)
    {
        if (format == RecordFormat::ByExtension) {
            const std::string extension = std::filesystem::path(path).extension().string();
            if (extension == ".csv")
                format = RecordFormat::Csv;
            else if (extension == ".jsonl" || extension == ".ndjson" || extension == ".json")
                format = RecordFormat::JsonLines;
            else {
                problem = "Format du relevé inconnu pour « " + path + " » : extension .csv ou .jsonl, ou --record-format.";
                return false;
            }
        }
        format_ = format;
        std::error_code error;
        const bool fresh = !std::filesystem::exists(path, error) || std::filesystem::file_size(path, error) == 0;
        file_.open(path, std::ios::binary | std::ios::app);
        if (!file_) {
            problem = "Impossible d'ouvrir le relevé : " + path;
            return false;
        }
        if (fresh && format_ == RecordFormat::Csv)
            file_ << "heure,port,fichier,sha256,numero_serie,resultat,code,duree_ms\n" << std::flush;
        return true;
    }
    bool isOpen() const { return file_.is_open(); }

    void add(const std::string& port, const std::string& file, const std::string& sha256,
             std::optional<std::uint32_t> number, const BoardRun& run, int code)
    {
        const std::lock_guard lock(mutex_);
        const std::string time = utcNow();
        const auto milliseconds = static_cast<long long>(run.duration.count());
        if (format_ == RecordFormat::Csv) {
            file_ << time << ',' << csvField(port) << ',' << csvField(file) << ',' << sha256 << ','
                  << (number ? std::to_string(*number) : "") << ',' << csvField(outcomeWord(run)) << ',' << code << ','
                  << milliseconds << '\n';
        } else {
            Json line = {{"heure", time},          {"port", port},
                         {"fichier", file},        {"sha256", sha256},
                         {"numero_serie", nullptr}, {"resultat", outcomeWord(run)},
                         {"code", code},           {"duree_ms", milliseconds}};
            if (number)
                line["numero_serie"] = *number;
            file_ << line.dump() << '\n';
        }
        file_.flush();
        if (!file_)
            failed_ = true;
    }
    bool failed() const { return failed_; }

private:
    std::mutex mutex_;
    std::ofstream file_;
    RecordFormat format_ = RecordFormat::Csv;
    bool failed_ = false;
};

// What every board shows. On a terminal each board has one line, rewritten in place;
// elsewhere each log line and each new status is one line prefixed with the board's port.
class GangDisplay {
public:
    GangDisplay(std::ostream& out, std::ostream& err, bool interactive, bool quiet, std::vector<std::string> labels)
        : out_(out), err_(err), interactive_(interactive), quiet_(quiet), labels_(std::move(labels)),
          lines_(labels_.size())
    {
        width_ = 0;
        for (const std::string& label : labels_)
            width_ = std::max(width_, label.size());
        if (interactive_) {
            for (std::size_t i = 0; i < labels_.size(); ++i)
                err_ << lineText(i) << '\n';
            err_ << std::flush;
        }
    }

    void log(std::size_t board, const std::string& line)
    {
        const std::lock_guard lock(mutex_);
        if (!interactive_ && !(quiet_ && lines_[board].sent.drop(line)))
            out_ << '[' << labels_[board] << "] " << line << '\n';
    }
    void status(std::size_t board, const std::string& text)
    {
        const std::lock_guard lock(mutex_);
        if (lines_[board].status == text)
            return;
        lines_[board].status = text;
        if (interactive_)
            redraw(board);
        else if (!quiet_)
            err_ << '[' << labels_[board] << "] " << text << '\n';
    }
    void progress(std::size_t board, ProgressBar bar, int position)
    {
        const std::lock_guard lock(mutex_);
        int& value = bar == ProgressBar::Ram ? lines_[board].ram : lines_[board].eeprom;
        position = std::clamp(position, 0, 100);
        if (value == position)
            return;
        value = position;
        if (interactive_)
            redraw(board);
    }

private:
    struct Line {
        std::string status;
        int ram = 0;
        int eeprom = 0;
        SentLines sent;
    };

    std::string lineText(std::size_t board) const
    {
        char bars[48];
        std::snprintf(bars, sizeof bars, " [RAM %3d %%] [EEPROM %3d %%] ", lines_[board].ram, lines_[board].eeprom);
        std::string label = labels_[board];
        label.resize(width_, ' ');
        return label + bars + lines_[board].status;
    }
    // The cursor sits below the block: up to the board's line, rewrite it, back down.
    void redraw(std::size_t board)
    {
        const std::size_t up = labels_.size() - board;
        err_ << "\x1b[" << up << "A\r" << lineText(board) << "\x1b[K\x1b[" << up << "B\r" << std::flush;
    }

    std::mutex mutex_;
    std::ostream& out_;
    std::ostream& err_;
    bool interactive_;
    bool quiet_;
    std::vector<std::string> labels_;
    std::vector<Line> lines_;
    std::size_t width_ = 0;
};

class BoardSink : public RunSink {
public:
    BoardSink(GangDisplay& display, std::size_t board) : display_(display), board_(board) {}
    void log(const std::string& line) override { display_.log(board_, line); }
    void status(const std::string& text) override { display_.status(board_, text); }
    void progress(ProgressBar bar, int position) override { display_.progress(board_, bar, position); }

private:
    GangDisplay& display_;
    std::size_t board_;
};

// A simulated board stays with the command, which shows its memory afterwards.
class BorrowedLinks : public LinkProvider {
public:
    explicit BorrowedLinks(LinkProvider& links) : links_(links) {}
    std::unique_ptr<ByteLink> linkForPort(int portNumber) override { return links_.linkForPort(portNumber); }
    std::string portLabel(int portNumber) const override { return links_.portLabel(portNumber); }

private:
    LinkProvider& links_;
};

// A directory of its own for the numbered copies of the file, removed at the end.
class CopyDirectory {
public:
    bool create(std::string& problem)
    {
        std::random_device random;
        const auto base = std::filesystem::temp_directory_path();
        for (int attempt = 0; attempt < 16; ++attempt) {
            std::filesystem::path candidate = base / ("talvero-gang-" + std::to_string(random()));
            std::error_code error;
            if (std::filesystem::create_directory(candidate, error)) {
                path_ = candidate;
                return true;
            }
        }
        problem = "Impossible de créer un répertoire temporaire pour les numéros de série.";
        return false;
    }
    ~CopyDirectory()
    {
        if (!path_.empty()) {
            std::error_code error;
            std::filesystem::remove_all(path_, error);
        }
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

std::string figure(std::chrono::milliseconds duration)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f s", static_cast<double>(duration.count()) / 1000.0);
    std::string shown = text;
    std::replace(shown.begin(), shown.end(), '.', ',');
    return shown;
}

void printTable(std::ostream& out, const std::vector<Board>& boards, const std::vector<BoardRun>& runs,
                int bytes, bool numbered)
{
    std::vector<std::vector<std::string>> rows;
    rows.push_back({"Port", "Cible", "Chemin", "Octets", "Durée", "Résultat"});
    if (numbered)
        rows.back().insert(rows.back().begin() + 1, "N° série");
    for (std::size_t i = 0; i < boards.size(); ++i) {
        std::vector<std::string> row = {boards[i].label, runs[i].result.target.empty() ? "-" : runs[i].result.target,
                                        "flux (écho)", std::to_string(bytes), figure(runs[i].duration),
                                        outcomeWord(runs[i])};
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

std::optional<int> parseSize(const std::string& text)
{
    const auto value = decimal(text);
    return value && *value >= 1 && *value <= 4 ? std::optional<int>(static_cast<int>(*value)) : std::nullopt;
}

std::optional<ByteOrder> parseOrder(const std::string& text)
{
    if (text == "big" || text == "msb")
        return ByteOrder::BigEndian;
    if (text == "little" || text == "lsb")
        return ByteOrder::LittleEndian;
    return std::nullopt;
}

std::optional<std::uint32_t> parseStart(const std::string& text)
{
    const auto value = decimal(text);
    return value && *value <= 0xFFFFFFFFu ? std::optional<std::uint32_t>(static_cast<std::uint32_t>(*value)) : std::nullopt;
}

std::optional<RecordFormat> parseFormat(const std::string& text)
{
    if (text == "csv")
        return RecordFormat::Csv;
    if (text == "jsonl")
        return RecordFormat::JsonLines;
    return std::nullopt;
}

// Each board's outcome, and the run's: the worst board's (the first of equals), the echo
// matched when every board's did.
void reportBoards(Report& report, const std::vector<Board>& boards, const std::vector<BoardRun>& runs,
                  const GangRun& run)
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
            {"bytes", run.session.loaded.FileByteCount},
            {"seconds", static_cast<double>(board.duration.count()) / 1000.0},
            {"failure", echoFailureJson(board.result)},
        };
        if (boards[i].simulated && !run.dumps.empty())
            entry["memory"] = memoryJson(boards[i].simulated->mcu(), run.dumps);
        list.push_back(std::move(entry));
        if (code != ProgramVerified) {
            ++failed;
            if (!worst || code > exitOf(*worst))
                worst = &board;
        }
    }
    report.document["path"] = "stream";
    report.document["success"] = worst == nullptr;
    report.document["outcome"] = worst ? outcomeKey(*worst) : outcomeName(TransferOutcome::Verified);
    report.document["message"] = worst ? std::to_string(failed) + " carte(s) sur " + std::to_string(boards.size()) +
                                             " en échec."
                                       : "";
    report.document["boards"] = std::move(list);
}

} // namespace

void addGangOptions(CLI::App& command, GangOptions& options)
{
    using cmdline::addValue;
    addValue(command, "--serial", "écrit un numéro de série par carte à cette adresse (hexadécimal), "
                                  "dans les données du fichier",
             "ADRESSE", "une adresse hexadécimale de 0 à FFFF", cmdline::parseAddress,
             [&options](std::uint16_t address) { options.serial = SerialField{address}; });
    addValue(command, "--serial-size", "octets du numéro de série (2 par défaut)", "1-4", "1, 2, 3 ou 4", parseSize,
             [&options](int size) { options.serialSize = size; });
    addValue(command, "--serial-order", "ordre des octets du numéro (big par défaut, celui du 68HC11)", "big|little",
             "big (poids fort d'abord) ou little", parseOrder, [&options](ByteOrder order) { options.serialOrder = order; });
    addValue(command, "--serial-start", "premier numéro (1 par défaut ; le fichier d'état peut le dépasser)", "N",
             "un nombre décimal", parseStart, [&options](std::uint32_t start) { options.serialStart = start; });
    addValue(command, "--serial-state", "fichier gardant le prochain numéro libre d'une exécution à l'autre", "FICHIER",
             "un chemin de fichier", cmdline::nonEmpty, [&options](const std::string& path) { options.serialState = path; });
    addValue(command, "--record", "relevé : une ligne par carte ajoutée à ce fichier (.csv ou .jsonl)", "FICHIER",
             "un chemin de fichier", cmdline::nonEmpty, [&options](const std::string& path) { options.record = path; });
    addValue(command, "--record-format", "format du relevé, quelle que soit l'extension", "csv|jsonl", "csv ou jsonl",
             parseFormat, [&options](RecordFormat format) { options.recordFormat = format; });
}

bool gangWanted(const GangOptions& options)
{
    const bool several = options.ports.size() > 1 ||
                         (options.ports.size() == 1 && options.ports.front().starts_with("sim:"));
    return several || options.serial || !options.record.empty();
}

int programGang(const GangRun& run, const GangOptions& options, Report& report, std::ostream& text, std::ostream& err)
{
    std::string problem;
    auto parsed = boardsFor(options.ports.empty() ? std::vector<std::string>{std::to_string(run.session.settings.comPort)}
                                                  : options.ports,
                            problem);
    if (!parsed)
        return report.note({ProgramUsage, problem}, err);
    std::vector<Board>& boards = *parsed;
    const std::string& path = run.session.loaded.CurrentFileName;
    // The bytes loaded and checked, not the file again: what is hashed is what is sent.
    const WholeFile file{FileState::Read, run.session.loaded.Contents};
    const std::string sha256 = sha256Hex(file.contents);

    RunRecord record;
    if (!options.record.empty() && !record.open(options.record, options.recordFormat, problem))
        return report.note({ProgramFileError, problem}, err);

    CopyDirectory copies;
    if (options.serial) {
        SerialField field = *options.serial;
        field.size = options.serialSize;
        field.order = options.serialOrder;
        // The address is checked before any number is taken.
        if (!patchS1Records(file.contents, field, serialBytes(field, 0), problem))
            return report.note({ProgramFileError, problem}, err);
        const auto first = reserveNumbers(options, boards.size(), problem);
        if (!first || !copies.create(problem))
            return report.note({ProgramFileError, problem}, err);
        for (std::size_t i = 0; i < boards.size(); ++i) {
            boards[i].number = *first + static_cast<std::uint32_t>(i);
            const auto text = patchS1Records(file.contents, field, serialBytes(field, *boards[i].number), problem);
            boards[i].file = copies.path() / std::to_string(i) / std::filesystem::path(path).filename();
            std::error_code error;
            std::filesystem::create_directory(boards[i].file.parent_path(), error);
            std::ofstream copy(boards[i].file, std::ios::binary);
            copy << *text;
            copy.close();
            boards[i].contents = *text;
            if (!copy)
                return report.note(
                    {ProgramFileError, "Impossible d'écrire la copie numérotée du fichier : " + boards[i].file.string()},
                    err);
        }
    }

    std::vector<std::string> labels;
    for (const Board& board : boards)
        labels.push_back(board.label);
    GangDisplay display(text, err, run.interactive, run.quiet, labels);
    std::vector<std::unique_ptr<BoardSink>> sinks;
    std::vector<GangBoard> jobs;
    for (std::size_t i = 0; i < boards.size(); ++i) {
        Board& board = boards[i];
        sinks.push_back(std::make_unique<BoardSink>(display, i));
        GangBoard job;
        job.session = run.session;
        job.sink = sinks.back().get();
        if (!board.file.empty()) {
            job.session.loaded.CurrentFileName = board.file.string();
            job.session.loaded.Contents = board.contents;
        }
        if (!board.serial) {
            board.simulated = std::make_unique<sim::SimulatedPorts>(run.simulator);
            if (board.fault == SimFault::Silent)
                board.simulated->muteReplies();
            if (board.fault == SimFault::WrongEcho)
                board.simulated->corruptReceivedByte(300);
            job.session.settings.comPort = 1;
            sim::SimulatedPorts* simulated = board.simulated.get();
            job.openLinks = [simulated] { return std::make_unique<BorrowedLinks>(*simulated); };
        } else {
#ifdef TALVERO_HAVE_SERIAL_PORTS
            PortMap map = job.session.settings.portMap;
            const std::string& port = *board.serial;
            int number = 0;
            const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), number);
            if (error != std::errc{} || end != port.data() + port.size()) {
                number = 1;
                map[1] = port;
            }
            job.session.settings.comPort = number;
            job.openLinks = [map]() -> std::unique_ptr<LinkProvider> { return std::make_unique<SerialLinkProvider>(map); };
#else
            return report.note({ProgramPortError, "Cette version ne gère que le 68HC11 simulé : --port sim"}, err);
#endif
        }
        jobs.push_back(std::move(job));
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
                display.status(i, "Résultat : " + outcomeWord(board));
                if (record.isOpen())
                    record.add(boards[i].label, path, sha256, boards[i].number, board, exitOf(board));
            },
            threads);
    }

    int status = ProgramVerified;
    for (const BoardRun& board : runs)
        status = std::max(status, exitOf(board));
    printTable(text, boards, runs, run.session.loaded.FileByteCount, options.serial.has_value());
    for (std::size_t i = 0; i < boards.size(); ++i)
        if (runs[i].result.outcome != TransferOutcome::Verified)
            text << boards[i].label << " : " << failureText(runs[i]) << '\n';
    if (std::any_of(boards.begin(), boards.end(), [](const Board& board) { return !board.serial; }))
        text << "Cartes sim# : simulation, aucune carte réelle n'a été programmée.\n";
    for (Board& board : boards)
        if (board.simulated && !run.dumps.empty()) {
            text << "Mémoire de " << board.label << " :\n";
            for (const cmdline::DumpRange& dump : run.dumps)
                printDump(text, board.simulated->mcu(), dump);
        }
    reportBoards(report, boards, runs, run);
    if (record.failed()) {
        const std::string message = "Le relevé n'a pas pu être écrit en entier : " + options.record;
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

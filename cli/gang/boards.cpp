#include "cli/gang/boards.h"

#include <charconv>
#include <filesystem>
#include <map>
#include <set>

#include "cli/command_support.h"
#include "core/link/network_address.h"
#include "core/i18n/texts.h"

namespace talvero::cli {
using i18n::format;
using i18n::translate;
namespace {

constexpr int kMaxSimulatedBoards = 64;

// A simulated board stays with the command, which shows its memory afterwards.
class BorrowedLinks : public LinkProvider {
public:
    explicit BorrowedLinks(LinkProvider& links) : links_(links) {}
    std::unique_ptr<ByteLink> linkForPort(int portNumber) override { return links_.linkForPort(portNumber); }
    std::string portLabel(int portNumber) const override { return links_.portLabel(portNumber); }

private:
    LinkProvider& links_;
};

} // namespace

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
                problem = format(translate("cli",
                                           "Port simulé incorrect : « %1 » (sim, sim:N jusqu'à %2 cartes, "
                                           "sim:muette ou sim:echo)."),
                                 port, std::to_string(kMaxSimulatedBoards));
                return std::nullopt;
            }
        } else if (port.empty()) {
            problem = translate("cli", "Port vide dans la liste des ports.");
            return std::nullopt;
        } else {
            if (!seen.insert(port).second) {
                problem = format(translate("cli", "Port donné deux fois : « %1 » ; une carte par port."), port);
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

std::optional<Failure> attachLinks(Board& board, const sim::McuConfig& simulator, const sim::BoardSetup& setup,
                                   GangBoard& job)
{
    if (!board.serial) {
        board.simulated = std::make_unique<sim::SimulatedPorts>(simulator, setup);
        if (board.fault == SimFault::Silent)
            board.simulated->muteReplies();
        if (board.fault == SimFault::WrongEcho)
            board.simulated->corruptReceivedByte(300);
        job.session.settings.comPort = 1;
        sim::SimulatedPorts* simulated = board.simulated.get();
        job.openLinks = [simulated] { return std::make_unique<BorrowedLinks>(*simulated); };
        return std::nullopt;
    }
#ifdef TALVERO_HAVE_SERIAL_PORTS
    int number = 0;
    std::string problem;
    auto ports = serialPortsFor(*board.serial, job.session.settings.portMap, number, problem);
    if (!ports)
        return Failure{ProgramUsage, problem};
    job.session.settings.comPort = number;
    board.device = ports->devicePath(number);
    job.openLinks = [ports = *ports]() -> std::unique_ptr<LinkProvider> {
        return std::make_unique<SerialLinkProvider>(ports);
    };
    return std::nullopt;
#else
    return Failure{ProgramPortError, translate("cli", "Cette version ne gère que le 68HC11 simulé : --port sim")};
#endif
}

std::optional<std::string> sharedDevice(const std::vector<Board>& boards)
{
    std::map<std::filesystem::path, std::string> seen;  // each device, and the port that named it first
    for (const Board& board : boards) {
        if (!board.serial || board.device.empty())
            continue;
        std::error_code error;
        // A network address is already in its one spelling; it names no file.
        const std::filesystem::path device =
            isNetworkPort(board.device) ? std::filesystem::path() : std::filesystem::weakly_canonical(board.device, error);
        const bool asGiven = error || device.empty();
        const auto [at, added] = seen.emplace(asGiven ? std::filesystem::path(board.device) : device, *board.serial);
        if (!added)
            return format(translate("cli",
                                    "Le même périphérique est donné deux fois : « %1 » et « %2 » (%3) ; une carte "
                                    "par port."),
                          at->second, *board.serial, at->first.string());
    }
    return std::nullopt;
}

} // namespace talvero::cli

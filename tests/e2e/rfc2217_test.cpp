// Boards across the network: talvero-cli through rfc2217:// ports to a real ser2net in front
// of talvero-sim's pty and to talvero-sim's own RFC 2217 server, the modem lines each one
// takes or not, a gang run mixing network and local boards, and the servers that are not
// there or go away. Everything listens on 127.0.0.1 only.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "cli/program_command.h"
#include "port/rfc2217_link.h"
#include "tests/simtool/sim_process.h"
#include "tests/support/cli_run.h"
#include "tests/support/s19_builder.h"
#include "tests/support/ser2net_server.h"

namespace talvero::testing {
namespace {

using namespace std::chrono_literals;

// One simulated board and, when asked, a ser2net in front of its pty; url() is what
// --port takes to reach it (the pty itself for a local board).
class NetworkBoard {
public:
    enum class Through { Pty, Ser2net, Rfc2217 };

    explicit NetworkBoard(Through through, std::vector<std::string> arguments = {"--variant", "A1", "--dump", "B600,40"})
    {
        if (through == Through::Rfc2217)
            arguments.insert(arguments.end(), {"--rfc2217", "0"});
        sim_ = std::make_unique<simtool_test::SimProcess>(arguments);
        const std::string prefix = "talvero-sim: port ";
        const auto first = sim_->readLine();
        if (!first || !first->starts_with(prefix))
            return;
        url_ = first->substr(prefix.size());
        if (through == Through::Ser2net) {
            ser2net_ = std::make_unique<Ser2netServer>(url_);
            url_ = ser2net_->running() ? ser2net_->url() : "";
        }
        // As a user resets the board a moment before starting: the ROM's break is behind us.
        std::this_thread::sleep_for(200ms);
    }

    const std::string& url() const { return url_; }
    std::string problem() const { return ser2net_ ? ser2net_->problem() : sim_->errors(); }
    // Stops the board (ser2net first); everything the simulator printed, its summary too.
    const std::string& stop()
    {
        ser2net_.reset();
        sim_->finish(SIGTERM);
        return sim_->output();
    }
    void stopServer() { ser2net_.reset(); }

private:
    std::unique_ptr<simtool_test::SimProcess> sim_;
    std::unique_ptr<Ser2netServer> ser2net_;
    std::string url_;
};

using Through = NetworkBoard::Through;

// What the simulator's dump shows of a file of 64 bytes counting from $40 at $B600.
constexpr const char* kDumpedStart = "B600: 40 41 42 43 44 45 46 47 48 49 4A 4B 4C 4D 4E 4F";
constexpr const char* kDumpedEnd = "B630: 70 71 72 73 74 75 76 77 78 79 7A 7B 7C 7D 7E 7F";

class Rfc2217Run : public CliTest {
protected:
    void SetUp() override
    {
        CliTest::SetUp();
        ::unsetenv("TALVERO_PORT_MAP");
        file = dir.write("a1.s19", countingRecords(64, 0xB600, 0x40) + "S9030000FC\r\n");
    }

    CliRun program(const std::string& ports) const { return command("program", {file, "--port", ports}); }

    std::string file;
};

TEST_F(Rfc2217Run, AVerifiedRunThroughSer2netOrTheSimulatorsServerLeavesTheFileInMemory)
{
    for (const Through through : {Through::Ser2net, Through::Rfc2217}) {
        SCOPED_TRACE(through == Through::Ser2net ? "ser2net" : "talvero-sim --rfc2217");
        NetworkBoard board(through);
        ASSERT_FALSE(board.url().empty()) << board.problem();
        const CliRun run = program(board.url());
        EXPECT_EQ(run.code, cli::ProgramVerified) << run.out << run.err;
        EXPECT_NE(run.out.find("Port : COM1 (" + board.url() + "), l'option --port."), std::string::npos) << run.out;
        const std::string& output = board.stop();
        EXPECT_NE(output.find(kDumpedStart), std::string::npos) << output;
        EXPECT_NE(output.find(kDumpedEnd), std::string::npos) << output;
        // The ROM's download went at 1200 baud ($FF and 256 bytes), the talker's exchanges at 9600.
        EXPECT_NE(output.find("vitesses de l'hôte : 1200 bauds (257 octets), puis 9600 bauds ("), std::string::npos)
            << output;
        EXPECT_NE(output.find("erreurs de trame (FE) : 0\n"), std::string::npos) << output;
    }
}

// The bootstrap's $FF travels doubled on the connection and comes back single, both ways;
// DTR is confirmed by talvero-sim's server and not by ser2net in front of a pty, and the
// link goes on working either way.
TEST_F(Rfc2217Run, DollarFFCrossesBothWaysAndModemLinesAreTakenOrRefusedWithoutHarm)
{
    for (const Through through : {Through::Ser2net, Through::Rfc2217}) {
        const bool simulatorServer = through == Through::Rfc2217;
        SCOPED_TRACE(simulatorServer ? "talvero-sim --rfc2217" : "ser2net");
        NetworkBoard board(through, {"--variant", "A1"});
        ASSERT_FALSE(board.url().empty()) << board.problem();
        Rfc2217Link link("COM1", board.url());
        std::string error;
        ASSERT_TRUE(link.open(1200, error)) << error;
        EXPECT_EQ(link.setDtr(true), simulatorServer);
        EXPECT_EQ(link.setRts(false), simulatorServer);
        EXPECT_FALSE(link.failed()) << link.failureReason();
        link.discardInput();
        // $FF starts the download; the ROM echoes each byte loaded after it, $FF too.
        const std::uint8_t sent[] = {0xFF, 0xFF, 0x12, 0xFF};
        ASSERT_EQ(link.write(sent, sizeof sent), sizeof sent);
        std::vector<std::uint8_t> echoed;
        for (int i = 0; i < 20 && echoed.size() < 3; ++i) {
            std::uint8_t buffer[8];
            echoed.insert(echoed.end(), buffer, buffer + link.read(buffer, sizeof buffer, 500ms));
        }
        EXPECT_EQ(echoed, (std::vector<std::uint8_t>{0xFF, 0x12, 0xFF}));
        link.close();
        const std::string& output = board.stop();
        // RTS stayed off, as the link left it at connect: only DTR changed.
        EXPECT_EQ(output.find("talvero-sim: DTR activé\n") != std::string::npos, simulatorServer) << output;
        EXPECT_EQ(output.find("talvero-sim: RTS"), std::string::npos) << output;
    }
}

// The reset strategies end to end: a board left running its own program, its RESET and mode
// pins on the lines talvero-sim's server takes from the network, is reset into bootstrap
// mode by the run, programmed and verified.
TEST_F(Rfc2217Run, EachResetStrategyResetsABoardLeftRunningAcrossTheNetwork)
{
    const struct {
        const char* wiring;
        const char* reset;
        const char* jumpers;  // the board's own mode at reset
    } cases[] = {
        {"dtr-reset", "dtr", "bootstrap"},
        {"rts-reset", "rts", "bootstrap"},
        {"dtr-reset,rts-mode", "dtr-rts", "normal"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reset);
        NetworkBoard board(Through::Rfc2217, {"--variant", "A1", "--dump", "B600,40", "--running", "--wiring", c.wiring,
                                              "--mode", c.jumpers});
        ASSERT_FALSE(board.url().empty()) << board.problem();
        const CliRun run = command("program", {file, "--port", board.url(), "--reset", c.reset});
        EXPECT_EQ(run.code, cli::ProgramVerified) << run.out << run.err;
        EXPECT_NE(run.out.find("cible réinitialisée en mode bootstrap"), std::string::npos) << run.out;
        const std::string& output = board.stop();
        EXPECT_NE(output.find("réinitialisations par la ligne (" + std::string(c.wiring) + ") : 1\n"),
                  std::string::npos)
            << output;
        EXPECT_NE(output.find(kDumpedEnd), std::string::npos) << output;
    }
}

TEST_F(Rfc2217Run, FourBoardsTwoThroughSer2netAndTwoOnLocalPtysAreAllVerified)
{
    std::vector<std::unique_ptr<NetworkBoard>> boards;
    std::string ports;
    for (const Through through : {Through::Ser2net, Through::Pty, Through::Ser2net, Through::Pty}) {
        boards.push_back(std::make_unique<NetworkBoard>(through));
        ASSERT_FALSE(boards.back()->url().empty()) << boards.back()->problem();
        ports += (ports.empty() ? "" : ",") + boards.back()->url();
    }
    const CliRun run = program(ports);
    EXPECT_EQ(run.code, cli::ProgramVerified) << run.out << run.err;
    for (auto& board : boards) {
        EXPECT_NE(run.out.find(board->url() + "  "), std::string::npos) << run.out;
        const std::string& output = board->stop();
        EXPECT_NE(output.find(kDumpedEnd), std::string::npos) << output;
    }
}

// A TCP port that takes connections and says nothing (no telnet, no RFC 2217): the kernel
// accepts them into the backlog without anyone calling accept().
class MuteListener {
public:
    MuteListener()
    {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (fd_ >= 0 && ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
            ::listen(fd_, 4) == 0 && ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size) == 0)
            port_ = ntohs(address.sin_port);
    }
    ~MuteListener()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    std::string url() const { return "rfc2217://127.0.0.1:" + std::to_string(port_); }
    bool listening() const { return port_ > 0; }

private:
    int fd_ = -1;
    int port_ = 0;
};

// Nothing listening: a port error at once, that says so, and nothing sent; a server that
// speaks no RFC 2217 the same, after its time to answer. Addresses that are not strictly
// HOST:PORT are refused before anything is opened.
TEST_F(Rfc2217Run, AServerThatIsNotThereOrAnAddressThatIsNotOneIsRefused)
{
    const CliRun refused = program("rfc2217://127.0.0.1:1");
    EXPECT_EQ(refused.code, cli::ProgramPortError) << refused.out << refused.err;
    EXPECT_NE(refused.err.find("connexion refusée par 127.0.0.1:1 : aucun serveur n'écoute sur ce port."),
              std::string::npos)
        << refused.err;
    EXPECT_NE(refused.err.find("rien n'a été envoyé"), std::string::npos) << refused.err;

    const MuteListener mute;
    ASSERT_TRUE(mute.listening());
    const CliRun silent = program(mute.url());
    EXPECT_EQ(silent.code, cli::ProgramPortError) << silent.out << silent.err;
    EXPECT_NE(silent.err.find("ne commande pas de port série (RFC 2217)"), std::string::npos) << silent.err;

    for (const char* address : {"rfc2217://127.0.0.1:0", "rfc2217://127.0.0.1:2000/dev/ttyS0",
                                "rfc2217://127.0.0.1 :2000", "rfc2217://u@127.0.0.1:2000"}) {
        SCOPED_TRACE(address);
        const CliRun bad = program(address);
        EXPECT_EQ(bad.code, cli::ProgramUsage) << bad.out << bad.err;
        EXPECT_NE(bad.err.find(std::string("« ") + address + " »"), std::string::npos) << bad.err;
        EXPECT_EQ(bad.out.find("Chemin :"), std::string::npos) << bad.out;
    }
}

// The server going away in the middle of the download ends the run as a port that no
// longer answers, at once, not as a target that stopped echoing.
TEST_F(Rfc2217Run, AServerThatGoesAwayMidRunEndsItAsALostPort)
{
    NetworkBoard board(Through::Ser2net, {"--variant", "A1"});
    ASSERT_FALSE(board.url().empty()) << board.problem();
    // The download alone lasts over two seconds at 1200 baud.
    std::thread unplug([&board] {
        std::this_thread::sleep_for(1000ms);
        board.stopServer();
    });
    const CliRun run = program(board.url());
    unplug.join();
    EXPECT_EQ(run.code, cli::ProgramPortError) << run.out << run.err;
    EXPECT_NE(run.out.find("ERREUR : le port " + board.url() + " ne répond plus."), std::string::npos) << run.out;
    board.stop();
}

} // namespace
} // namespace talvero::testing

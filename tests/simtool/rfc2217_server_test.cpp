// talvero-sim --rfc2217 spoken to byte by byte, as an RFC 2217 client of any make would: it
// offers its options, answers each COM-PORT-OPTION command with what the board has, paces
// the line at the speed set, passes DTR on, and outlives a client that sends garbage.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <random>
#include <string>
#include <vector>

#include "core/link/telnet.h"
#include "sim_process.h"

namespace {

using namespace talvero::telnet;
using namespace std::chrono_literals;

class Client {
public:
    explicit Client(int port)
    {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~Client() { if (fd_ >= 0) ::close(fd_); }
    bool connected() const { return fd_ >= 0; }
    void send(const Bytes& bytes) { ASSERT_EQ(::write(fd_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size())); }
    // Reads until `wanted` is in what came (or 10 s pass); returns everything read.
    Bytes until(const Bytes& wanted)
    {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (std::search(got_.begin(), got_.end(), wanted.begin(), wanted.end()) == got_.end() &&
               std::chrono::steady_clock::now() < deadline) {
            pollfd entry{fd_, POLLIN, 0};
            std::uint8_t buffer[512];
            if (::poll(&entry, 1, 100) > 0) {
                const ssize_t count = ::read(fd_, buffer, sizeof buffer);
                if (count <= 0)
                    break;
                got_.insert(got_.end(), buffer, buffer + count);
            }
        }
        return got_;
    }
    bool received(const Bytes& wanted)
    {
        const Bytes all = until(wanted);
        return std::search(all.begin(), all.end(), wanted.begin(), wanted.end()) != all.end();
    }

private:
    int fd_ = -1;
    Bytes got_;
};

Bytes answerTo(std::uint8_t code, const Bytes& value)
{
    return comPortCommand(code + comport::kServerReply, value);
}

TEST(Rfc2217Server, AnswersWithTheBoardsLinePacesItAndOutlivesAGarbledClient)
{
    simtool_test::SimProcess sim({"--variant", "A1", "--rfc2217", "0", "--seconds", "20"});
    const std::string prefix = "talvero-sim: port rfc2217://127.0.0.1:";
    const auto first = sim.readLine();
    ASSERT_TRUE(first && first->starts_with(prefix)) << first.value_or("") << sim.errors();
    const int port = std::stoi(first->substr(prefix.size()));
    {
        Client client(port);
        ASSERT_TRUE(client.connected());
        EXPECT_TRUE(client.received({kIac, kDo, kComPort}));
        client.send({kIac, kWill, kComPort, kIac, kWill, kBinary, kIac, kDo, kBinary});
        // 7 data bits, even parity and hardware flow control are answered with what the board has.
        client.send(comPortCommand(comport::kSetDataSize, {7}));
        EXPECT_TRUE(client.received(answerTo(comport::kSetDataSize, {8})));
        client.send(comPortCommand(comport::kSetParity, {3}));
        EXPECT_TRUE(client.received(answerTo(comport::kSetParity, {comport::kParityNone})));
        client.send(comPortCommand(comport::kSetControl, {3}));
        EXPECT_TRUE(client.received(answerTo(comport::kSetControl, {comport::kNoFlowControl})));
        client.send(comPortCommand(comport::kSetControl, {comport::kDtrOn}));
        EXPECT_TRUE(client.received(answerTo(comport::kSetControl, {comport::kDtrOn})));
        client.send(comPortCommand(comport::kSetBaudRate, baudValue(1200)));
        EXPECT_TRUE(client.received(answerTo(comport::kSetBaudRate, baudValue(1200))));
        // The download's $FF, doubled, then a byte the ROM echoes at 1200 baud.
        client.send({kIac, kIac, 0x12});
        EXPECT_TRUE(client.received({0x12}));
    }
    {
        // Garbage, an IAC SB that never ends among it, and a hang-up.
        Client client(port);
        ASSERT_TRUE(client.connected());
        std::mt19937 random(44);
        Bytes junk{kIac, kSb, kComPort, comport::kSetBaudRate};
        for (int i = 0; i < 5000; ++i)
            junk.push_back(static_cast<std::uint8_t>(random()));
        client.send(junk);
    }
    Client next(port);
    ASSERT_TRUE(next.connected());
    EXPECT_TRUE(next.received({kIac, kDo, kComPort}));
    EXPECT_EQ(sim.finish(SIGTERM), 0) << sim.errors();
    EXPECT_NE(sim.output().find("talvero-sim: DTR activé\n"), std::string::npos) << sim.output();
    // Every byte went at the speed the first client set; none before it.
    EXPECT_NE(sim.output().find("vitesses de l'hôte : 1200 bauds ("), std::string::npos) << sim.output();
    EXPECT_EQ(sim.output().find("9600 bauds"), std::string::npos) << sim.output();
}

} // namespace

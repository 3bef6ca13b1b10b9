// The telnet layer both ends of an rfc2217:// link share: data with $FF in it crosses
// unchanged, subnegotiations come out whole, and two ends agree without looping.

#include <gtest/gtest.h>

#include "core/link/telnet.h"

namespace talvero::telnet {
namespace {

struct Collected : Decoder::Handler {
    Bytes bytes;
    std::vector<std::pair<std::uint8_t, std::uint8_t>> options;
    std::vector<Bytes> subs;
    void data(std::uint8_t byte) override { bytes.push_back(byte); }
    void option(std::uint8_t verb, std::uint8_t option) override { options.emplace_back(verb, option); }
    void subnegotiation(const Bytes& body) override { subs.push_back(body); }
};

TEST(Telnet, DataAndCommandsComeApartWhicheverWayTheStreamIsCut)
{
    const Bytes data{0xFF, 0x00, 0xFF, 0xFF, 0x0D, 0x0A, 0xF0, 0xFA};
    Bytes stream;
    appendEscaped(stream, data.data(), 3);
    stream.insert(stream.end(), {kIac, kWill, kComPort});
    const Bytes speed = comPortCommand(comport::kSetBaudRate + comport::kServerReply, baudValue(0x0000FFFF));
    stream.insert(stream.end(), speed.begin(), speed.end());
    appendEscaped(stream, data.data() + 3, data.size() - 3);
    for (std::size_t piece : {std::size_t(1), std::size_t(2), std::size_t(7), stream.size()}) {
        SCOPED_TRACE(piece);
        Decoder decoder;
        Collected out;
        for (std::size_t at = 0; at < stream.size(); at += piece)
            decoder.feed(stream.data() + at, std::min(piece, stream.size() - at), out);
        EXPECT_EQ(out.bytes, data);
        ASSERT_EQ(out.options.size(), 1u);
        EXPECT_EQ(out.options[0], std::make_pair(kWill, kComPort));
        ASSERT_EQ(out.subs.size(), 1u);
        // The speed's $FF bytes were doubled inside the subnegotiation and come back single.
        EXPECT_EQ(out.subs[0], (Bytes{kComPort, 101, 0x00, 0x00, 0xFF, 0xFF}));
        EXPECT_EQ(baudFrom(Bytes(out.subs[0].begin() + 2, out.subs[0].end())), 0xFFFFu);
    }
}

TEST(Telnet, AnEndlessSubnegotiationIsCutAndTheStreamGoesOn)
{
    Bytes stream{kIac, kSb, kComPort};
    stream.insert(stream.end(), 100000, 0x41);
    stream.insert(stream.end(), {kIac, kSe, 0x55});
    Decoder decoder;
    Collected out;
    decoder.feed(stream.data(), stream.size(), out);
    ASSERT_EQ(out.subs.size(), 1u);
    EXPECT_EQ(out.subs[0].size(), 512u);
    EXPECT_EQ(out.bytes, Bytes{0x55});
}

// Plays both ends' negotiation to the end: it must go quiet, with what both want agreed.
TEST(Telnet, AClientAndAServerAgreeAndFallSilent)
{
    Options client({kBinary, kSuppressGoAhead, kComPort}, {kBinary, kSuppressGoAhead});
    Options server({kBinary, kSuppressGoAhead, 1 /* ECHO, which the client does not want */},
                   {kBinary, kSuppressGoAhead, kComPort});
    Bytes toServer = client.offers();
    Bytes toClient = server.offers();
    int rounds = 0;
    while ((!toServer.empty() || !toClient.empty()) && ++rounds < 20) {
        Bytes nextToClient, nextToServer;
        for (std::size_t i = 0; i + 2 < toServer.size(); i += 3) {
            const Bytes answer = server.answer(toServer[i + 1], toServer[i + 2]);
            nextToClient.insert(nextToClient.end(), answer.begin(), answer.end());
        }
        for (std::size_t i = 0; i + 2 < toClient.size(); i += 3) {
            const Bytes answer = client.answer(toClient[i + 1], toClient[i + 2]);
            nextToServer.insert(nextToServer.end(), answer.begin(), answer.end());
        }
        toServer = nextToServer;
        toClient = nextToClient;
    }
    EXPECT_LT(rounds, 5);
    EXPECT_TRUE(client.localEnabled(kComPort));
    EXPECT_TRUE(client.localEnabled(kBinary));
    EXPECT_TRUE(server.localEnabled(kBinary));
    EXPECT_TRUE(server.localRefused(1));
}

} // namespace
} // namespace talvero::telnet

#pragma once
// The host side of talvero-sim as an RFC 2217 server: a programmer (talvero-cli with
// --port rfc2217://HOST:PORT) connects over TCP, one at a time (a new connection takes the
// line from the old one, as ser2net's kickolduser does). The bytes are the line's; the
// COM-PORT-OPTION commands set the speed the board's line is paced by (in stream order:
// what was written before a speed change is carried at the old speed), are answered with
// the 8N1 line the board has, and carry DTR and RTS to the board. Plain POSIX sockets.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/link/network_address.h"
#include "core/link/telnet.h"
#include "sim/board_wiring.h"
#include "simtool/host_line.h"

namespace simtool {

class Rfc2217Port final : public HostLine, private talvero::telnet::Decoder::Handler {
public:
    Rfc2217Port();
    Rfc2217Port(const Rfc2217Port&) = delete;
    Rfc2217Port& operator=(const Rfc2217Port&) = delete;
    ~Rfc2217Port() override;

    // Listens on `address` (port 0: one the system chooses). False with a French reason.
    bool listen(const talvero::NetworkAddress& address, std::string& error);
    // Where it listens, as talvero-cli's --port takes it: "rfc2217://127.0.0.1:4000".
    const std::string& url() const { return url_; }

    int hostBaud() const override { return baud_; }
    bool waitForHost(long timeoutMicroseconds) override;
    bool hostPresent() const override { return client_ >= 0; }
    std::size_t readFromHost(std::uint8_t* buffer, std::size_t max) override;
    // With no host connected the bytes are lost, as on a line nobody listens to.
    void writeToHost(const std::uint8_t* data, std::size_t size) override;
    void breakToHost() override;
    std::uint64_t bytesDropped() const override { return bytesDropped_; }
    std::uint64_t discardFromHost() override;
    // Called as the host changes DTR or RTS (`on`: asserted), in stream order with its
    // bytes, so that a reset pulse and the mode lines reach the board as the host timed them.
    void onModemLine(std::function<void(sim::ModemLine, bool)> changed) { modemLineChanged_ = std::move(changed); }

private:
    void acceptHost();
    void dropHost();
    // Reads what the socket holds into the bytes not decoded yet; false when none came.
    bool receive();
    // Sends protocol bytes (not the line's): they are never dropped while the host reads.
    void sendProtocol(const talvero::telnet::Bytes& bytes);
    // Sends what the socket takes now; the rest waits for the next call.
    void flushOutgoing();
    void answer(std::uint8_t code, const talvero::telnet::Bytes& value);
    void control(std::uint8_t value);
    void setLine(sim::ModemLine line, bool on);

    void data(std::uint8_t byte) override;
    void option(std::uint8_t verb, std::uint8_t option) override;
    void subnegotiation(const talvero::telnet::Bytes& body) override;

    int listener_ = -1;
    int client_ = -1;
    std::string url_;
    talvero::telnet::Decoder decoder_;
    talvero::telnet::Options options_;
    std::vector<std::uint8_t> undecoded_;
    std::size_t decodedUpTo_ = 0;
    std::uint64_t abandoned_ = 0;  // left undecoded by a host another one replaced
    std::vector<std::uint8_t> outgoing_;
    // Where decoded data goes during readFromHost, and how much of it there is room for.
    std::uint8_t* out_ = nullptr;
    std::size_t outCount_ = 0;
    std::size_t outMax_ = 0;
    bool speedChanged_ = false;  // ends the current read: what follows goes at the new speed
    int baud_ = 9600;
    bool dtr_ = false;
    bool rts_ = false;
    std::function<void(sim::ModemLine, bool)> modemLineChanged_;
    std::uint8_t lineStateMask_ = 0;
    std::uint64_t bytesDropped_ = 0;
};

} // namespace simtool

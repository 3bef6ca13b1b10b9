#pragma once
// A ByteLink to a board on another machine, through an RFC 2217 server (ser2net, or
// talvero-sim --rfc2217): the bytes travel over TCP, and the line's speed, its 8N1 format,
// no flow control, DTR, RTS and the purge of what came in are asked of the server with
// COM-PORT-OPTION commands. There is no drain across the network: a speed change waits
// for the line time of what was written, at the old speed, plus the round trip measured at
// connect. Every wait allows for that round trip. Needs a QCoreApplication in the process.

#include <chrono>
#include <optional>
#include <string>

#include <QTcpSocket>

#include "core/link/byte_link.h"
#include "core/link/network_address.h"
#include "core/link/telnet.h"

namespace talvero {

class Rfc2217Link final : public ByteLink, private telnet::Decoder::Handler {
public:
    // `portLabel` is what the user calls the port ("COM2"); `url` is "rfc2217://HOST:PORT".
    Rfc2217Link(std::string portLabel, std::string url);
    ~Rfc2217Link() override;
    Rfc2217Link(const Rfc2217Link&) = delete;
    Rfc2217Link& operator=(const Rfc2217Link&) = delete;

    bool open(int baud, std::string& error) override;
    void close() override;
    bool isOpen() const override;
    std::size_t write(const std::uint8_t* data, std::size_t size) override;
    // Waits out the line time of what was written, plus a round trip.
    bool drain() override;
    std::size_t available() override;
    std::size_t read(std::uint8_t* buffer, std::size_t max, std::chrono::milliseconds timeout) override;
    void pause(std::chrono::microseconds duration) override;
    // Asks the server to purge what its line received, and drops what came before its answer.
    void discardInput() override;
    bool failed() const override;
    std::string failureReason() const override;
    // False when the server does not confirm the change (ser2net in front of a pty does not).
    bool setDtr(bool on) override;
    bool setRts(bool on) override;
    bool takeBreak() override;
    std::string description() const override;

    // The round trip measured at connect, for the benchmarks and the logs.
    std::chrono::microseconds roundTrip() const { return roundTrip_; }

private:
    using Clock = std::chrono::steady_clock;

    bool connectToServer(int baud, std::string& error);
    bool changeSpeed(int baud, std::string& error);
    // Sends a COM-PORT-OPTION command and waits until the server answers it; the answer's
    // value, or nothing after `patience` (the round trip is added).
    std::optional<telnet::Bytes> request(std::uint8_t code, const telnet::Bytes& value,
                                         std::chrono::milliseconds patience);
    bool setControl(std::uint8_t on, std::uint8_t off, bool asserted);
    bool send(const telnet::Bytes& bytes);
    // Takes in what the server sent, waiting at most `wait` for something to come.
    void takeIn(std::chrono::milliseconds wait);
    // Takes in what the server sends until `done()` holds, the link fails or `deadline`
    // passes; whether `done()` holds then.
    template <typename Done>
    bool takeInUntil(Clock::time_point deadline, Done done)
    {
        while (!failed_ && !done() && Clock::now() < deadline)
            takeIn(std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()));
        return done();
    }
    void waitForLine();
    void fail(const std::string& reason);
    // Back to the state before any connection.
    void forgetSession();
    std::string serverName() const;

    void data(std::uint8_t byte) override;
    void option(std::uint8_t verb, std::uint8_t option) override;
    void subnegotiation(const telnet::Bytes& body) override;

    const std::string label_;
    const std::string url_;
    std::optional<NetworkAddress> address_;
    std::string addressProblem_;
    QTcpSocket socket_;
    telnet::Decoder decoder_;
    telnet::Options options_;
    std::string received_;
    std::size_t readAt_ = 0;
    // The server's latest answer to each command, and how many answers have come.
    telnet::Bytes answers_[telnet::comport::kPurgeData + 1];
    std::uint64_t answerCount_[telnet::comport::kPurgeData + 1] = {};
    bool purging_ = false;
    bool breakSeen_ = false;
    int baud_ = 0;
    Clock::time_point lineFreeAt_{};
    std::chrono::microseconds roundTrip_{0};
    bool open_ = false;
    bool failed_ = false;
    std::string failureReason_;
};

} // namespace talvero

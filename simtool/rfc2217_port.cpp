#include "simtool/rfc2217_port.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <utility>

#include "core/i18n/texts.h"

namespace simtool {

using talvero::i18n::format;
using talvero::i18n::translate;

namespace {

namespace telnet = talvero::telnet;
namespace cp = talvero::telnet::comport;

// What waits for a host that reads slower than the board sends; past it, bytes are lost.
constexpr std::size_t kMaxOutgoing = 64 * 1024;
constexpr std::uint32_t kMaxBaud = 4000000;
// Bounds the bytes taken from a host that goes on writing while its line is dropped.
constexpr int kMaxDiscardRounds = 256;

std::string listenFailure(const std::string& where, const std::string& reason)
{
    return format(translate("sim", "Impossible d'écouter sur %1 : %2"), where, reason);
}

telnet::Options serverOptions()
{
    return telnet::Options({telnet::kBinary, telnet::kSuppressGoAhead},
                           {telnet::kBinary, telnet::kSuppressGoAhead, telnet::kComPort});
}

} // namespace

Rfc2217Port::Rfc2217Port() : options_(serverOptions()) {}

Rfc2217Port::~Rfc2217Port()
{
    if (client_ >= 0)
        ::close(client_);
    if (listener_ >= 0)
        ::close(listener_);
}

bool Rfc2217Port::listen(const talvero::NetworkAddress& address, std::string& error)
{
    const std::string where = address.hostAndPort();
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    if (const int status = ::getaddrinfo(address.host.c_str(), std::to_string(address.port).c_str(), &hints, &found)) {
        error = listenFailure(where, ::gai_strerror(status));
        return false;
    }
    std::string reason;
    for (const addrinfo* candidate = found; candidate && listener_ < 0; candidate = candidate->ai_next) {
        const int fd = ::socket(candidate->ai_family, candidate->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        const int yes = 1;
        if (fd >= 0 && ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes) == 0 &&
            ::bind(fd, candidate->ai_addr, candidate->ai_addrlen) == 0 && ::listen(fd, 4) == 0) {
            listener_ = fd;
            break;
        }
        reason = std::strerror(errno);
        if (fd >= 0)
            ::close(fd);
    }
    ::freeaddrinfo(found);
    if (listener_ < 0) {
        error = listenFailure(where, reason);
        return false;
    }
    sockaddr_storage bound{};
    socklen_t size = sizeof bound;
    char host[NI_MAXHOST] = {};
    char port[NI_MAXSERV] = {};
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&bound), &size);
    ::getnameinfo(reinterpret_cast<sockaddr*>(&bound), size, host, sizeof host, port, sizeof port,
                  NI_NUMERICHOST | NI_NUMERICSERV);
    talvero::NetworkAddress listening{host, static_cast<std::uint16_t>(std::atoi(port))};
    url_ = listening.url();
    return true;
}

bool Rfc2217Port::waitForHost(long timeoutMicroseconds)
{
    flushOutgoing();
    if (decodedUpTo_ < undecoded_.size())
        return true;
    pollfd entries[2] = {{listener_, POLLIN, 0}, {client_, POLLIN, 0}};
    const timespec timeout = asTimespec(timeoutMicroseconds);
    if (::ppoll(entries, client_ >= 0 ? 2 : 1, &timeout, nullptr) <= 0)
        return false;
    if (entries[0].revents & POLLIN)
        acceptHost();
    else if (entries[1].revents)
        receive();
    return decodedUpTo_ < undecoded_.size();
}

void Rfc2217Port::acceptHost()
{
    const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0)
        return;
    // The new host takes the line; what the old one left half decoded cannot be read with it.
    if (client_ >= 0)
        dropHost();
    abandoned_ += undecoded_.size() - decodedUpTo_;
    undecoded_.clear();
    decodedUpTo_ = 0;
    const int yes = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    client_ = fd;
    decoder_ = telnet::Decoder();
    options_ = serverOptions();
    lineStateMask_ = 0;
    sendProtocol(options_.offers());
}

void Rfc2217Port::dropHost()
{
    ::close(client_);
    client_ = -1;
    outgoing_.clear();
}

bool Rfc2217Port::receive()
{
    if (client_ < 0)
        return false;
    std::uint8_t buffer[4096];
    const ssize_t count = ::read(client_, buffer, sizeof buffer);
    if (count > 0) {
        undecoded_.insert(undecoded_.end(), buffer, buffer + count);
        return true;
    }
    // The host closed; what it wrote before is read already.
    if (count == 0 || (errno != EAGAIN && errno != EINTR))
        dropHost();
    return false;
}

std::size_t Rfc2217Port::readFromHost(std::uint8_t* buffer, std::size_t max)
{
    out_ = buffer;
    outCount_ = 0;
    outMax_ = max;
    speedChanged_ = false;
    while (outCount_ < outMax_ && !speedChanged_) {
        if (decodedUpTo_ == undecoded_.size()) {
            undecoded_.clear();
            decodedUpTo_ = 0;
            if (!receive())
                break;
        }
        // One byte at a time: a speed change must end the read where it stands.
        decoder_.feed(&undecoded_[decodedUpTo_++], 1, *this);
    }
    out_ = nullptr;
    flushOutgoing();
    return outCount_;
}

std::uint64_t Rfc2217Port::discardFromHost()
{
    std::uint64_t count = std::exchange(abandoned_, 0);
    std::uint8_t scratch[4096];
    for (int round = 0; round < kMaxDiscardRounds; ++round) {
        const std::size_t got = readFromHost(scratch, sizeof scratch);
        count += got;
        if (got == 0 && decodedUpTo_ == undecoded_.size())
            break;
    }
    return count;
}

void Rfc2217Port::writeToHost(const std::uint8_t* data, std::size_t size)
{
    if (client_ < 0) {
        bytesDropped_ += size;
        return;
    }
    for (std::size_t i = 0; i < size; ++i) {
        if (outgoing_.size() >= kMaxOutgoing)
            ++bytesDropped_;
        else
            telnet::appendEscaped(outgoing_, data + i, 1);
    }
    flushOutgoing();
}

void Rfc2217Port::breakToHost()
{
    if (lineStateMask_ & cp::kBreakDetected)
        answer(cp::kNotifyLineState, {cp::kBreakDetected});
}

void Rfc2217Port::sendProtocol(const telnet::Bytes& bytes)
{
    if (client_ < 0)
        return;
    outgoing_.insert(outgoing_.end(), bytes.begin(), bytes.end());
    flushOutgoing();
}

void Rfc2217Port::flushOutgoing()
{
    std::size_t sent = 0;
    while (client_ >= 0 && sent < outgoing_.size()) {
        const ssize_t count = ::send(client_, outgoing_.data() + sent, outgoing_.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (count > 0) {
            sent += static_cast<std::size_t>(count);
        } else if (count < 0 && errno == EINTR) {
            continue;
        } else {
            if (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
                dropHost();
            break;
        }
    }
    if (client_ >= 0)
        outgoing_.erase(outgoing_.begin(), outgoing_.begin() + static_cast<std::ptrdiff_t>(sent));
}

void Rfc2217Port::answer(std::uint8_t code, const telnet::Bytes& value)
{
    sendProtocol(telnet::comPortCommand(code + cp::kServerReply, value));
}

void Rfc2217Port::control(std::uint8_t value)
{
    switch (value) {
    case cp::kDtrOn:
    case cp::kDtrOff:
        setLine(sim::ModemLine::Dtr, value == cp::kDtrOn);
        answer(cp::kSetControl, {value});
        break;
    case cp::kRtsOn:
    case cp::kRtsOff:
        setLine(sim::ModemLine::Rts, value == cp::kRtsOn);
        answer(cp::kSetControl, {value});
        break;
    case cp::kRequestDtr:
        answer(cp::kSetControl, {dtr_ ? cp::kDtrOn : cp::kDtrOff});
        break;
    case cp::kRequestRts:
        answer(cp::kSetControl, {rts_ ? cp::kRtsOn : cp::kRtsOff});
        break;
    case cp::kRequestBreak:
    case cp::kBreakOn:
    case cp::kBreakOff:
        // The board's RxD is never held in a break from here.
        answer(cp::kSetControl, {cp::kBreakOff});
        break;
    default:
        // No flow control either way: the board's SCI has none.
        answer(cp::kSetControl, {value >= cp::kRequestInboundFlow ? cp::kInboundNoFlowControl : cp::kNoFlowControl});
        break;
    }
}

void Rfc2217Port::setLine(sim::ModemLine line, bool on)
{
    bool& level = line == sim::ModemLine::Dtr ? dtr_ : rts_;
    if (level == on)
        return;
    level = on;
    if (modemLineChanged_)
        modemLineChanged_(line, on);
}

void Rfc2217Port::data(std::uint8_t byte)
{
    if (out_ && outCount_ < outMax_)
        out_[outCount_++] = byte;
}

void Rfc2217Port::option(std::uint8_t verb, std::uint8_t option)
{
    sendProtocol(options_.answer(verb, option));
}

void Rfc2217Port::subnegotiation(const telnet::Bytes& body)
{
    const auto message = telnet::comPortMessage(body);
    if (!message)
        return;
    const std::uint8_t code = message->code;
    const telnet::Bytes& value = message->value;
    switch (code) {
    case cp::kSignature:
        if (value.empty()) {
            const std::string name = "talvero-sim";
            answer(code, telnet::Bytes(name.begin(), name.end()));
        }
        break;
    case cp::kSetBaudRate: {
        // 0 asks for the speed in use.
        const std::uint32_t baud = telnet::baudFrom(value);
        if (baud > 0 && baud <= kMaxBaud && static_cast<int>(baud) != baud_) {
            baud_ = static_cast<int>(baud);
            speedChanged_ = true;
        }
        answer(code, telnet::baudValue(static_cast<std::uint32_t>(baud_)));
        break;
    }
    case cp::kSetDataSize:
        answer(code, {8});
        break;
    case cp::kSetParity:
        answer(code, {cp::kParityNone});
        break;
    case cp::kSetStopSize:
        answer(code, {cp::kOneStopBit});
        break;
    case cp::kSetControl:
        control(value.empty() ? 0 : value[0]);
        break;
    case cp::kSetLineStateMask:
        lineStateMask_ = value.empty() ? 0 : value[0];
        answer(code, value);
        break;
    case cp::kSetModemStateMask:
    case cp::kPurgeData:
        answer(code, value);
        break;
    default:
        // Notifications and flow-control suspensions call for no answer.
        break;
    }
}

} // namespace simtool

#include "port/rfc2217_link.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "core/i18n/texts.h"
#include "port/platform.h"
#include "port/qt_timeout.h"

namespace talvero {

using i18n::format;
using i18n::translate;

namespace {

using std::chrono::milliseconds;
namespace cp = telnet::comport;

constexpr milliseconds kConnectPatience(10000);
// How long a server may take over the telnet negotiation and the answers it owes.
constexpr milliseconds kAnswerPatience(3000);
// Modem lines: a server that takes them answers at once, one that does not never will.
constexpr milliseconds kModemLinePatience(300);
constexpr milliseconds kSendPatience(10000);
// Beyond the line time and a round trip, before the speed changes: the server and the
// far line run on a busy machine too.
constexpr milliseconds kLineMargin(25);

// Ten bits a character: start, 8 data, stop.
std::chrono::microseconds lineTime(std::size_t bytes, int baud)
{
    return std::chrono::microseconds(static_cast<long long>(bytes) * 10 * 1000000 / std::max(baud, 1));
}

std::string closedByServer(const std::string& link)
{
    return format(translate("port", "Liaison perdue avec %1 : le serveur a fermé la connexion."), link);
}

telnet::Options clientOptions()
{
    return telnet::Options({telnet::kBinary, telnet::kSuppressGoAhead, telnet::kComPort},
                           {telnet::kBinary, telnet::kSuppressGoAhead});
}

} // namespace

Rfc2217Link::Rfc2217Link(std::string portLabel, std::string url)
    : label_(std::move(portLabel)), url_(std::move(url)), options_(clientOptions())
{
    address_ = parseNetworkPort(url_, addressProblem_);
}

Rfc2217Link::~Rfc2217Link()
{
    close();
}

std::string Rfc2217Link::serverName() const
{
    return address_ ? address_->hostAndPort() : url_;
}

bool Rfc2217Link::open(int baud, std::string& error)
{
    if (baud <= 0) {
        error = format(translate("port", "Vitesse de ligne invalide : %1 bauds."), std::to_string(baud));
        return false;
    }
    if (!address_) {
        error = addressProblem_;
        return false;
    }
    if (open_ && !failed_)
        return changeSpeed(baud, error);
    close();
    forgetSession();
    if (connectToServer(baud, error))
        return true;
    socket_.abort();
    return false;
}

bool Rfc2217Link::connectToServer(int baud, std::string& error)
{
    socket_.connectToHost(QString::fromStdString(address_->host), address_->port);
    if (!socket_.waitForConnected(toQtTimeout(kConnectPatience))) {
        switch (socket_.error()) {
        case QAbstractSocket::ConnectionRefusedError:
            error = format(translate("port", "connexion refusée par %1 : aucun serveur n'écoute sur ce port."),
                           serverName());
            break;
        case QAbstractSocket::HostNotFoundError:
            error = format(translate("port", "hôte inconnu : « %1 »."), address_->host);
            break;
        case QAbstractSocket::SocketTimeoutError:
            error = format(translate("port", "pas de réponse de %1 en %2 s : l'hôte est injoignable ou filtré."),
                           serverName(), std::to_string(kConnectPatience.count() / 1000));
            break;
        default:
            error = format(translate("port", "connexion impossible à %1 : %2"), serverName(),
                           socket_.errorString().toStdString());
            break;
        }
        return false;
    }
    // Small frames go out at once: the talkers answer each frame before the next.
    socket_.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    open_ = true;
    failed_ = false;
    const Clock::time_point deadline = Clock::now() + kAnswerPatience;
    send(options_.offers());
    takeInUntil(deadline, [this] {
        return options_.localEnabled(telnet::kComPort) || options_.localRefused(telnet::kComPort);
    });
    if (!options_.localEnabled(telnet::kComPort)) {
        error = failed_ ? failureReason_
                        : format(translate("port", "le serveur %1 ne commande pas de port série (RFC 2217)."),
                                 serverName());
        open_ = false;
        return false;
    }
    send(telnet::comPortCommand(cp::kSetDataSize, {8}));
    send(telnet::comPortCommand(cp::kSetParity, {cp::kParityNone}));
    send(telnet::comPortCommand(cp::kSetStopSize, {cp::kOneStopBit}));
    send(telnet::comPortCommand(cp::kSetControl, {cp::kNoFlowControl}));
    send(telnet::comPortCommand(cp::kSetLineStateMask, {cp::kBreakDetected}));
    send(telnet::comPortCommand(cp::kSetModemStateMask, {0}));
    // Not asserted, as a local port opens; a server without modem lines may stay silent.
    send(telnet::comPortCommand(cp::kSetControl, {cp::kDtrOff}));
    send(telnet::comPortCommand(cp::kSetControl, {cp::kRtsOff}));
    const auto speed = request(cp::kSetBaudRate, telnet::baudValue(static_cast<std::uint32_t>(baud)), kAnswerPatience);
    // A question that changes nothing, to time the round trip every later wait allows for.
    const Clock::time_point asked = Clock::now();
    const auto dataSize = speed ? request(cp::kSetDataSize, {0}, kAnswerPatience) : std::nullopt;
    if (!speed || !dataSize) {
        error = failed_ ? failureReason_
                        : format(translate("port", "le serveur %1 ne commande pas de port série (RFC 2217) : pas de "
                                                   "réponse à la demande de vitesse."),
                                 serverName());
        open_ = false;
        return false;
    }
    roundTrip_ = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - asked);
    if (telnet::baudFrom(*speed) != static_cast<std::uint32_t>(baud)) {
        error = format(translate("port", "le serveur %1 refuse la vitesse de %2 bauds."), serverName(),
                       std::to_string(baud));
        open_ = false;
        return false;
    }
    baud_ = baud;
    failureReason_.clear();
    return true;
}

bool Rfc2217Link::changeSpeed(int baud, std::string& error)
{
    if (baud == baud_)
        return true;
    waitForLine();
    const auto speed = failed_ ? std::nullopt
                               : request(cp::kSetBaudRate, telnet::baudValue(static_cast<std::uint32_t>(baud)),
                                         kAnswerPatience);
    if (failed_) {
        error = failureReason_;
        return false;
    }
    if (!speed || telnet::baudFrom(*speed) != static_cast<std::uint32_t>(baud)) {
        error = format(translate("port", "Le serveur de %1 refuse la vitesse de %2 bauds."), description(),
                       std::to_string(baud));
        return false;
    }
    baud_ = baud;
    return true;
}

std::optional<telnet::Bytes> Rfc2217Link::request(std::uint8_t code, const telnet::Bytes& value,
                                                  milliseconds patience)
{
    const std::uint64_t before = answerCount_[code];
    if (!send(telnet::comPortCommand(code, value)))
        return std::nullopt;
    const Clock::time_point deadline = Clock::now() + patience + 2 * roundTrip_;
    if (!takeInUntil(deadline, [&] { return answerCount_[code] != before; }))
        return std::nullopt;
    return answers_[code];
}

bool Rfc2217Link::setControl(std::uint8_t on, std::uint8_t off, bool asserted)
{
    if (!open_ || failed_)
        return false;
    const std::uint8_t wanted = asserted ? on : off;
    const std::uint64_t before = answerCount_[cp::kSetControl];
    if (!send(telnet::comPortCommand(cp::kSetControl, {wanted})))
        return false;
    // Other SET-CONTROL answers (the ones asked at connect) may come first.
    const Clock::time_point deadline = Clock::now() + kModemLinePatience + 2 * roundTrip_;
    while (!failed_ && Clock::now() < deadline) {
        const auto& answer = answers_[cp::kSetControl];
        if (answerCount_[cp::kSetControl] != before && !answer.empty() && answer[0] == wanted)
            return true;
        takeIn(std::chrono::ceil<milliseconds>(deadline - Clock::now()));
    }
    return false;
}

bool Rfc2217Link::setDtr(bool on)
{
    return setControl(cp::kDtrOn, cp::kDtrOff, on);
}

bool Rfc2217Link::setRts(bool on)
{
    return setControl(cp::kRtsOn, cp::kRtsOff, on);
}

bool Rfc2217Link::takeBreak()
{
    if (open_ && !failed_)
        takeIn(milliseconds(0));
    return std::exchange(breakSeen_, false);
}

bool Rfc2217Link::send(const telnet::Bytes& bytes)
{
    if (failed_ || bytes.empty())
        return !failed_;
    if (socket_.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size())) < 0) {
        fail(format(translate("port", "Écriture impossible sur %1."), description()));
        return false;
    }
    const Clock::time_point deadline = Clock::now() + kSendPatience;
    while (!failed_ && socket_.bytesToWrite() > 0) {
        if (Clock::now() >= deadline) {
            fail(format(translate("port", "Le serveur de %1 n'accepte plus d'octets : la liaison est bloquée."),
                        description()));
            return false;
        }
        if (!socket_.waitForBytesWritten(toQtTimeout(std::chrono::ceil<milliseconds>(deadline - Clock::now()))) &&
            socket_.state() != QAbstractSocket::ConnectedState)
            fail(closedByServer(description()));
    }
    return !failed_;
}

void Rfc2217Link::takeIn(milliseconds wait)
{
    if (failed_)
        return;
    if (socket_.bytesAvailable() == 0)
        socket_.waitForReadyRead(toQtTimeout(wait));
    const QByteArray bytes = socket_.readAll();
    if (!bytes.isEmpty()) {
        acknowledgeAtOnce(socket_.socketDescriptor());
        decoder_.feed(reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size()),
                      *this);
    }
    if (socket_.state() != QAbstractSocket::ConnectedState)
        fail(closedByServer(description()));
}

void Rfc2217Link::waitForLine()
{
    const Clock::time_point until = lineFreeAt_ + 2 * roundTrip_ + kLineMargin;
    // Reading meanwhile: a server that goes away is known at once, not after the wait.
    takeInUntil(until, [this] { return lineFreeAt_ == Clock::time_point{}; });
    // Nothing left on the line: the next drain has nothing to wait for.
    lineFreeAt_ = Clock::time_point{};
}

void Rfc2217Link::close()
{
    if (!open_)
        return;
    if (!failed_)
        drain();
    socket_.disconnectFromHost();
    if (socket_.state() != QAbstractSocket::UnconnectedState)
        socket_.waitForDisconnected(1000);
    socket_.abort();
    open_ = false;
    forgetSession();
}

void Rfc2217Link::forgetSession()
{
    failed_ = false;
    failureReason_.clear();
    decoder_ = telnet::Decoder();
    options_ = clientOptions();
    received_.clear();
    readAt_ = 0;
    breakSeen_ = false;
    baud_ = 0;
    lineFreeAt_ = Clock::time_point{};
}

bool Rfc2217Link::isOpen() const
{
    return open_;
}

std::size_t Rfc2217Link::write(const std::uint8_t* data, std::size_t size)
{
    if (!open_ || failed_ || size == 0)
        return 0;
    telnet::Bytes escaped;
    escaped.reserve(size + size / 8);
    telnet::appendEscaped(escaped, data, size);
    if (!send(escaped))
        return 0;
    lineFreeAt_ = std::max(lineFreeAt_, Clock::now()) + lineTime(size, baud_);
    return size;
}

bool Rfc2217Link::drain()
{
    if (!open_ || failed_)
        return false;
    waitForLine();
    return !failed_;
}

std::size_t Rfc2217Link::available()
{
    if (!open_ || failed_)
        return 0;
    takeIn(milliseconds(0));
    return failed_ ? 0 : received_.size() - readAt_;
}

std::size_t Rfc2217Link::read(std::uint8_t* buffer, std::size_t max, milliseconds timeout)
{
    if (!open_ || failed_ || max == 0)
        return 0;
    const Clock::time_point deadline = Clock::now() + timeout + 2 * roundTrip_;
    takeIn(milliseconds(0));
    takeInUntil(deadline, [this] { return received_.size() != readAt_; });
    if (failed_)
        return 0;
    const std::size_t count = std::min(max, received_.size() - readAt_);
    std::copy_n(received_.data() + readAt_, count, buffer);
    readAt_ += count;
    if (readAt_ == received_.size()) {
        received_.clear();
        readAt_ = 0;
    }
    return count;
}

void Rfc2217Link::pause(std::chrono::microseconds duration)
{
    drain();
    std::this_thread::sleep_for(duration);
}

void Rfc2217Link::discardInput()
{
    if (!open_ || failed_)
        return;
    received_.clear();
    readAt_ = 0;
    // What the server's answer follows was on its way before the purge: it goes too.
    purging_ = true;
    request(cp::kPurgeData, {cp::kPurgeReceived}, kAnswerPatience);
    purging_ = false;
}

bool Rfc2217Link::failed() const
{
    return failed_;
}

std::string Rfc2217Link::failureReason() const
{
    return failureReason_;
}

std::string Rfc2217Link::description() const
{
    return label_ == url_ ? label_ : label_ + " (" + url_ + ")";
}

void Rfc2217Link::fail(const std::string& reason)
{
    failed_ = true;
    failureReason_ = reason;
    socket_.abort();
}

void Rfc2217Link::data(std::uint8_t byte)
{
    received_.push_back(static_cast<char>(byte));
}

void Rfc2217Link::option(std::uint8_t verb, std::uint8_t option)
{
    send(options_.answer(verb, option));
}

void Rfc2217Link::subnegotiation(const telnet::Bytes& body)
{
    const auto message = telnet::comPortMessage(body);
    if (!message || message->code < cp::kServerReply || message->code > cp::kServerReply + cp::kPurgeData)
        return;
    const std::uint8_t code = message->code - cp::kServerReply;
    const telnet::Bytes& value = message->value;
    if (code == cp::kNotifyLineState) {
        breakSeen_ = breakSeen_ || (!value.empty() && (value[0] & cp::kBreakDetected));
        return;
    }
    answers_[code] = value;
    ++answerCount_[code];
    if (code == cp::kPurgeData && purging_) {
        received_.clear();
        readAt_ = 0;
    }
}

} // namespace talvero

#pragma once
// The telnet layer of RFC 2217 (a serial port's settings and modem lines carried beside its
// bytes over TCP), shared by the client behind rfc2217:// ports and talvero-sim's server:
// escaping, the option negotiation, and the COM-PORT-OPTION commands.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace talvero::telnet {

using Bytes = std::vector<std::uint8_t>;

inline constexpr std::uint8_t kIac = 255;
inline constexpr std::uint8_t kDont = 254;
inline constexpr std::uint8_t kDo = 253;
inline constexpr std::uint8_t kWont = 252;
inline constexpr std::uint8_t kWill = 251;
inline constexpr std::uint8_t kSb = 250;
inline constexpr std::uint8_t kSe = 240;

inline constexpr std::uint8_t kBinary = 0;
inline constexpr std::uint8_t kSuppressGoAhead = 3;
inline constexpr std::uint8_t kComPort = 44;

// COM-PORT-OPTION commands as the client sends them; the server answers with the code plus
// kServerReply.
namespace comport {
inline constexpr std::uint8_t kSignature = 0;
inline constexpr std::uint8_t kSetBaudRate = 1;
inline constexpr std::uint8_t kSetDataSize = 2;
inline constexpr std::uint8_t kSetParity = 3;
inline constexpr std::uint8_t kSetStopSize = 4;
inline constexpr std::uint8_t kSetControl = 5;
inline constexpr std::uint8_t kNotifyLineState = 6;
inline constexpr std::uint8_t kNotifyModemState = 7;
inline constexpr std::uint8_t kSetLineStateMask = 10;
inline constexpr std::uint8_t kSetModemStateMask = 11;
inline constexpr std::uint8_t kPurgeData = 12;
inline constexpr std::uint8_t kServerReply = 100;

inline constexpr std::uint8_t kParityNone = 1;
inline constexpr std::uint8_t kOneStopBit = 1;
// SET-CONTROL values.
inline constexpr std::uint8_t kNoFlowControl = 1;
inline constexpr std::uint8_t kRequestBreak = 4;
inline constexpr std::uint8_t kBreakOn = 5;
inline constexpr std::uint8_t kBreakOff = 6;
inline constexpr std::uint8_t kRequestDtr = 7;
inline constexpr std::uint8_t kDtrOn = 8;
inline constexpr std::uint8_t kDtrOff = 9;
inline constexpr std::uint8_t kRequestRts = 10;
inline constexpr std::uint8_t kRtsOn = 11;
inline constexpr std::uint8_t kRtsOff = 12;
inline constexpr std::uint8_t kRequestInboundFlow = 13;
inline constexpr std::uint8_t kInboundNoFlowControl = 14;
// PURGE-DATA: the server's buffer of what the serial line received.
inline constexpr std::uint8_t kPurgeReceived = 1;
// NOTIFY-LINESTATE: a break came in on the line.
inline constexpr std::uint8_t kBreakDetected = 0x10;
} // namespace comport

// Appends `data` with every IAC doubled, as data travels on a telnet connection.
void appendEscaped(Bytes& out, const std::uint8_t* data, std::size_t size);
// IAC SB COM-PORT-OPTION code value... IAC SE, the value escaped.
Bytes comPortCommand(std::uint8_t code, const Bytes& value);
// The code and value of a COM-PORT-OPTION subnegotiation's body, as the decoder hands it
// over; none for another option's.
struct ComPortMessage {
    std::uint8_t code;
    Bytes value;
};
std::optional<ComPortMessage> comPortMessage(const Bytes& body);
// A speed as SET-BAUDRATE carries it (four bytes, most significant first), and back.
Bytes baudValue(std::uint32_t baud);
std::uint32_t baudFrom(const Bytes& value);

// Splits what arrives into data, option verbs and subnegotiations (cut at 512 bytes, so that
// a peer that never ends one cannot make it grow without end).
class Decoder {
public:
    struct Handler {
        virtual ~Handler() = default;
        virtual void data(std::uint8_t byte) = 0;
        virtual void option(std::uint8_t verb, std::uint8_t option) = 0;
        // The subnegotiation's bytes after IAC SB (option first), unescaped.
        virtual void subnegotiation(const Bytes& body) = 0;
    };
    void feed(const std::uint8_t* input, std::size_t size, Handler& handler);

private:
    enum class State { Data, Command, Verb, Sub, SubCommand };
    State state_ = State::Data;
    std::uint8_t verb_ = 0;
    Bytes sub_;
};

// Which options each side performs, negotiated without loops: a side asks once, agrees to
// what it wants, refuses the rest, and answers only a change.
class Options {
public:
    // `local`: what this side does (WILL); `remote`: what it wants the peer to do (DO).
    Options(std::initializer_list<std::uint8_t> local, std::initializer_list<std::uint8_t> remote);
    // WILL and DO for each option, to send once at the start.
    Bytes offers();
    // The answer to `verb option` from the peer; empty when none is due.
    Bytes answer(std::uint8_t verb, std::uint8_t option);
    // The peer agreed that this side does `option` (it said DO).
    bool localEnabled(std::uint8_t option) const;
    // The peer refused it (DONT).
    bool localRefused(std::uint8_t option) const;

private:
    enum class Side { Off, Asked, On, Refused };
    std::set<std::uint8_t> wantedLocal_, wantedRemote_;
    std::map<std::uint8_t, Side> local_, remote_;
};

} // namespace talvero::telnet

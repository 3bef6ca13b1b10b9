/*
 * Encodes and decodes the telnet side of a serial port carried over TCP. Outgoing bytes pass
 * through appendEscaped, alone or inside comPortCommand; incoming ones go through Decoder::feed,
 * which undoes the escaping and hands data, option verbs and subnegotiation bodies to a Handler.
 * Options::answer takes such a verb, comPortMessage such a body. Nothing here sends: commands and
 * replies are returned as bytes for the caller to write.
 */
#include "core/link/telnet.h"

namespace talvero::telnet {

namespace {
// RFC 2217's subnegotiations are a few bytes; a peer that never ends one cannot grow it past this.
constexpr std::size_t kMaxSubnegotiation = 512;
} // namespace

// 01 FF 02 becomes 01 FF FF 02. `data` must not point into `out`, which may move as it grows.
void appendEscaped(Bytes& out, const std::uint8_t* data, std::size_t size)
{
    for (std::size_t i = 0; i < size; ++i) {
        out.push_back(data[i]);
        if (data[i] == kIac)
            out.push_back(kIac);
    }
}

Bytes comPortCommand(std::uint8_t code, const Bytes& value)
{
    // The framing stays outside the escaping, or the peer would read it as data. Speed 1200 is
    // $04B0, so code 1 gives FF FA 2C 01 00 00 04 B0 FF F0.
    Bytes out{kIac, kSb, kComPort};
    appendEscaped(out, &code, 1);
    appendEscaped(out, value.data(), value.size());
    out.push_back(kIac);
    out.push_back(kSe);
    return out;
}

std::optional<ComPortMessage> comPortMessage(const Bytes& body)
{
    if (body.size() < 2 || body[0] != kComPort)
        return std::nullopt;
    return ComPortMessage{body[1], Bytes(body.begin() + 2, body.end())};
}

Bytes baudValue(std::uint32_t baud)
{
    return {static_cast<std::uint8_t>(baud >> 24), static_cast<std::uint8_t>(baud >> 16),
            static_cast<std::uint8_t>(baud >> 8), static_cast<std::uint8_t>(baud)};
}

std::uint32_t baudFrom(const Bytes& value)
{
    std::uint32_t baud = 0;
    for (std::size_t i = 0; i < 4 && i < value.size(); ++i)
        baud = (baud << 8) | value[i];
    // A value cut short gives 0 rather than a wrong speed; bytes past the fourth are ignored.
    return value.size() >= 4 ? baud : 0;
}

// The state lives in the members, so a sequence cut between two calls, IAC in one and WILL in the
// next, is still read whole. Each connection therefore needs its own decoder.
void Decoder::feed(const std::uint8_t* input, std::size_t size, Handler& handler)
{
    for (std::size_t i = 0; i < size; ++i) {
        const std::uint8_t byte = input[i];
        switch (state_) {
        case State::Data:
            if (byte == kIac)
                state_ = State::Command;
            else
                handler.data(byte);
            break;
        case State::Command:
            state_ = State::Data;
            if (byte == kIac) {
                handler.data(kIac);
            } else if (byte >= kWill && byte <= kDont) {
                verb_ = byte;
                state_ = State::Verb;
            } else if (byte == kSb) {
                sub_.clear();
                state_ = State::Sub;
            }
            // Anything else (NOP, GA, a stray SE...) carries nothing here.
            break;
        case State::Verb:
            state_ = State::Data;
            handler.option(verb_, byte);
            break;
        case State::Sub:
            if (byte == kIac)
                state_ = State::SubCommand;
            else if (sub_.size() < kMaxSubnegotiation)
                sub_.push_back(byte);
            break;
        case State::SubCommand:
            if (byte == kIac) {
                if (sub_.size() < kMaxSubnegotiation)
                    sub_.push_back(kIac);
                state_ = State::Sub;
            } else {
                // SE ends it; anything else is a broken subnegotiation, ended all the same.
                state_ = State::Data;
                // `sub_` is emptied at the next SB: a handler that keeps the body must copy it.
                handler.subnegotiation(sub_);
            }
            break;
        }
    }
}

Options::Options(std::initializer_list<std::uint8_t> local, std::initializer_list<std::uint8_t> remote)
    : wantedLocal_(local), wantedRemote_(remote)
{
}

Bytes Options::offers()
{
    Bytes out;
    for (const std::uint8_t option : wantedLocal_) {
        // Marked before the peer can reply, so that its agreement is taken as an answer and gets
        // none in turn.
        local_[option] = Side::Asked;
        out.insert(out.end(), {kIac, kWill, option});
    }
    for (const std::uint8_t option : wantedRemote_) {
        remote_[option] = Side::Asked;
        out.insert(out.end(), {kIac, kDo, option});
    }
    return out;
}

Bytes Options::answer(std::uint8_t verb, std::uint8_t option)
{
    const bool forLocal = verb == kDo || verb == kDont;
    const bool enable = verb == kDo || verb == kWill;
    // DO and DONT speak of this side, WILL and WONT of the peer. An option not met before starts
    // here at Off.
    Side& side = (forLocal ? local_ : remote_)[option];
    const bool wanted = (forLocal ? wantedLocal_ : wantedRemote_).contains(option);
    const std::uint8_t yes = forLocal ? kWill : kDo;
    const std::uint8_t no = forLocal ? kWont : kDont;
    const Side before = side;
    if (enable) {
        if (!wanted) {
            side = Side::Refused;
            // A first unwanted WILL 1 gets DONT 1; the same WILL again gets nothing, so two peers
            // cannot answer each other forever.
            return before == Side::Refused ? Bytes{} : Bytes{kIac, no, option};
        }
        side = Side::On;
        // An answer to our own request, or a state we already had, needs no reply.
        return before == Side::Asked || before == Side::On ? Bytes{} : Bytes{kIac, yes, option};
    }
    side = Side::Refused;
    // Only an option that was on needs its end confirmed; a refused request is just recorded.
    return before == Side::On ? Bytes{kIac, no, option} : Bytes{};
}

bool Options::localEnabled(std::uint8_t option) const
{
    // Off and Asked give false both here and in localRefused, which lets a caller tell a pending
    // answer from a refusal.
    const auto found = local_.find(option);
    return found != local_.end() && found->second == Side::On;
}

bool Options::localRefused(std::uint8_t option) const
{
    const auto found = local_.find(option);
    return found != local_.end() && found->second == Side::Refused;
}

} // namespace talvero::telnet

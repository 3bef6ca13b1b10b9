#include "core/programming/echo_check.h"

#include <algorithm>

#include "core/i18n/texts.h"
#include "core/s19/convert.h"

namespace talvero {
using i18n::format;
using i18n::translate;

std::size_t EchoCheck::expectedCount() const
{
    return std::min(judged_, sent_.size());
}

void EchoCheck::sent(const std::uint8_t* data, std::size_t size)
{
    sent_.insert(sent_.end(), data, data + size);
}

void EchoCheck::take(const std::uint8_t* data, std::size_t size)
{
    for (std::size_t i = 0; i < size && !fault_; ++i, ++received_) {
        if (lead_ && looped_ && received_ < judged_)
            looped_ = received_ <= sent_.size() && data[i] == (received_ == 0 ? *lead_ : sent_[received_ - 1]);
        if (received_ >= expectedCount()) {
            // A line echoing ahead of what was sent is looped back; past what can be judged,
            // a running program may answer anything.
            if (lead_ && looped_ && received_ < judged_)
                fault_ = EchoFault{EchoFault::Looped, received_, data[i], data[i]};
            continue;
        }
        if (data[i] != sent_[received_])
            fault_ = EchoFault{lead_ && looped_ ? EchoFault::Looped : EchoFault::Differs, received_, sent_[received_],
                               data[i]};
    }
    if (onReceived_ && size > 0)
        onReceived_(received_);
}

std::optional<EchoFault> EchoCheck::poll(ByteLink& link)
{
    std::uint8_t buffer[512];
    while (!fault_ && link.available() > 0) {
        const std::size_t got = link.read(buffer, sizeof buffer, std::chrono::milliseconds(0));
        if (got == 0)
            break;
        take(buffer, got);
    }
    return fault_;
}

std::chrono::milliseconds EchoCheck::lineTime(std::size_t bytes, int baud)
{
    const long long bits = static_cast<long long>(bytes) * 10;
    const long long rate = std::max(baud, 1);
    return std::chrono::milliseconds((bits * 1000 + rate - 1) / rate);
}

std::optional<EchoFault> EchoCheck::finish(ByteLink& link, int baud, std::chrono::milliseconds slack)
{
    auto allowance = [&] { return lineTime(expectedCount() - received_, baud) + slack; };
    // The link's clock may be virtual: count the time-out in the reads' own slices.
    std::chrono::milliseconds left = allowance();
    const std::chrono::milliseconds slice(10);
    std::uint8_t buffer[512];
    while (!fault_ && received_ < expectedCount() && left.count() > 0 && !link.failed()) {
        const auto wait = std::min(left, slice);
        const std::size_t got = link.read(buffer, sizeof buffer, wait);
        if (got > 0) {
            take(buffer, got);
            left = allowance();
            continue;  // more may follow at once
        }
        left -= wait;
    }
    if (!fault_ && received_ < expectedCount()) {
        const EchoFault::Kind kind = received_ == 0 ? EchoFault::Silent : EchoFault::Stopped;
        fault_ = EchoFault{kind, received_, sent_[received_], std::nullopt};
    }
    return fault_;
}

std::string describeEchoFault(const EchoFault& fault, const std::string& stage)
{
    const std::string byte = std::to_string(fault.offset + 1);
    switch (fault.kind) {
    case EchoFault::Silent:
        return format(translate("core", "ERREUR : la cible ne répond pas (aucun écho pendant %1)."), stage);
    case EchoFault::Differs:
        return format(translate("core", "ERREUR : l'écho diffère pendant %1, octet %2 : envoyé %3, reçu %4."), stage,
                      byte, hex2(fault.sent), hex2(*fault.received));
    case EchoFault::Looped:
        return translate("core",
                         "ERREUR : la ligne renvoie tout ce qui est envoyé, même l'octet $FF de synchronisation "
                         "qu'un 68HC11 en mode bootstrap ne renvoie jamais : câble rebouclé, écho local ou "
                         "carte non alimentée. Aucune cible n'a reçu le programme.");
    case EchoFault::Stopped:
        return format(translate("core", "ERREUR : l'écho s'est arrêté pendant %1, à l'octet %2 (attendu %3)."), stage,
                      byte, hex2(fault.sent));
    }
    return {};
}

} // namespace talvero

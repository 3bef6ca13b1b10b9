/*
 * Turns the text a user gives for a network port into a checked host and port, and back into text.
 * Both public parsers end in readHostAndPort, which cuts the text at its last colon, checks the
 * host, then the port, and builds the address once both hold. The first check that fails puts its
 * message in the caller's `problem` and returns nothing; on success `problem` is left as it was.
 */
#include "core/link/network_address.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "core/i18n/texts.h"

namespace talvero {
using i18n::format;
using i18n::translate;

namespace {

constexpr std::size_t kMaxHostLength = 253;
constexpr std::size_t kMaxLabelLength = 63;

bool isHostNameCharacter(char c)
{
    // The cast matters: isalnum on a negative char, such as a byte of an accented UTF-8 letter, is
    // undefined.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.';
}

// Labels of 1 to 63 characters that neither start nor end with '-'.
bool isHostName(std::string_view host)
{
    if (host.empty() || host.size() > kMaxHostLength || !std::ranges::all_of(host, isHostNameCharacter))
        return false;
    std::size_t start = 0;
    // `<=` gives a trailing dot one more turn: for "a." start reaches 2, the size, the last label
    // is empty and the name is refused.
    while (start <= host.size()) {
        const std::size_t dot = std::min(host.find('.', start), host.size());
        const std::string_view label = host.substr(start, dot - start);
        if (label.empty() || label.size() > kMaxLabelLength || label.front() == '-' || label.back() == '-')
            return false;
        start = dot + 1;
    }
    return true;
}

bool isIpv6Text(std::string_view host)
{
    return host.size() >= 2 && host.size() <= 45 && host.find(':') != std::string_view::npos &&
           std::ranges::all_of(host, [](char c) {
               return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.';
           });
}

// `shown` is the text as the user gave it, for the messages.
std::optional<NetworkAddress> readHostAndPort(std::string_view text, const std::string& shown, std::string& problem,
                                              bool allowNoPort)
{
    // The last colon is the separator: "[::1]:4000" splits into "[::1]" and "4000". Without
    // brackets "::1:4000" leaves the host "::1", which isHostName refuses.
    const std::size_t colon = text.rfind(':');
    if (colon == std::string_view::npos) {
        problem = format(translate("core", "Adresse réseau sans port : « %1 » (forme attendue : HÔTE:PORT)."), shown);
        return std::nullopt;
    }
    std::string_view host = text.substr(0, colon);
    const std::string_view portText = text.substr(colon + 1);
    bool hostValid = false;
    if (host.starts_with('[') && host.ends_with(']')) {
        host = host.substr(1, host.size() - 2);
        hostValid = isIpv6Text(host);
    } else {
        hostValid = isHostName(host);
    }
    if (!hostValid) {
        problem = format(translate("core", "Nom d'hôte incorrect dans « %1 » (lettres, chiffres, « - » et « . », ou "
                                           "une adresse IPv6 entre crochets)."),
                         shown);
        return std::nullopt;
    }
    unsigned port = 0;
    const auto [end, error] = std::from_chars(portText.data(), portText.data() + portText.size(), port);
    // "99999" passes here and fails the 65535 test below; "000080" is refused for its length.
    const bool digits = !portText.empty() && portText.size() <= 5 &&
                        std::ranges::all_of(portText, [](char c) { return c >= '0' && c <= '9'; });
    if (!digits || error != std::errc{} || end != portText.data() + portText.size() || port > 65535 ||
        (port == 0 && !allowNoPort)) {
        problem = format(translate("core", "Port réseau incorrect dans « %1 » (un nombre de 1 à 65535)."), shown);
        return std::nullopt;
    }
    NetworkAddress address;
    address.host = std::string(host);
    // Host names ignore case, so lower case lets two spellings of one host compare equal.
    std::ranges::transform(address.host, address.host.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    address.port = static_cast<std::uint16_t>(port);
    return address;
}

} // namespace

std::string NetworkAddress::hostAndPort() const
{
    // A host name cannot hold a colon (isHostName refuses it), so one here means IPv6, whose
    // brackets were removed in parsing.
    const bool ipv6 = host.find(':') != std::string::npos;
    return (ipv6 ? "[" + host + "]" : host) + ":" + std::to_string(port);
}

bool isNetworkPort(std::string_view text)
{
    return text.starts_with(kNetworkPortScheme);
}

std::optional<NetworkAddress> parseHostAndPort(std::string_view text, std::string& problem, bool allowNoPort)
{
    return readHostAndPort(text, std::string(text), problem, allowNoPort);
}

std::optional<NetworkAddress> parseNetworkPort(std::string_view text, std::string& problem)
{
    if (!isNetworkPort(text)) {
        problem = format(
            translate("core", "Adresse réseau incorrecte : « %1 » (forme attendue : rfc2217://HÔTE:PORT)."), text);
        return std::nullopt;
    }
    return readHostAndPort(text.substr(kNetworkPortScheme.size()), std::string(text), problem, false);
}

} // namespace talvero

#pragma once
// A board reached over the network: "rfc2217://HOST:PORT" names an RFC 2217 server (ser2net,
// talvero-sim --rfc2217) wherever a port's device may be named.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace talvero {

inline constexpr std::string_view kNetworkPortScheme = "rfc2217://";

struct NetworkAddress {
    std::string host;  // a name, a dotted IPv4 address, or an IPv6 address without its brackets
    std::uint16_t port = 0;

    // "host:port", with brackets around an IPv6 address.
    std::string hostAndPort() const;
    // "rfc2217://host:port": the one spelling of the address, for messages and comparisons.
    std::string url() const { return std::string(kNetworkPortScheme) + hostAndPort(); }
};

// Whether a port's device text names a network server rather than a device.
bool isNetworkPort(std::string_view text);

// Reads "HOST:PORT" strictly: a host name of letters, digits, '-' and '.', or an IPv6 address
// in brackets, and a port of 1 to 65535 in decimal digits, nothing else (no blank, no user,
// no path). `allowNoPort` lets a port 0 through (a listener whose port the system chooses).
// Nothing, with the French reason, otherwise.
std::optional<NetworkAddress> parseHostAndPort(std::string_view text, std::string& problem, bool allowNoPort = false);

// Reads "rfc2217://HOST:PORT" as parseHostAndPort does.
std::optional<NetworkAddress> parseNetworkPort(std::string_view text, std::string& problem);

} // namespace talvero

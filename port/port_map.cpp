#include "port/port_map.h"

#include <charconv>
#include <string_view>

#include "core/i18n/texts.h"
#include "core/link/network_address.h"

namespace talvero {

namespace {

std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

bool readEntry(std::string_view entry, PortMap& map)
{
    const auto equals = entry.find('=');
    if (equals == std::string_view::npos)
        return false;
    const std::string_view number = trimmed(entry.substr(0, equals));
    const std::string_view path = trimmed(entry.substr(equals + 1));
    int port = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), port);
    if (number.empty() || error != std::errc() || end != number.data() + number.size() || path.empty())
        return false;
    std::string problem;
    if (!isNetworkPort(path)) {
        map[port] = std::string(path);
        return true;
    }
    // A network address only as it is meant: nothing else may reach the connection.
    const auto address = parseNetworkPort(path, problem);
    if (!address)
        return false;
    map[port] = address->url();
    return true;
}

} // namespace

PortMap parsePortMap(const std::string& text, std::string& problem)
{
    PortMap map;
    problem.clear();
    std::string_view rest = text;
    while (!rest.empty()) {
        const auto comma = rest.find(',');
        const std::string_view entry = trimmed(rest.substr(0, comma));
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        if (entry.empty() || readEntry(entry, map))
            continue;
        if (problem.empty())
            problem = i18n::translate("port", "Correspondance de port illisible, ignorée (forme attendue : "
                                              "1=/dev/ttyUSB0) :");
        problem += i18n::format(i18n::translate("port", " « %1 »"), entry);
    }
    return map;
}

} // namespace talvero

#include "port/serial_link_provider.h"

#include <cstdlib>

#include "core/link/network_address.h"
#include "port/platform.h"
#include "port/rfc2217_link.h"
#include "port/serial_link.h"

namespace talvero {

SerialLinkProvider::SerialLinkProvider(PortMap overrides)
    : overrides_(std::move(overrides))
{
    if (const char* fromEnvironment = std::getenv(kPortMapVariable)) {
        for (auto& [port, path] : parsePortMap(fromEnvironment, mapProblem_))
            overrides_[port] = path;
        if (!mapProblem_.empty())
            mapProblem_ = std::string(kPortMapVariable) + " : " + mapProblem_;
    }
}

SerialLinkProvider SerialLinkProvider::forNamedDevice(const std::string& path)
{
    SerialLinkProvider provider;
    provider.namedDevice_ = isNetworkPort(path) ? path : userDevicePath(path);
    return provider;
}

std::unique_ptr<ByteLink> SerialLinkProvider::linkForPort(int portNumber)
{
    std::string path = devicePath(portNumber);
    if (path.empty())
        return nullptr;
    if (isNetworkPort(path))
        return std::make_unique<Rfc2217Link>(portLabel(portNumber), std::move(path));
    return std::make_unique<SerialLink>(portLabel(portNumber), std::move(path));
}

std::string SerialLinkProvider::portLabel(int portNumber) const
{
    return namedDevice_.empty() ? LinkProvider::portLabel(portNumber) : namedDevice_;
}

std::string SerialLinkProvider::devicePath(int portNumber) const
{
    if (!namedDevice_.empty())
        return namedDevice_;
    const auto found = overrides_.find(portNumber);
    return found != overrides_.end() ? found->second : defaultDevicePath(portNumber);
}

const std::string& SerialLinkProvider::mapProblem() const
{
    return mapProblem_;
}

} // namespace talvero

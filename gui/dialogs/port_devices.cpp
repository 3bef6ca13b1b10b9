#include "gui/dialogs/port_devices.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/link/network_address.h"
#include "port/platform.h"
#include "port/port_list.h"
#include "port/serial_link_provider.h"

namespace talvero::gui {

std::vector<PortDevice> portDevices(const PortMap& portMap, int count)
{
    const SerialLinkProvider provider(portMap);
    const std::vector<PortInfo> listed = availablePorts();
    std::vector<PortDevice> devices;
    for (int port = 1; port <= count; ++port) {
        PortDevice device;
        device.path = provider.devicePath(port);
        const auto found = std::find_if(listed.begin(), listed.end(),
                                        [&](const PortInfo& info) { return info.name == device.path; });
        if (found != listed.end()) {
            device.present = true;
            device.description = found->description;
        } else if (!device.path.empty() && device.path != defaultDevicePath(port)) {
            // The system's list leaves out terminals such as the simulator's pty.
            std::error_code error;
            device.present = std::filesystem::exists(device.path, error);
        }
        devices.push_back(std::move(device));
    }
    return devices;
}

std::string portDeviceText(const PortDevice& device)
{
    if (device.path.empty())
        return QCoreApplication::translate("talvero::gui::Tconfig", "→ aucun périphérique").toStdString();
    const QString path = QString::fromStdString(device.path);
    // Whether a server listens is known only when the port opens.
    const QString text = isNetworkPort(device.path) ? QCoreApplication::translate("talvero::gui::Tconfig", "→ %1 (réseau)")
        : device.present ? QCoreApplication::translate("talvero::gui::Tconfig", "→ %1 (présent)")
                         : QCoreApplication::translate("talvero::gui::Tconfig", "→ %1 (absent)");
    return text.arg(path).toStdString();
}

} // namespace talvero::gui

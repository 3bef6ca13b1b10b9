#pragma once
// Real serial ports for the component: port number n is the platform's n-th serial
// device unless the port map points it elsewhere, to another device or to an RFC 2217
// server ("rfc2217://HOST:PORT").

#include <memory>
#include <string>

#include "core/link/byte_link.h"
#include "port/port_map.h"

namespace talvero {

class SerialLinkProvider final : public LinkProvider {
public:
    // `overrides` come from the settings file; TALVERO_PORT_MAP, when set, overrides
    // them in turn (a run pointing the window at the simulator's pty).
    explicit SerialLinkProvider(PortMap overrides = {});
    // Every port number opens the one device the user named, called by its path: a
    // relative path is taken from the current directory, never as a name under /dev.
    // An "rfc2217://" address is kept as it is.
    static SerialLinkProvider forNamedDevice(const std::string& path);

    // Null when the number stands for no device.
    std::unique_ptr<ByteLink> linkForPort(int portNumber) override;
    std::string portLabel(int portNumber) const override;
    // The device port number n stands for; empty when none.
    std::string devicePath(int portNumber) const;
    // What could not be read in TALVERO_PORT_MAP (French), for the front end to show.
    const std::string& mapProblem() const;

private:
    PortMap overrides_;
    std::string mapProblem_;
    std::string namedDevice_;  // empty: the port numbers and the map decide
};

} // namespace talvero

#pragma once
// Port numbers pointed at devices other than the platform's usual ones
// (COM1 at /dev/ttyUSB0, COM2 at the simulator's pty...).

#include <map>
#include <string>

namespace talvero {

using PortMap = std::map<int, std::string>;

// The environment variable a run can set to point the ports elsewhere.
inline constexpr const char* kPortMapVariable = "TALVERO_PORT_MAP";

// Reads "1=/dev/ttyUSB0,2=/dev/pts/4,3=rfc2217://rack2:3001" (blanks around the parts are
// ignored). Entries that cannot be read, network addresses that are not strictly HOST:PORT
// among them, are left out and named in `problem` (French); it stays empty otherwise.
PortMap parsePortMap(const std::string& text, std::string& problem);

} // namespace talvero

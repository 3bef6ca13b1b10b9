#pragma once
// What differs between the platforms under the port layer, serial and network. Everything
// else in port/ is portable Qt; every #ifdef of the layer lives in platform.cpp.

#include <QtGlobal>
#include <optional>
#include <string>

class QSerialPort;
class QSerialPortInfo;

namespace talvero {

// The device that port number n stands for by default: "COMn" on Windows, /dev/ttyS(n-1)
// elsewhere, so 1 to 4 are the platform's first four serial devices. Empty below 1.
std::string defaultDevicePath(int portNumber);

// A device path the user typed, as the system must open it: relative paths from the
// current directory (Qt would read a bare "tty1" as /dev/tty1). Unchanged on Windows,
// where "COM3" is a device name.
std::string userDevicePath(const std::string& path);

// Why something that exists at the path cannot be a serial port (a regular file, a
// directory, a FIFO...), in French; nothing when it may be one or when nothing is there.
std::optional<std::string> notASerialDevice(const std::string& path);

// Blocks until every byte handed to the system for the open port has left the line.
bool drainOutput(QSerialPort& port);

// When the user has no right to read and write the device: the name of the group that
// owns it, when that group may read and write it (empty otherwise, or when unknown).
// Nothing when the rights are there.
std::optional<std::string> accessRefusedGroup(const std::string& path);

// The name a user gives to open a listed port: "COM3" on Windows, "/dev/ttyUSB0" elsewhere.
std::string listedPortName(const QSerialPortInfo& info);

// Asks the system to acknowledge at once what the TCP socket receives, rather than when
// its delayed-acknowledgement timer runs out. A server that holds a small write until the
// one before is acknowledged (Nagle's rule, ser2net's default) then sends the end of an
// answer without that wait. Linux only: elsewhere it does nothing.
void acknowledgeAtOnce(qintptr socket);

} // namespace talvero

#pragma once
// A byte link to the target: the one seam between the programming sequence and
// whatever carries its bytes (a serial port, the in-process simulator, a test script).

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace talvero {

// The host's two modem-control outputs, which a board may wire to its RESET and mode pins.
enum class ModemLine { Dtr, Rts };
inline const char* modemLineName(ModemLine line)
{
    return line == ModemLine::Dtr ? "DTR" : "RTS";
}

class ByteLink {
public:
    virtual ~ByteLink() = default;

    // Opens the link at the given speed, or changes the speed of an open link.
    // Bytes already written leave the line at the old speed first (drain).
    // On failure returns false and puts a short reason in `error` (for the user, in their language).
    virtual bool open(int baud, std::string& error) = 0;
    // Drains what was written, then closes. Closing a closed link does nothing.
    virtual void close() = 0;
    virtual bool isOpen() const = 0;

    // Writes bytes; returns how many were accepted (fewer means the link failed).
    virtual std::size_t write(const std::uint8_t* data, std::size_t size) = 0;
    // Waits until every byte written has left the line. False when the link failed.
    virtual bool drain() = 0;
    // Bytes received and waiting to be read.
    virtual std::size_t available() = 0;
    // Reads up to `max` bytes, waiting at most `timeout` for the first one.
    // Returns 0 on time-out or when the link failed.
    virtual std::size_t read(std::uint8_t* buffer, std::size_t max, std::chrono::milliseconds timeout) = 0;
    // Leaves the line idle for a while (a real sleep on a port, virtual time in the simulator).
    virtual void pause(std::chrono::microseconds duration) = 0;
    // Drops what has been received and not read yet.
    virtual void discardInput() = 0;
    // True once the link has failed for good (device gone, peer closed).
    virtual bool failed() const = 0;
    // Why the link failed, for the user; empty while it works.
    virtual std::string failureReason() const { return {}; }
    // The modem-control outputs, for boards whose RESET or mode pins hang on them: `on` is
    // the line asserted (the port's "DTR on", RS-232 positive). False when this link
    // cannot drive the line (a pty, a network server that does not take it).
    virtual bool setDtr(bool on) { (void)on; return false; }
    virtual bool setRts(bool on) { (void)on; return false; }
    bool setLine(ModemLine line, bool on) { return line == ModemLine::Dtr ? setDtr(on) : setRts(on); }
    // True when a break condition came in since the last call, on links that report one;
    // the others deliver a break as a $00 byte.
    virtual bool takeBreak() { return false; }
    // Says which target this is, for logs: "COM2 (/dev/ttyS1)", "68HC11 simulé (MC68HC11A1)".
    virtual std::string description() const = 0;
};

// Maps the port number of the settings (1..4, or any other value the file holds)
// to a link. Each front end has its own: real ports, the simulator, a test script.
class LinkProvider {
public:
    virtual ~LinkProvider() = default;
    virtual std::unique_ptr<ByteLink> linkForPort(int portNumber) = 0;
    // What messages call the port: "COM" + number, unless the user named a device.
    virtual std::string portLabel(int portNumber) const { return "COM" + std::to_string(portNumber); }
};

} // namespace talvero

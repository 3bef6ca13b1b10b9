#pragma once
// The host side of talvero-sim: a pseudo-terminal whose slave end a programmer opens as
// if it were a serial port. We do not hold the slave ourselves, so the master sees a
// hang-up exactly while no host has the port open; what a host wrote before it closed
// can still be read. The slave's settings outlive its closes, and on Linux the master
// reads them (the line speed the host set) at any time.

#include <cstddef>
#include <cstdint>
#include <string>

namespace simtool {

class PtyPort {
public:
    PtyPort() = default;
    PtyPort(const PtyPort&) = delete;
    PtyPort& operator=(const PtyPort&) = delete;
    ~PtyPort();

    // Creates the pty in raw mode at 9600 baud. False with a French reason on failure.
    bool open(std::string& error);
    // Path of the slave device, e.g. /dev/pts/5.
    const std::string& slavePath() const { return slavePath_; }
    // Makes `linkPath` a symbolic link to the slave (replacing an old link there, never a
    // regular file); the link is removed again when the port is destroyed, unless it has
    // been pointed elsewhere meanwhile.
    bool makeLink(const std::string& linkPath, std::string& error);

    // The speed in baud the host last set on the line, a standard rate or any other
    // (125000); 0 while it holds the line hung up (B0).
    int hostBaud() const;
    // Waits up to `timeoutMicroseconds` for bytes from the host. True when some are waiting.
    // With no host on the port and nothing left to read, it sleeps the time out.
    bool waitForHost(long timeoutMicroseconds) const;
    // Whether some host has the port open now.
    bool hostPresent() const;
    // Waits `timeoutMicroseconds` without looking at the host (a signal cuts it short):
    // what it writes meanwhile stays in the kernel's buffer, which holds it back when full.
    void pause(long timeoutMicroseconds) const;
    // Reads what the host has written, without waiting. Returns the count (0 when none).
    std::size_t readFromHost(std::uint8_t* buffer, std::size_t max);
    // Hands bytes to the host. Bytes the host leaves unread pile up in the kernel; once
    // its buffer is full the rest is dropped (as a line with nobody listening would), and
    // counted.
    void writeToHost(const std::uint8_t* data, std::size_t size);
    std::uint64_t bytesDropped() const { return bytesDropped_; }

    // Throws away what the host wrote and was not read yet, and returns its count.
    std::uint64_t discardFromHost();
private:
    int master_ = -1;
    std::string slavePath_;
    std::string linkPath_;
    std::uint64_t bytesDropped_ = 0;
};

} // namespace simtool

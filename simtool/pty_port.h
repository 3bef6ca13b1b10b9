#pragma once
// The host side of talvero-sim: a pseudo-terminal whose slave end a programmer opens as
// if it were a serial port. We do not hold the slave ourselves, so the master sees a
// hang-up exactly while no host has the port open; what a host wrote before it closed
// can still be read. The slave's settings outlive its closes, and on Linux the master
// reads them (the line speed the host set) at any time.

#include <cstddef>
#include <cstdint>
#include <string>

#include "simtool/host_line.h"

namespace simtool {

class PtyPort final : public HostLine {
public:
    PtyPort() = default;
    PtyPort(const PtyPort&) = delete;
    PtyPort& operator=(const PtyPort&) = delete;
    ~PtyPort() override;

    // Creates the pty in raw mode at 9600 baud. False with a French reason on failure.
    bool open(std::string& error);
    // Path of the slave device, e.g. /dev/pts/5.
    const std::string& slavePath() const { return slavePath_; }
    // Makes `linkPath` a symbolic link to the slave (replacing an old link there, never a
    // regular file); the link is removed again when the port is destroyed, unless it has
    // been pointed elsewhere meanwhile.
    bool makeLink(const std::string& linkPath, std::string& error);

    // The speed is the one the host set on the slave, a standard rate or any other (125000). With no host on the port, a wait
    // sleeps its time out.
    int hostBaud() const override;
    bool waitForHost(long timeoutMicroseconds) override;
    bool hostPresent() const override;
    std::size_t readFromHost(std::uint8_t* buffer, std::size_t max) override;
    // Bytes the host leaves unread pile up in the kernel; once its buffer is full the rest
    // is dropped (as a line with nobody listening would), and counted.
    void writeToHost(const std::uint8_t* data, std::size_t size) override;
    std::uint64_t bytesDropped() const override { return bytesDropped_; }
    std::uint64_t discardFromHost() override;
private:
    int master_ = -1;
    std::string slavePath_;
    std::string linkPath_;
    std::uint64_t bytesDropped_ = 0;
};

} // namespace simtool

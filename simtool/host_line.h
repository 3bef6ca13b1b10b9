#pragma once
// What carries the simulated board's line to its host: a pseudo-terminal (PtyPort) or an
// RFC 2217 server (Rfc2217Port). The board session sees only this.

#include <cstddef>
#include <cstdint>
#include <ctime>

namespace simtool {

// A wait in microseconds as the system's waiting calls take it.
inline timespec asTimespec(long microseconds)
{
    return {microseconds / 1000000, (microseconds % 1000000) * 1000};
}

class HostLine {
public:
    virtual ~HostLine() = default;

    // The speed in baud the host last set on the line, any rate (125000 too); 0 while it
    // holds the line hung up.
    virtual int hostBaud() const = 0;
    // Waits up to `timeoutMicroseconds` for bytes from the host. True when some are waiting.
    // With no host and nothing left to read, it sleeps the time out.
    virtual bool waitForHost(long timeoutMicroseconds) = 0;
    // Whether some host has the line open now.
    virtual bool hostPresent() const = 0;
    // Waits `timeoutMicroseconds` without looking at the host (a signal cuts it short):
    // what it writes meanwhile stays in the system's buffer, which holds it back when full.
    void pause(long timeoutMicroseconds) const
    {
        const timespec timeout = asTimespec(timeoutMicroseconds);
        ::nanosleep(&timeout, nullptr);
    }
    // Reads what the host has written, without waiting. Returns the count (0 when none).
    // Bytes written after the host changed speed come in a later call than those before.
    virtual std::size_t readFromHost(std::uint8_t* buffer, std::size_t max) = 0;
    // Hands bytes to the host; what finds no room or no host is dropped and counted.
    virtual void writeToHost(const std::uint8_t* data, std::size_t size) = 0;
    // A break came in on the host's UART (the ROM's at reset), for hosts told of one.
    virtual void breakToHost() {}
    virtual std::uint64_t bytesDropped() const = 0;
    // Throws away what the host wrote and was not read yet, and returns its count.
    virtual std::uint64_t discardFromHost() = 0;
};

} // namespace simtool

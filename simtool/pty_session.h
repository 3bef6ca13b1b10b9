#pragma once
// The MCU on the pty, paced to the wall clock: bytes the host writes enter RxD at the
// speed the host set on its end (so a wrong speed reaches the SCI as the wrong bit
// times, and the SCI flags it), and only as fast as that speed carries them, so that a
// host writing more is held back by the pty as by a real line; what the SCI sends on TxD
// reaches the host when its stop bit is done, as the host's UART at its own speed would
// sample it. A host that closes the port and has not come back a moment later is gone:
// what it wrote and the line had not carried yet is dropped and counted, so that the
// next host does not wait behind it.

#include <chrono>
#include <csignal>
#include <cstdint>
#include <optional>
#include <vector>

#include "sim/mcu.h"
#include "sim/serial_line.h"
#include "simtool/line_noise.h"
#include "simtool/pty_port.h"

namespace simtool {

class PinRecorder;
class Tracer;

struct HostCounts {
    std::uint64_t bytesFromHost = 0;
    std::uint64_t bytesToHost = 0;
    std::uint64_t hostFramingErrors = 0;  // characters the host's UART would flag
    std::uint64_t bytesDropped = 0;       // the pty's buffer was full: nobody was reading
    std::uint64_t bytesLeftByHost = 0;    // written by the host, never carried: it went away, or the session ended
};

class PtySession {
public:
    PtySession(sim::Mcu& mcu, PtyPort& port, Tracer* tracer, PinRecorder* pins);

    // Runs until `stop` becomes non-zero or, when given, `seconds` of simulated time
    // (which is wall time, give or take the pacing) have passed.
    void run(const volatile std::sig_atomic_t& stop, std::optional<double> seconds);
    // Resets the MCU into its mode at reset once the host, having sent something, has
    // been silent for `seconds`: the next run finds the board waiting again.
    void resetWhenIdle(double seconds) { resetIdleSeconds_ = seconds; }
    // Passes every byte of both directions through `noise`. When it waits for the
    // download, its faults strike while the downloaded program has control: from the
    // ROM's hand-over until the next reset.
    void addNoise(LineNoise& noise) { noise_ = &noise; }
    const HostCounts& counts() const { return counts_; }

private:
    // The cycle the wall clock stands at.
    std::uint64_t presentCycle() const;
    void advanceTo(std::uint64_t cycle);
    // How many of the host's bytes the line takes now: none while it is busy far enough ahead.
    std::size_t rxRoomAhead() const;
    void takeFromHost();
    void deliverToHost();
    void followHostSpeed();
    void resetIfIdle();
    // Starts or holds the faults as the ROM hands over or takes control again.
    void followHandOver();
    // What the line delivers of `byte`: the byte itself, or what the noise made of it.
    const std::vector<std::uint8_t>& throughLine(LineDirection direction, std::uint8_t byte);
    // Drops what a host that has closed the port for good left behind.
    void forgetDepartedHost();
    // Drops what the host wrote and the line has not taken yet; counts it as left by the
    // host and returns its number.
    std::uint64_t abandonHostBytes();

    sim::Mcu& mcu_;
    PtyPort& port_;
    Tracer* tracer_;
    PinRecorder* pins_;
    sim::LineReceiver hostReceiver_;
    int hostBaud_ = 9600;  // the pty's speed until the host sets one
    std::chrono::steady_clock::time_point wallStart_;  // when run began, at cycleStart_
    std::uint64_t cycleStart_ = 0;
    HostCounts counts_;
    std::optional<double> resetIdleSeconds_;
    std::optional<std::uint64_t> lastHostCycle_;  // set while the host has spoken since the last reset
    std::optional<std::chrono::steady_clock::time_point> hostAwaySince_;  // no host on the port since then
    bool awayHandled_ = false;                     // what the absent host left has been dropped
    LineNoise* noise_ = nullptr;
    bool romInControl_ = true;                     // as last seen by followHandOver
    std::uint64_t transmittedAtStart_ = 0;         // the SCI's characters sent before the session
    std::vector<std::uint8_t> carried_;            // what the line delivers of a byte, through the noise
};

} // namespace simtool

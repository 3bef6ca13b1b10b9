#include "simtool/board_session.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <sstream>

#include "core/i18n/texts.h"
#include "simtool/pin_recorder.h"
#include "simtool/tracer.h"

namespace simtool {
using talvero::i18n::format;
using talvero::i18n::translate;

namespace {

// How long the loop waits for the host between slices of simulation: short enough that
// an echo reaches the host within about a millisecond of its stop bit.
constexpr long PollMicroseconds = 1000;
// The most simulated time one slice runs before the host is looked at again, should the
// simulation have fallen behind the clock.
constexpr double MaxSliceSeconds = 0.01;
// How far ahead of the present the host's bytes are queued on RxD: enough that the frames
// follow each other with no gap between two looks at the host, even when a slice catching
// up with the clock runs its longest, and no more, so that the rest stays in the kernel's
// buffer and a host writing faster than its line is held back.
constexpr double LineAheadSeconds = 2 * MaxSliceSeconds;
// How long the port may stay closed before the host counts as gone. A programmer closes
// and reopens its port to change speed, within milliseconds, and the bytes it wrote just
// before must still be carried; a host that went away must not hold up the next one, nor
// a reset on an idle line, for more than a moment.
constexpr auto HostGoneAfter = std::chrono::milliseconds(500);

} // namespace

BoardSession::BoardSession(sim::Mcu& mcu, HostLine& port, Tracer* tracer, PinRecorder* pins)
    : mcu_(mcu), port_(port), tracer_(tracer), pins_(pins)
{
    hostReceiver_.skipTo(static_cast<double>(mcu_.cycles()));
    hostReceiver_.setBitCycles(mcu_.cyclesPerBit(hostBaud_));
    transmittedAtStart_ = mcu_.stats().charsTransmitted;
    followHostSpeed();
}

void BoardSession::followHandOver()
{
    if (!noise_ || !noise_->waitsForDownload() || mcu_.inBootloader() == romInControl_)
        return;
    romInControl_ = mcu_.inBootloader();
    if (romInControl_) {
        noise_->hold();
        return;
    }
    // What the ROM sent (the echo of the last byte loaded may still be on its way) stays
    // intact; the faults start with the program's first character.
    noise_->faultFrom(LineDirection::ToMcu, counts_.bytesFromHost);
    noise_->faultFrom(LineDirection::ToHost, mcu_.stats().charsTransmitted - transmittedAtStart_);
}

void BoardSession::followHostSpeed()
{
    const int baud = port_.hostBaud();
    // B0 (hang up) leaves the line as it was.
    if (baud == 0 || baud == hostBaud_)
        return;
    hostBaud_ = baud;
    hostReceiver_.setBitCycles(mcu_.cyclesPerBit(baud));
}

std::uint64_t BoardSession::presentCycle() const
{
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart_).count();
    return cycleStart_ + static_cast<std::uint64_t>(elapsed * mcu_.eClockHz());
}

void BoardSession::run(const volatile std::sig_atomic_t& stop, std::optional<double> seconds)
{
    wallStart_ = std::chrono::steady_clock::now();
    cycleStart_ = mcu_.cycles();
    const double hz = mcu_.eClockHz();
    const auto maxSlice = static_cast<std::uint64_t>(MaxSliceSeconds * hz);
    const std::optional<std::uint64_t> end =
        seconds ? std::optional<std::uint64_t>(cycleStart_ + static_cast<std::uint64_t>(*seconds * hz)) : std::nullopt;

    // A trace or a chronogram that can no longer be written ends the session as a signal does.
    while (!stop && !(tracer_ && tracer_->failed()) && !(pins_ && pins_->failed())) {
        std::uint64_t due = presentCycle();
        if (end)
            due = std::min(due, *end);
        if (due > mcu_.cycles())
            advanceTo(std::min(due, mcu_.cycles() + maxSlice));
        followHandOver();
        deliverToHost();
        if (pins_)
            pins_->update();
        if (end && mcu_.cycles() >= *end)
            break;
        // Behind the clock (a trace to a slow terminal, a busy machine): look at the host
        // without waiting, and catch up.
        const bool behind = mcu_.cycles() < due;
        if (rxRoomAhead() == 0) {
            if (!behind)
                port_.pause(PollMicroseconds);
        } else if (port_.waitForHost(behind ? 0 : PollMicroseconds)) {
            takeFromHost();
        }
        forgetDepartedHost();
        resetIfIdle();
    }
    deliverToHost();
    counts_.bytesDropped = port_.bytesDropped();
    // What the host wrote and the line had no time to carry is counted, not lost unseen.
    abandonHostBytes();
}

void BoardSession::advanceTo(std::uint64_t cycle)
{
    if (!tracer_) {
        mcu_.runUntil(cycle);
        return;
    }
    while (mcu_.cycles() < cycle) {
        tracer_->before(mcu_);
        mcu_.step();
    }
    mcu_.runUntil(mcu_.cycles());  // brings the SCI up to the present
}

std::size_t BoardSession::rxRoomAhead() const
{
    const double now = static_cast<double>(mcu_.cycles());
    const double horizon = now + LineAheadSeconds * mcu_.eClockHz();
    const double freeAt = std::max(now, mcu_.rxLine().freeAt());
    if (freeAt >= horizon)
        return 0;
    const double frameCycles = 10 * mcu_.cyclesPerBit(hostBaud_);
    return static_cast<std::size_t>((horizon - freeAt) / frameCycles) + 1;
}

void BoardSession::takeFromHost()
{
    // The host sets its speed before it writes, so the speed read now is the one these
    // bytes were written at (unless it changed again within the last millisecond).
    followHostSpeed();
    std::uint8_t buffer[4096];
    const std::size_t count = port_.readFromHost(buffer, std::min(sizeof buffer, rxRoomAhead()));
    if (count == 0)
        return;
    const double bitCycles = mcu_.cyclesPerBit(hostBaud_);
    // The bytes start no earlier than the host wrote them, which is now: the MCU has run
    // up to the last look at the clock, and a host that answers a character within that
    // moment must not be seen answering it in no time, before the MCU has acted on it.
    const auto writtenAt = static_cast<double>(std::max(mcu_.cycles(), presentCycle()));
    for (std::size_t i = 0; i < count; ++i) {
        for (const std::uint8_t byte : throughLine(LineDirection::ToMcu, buffer[i]))
            mcu_.rxLine().sendByte(byte, bitCycles, writtenAt);
    }
    counts_.bytesFromHost += count;
    if (counts_.bytesAtSpeed.empty() || counts_.bytesAtSpeed.back().first != hostBaud_)
        counts_.bytesAtSpeed.emplace_back(hostBaud_, 0);
    counts_.bytesAtSpeed.back().second += count;
    // Idle counts from the end of the last frame, not from when the bytes were read.
    lastHostCycle_ = static_cast<std::uint64_t>(mcu_.rxLine().freeAt());
}

void BoardSession::forgetDepartedHost()
{
    if (port_.hostPresent()) {
        hostAwaySince_.reset();
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    if (!hostAwaySince_) {
        hostAwaySince_ = now;
        awayHandled_ = false;
    }
    if (awayHandled_ || now - *hostAwaySince_ < HostGoneAfter)
        return;
    awayHandled_ = true;
    if (const std::uint64_t left = abandonHostBytes())
        std::cout << format(translate("sim",
                                      "talvero-sim: l'hôte a quitté le port ; %1 octets qu'il avait écrits et que la "
                                      "ligne n'avait pas portés sont abandonnés"),
                            std::to_string(left))
                  << std::endl;
}

std::uint64_t BoardSession::abandonHostBytes()
{
    // The frames already queued on RxD (two slices at most) are carried, as a UART empties
    // its FIFO: they are in the chronogram already.
    const std::uint64_t left = port_.discardFromHost();
    counts_.bytesLeftByHost += left;
    return left;
}

void BoardSession::resetIfIdle()
{
    if (!resetIdleSeconds_ || !lastHostCycle_)
        return;
    if (mcu_.cycles() < *lastHostCycle_ ||
        mcu_.cycles() - *lastHostCycle_ < static_cast<std::uint64_t>(*resetIdleSeconds_ * mcu_.eClockHz()))
        return;
    lastHostCycle_.reset();
    mcu_.reset();
    std::ostringstream seconds;
    seconds << *resetIdleSeconds_;
    std::cout << format(translate("sim", "talvero-sim: reset après %1 s sans octet de l'hôte"), seconds.str())
              << std::endl;
}

const std::vector<std::uint8_t>& BoardSession::throughLine(LineDirection direction, std::uint8_t byte)
{
    carried_.clear();
    if (noise_)
        noise_->carry(direction, byte, carried_);
    else
        carried_.push_back(byte);
    return carried_;
}

void BoardSession::deliverToHost()
{
    followHostSpeed();
    std::uint8_t buffer[256];
    std::size_t count = 0;
    while (std::optional<sim::ReceivedChar> received =
               hostReceiver_.receive(mcu_.txLine(), static_cast<double>(mcu_.cycles()))) {
        if (received->framingError) {
            ++counts_.hostFramingErrors;
            if (received->data == 0)
                port_.breakToHost();
        }
        for (const std::uint8_t byte : throughLine(LineDirection::ToHost, static_cast<std::uint8_t>(received->data)))
            buffer[count++] = byte;
        // Room for a doubled byte next time.
        if (count >= sizeof buffer - 1) {
            port_.writeToHost(buffer, count);
            counts_.bytesToHost += count;
            count = 0;
        }
    }
    port_.writeToHost(buffer, count);
    counts_.bytesToHost += count;
}

} // namespace simtool

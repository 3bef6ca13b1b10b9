#include "sim/sim_link.h"

#include <algorithm>
#include <cmath>

#include "core/i18n/texts.h"

namespace sim {
namespace {

constexpr int CharacterBits = 10;

} // namespace

SimLink::SimLink(Mcu& mcu) : mcu_(mcu)
{
    resetTarget();
}

void SimLink::resetTarget()
{
    mcu_.reset(ResetMode::Bootstrap);
    hostReceiver_.setBitCycles(mcu_.cyclesPerBit(baud_));
    hostReceiver_.skipTo(static_cast<double>(mcu_.cycles()));
    received_.clear();
}

bool SimLink::open(int baud, std::string& error)
{
    if (baud <= 0) {
        error = talvero::i18n::format(talvero::i18n::translate("core", "Vitesse invalide : %1"), std::to_string(baud));
        return false;
    }
    if (open_)
        drain();
    collectReceived();
    baud_ = baud;
    hostReceiver_.setBitCycles(mcu_.cyclesPerBit(baud_));
    open_ = true;
    return true;
}

void SimLink::close()
{
    if (!open_)
        return;
    drain();
    open_ = false;
}

std::size_t SimLink::write(const std::uint8_t* data, std::size_t size)
{
    if (!open_)
        return 0;
    const double bitCycles = mcu_.cyclesPerBit(baud_);
    for (std::size_t i = 0; i < size; ++i)
        mcu_.rxLine().sendByte(data[i], bitCycles, static_cast<double>(mcu_.cycles()));
    // Like a blocking write on a port: returns once the bytes are on the line.
    drain();
    return size;
}

bool SimLink::drain()
{
    const double end = mcu_.rxLine().freeAt();
    if (end > static_cast<double>(mcu_.cycles()))
        runFor(end - static_cast<double>(mcu_.cycles()));
    collectReceived();
    return true;
}

std::size_t SimLink::available()
{
    collectReceived();
    return received_.size();
}

std::size_t SimLink::read(std::uint8_t* buffer, std::size_t max, std::chrono::milliseconds timeout)
{
    if (!open_ || max == 0)
        return 0;
    collectReceived();
    const double deadline = static_cast<double>(mcu_.cycles() + mcu_.cyclesFromMicros(1000.0 * timeout.count()));
    // Runs a character time at a time, so a reply is seen soon after it is complete.
    const double slice = CharacterBits * mcu_.cyclesPerBit(baud_);
    while (received_.empty() && static_cast<double>(mcu_.cycles()) < deadline) {
        runFor(std::min(slice, deadline - static_cast<double>(mcu_.cycles())));
        collectReceived();
    }
    const std::size_t count = std::min(max, received_.size());
    std::copy_n(received_.begin(), count, buffer);
    received_.erase(received_.begin(), received_.begin() + static_cast<std::ptrdiff_t>(count));
    return count;
}

void SimLink::pause(std::chrono::microseconds duration)
{
    runFor(static_cast<double>(mcu_.cyclesFromMicros(static_cast<double>(duration.count()))));
    collectReceived();
}

void SimLink::discardInput()
{
    collectReceived();
    received_.clear();
}

bool SimLink::setDtr(bool on)
{
    if (!wiring_)
        return false;
    collectReceived();  // what left before the change is on the line already
    wiring_->setDtr(on);
    return true;
}

bool SimLink::setRts(bool on)
{
    if (!wiring_)
        return false;
    collectReceived();
    wiring_->setRts(on);
    return true;
}

std::string SimLink::description() const
{
    return talvero::i18n::format(talvero::i18n::translate("core", "68HC11 simulé (%1)"), mcu_.variant().name);
}

void SimLink::runFor(double cycles)
{
    mcu_.runUntil(mcu_.cycles() + static_cast<std::uint64_t>(std::ceil(std::max(cycles, 0.0))));
}

void SimLink::collectReceived()
{
    while (std::optional<ReceivedChar> received = hostReceiver_.receive(mcu_.txLine(), static_cast<double>(mcu_.cycles()))) {
        received_.push_back(static_cast<std::uint8_t>(received->data));
        if (received->framingError)
            ++hostFramingErrors_;
    }
}

} // namespace sim

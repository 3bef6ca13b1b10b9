#pragma once
// The simulated MCU as a byte link, in virtual time: bytes written enter the SCI at the
// host's speed, ten bits each, back to back, while the MCU runs; waiting for input or
// pausing runs the MCU for that long. Nothing waits on the wall clock.

#include "core/link/byte_link.h"
#include "sim/board_wiring.h"
#include "sim/mcu.h"
#include "sim/serial_line.h"

#include <deque>

namespace sim {

class SimLink : public talvero::ByteLink {
public:
    // Resets the MCU into special bootstrap mode, as the user would before a run.
    explicit SimLink(Mcu& mcu);

    bool open(int baud, std::string& error) override;
    void close() override;
    bool isOpen() const override { return open_; }
    std::size_t write(const std::uint8_t* data, std::size_t size) override;
    bool drain() override;
    std::size_t available() override;
    std::size_t read(std::uint8_t* buffer, std::size_t max, std::chrono::milliseconds timeout) override;
    void pause(std::chrono::microseconds duration) override;
    void discardInput() override;
    bool failed() const override { return false; }
    // The modem lines reach the board through `wiring` once given; without one this link
    // has no modem lines.
    bool setDtr(bool on) override;
    bool setRts(bool on) override;
    void setWiring(BoardWiring* wiring) { wiring_ = wiring; }
    std::string description() const override;

    // Resets the target into bootstrap mode again (the reset button of the board).
    void resetTarget();
    // Characters the host received with a framing error (sent at another speed, breaks).
    std::uint64_t hostFramingErrors() const { return hostFramingErrors_; }
    Mcu& mcu() { return mcu_; }

private:
    void runFor(double cycles);
    void collectReceived();

    Mcu& mcu_;
    BoardWiring* wiring_ = nullptr;
    bool open_ = false;
    int baud_ = 9600;
    LineReceiver hostReceiver_;
    std::deque<std::uint8_t> received_;
    std::uint64_t hostFramingErrors_ = 0;
};

} // namespace sim

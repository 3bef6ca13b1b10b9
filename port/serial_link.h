#pragma once
// A ByteLink on a real serial device (or a pty) through Qt SerialPort: 8 data bits, no
// parity, one stop bit, no flow control, DTR and RTS not asserted. Writes return once
// the system has taken the bytes; speed changes and closing wait until they have left
// the line. A device that vanishes turns the link failed, with a reason for the user.
// Needs a QCoreApplication in the process.

#include <string>

#include <QSerialPort>

#include "core/link/byte_link.h"

namespace talvero {

class SerialLink final : public ByteLink {
public:
    // `portLabel` is what the user calls the port ("COM2"); `devicePath` is what is opened.
    SerialLink(std::string portLabel, std::string devicePath);
    ~SerialLink() override;
    SerialLink(const SerialLink&) = delete;
    SerialLink& operator=(const SerialLink&) = delete;

    bool open(int baud, std::string& error) override;
    void close() override;
    bool isOpen() const override;
    std::size_t write(const std::uint8_t* data, std::size_t size) override;
    bool drain() override;
    std::size_t available() override;
    std::size_t read(std::uint8_t* buffer, std::size_t max, std::chrono::milliseconds timeout) override;
    // Drains first, so the line is really idle for the whole duration.
    void pause(std::chrono::microseconds duration) override;
    void discardInput() override;
    // False on a device without modem lines (a pty). A received break reaches the reader as
    // a $00 byte (the port reads raw, breaks not ignored): Qt 6 reports no break condition.
    bool setDtr(bool on) override;
    bool setRts(bool on) override;
    bool failed() const override;
    std::string failureReason() const override;
    std::string description() const override;

private:
    bool openDevice(int baud, std::string& error);
    bool changeSpeed(int baud, std::string& error);
    bool setModemLine(bool (QSerialPort::*set)(bool), bool on);
    // Waits until Qt has handed every written byte to the system, within a bound that
    // follows the line time, so a stalled line ends in a failure instead of a hang.
    void handOverPending();
    void onPortError(QSerialPort::SerialPortError error);
    void fail(const std::string& reason);
    // Why the line went away: unplugged or closed under the program.
    std::string lostLinkText() const;
    void releaseDevice();

    const std::string label_;
    const std::string path_;
    QSerialPort port_;
    bool open_ = false;
    bool failed_ = false;
    std::string failureReason_;
};

} // namespace talvero

#pragma once
// T_QCCom32: owns one serial port ("COM" + number) through a ByteLink from the
// LinkProvider; opens it 8-N-1 at a speed, writes, and reads responses under a time-out.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/link/byte_link.h"
#include "core/ui/prompter.h"

namespace talvero {

class T_QCCom32 {
public:
    T_QCCom32(LinkProvider& links, Prompter& prompter);
    ~T_QCCom32();
    T_QCCom32(const T_QCCom32&) = delete;
    T_QCCom32& operator=(const T_QCCom32&) = delete;

    int ResponseTime() const;
    void setResponseTime(int milliseconds);
    std::function<void(T_QCCom32&)> OnTimeout;
    bool TimedOut() const;
    int Baud() const;
    void setBaud(int baud);        // an open port is closed and opened again
    int Port() const;
    void setPort(int number);      // likewise
    int InCount();
    std::string EndOfResponse;
    bool ShowErrors = true;
    // Set, a speed change keeps the open link (and so DTR and RTS as they are): reopening
    // the device would pulse them and reset a board whose RESET hangs on one. It is
    // reopened only when the link refuses the new speed.
    bool KeepModemLines = false;
    bool Opened() const;
    bool InUse() const;

    bool Open();
    void Close();
    bool SendString(const std::string& text);
    // True when the byte was accepted by the link (callers that verify look at it).
    bool SendByte(std::uint8_t value);
    void ReadResponse(std::string& response);

    // Lets queued window messages run while ReadResponse waits (set by the window).
    std::function<void()> processEvents;
    // The open link, for callers that read the echo or pause the line; null when closed.
    ByteLink* Link();
    // The name used in messages: "COM" + number, or the device the user named.
    std::string PortName() const;
    // The open link has failed for good (device unplugged, peer closed): writes return
    // false and reads end at once until the port is opened again.
    bool Failed() const;
    // Why the last Open or the open link failed, for the user; empty when nothing failed.
    const std::string& LastError() const;

private:
    enum class WaitEnd { Marker, TimedOut, Stopped };
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace talvero

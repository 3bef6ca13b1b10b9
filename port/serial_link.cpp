#include "port/serial_link.h"

#include <algorithm>
#include <thread>

#include <QMetaObject>

#include "core/i18n/texts.h"
#include "port/open_failure.h"
#include "port/platform.h"
#include "port/qt_timeout.h"

namespace talvero {

using i18n::format;
using i18n::translate;

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Ten bits a character (start, 8 data, stop), doubled, plus a margin for the system.
milliseconds writeBound(std::size_t bytes, int baud)
{
    const auto lineTime = static_cast<milliseconds::rep>(bytes) * 10 * 1000 / std::max(baud, 1);
    return milliseconds(2 * lineTime + 2000);
}

} // namespace

SerialLink::SerialLink(std::string portLabel, std::string devicePath)
    : label_(std::move(portLabel)), path_(std::move(devicePath))
{
    QObject::connect(&port_, &QSerialPort::errorOccurred, &port_,
                     [this](QSerialPort::SerialPortError error) { onPortError(error); });
}

SerialLink::~SerialLink()
{
    close();
}

bool SerialLink::open(int baud, std::string& error)
{
    if (baud <= 0) {
        error = format(translate("port", "Vitesse de ligne invalide : %1 bauds."), std::to_string(baud));
        return false;
    }
    if (open_ && !failed_)
        return changeSpeed(baud, error);
    close();
    return openDevice(baud, error);
}

bool SerialLink::openDevice(int baud, std::string& error)
{
    if (const std::optional<std::string> reason = notASerialDevice(path_)) {
        error = *reason;
        return false;
    }
    port_.setPortName(QString::fromStdString(path_));
    // Set before opening, so the line is never driven with other settings.
    port_.setBaudRate(baud);
    port_.setDataBits(QSerialPort::Data8);
    port_.setParity(QSerialPort::NoParity);
    port_.setStopBits(QSerialPort::OneStop);
    port_.setFlowControl(QSerialPort::NoFlowControl);
    if (!port_.open(QIODevice::ReadWrite)) {
        error = describeOpenFailure(port_.error(), path_, port_.errorString().toStdString());
        return false;
    }
    // A pty has no modem lines: refusing these is not an error there.
    port_.setDataTerminalReady(false);
    port_.setRequestToSend(false);
    port_.clearError();
    open_ = true;
    failed_ = false;
    failureReason_.clear();
    return true;
}

bool SerialLink::changeSpeed(int baud, std::string& error)
{
    if (port_.baudRate() == baud)
        return true;
    if (!drain()) {
        error = failureReason_;
        return false;
    }
    if (!port_.setBaudRate(baud)) {
        error = format(translate("port", "Le port %1 refuse la vitesse de %2 bauds."), description(),
                       std::to_string(baud));
        return false;
    }
    return true;
}

bool SerialLink::setDtr(bool on)
{
    return setModemLine(&QSerialPort::setDataTerminalReady, on);
}

bool SerialLink::setRts(bool on)
{
    return setModemLine(&QSerialPort::setRequestToSend, on);
}

bool SerialLink::setModemLine(bool (QSerialPort::*set)(bool), bool on)
{
    if (!open_ || failed_)
        return false;
    // Bytes written before the change leave the line first, as a board reset after them expects.
    handOverPending();
    const bool taken = (port_.*set)(on);
    port_.clearError();  // a pty refuses the line: a failure of this call only
    return taken;
}

void SerialLink::close()
{
    if (!open_)
        return;
    if (!failed_)
        drain();
    releaseDevice();
    open_ = false;
    failed_ = false;
    failureReason_.clear();
}

bool SerialLink::isOpen() const
{
    return open_;
}

std::size_t SerialLink::write(const std::uint8_t* data, std::size_t size)
{
    if (!open_ || failed_ || size == 0)
        return 0;
    const qint64 queued = port_.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    if (queued < 0) {
        fail(format(translate("port", "Écriture impossible sur %1."), description()));
        return 0;
    }
    handOverPending();
    const auto pending = static_cast<std::size_t>(port_.isOpen() ? port_.bytesToWrite() : 0);
    return static_cast<std::size_t>(queued) - std::min(pending, static_cast<std::size_t>(queued));
}

void SerialLink::handOverPending()
{
    const Clock::time_point deadline = Clock::now() + writeBound(port_.bytesToWrite(), port_.baudRate());
    while (!failed_ && port_.bytesToWrite() > 0) {
        const Clock::time_point now = Clock::now();
        if (now >= deadline) {
            fail(format(translate("port", "Le port %1 n'accepte plus d'octets : la ligne est bloquée."),
                        description()));
            return;
        }
        port_.waitForBytesWritten(toQtTimeout(std::chrono::ceil<milliseconds>(deadline - now)));
    }
}

bool SerialLink::drain()
{
    if (!open_ || failed_)
        return false;
    handOverPending();
    if (failed_)
        return false;
    if (!drainOutput(port_)) {
        fail(lostLinkText());
        return false;
    }
    return true;
}

std::size_t SerialLink::available()
{
    if (!open_ || failed_)
        return 0;
    // Takes in what the system holds, so the count is not only what Qt happened to read.
    port_.waitForReadyRead(0);
    return failed_ ? 0 : static_cast<std::size_t>(port_.bytesAvailable());
}

std::size_t SerialLink::read(std::uint8_t* buffer, std::size_t max, milliseconds timeout)
{
    if (!open_ || failed_ || max == 0)
        return 0;
    if (port_.bytesAvailable() == 0)
        port_.waitForReadyRead(toQtTimeout(timeout));
    if (failed_)
        return 0;
    const qint64 got = port_.read(reinterpret_cast<char*>(buffer), static_cast<qint64>(max));
    return got > 0 ? static_cast<std::size_t>(got) : 0;
}

void SerialLink::pause(std::chrono::microseconds duration)
{
    drain();
    std::this_thread::sleep_for(duration);
}

void SerialLink::discardInput()
{
    if (open_ && !failed_)
        port_.clear(QSerialPort::Input);
}

bool SerialLink::failed() const
{
    return failed_;
}

std::string SerialLink::failureReason() const
{
    return failureReason_;
}

std::string SerialLink::description() const
{
    return label_ == path_ ? label_ : label_ + " (" + path_ + ")";
}

void SerialLink::onPortError(QSerialPort::SerialPortError error)
{
    if (!open_ || failed_)
        return;
    switch (error) {
    case QSerialPort::ReadError:
    case QSerialPort::WriteError:
    case QSerialPort::ResourceError:
        fail(lostLinkText());
        break;
    default:
        // Time-outs of the waits and modem lines a pty lacks are part of normal work.
        break;
    }
}

std::string SerialLink::lostLinkText() const
{
    return format(translate("port", "Liaison perdue avec %1 : le périphérique a été débranché ou fermé."),
                  description());
}

void SerialLink::fail(const std::string& reason)
{
    failed_ = true;
    failureReason_ = reason;
    // A vanished device keeps waking Qt's read notifier: release it as soon as the event
    // loop runs. Not from here, as Qt is still inside its own reading code.
    QMetaObject::invokeMethod(&port_, [this] {
        if (failed_)
            releaseDevice();
    }, Qt::QueuedConnection);
}

void SerialLink::releaseDevice()
{
    if (port_.isOpen())
        port_.close();
}

} // namespace talvero

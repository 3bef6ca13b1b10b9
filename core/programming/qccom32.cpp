#include "core/programming/qccom32.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <vector>

#include "core/i18n/texts.h"
#include "core/session.h"

namespace talvero {
using i18n::format;
using i18n::translate;

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// While the window's messages must keep running, a wait on the link lasts no longer
// than this, so a click or a repaint is never held up by a long time-out.
constexpr milliseconds kMessageSlice{10};

constexpr const char* kInUseText = "Port is in use -- operation aborted";
constexpr const char* kTimeoutText = "Timeout waiting for response.";

std::string failureText(const ByteLink& link, const std::string& portName)
{
    std::string reason = link.failureReason();
    if (reason.empty())
        reason = format(translate("core", "La liaison avec %1 est perdue."), portName);
    return reason;
}

// Reads what arrives within `wait` (and whatever else is already waiting, up to a chunk).
void receive(ByteLink& link, std::string& response, milliseconds wait)
{
    std::uint8_t buffer[256];
    const std::size_t got = link.read(buffer, sizeof buffer, wait);
    response.append(reinterpret_cast<const char*>(buffer), got);
}

// Only the bytes already received, without waiting.
void receiveWaiting(ByteLink& link, std::string& response)
{
    const std::size_t waiting = link.available();
    if (waiting == 0)
        return;
    std::vector<std::uint8_t> buffer(waiting);
    const std::size_t got = link.read(buffer.data(), buffer.size(), milliseconds{0});
    response.append(reinterpret_cast<const char*>(buffer.data()), got);
}

} // namespace

struct T_QCCom32::Impl {
    Impl(LinkProvider& providedLinks, Prompter& boxes) : links(providedLinks), prompter(boxes) {}

    LinkProvider& links;
    Prompter& prompter;
    std::unique_ptr<ByteLink> link;  // null while closed
    int port = 1;
    int baud = 9600;
    bool timedOut = false;
    int responseTime = 1;
    bool inUse = false;
    std::string lastError;

    // One wait of ReadResponse: until the marker arrives, the time-out passes, or the
    // link fails or is closed meanwhile.
    WaitEnd waitForMarker(T_QCCom32& com, std::string& response);
};

T_QCCom32::T_QCCom32(LinkProvider& links, Prompter& prompter)
    : impl_(std::make_unique<Impl>(links, prompter))
{
}

T_QCCom32::~T_QCCom32()
{
    Close();
}

int T_QCCom32::ResponseTime() const { return impl_->responseTime; }
void T_QCCom32::setResponseTime(int milliseconds) { impl_->responseTime = milliseconds; }
bool T_QCCom32::TimedOut() const { return impl_->timedOut; }
int T_QCCom32::Baud() const { return impl_->baud; }
int T_QCCom32::Port() const { return impl_->port; }
bool T_QCCom32::Opened() const { return impl_->link != nullptr; }
bool T_QCCom32::InUse() const { return impl_->inUse; }
ByteLink* T_QCCom32::Link() { return impl_->link.get(); }
std::string T_QCCom32::PortName() const { return impl_->links.portLabel(impl_->port); }
bool T_QCCom32::Failed() const { return impl_->link && impl_->link->failed(); }
const std::string& T_QCCom32::LastError() const { return impl_->lastError; }

void T_QCCom32::setBaud(int baud)
{
    if (baud == impl_->baud)
        return;
    impl_->baud = baud;
    if (!Opened())
        return;
    std::string reason;
    if (KeepModemLines && impl_->link->open(baud, reason))
        return;
    Close();
    Open();
}

void T_QCCom32::setPort(int number)
{
    if (number == impl_->port)
        return;
    impl_->port = number;
    if (Opened()) {
        Close();
        Open();
    }
}

int T_QCCom32::InCount()
{
    if (!Opened())
        return 0;
    return static_cast<int>(std::min<std::size_t>(impl_->link->available(), INT_MAX));
}

bool T_QCCom32::Open()
{
    if (Opened())
        Close();
    for (;;) {
        std::string reason;
        std::unique_ptr<ByteLink> candidate = impl_->links.linkForPort(impl_->port);
        if (candidate && candidate->open(impl_->baud, reason)) {
            impl_->link = std::move(candidate);
            impl_->lastError.clear();
            break;
        }
        if (!candidate)
            reason =
                format(translate("core", "Aucun périphérique ne correspond au port %1."), std::to_string(impl_->port));
        impl_->lastError = reason;
        if (!ShowErrors)
            break;
        const std::string text = format(translate("core", "Impossible d'ouvrir %1: \r%2"), PortName(), reason);
        if (impl_->prompter.abortRetry(text) == AbortRetry::Abort)
            break;
    }
    return Opened();
}

void T_QCCom32::Close()
{
    if (!impl_->link)
        return;
    // Closed from here on, even for code that runs while the link drains.
    std::unique_ptr<ByteLink> link = std::move(impl_->link);
    link->close();
}

bool T_QCCom32::SendString(const std::string& text)
{
    if (!Opened())
        return false;
    ByteLink& link = *impl_->link;
    const std::size_t written = link.write(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    if (link.failed())
        impl_->lastError = failureText(link, PortName());
    return written == text.size();
}

bool T_QCCom32::SendByte(std::uint8_t value)
{
    if (!Opened())
        return false;
    ByteLink& link = *impl_->link;
    const std::size_t written = link.write(&value, 1);
    if (link.failed())
        impl_->lastError = failureText(link, PortName());
    return written == 1;
}

void T_QCCom32::ReadResponse(std::string& response)
{
    response.clear();
    if (impl_->inUse) {
        if (ShowErrors)
            impl_->prompter.message(kApplicationTitle, kInUseText);
        return;
    }
    impl_->inUse = true;
    struct InUseReset {
        bool& flag;
        ~InUseReset() { flag = false; }
    } inUseReset{impl_->inUse};

    if (!Opened())
        return;
    if (EndOfResponse.empty()) {
        receiveWaiting(*impl_->link, response);
        return;
    }
    while (impl_->waitForMarker(*this, response) == WaitEnd::TimedOut) {
        // What the response timer's tick does.
        impl_->timedOut = true;
        if (OnTimeout)
            OnTimeout(*this);
        if (!ShowErrors || impl_->prompter.abortRetry(kTimeoutText) == AbortRetry::Abort)
            return;
    }
}

T_QCCom32::WaitEnd T_QCCom32::Impl::waitForMarker(T_QCCom32& com, std::string& response)
{
    timedOut = false;
    const Clock::time_point deadline = Clock::now() + milliseconds(std::max(responseTime, 0));
    for (;;) {
        // A handler run from processEvents may have closed or reopened the port.
        if (!link)
            return WaitEnd::Stopped;
        ByteLink& current = *link;
        const Clock::time_point now = Clock::now();
        milliseconds wait = now < deadline ? std::chrono::ceil<milliseconds>(deadline - now) : milliseconds{0};
        if (com.processEvents)
            wait = std::min(wait, kMessageSlice);
        receive(current, response, wait);
        if (response.find(com.EndOfResponse) != std::string::npos)
            return WaitEnd::Marker;
        if (current.failed()) {
            lastError = failureText(current, com.PortName());
            if (com.ShowErrors)
                prompter.error(translate("core", "Erreur"), lastError);
            return WaitEnd::Stopped;
        }
        if (com.processEvents)
            com.processEvents();
        if (Clock::now() >= deadline)
            return WaitEnd::TimedOut;
    }
}

} // namespace talvero

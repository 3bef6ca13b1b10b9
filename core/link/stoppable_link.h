#pragma once
// Links that a stop request ends: Ctrl-C or SIGTERM during a run stops it as a lost port
// would, so that the command ends, closes its port and says what was done.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>

#include "core/i18n/texts.h"
#include "core/link/byte_link.h"

namespace talvero {

// The text that replaces a run's failure when the stop request ended it.
inline constexpr const char* kStoppedMessage = QT_TRANSLATE_NOOP("core", "Programmation interrompue : arrêt demandé.");

// A link that stops working once the run is stopped: writes are refused and reads come
// back empty, so the command ends as on a failed port and closes it.
class StoppableLink : public ByteLink {
public:
    StoppableLink(std::unique_ptr<ByteLink> link, const std::atomic<bool>& stop) : link_(std::move(link)), stop_(stop) {}

    bool open(int baud, std::string& error) override
    {
        if (stopped()) {
            error = i18n::translate("core", kStoppedMessage);
            return false;
        }
        return link_->open(baud, error);
    }
    void close() override { link_->close(); }
    bool isOpen() const override { return link_->isOpen(); }
    std::size_t write(const std::uint8_t* data, std::size_t size) override
    {
        return stopped() ? 0 : link_->write(data, size);
    }
    bool drain() override { return !stopped() && link_->drain(); }
    std::size_t available() override { return stopped() ? 0 : link_->available(); }
    std::size_t read(std::uint8_t* buffer, std::size_t max, std::chrono::milliseconds timeout) override
    {
        // Long waits are cut in slices so that a stop is seen within one.
        constexpr std::chrono::milliseconds slice{100};
        for (;;) {
            if (stopped())
                return 0;
            const auto wait = std::min(timeout, slice);
            if (const std::size_t got = link_->read(buffer, max, wait))
                return got;
            timeout -= wait;
            if (timeout <= std::chrono::milliseconds::zero() || link_->failed())
                return 0;
        }
    }
    void pause(std::chrono::microseconds duration) override
    {
        if (!stopped())
            link_->pause(duration);
    }
    void discardInput() override { link_->discardInput(); }
    bool setDtr(bool on) override { return !stopped() && link_->setDtr(on); }
    bool setRts(bool on) override { return !stopped() && link_->setRts(on); }
    bool takeBreak() override { return !stopped() && link_->takeBreak(); }
    bool failed() const override { return stopped() || link_->failed(); }
    std::string failureReason() const override
    {
        return stopped() ? i18n::translate("core", kStoppedMessage) : link_->failureReason();
    }
    std::string description() const override { return link_->description(); }

private:
    bool stopped() const { return stop_.load(std::memory_order_relaxed); }

    std::unique_ptr<ByteLink> link_;
    const std::atomic<bool>& stop_;
};

// Each link of `links`, stopped by `stop`.
class StoppableLinks : public LinkProvider {
public:
    StoppableLinks(LinkProvider& links, const std::atomic<bool>& stop) : links_(links), stop_(stop) {}
    std::unique_ptr<ByteLink> linkForPort(int portNumber) override
    {
        auto link = links_.linkForPort(portNumber);
        return link ? std::make_unique<StoppableLink>(std::move(link), stop_) : nullptr;
    }
    std::string portLabel(int portNumber) const override { return links_.portLabel(portNumber); }

private:
    LinkProvider& links_;
    const std::atomic<bool>& stop_;
};
} // namespace talvero

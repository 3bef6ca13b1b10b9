#include "cli/line_monitor.h"

#include "cmdline/french_app.h"
#include "core/i18n/texts.h"

namespace talvero::cli {
using i18n::format;
using i18n::translate;

std::string durationText(LineMonitor::Clock::duration duration)
{
    const double seconds = std::chrono::duration<double>(duration).count();
    if (seconds < 1)
        return cmdline::decimalText(seconds * 1000, 1) + " ms";
    return cmdline::decimalText(seconds, 2) + " s";
}

namespace {

std::string lineChangeText(const char* line, bool on)
{
    return format(on ? translate("cli", "Ligne : %1 activé.") : translate("cli", "Ligne : %1 désactivé."), line);
}

} // namespace

// Passes every call to the real link and tells the monitor what went through.
class LineMonitor::Link final : public ByteLink {
public:
    Link(LineMonitor& monitor, std::unique_ptr<ByteLink> inner) : monitor_(monitor), inner_(std::move(inner)) {}
    ~Link() override { close(); }

    bool open(int baud, std::string& error) override
    {
        const bool opened = inner_->open(baud, error);
        if (opened)
            monitor_.opened(baud);
        else
            monitor_.say(
                format(translate("cli", "Ligne : ouverture à %1 bauds impossible : %2"), std::to_string(baud), error));
        opened_ = opened_ || opened;
        return opened;
    }
    void close() override
    {
        inner_->close();
        if (opened_)
            monitor_.closed();
        opened_ = false;
    }
    bool isOpen() const override { return inner_->isOpen(); }
    std::size_t write(const std::uint8_t* data, std::size_t size) override
    {
        const std::size_t accepted = inner_->write(data, size);
        monitor_.wrote(accepted, size);
        return accepted;
    }
    bool drain() override { return inner_->drain(); }
    std::size_t available() override { return inner_->available(); }
    std::size_t read(std::uint8_t* buffer, std::size_t max, std::chrono::milliseconds timeout) override
    {
        const std::size_t count = inner_->read(buffer, max, timeout);
        monitor_.read(count);
        return count;
    }
    void pause(std::chrono::microseconds duration) override
    {
        inner_->pause(duration);
        monitor_.paused(duration);
    }
    void discardInput() override
    {
        monitor_.discarded(inner_->available());
        inner_->discardInput();
    }
    bool setDtr(bool on) override
    {
        monitor_.say(lineChangeText("DTR", on));
        return inner_->setDtr(on);
    }
    bool setRts(bool on) override
    {
        monitor_.say(lineChangeText("RTS", on));
        return inner_->setRts(on);
    }
    bool takeBreak() override { return inner_->takeBreak(); }
    bool failed() const override { return inner_->failed(); }
    std::string failureReason() const override { return inner_->failureReason(); }
    std::string description() const override { return inner_->description(); }

private:
    LineMonitor& monitor_;
    std::unique_ptr<ByteLink> inner_;
    bool opened_ = false;
};

LineMonitor::LineMonitor(LinkProvider& inner, std::function<void(const std::string&)> diagnostic)
    : inner_(inner), diagnostic_(std::move(diagnostic))
{
}

std::unique_ptr<ByteLink> LineMonitor::linkForPort(int portNumber)
{
    std::unique_ptr<ByteLink> link = inner_.linkForPort(portNumber);
    if (!link)
        return nullptr;
    return std::make_unique<Link>(*this, std::move(link));
}

std::vector<LineMonitor::Stage> LineMonitor::stages() const
{
    std::vector<Stage> all = done_;
    if (const auto now = current())
        all.push_back(*now);
    return all;
}

std::optional<LineMonitor::Stage> LineMonitor::current() const
{
    if (!open_)
        return std::nullopt;
    Stage stage = *open_;
    stage.elapsed = Clock::now() - openedAt_;
    return stage;
}

void LineMonitor::opened(int baud)
{
    if (open_ && open_->baud == baud)
        return;
    const bool change = open_.has_value();
    endStage();
    open_ = Stage{};
    open_->baud = baud;
    openedAt_ = Clock::now();
    say(format(change ? translate("cli", "Ligne : passage à %1 bauds.")
                      : translate("cli", "Ligne : ouverte à %1 bauds."),
               std::to_string(baud)));
}

void LineMonitor::wrote(std::size_t accepted, std::size_t asked)
{
    if (!open_)
        return;
    if (!firstWrite_)
        firstWrite_ = Clock::now();
    open_->sent += accepted;
    if (accepted < asked)
        say(format(translate("cli", "Ligne : écriture refusée après %1 octets envoyés à %2 bauds."),
                   std::to_string(open_->sent), std::to_string(open_->baud)));
}

void LineMonitor::read(std::size_t count)
{
    if (!open_ || count == 0)
        return;
    const Clock::time_point now = Clock::now();
    if (!open_->firstEcho && firstWrite_) {
        open_->firstEcho = now - *firstWrite_;
        say(format(translate("cli", "Ligne : premier écho %1 après le premier octet envoyé."),
                   durationText(*open_->firstEcho)));
    }
    if (lastRead_ && now - *lastRead_ > open_->longestSilence)
        open_->longestSilence = now - *lastRead_;
    lastRead_ = now;
    open_->received += count;
}

void LineMonitor::paused(std::chrono::microseconds duration)
{
    if (open_)
        open_->paused += duration;
    const bool whole = duration % std::chrono::milliseconds(1) == std::chrono::microseconds::zero();
    const std::string ms =
        whole ? std::to_string(duration.count() / 1000) : cmdline::decimalText(duration.count() / 1000.0, 2);
    say(format(translate("cli", "Ligne : pause de %1 ms."), ms));
}

void LineMonitor::discarded(std::size_t count)
{
    if (count > 0)
        say(format(translate("cli", "Ligne : %1 octet(s) reçu(s) avant l'échange, ignoré(s)."), std::to_string(count)));
}

void LineMonitor::closed()
{
    if (!open_)
        return;
    endStage();
    say(translate("cli", "Ligne : fermée."));
}

void LineMonitor::endStage()
{
    if (!open_)
        return;
    Stage stage = *open_;
    stage.elapsed = Clock::now() - openedAt_;
    open_.reset();
    firstWrite_.reset();
    lastRead_.reset();
    if (stage.sent == 0 && stage.received == 0)
        return;  // a speed the line passed through on its way to another
    const double seconds = std::chrono::duration<double>(stage.elapsed).count();
    std::string line =
        format(translate("cli", "Ligne : à %1 bauds, %2 octets envoyés et %3 reçus en %4"), std::to_string(stage.baud),
               std::to_string(stage.sent), std::to_string(stage.received), durationText(stage.elapsed));
    if (seconds > 0 && stage.sent > 0)
        line += format(translate("cli", " (%1 octets/s, la ligne en permet %2)"),
                       std::to_string(static_cast<long long>(stage.sent / seconds)), std::to_string(stage.baud / 10));
    if (stage.firstEcho)
        line += format(translate("cli", " ; plus long silence de l'écho : %1"), durationText(stage.longestSilence));
    say(line + ".");
    done_.push_back(stage);
}

void LineMonitor::say(const std::string& line) const
{
    if (diagnostic_)
        diagnostic_(line);
}

} // namespace talvero::cli

#include "sim/simulated_ports.h"

namespace sim {
namespace {

// A handle on the board's one link; closing it closes the line, not the board.
class BoardLink : public talvero::ByteLink {
public:
    BoardLink(SimLink& link, std::optional<std::size_t> corruptAt, std::size_t& received, bool mute)
        : link_(link), corruptAt_(corruptAt), received_(received), mute_(mute) {}

    bool open(int baud, std::string& error) override { return link_.open(baud, error); }
    void close() override { link_.close(); }
    bool isOpen() const override { return link_.isOpen(); }
    std::size_t write(const std::uint8_t* data, std::size_t size) override { return link_.write(data, size); }
    bool drain() override { return link_.drain(); }
    std::size_t available() override
    {
        if (mute_)
            link_.discardInput();
        return link_.available();
    }
    std::size_t read(std::uint8_t* buffer, std::size_t max, std::chrono::milliseconds timeout) override
    {
        if (mute_) {
            link_.pause(timeout);
            link_.discardInput();
            return 0;
        }
        const std::size_t got = link_.read(buffer, max, timeout);
        if (corruptAt_ && *corruptAt_ >= received_ && *corruptAt_ - received_ < got)
            buffer[*corruptAt_ - received_] ^= 0xFF;
        received_ += got;
        return got;
    }
    void pause(std::chrono::microseconds duration) override { link_.pause(duration); }
    void discardInput() override { link_.discardInput(); }
    bool setDtr(bool on) override { return link_.setDtr(on); }
    bool setRts(bool on) override { return link_.setRts(on); }
    bool failed() const override { return link_.failed(); }
    std::string description() const override { return link_.description(); }

private:
    SimLink& link_;
    std::optional<std::size_t> corruptAt_;
    std::size_t& received_;
    bool mute_;
};

} // namespace

SimulatedPorts::SimulatedPorts(const McuConfig& config, const BoardSetup& setup)
    : mcu_(std::make_unique<Mcu>(config)), link_(std::make_unique<SimLink>(*mcu_)), wiring_(*mcu_, setup.wiring),
      resetMode_(config.resetMode), start_(setup.start)
{
    link_->setWiring(&wiring_);
    resetTarget();
}

void SimulatedPorts::resetTarget()
{
    link_->resetTarget();
    // A board whose mode pins say otherwise does not come up in bootstrap mode.
    if (resetMode_ != ResetMode::Bootstrap)
        mcu_->reset(resetMode_);
    if (start_ == BoardStart::LeftRunning)
        mcu_->runFromEeprom();
    // The user resets the board some time before starting a run: the ROM's break at
    // reset is already on the line by then, not in the middle of the first byte sent.
    link_->pause(std::chrono::milliseconds(50));
}

std::unique_ptr<talvero::ByteLink> SimulatedPorts::linkForPort(int)
{
    return std::make_unique<BoardLink>(*link_, corruptAt_, received_, mute_);
}

} // namespace sim

#pragma once
// A bad line between the host and the simulated board, for the verifying talker's frames:
// once the link runs at a talker's speed, chosen bytes of a chosen frame or of its answer
// are lost, changed, doubled or swapped, a whole answer is lost or comes twice, and both
// directions are delayed. Time is the board's own (virtual) clock.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "core/programming/bootstrap_line.h"
#include "core/programming/verify_protocol.h"
#include "sim/simulated_ports.h"

namespace talvero::test {

struct LineFault {
    // Pause: the line stops for a millisecond before the byte (a USB adapter or a network
    // port between two packets).
    enum Kind { Drop, Add, Duplicate, SwapWithNext, Pause, LoseAnswer, RepeatAnswer } kind;
    bool inAnswer;          // in the answer to the frame rather than in the frame
    std::uint8_t code;      // the frame: the first one with this code at the talker's speed
                            // (HashedRead: the first read that asks for a hash)
    std::size_t position = 0;
    std::uint8_t delta = 0;  // Add: added to the byte
    bool everyFrame = false;  // Pause, Add: in every frame with the code, not only the first
};

// The code that names, in a LineFault, a read asking for a hash.
inline constexpr std::uint8_t HashedRead = verify_protocol::Read | verify_protocol::HashFlag;

class FaultyLink : public ByteLink {
public:
    FaultyLink(std::unique_ptr<ByteLink> inner, sim::Mcu& mcu, std::vector<LineFault> faults,
               std::chrono::milliseconds latency)
        : inner_(std::move(inner)), mcu_(mcu), faults_(std::move(faults)), latency_(latency.count() / 1000.0) {}

    bool open(int baud, std::string& error) override
    {
        armed_ = baud != kBootstrapBaud;
        return inner_->open(baud, error);
    }
    void close() override { inner_->close(); }
    bool isOpen() const override { return inner_->isOpen(); }
    bool failed() const override { return inner_->failed(); }
    std::string description() const override { return inner_->description(); }

    std::size_t write(const std::uint8_t* data, std::size_t size) override
    {
        std::vector<std::uint8_t> frame(data, data + size);
        pauseAt_.reset();
        if (armed_ && size > 0)
            spoilFrame(frame);
        for (std::size_t i = 0; i < frame.size(); ++i)
            outgoing_.push_back({now() + delay() + (pauseAt_ && i >= *pauseAt_ ? 0.001 : 0.0), frame[i]});
        pump();
        return size;
    }
    bool drain() override
    {
        while (!outgoing_.empty())
            step(std::chrono::milliseconds(1));
        return inner_->drain();
    }
    std::size_t available() override
    {
        pump();
        return std::count_if(incoming_.begin(), incoming_.end(), [this](const Timed& b) { return b.due <= now(); });
    }
    std::size_t read(std::uint8_t* buffer, std::size_t max, std::chrono::milliseconds timeout) override
    {
        std::chrono::milliseconds waited(0);
        for (;;) {
            pump();
            std::size_t n = 0;
            while (n < max && !incoming_.empty() && incoming_.front().due <= now()) {
                buffer[n++] = incoming_.front().value;
                incoming_.pop_front();
            }
            if (n > 0 || waited >= timeout)
                return n;
            step(std::chrono::milliseconds(1));
            waited += std::chrono::milliseconds(1);
        }
    }
    void pause(std::chrono::microseconds duration) override
    {
        for (auto t = std::chrono::microseconds(0); t < duration; t += std::chrono::milliseconds(1))
            step(std::chrono::milliseconds(1));
    }
    void discardInput() override
    {
        pump();
        std::erase_if(incoming_, [this](const Timed& b) { return b.due <= now(); });
    }

private:
    struct Timed {
        double due;
        std::uint8_t value;
    };

    double now() const { return static_cast<double>(mcu_.cycles()) / mcu_.eClockHz(); }
    // The line is slow once the talker runs (the board's reset is long past by then).
    double delay() const { return armed_ ? latency_ : 0; }

    void spoilFrame(std::vector<std::uint8_t>& frame)
    {
        const bool hash = frame[1] & verify_protocol::HashFlag;
        const std::uint8_t code = frame[0] == verify_protocol::Read && hash ? HashedRead : frame[0];
        for (const LineFault& fault : faults_) {
            if (!fault.everyFrame || fault.code != code)
                continue;
            if (fault.kind == LineFault::Pause)
                pauseAt_ = fault.position;
            else
                apply(fault, frame, fault.position);
        }
        if (std::find(seenCodes_.begin(), seenCodes_.end(), code) != seenCodes_.end())
            return;  // only the first frame of each code
        seenCodes_.push_back(code);
        // Positions refer to the frame as sent: apply from the last to the first.
        std::vector<LineFault> mine;
        for (const LineFault& fault : faults_) {
            if (fault.code != code || fault.everyFrame)
                continue;
            if (fault.inAnswer) {
                answerFaults_.push_back(fault);
                // A hash's answer leaves the cells out.
                answerSize_ = verify_protocol::AnswerOverhead + (hash ? 0 : frame[4] == 0 ? 256 : frame[4]);
                answerSeen_ = 0;
                answerCopy_.clear();
            } else {
                mine.push_back(fault);
            }
        }
        std::sort(mine.begin(), mine.end(), [](const LineFault& a, const LineFault& b) { return a.position > b.position; });
        for (const LineFault& fault : mine) {
            if (fault.kind == LineFault::Pause)
                pauseAt_ = fault.position;
            else
                apply(fault, frame, fault.position);
        }
    }

    static void apply(const LineFault& fault, std::vector<std::uint8_t>& bytes, std::size_t at)
    {
        if (at >= bytes.size())
            return;
        switch (fault.kind) {
        case LineFault::Drop: bytes.erase(bytes.begin() + static_cast<long>(at)); break;
        case LineFault::Add: bytes[at] = static_cast<std::uint8_t>(bytes[at] + fault.delta); break;
        case LineFault::Duplicate: bytes.insert(bytes.begin() + static_cast<long>(at), bytes[at]); break;
        case LineFault::SwapWithNext:
            if (at + 1 < bytes.size())
                std::swap(bytes[at], bytes[at + 1]);
            break;
        default: break;
        }
    }

    // Moves what is due to the board, and what the board sent to the host's side.
    void pump()
    {
        while (!outgoing_.empty() && outgoing_.front().due <= now()) {
            const std::uint8_t byte = outgoing_.front().value;
            outgoing_.pop_front();
            inner_->write(&byte, 1);
        }
        std::uint8_t buffer[300];
        const std::size_t got = inner_->read(buffer, sizeof buffer, std::chrono::milliseconds(0));
        for (std::size_t i = 0; i < got; ++i)
            receive(buffer[i]);
    }

    void receive(std::uint8_t byte)
    {
        if (answerFaults_.empty() || answerSeen_ >= answerSize_) {
            incoming_.push_back({now() + delay(), byte});
            return;
        }
        const std::size_t at = answerSeen_++;
        answerCopy_.push_back(byte);
        std::vector<std::uint8_t> out{byte};
        bool repeat = false;
        for (const LineFault& fault : answerFaults_) {
            if (fault.kind == LineFault::LoseAnswer)
                out.clear();
            else if (fault.kind == LineFault::RepeatAnswer)
                repeat = true;
            else if (fault.position == at)
                apply(fault, out, 0);
        }
        if (fault(LineFault::SwapWithNext, at))
            held_ = out;  // goes after the next byte
        else {
            for (std::uint8_t b : out)
                incoming_.push_back({now() + delay(), b});
            for (std::uint8_t b : held_)
                incoming_.push_back({now() + delay(), b});
            held_.clear();
        }
        if (answerSeen_ == answerSize_) {
            if (repeat)
                for (std::uint8_t b : answerCopy_)
                    incoming_.push_back({now() + delay() + 0.002, b});
            answerFaults_.clear();
        }
    }

    bool fault(LineFault::Kind kind, std::size_t at) const
    {
        return std::any_of(answerFaults_.begin(), answerFaults_.end(),
                           [&](const LineFault& f) { return f.kind == kind && f.position == at; });
    }

    void step(std::chrono::milliseconds duration)
    {
        inner_->pause(duration);
        pump();
    }

    std::unique_ptr<ByteLink> inner_;
    sim::Mcu& mcu_;
    std::vector<LineFault> faults_;
    double latency_;
    bool armed_ = false;
    std::optional<std::size_t> pauseAt_;  // of the frame being written
    std::vector<std::uint8_t> seenCodes_;
    std::vector<LineFault> answerFaults_;
    std::size_t answerSize_ = 0;
    std::size_t answerSeen_ = 0;
    std::vector<std::uint8_t> answerCopy_;
    std::vector<std::uint8_t> held_;
    std::deque<Timed> outgoing_;
    std::deque<Timed> incoming_;
};

class FaultyLinks : public LinkProvider {
public:
    FaultyLinks(sim::SimulatedPorts& board, std::vector<LineFault> faults, std::chrono::milliseconds latency)
        : board_(board), faults_(std::move(faults)), latency_(latency) {}
    std::unique_ptr<ByteLink> linkForPort(int port) override
    {
        return std::make_unique<FaultyLink>(board_.linkForPort(port), board_.mcu(), faults_, latency_);
    }

private:
    sim::SimulatedPorts& board_;
    std::vector<LineFault> faults_;
    std::chrono::milliseconds latency_;
};

} // namespace talvero::test

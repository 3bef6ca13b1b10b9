#pragma once
// One direction of an asynchronous serial line, as a timeline of frames and breaks in
// E cycles. The sender appends; the receiver samples it at its own bit rate, so a
// character sent at the wrong speed is read as whatever the samples make of it.

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>

namespace sim {

// A stretch of the line driven by the sender: `bitCount` bits of `bitCycles` each,
// least significant first, starting at `start`. A frame is start bit (0), data bits,
// stop bit (1); a break is all zeros.
struct LineSegment {
    double start = 0;
    double bitCycles = 0;
    std::uint32_t bits = 0;
    int bitCount = 0;
    double end() const { return start + bitCycles * bitCount; }
    // A break is longer than `bits` holds: its bits past the word are low, as all of it is.
    bool levelOfBit(int index) const { return index < 32 && ((bits >> index) & 1u); }
};

class SerialLine {
public:
    // Appends an 8N1 frame no earlier than `notBefore` nor before the line is free.
    // Returns the time the frame ends.
    double sendByte(std::uint8_t value, double bitCycles, double notBefore);
    // The same with 8 or 9 data bits (the ninth in bit 8 of `data`).
    double sendFrame(std::uint16_t data, int dataBits, double bitCycles, double notBefore);
    // Holds the line low for `bitCount` bits (at least one character: 10 bits).
    double sendBreak(int bitCount, double bitCycles, double notBefore);
    // Time at which the last appended segment ends (the line is idle from then on).
    double freeAt() const { return freeAt_; }

    // Level at time t (true = mark/idle).
    bool level(double t) const;
    // First high-to-low transition at or after `from`, if the appended segments hold one.
    std::optional<double> nextFallingEdge(double from) const;
    // Forgets segments that ended before t (the receiver has gone past them).
    void dropBefore(double t);
    // Takes back what was queued to be sent from t on (the sender was reset at t).
    void cutAt(double t);
    // Counts appends, so a receiver knows when to look again.
    std::uint64_t appendCount() const { return appendCount_; }

    // Called with every appended segment (for value-change dumps).
    std::function<void(const LineSegment&)> onAppend;

private:
    void append(const LineSegment& segment);
    // Index of the last segment starting at or before t, or size() when there is none.
    std::size_t indexAt(double t) const;
    std::deque<LineSegment> segments_;
    mutable std::size_t hint_ = 0;   // where the last look-up ended: receivers move forward
    double freeAt_ = 0;
    std::uint64_t appendCount_ = 0;
};

// A character as a receiver sampled it.
struct ReceivedChar {
    std::uint16_t data = 0;   // 8 bits, or 9 with the ninth in bit 8
    bool framingError = false;
    bool noise = false;       // the three samples of some bit disagreed
    double startEdge = 0;     // the falling edge that began it
    double doneAt = 0;        // when the stop bit was sampled
};

// A UART receiver: waits for a falling edge, takes three samples in the middle of each
// bit (at 7/16, 8/16 and 9/16 of it) and keeps the majority, checks the stop bit. Keeps
// its place on the line between calls.
class LineReceiver {
public:
    void setBitCycles(double bitCycles) { bitCycles_ = bitCycles; }
    void setDataBits(int dataBits) { dataBits_ = dataBits; }
    // Returns the next character whose stop bit was sampled at or before `now`.
    std::optional<ReceivedChar> receive(SerialLine& line, double now);
    // When the next character would be complete, given what the line holds now.
    std::optional<double> nextCompletion(const SerialLine& line) const;
    // Ignores everything before t (receiver switched on, speed changed).
    void skipTo(double t) { if (t > searchFrom_) searchFrom_ = t; }
    double position() const { return searchFrom_; }

private:
    double bitCycles_ = 1;
    int dataBits_ = 8;
    double searchFrom_ = 0;
    bool sample(const SerialLine& line, double bitStart, bool& noise) const;
};

} // namespace sim

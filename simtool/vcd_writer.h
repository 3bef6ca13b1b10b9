#pragma once
// A value-change dump (IEEE 1364 VCD) of a few one-bit pins, timed in E cycles.
// Changes may be reported out of order (a character's bit edges are known when it starts,
// before later changes of other pins), so they are held until flushed up to a time; one
// reported later still is written at the first time not yet flushed.

#include <cstdint>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace simtool {

class VcdWriter {
public:
    // Opens `path` for writing. False with a French reason when it cannot be written.
    bool open(const std::string& path, std::uint32_t eClockHz, std::string& error);
    bool isOpen() const { return out_.is_open(); }
    // A write failed (a full disk): the file is incomplete.
    bool failed() const { return failed_ || (out_.is_open() && !out_); }

    // Declares a pin with its level at time 0. All pins are declared before the first change.
    int addSignal(const std::string& name, bool initialLevel);
    // The pin's level becomes `level` at E cycle `cycle`.
    void change(int signal, std::uint64_t cycle, bool level);
    // Writes every change before `cycle`: no later call may report a change before it.
    void flushBefore(std::uint64_t cycle);
    // Writes everything, a last time stamp at `endCycle` and closes the file. False when
    // any of it could not be written.
    bool finish(std::uint64_t endCycle);

private:
    struct Signal { std::string name; std::string code; bool level; };
    void writeHeader();
    std::uint64_t timeOf(std::uint64_t cycle) const;
    void writeTime(std::uint64_t cycle);

    std::ofstream out_;
    std::uint32_t eClockHz_ = 2000000;
    bool pico_ = false;  // the E period is not a whole number of nanoseconds
    bool headerWritten_ = false;
    std::vector<Signal> signals_;
    std::multimap<std::uint64_t, std::pair<int, bool>> pending_;
    std::uint64_t flushedBefore_ = 0;
    std::uint64_t lastTime_ = 0;
    bool anyTime_ = false;
    bool failed_ = false;
};

} // namespace simtool

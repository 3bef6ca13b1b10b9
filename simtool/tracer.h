#pragma once
// The instruction trace: one line per instruction the CPU is about to run, with the
// E cycle, the address, the instruction and the registers before it.

#include <cstdio>
#include <string>

#include "sim/mcu.h"

namespace simtool {

class Tracer {
public:
    Tracer() = default;
    Tracer(const Tracer&) = delete;
    Tracer& operator=(const Tracer&) = delete;
    ~Tracer();

    // Traces into `path`, or to standard error when it is empty (buffered, so that the
    // trace slows the run as little as possible). False with a French reason on failure.
    bool open(const std::string& path, std::string& error);
    // Writes the line of the instruction at the CPU's PC, unless the bootstrap ROM has
    // control or the CPU is waiting or stopped.
    void before(const sim::Mcu& mcu);
    // A write failed (a full disk): the run should stop, the trace is incomplete.
    bool failed() const { return out_ && std::ferror(out_); }
    // Writes out what is buffered. False with a French reason when any of the trace could
    // not be written.
    bool finish(std::string& error);

private:
    std::FILE* out_ = nullptr;
    std::string name_;
};

} // namespace simtool

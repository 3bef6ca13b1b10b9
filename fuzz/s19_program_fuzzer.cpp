// Feeds arbitrary bytes to talvero-sim's S19 reader (the --run programs) and checks what
// must hold for any input: a program it accepts fits the 16-bit memory, a refusal says why.

#include <cstddef>
#include <cstdint>
#include <string>

#include "simtool/s19_program.h"

namespace {

void check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const std::optional<simtool::Program> program = simtool::parseProgram(text, error);
    if (!program) {
        check(!error.empty());
        return 0;
    }
    check(!program->segments.empty());
    std::size_t bytes = 0;
    for (const simtool::ProgramSegment& segment : program->segments) {
        check(segment.address + segment.bytes.size() <= 0x10000);
        check(segment.bytes.size() <= 252);  // a count byte holds at most 255, less address and checksum
        bytes += segment.bytes.size();
    }
    // Every data byte takes two digits of the text.
    check(bytes * 2 <= text.size());
    return 0;
}

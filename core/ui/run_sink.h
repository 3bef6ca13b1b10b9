#pragma once
// Where a programming run reports: the log memo, the status bar, the two progress bars.

#include <cstdint>
#include <string>

namespace talvero {

enum class ProgressBar { Ram = 1, Eeprom = 2 };

class RunSink {
public:
    virtual ~RunSink() = default;
    virtual void log(const std::string& line) = 0;  // one line appended to the log; "" is an empty line
    virtual void status(const std::string& text) = 0;
    virtual void progress(ProgressBar bar, int position) = 0;  // 0..100; larger shows full
    // Where a stage stands in bytes, for a display that shows them (the window shows the bars
    // alone): `done` out of `total`, the bytes the bootstrap ROM takes, the data bytes of the
    // records, the cells read or written. A stage's first call has `done` at 0.
    virtual void progressBytes(ProgressBar, std::uint64_t /*done*/, std::uint64_t /*total*/) {}
};

} // namespace talvero

#pragma once
// The run record: one line per board (CSV or JSON lines), appended and flushed as each
// board ends, so that a run cut short keeps the boards already done.

#include <cstdint>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>

#include "cli/gang/gang_options.h"
#include "core/programming/gang.h"

namespace talvero::cli {

class RunRecord {
public:
    // Opens `path` for appending, the format from its extension unless `format` says;
    // a new CSV file gets its header line.
    bool open(const std::string& path, RecordFormat format, std::string& problem);
    bool isOpen() const { return file_.is_open(); }
    // One board's line; boards may end at once.
    void add(const std::string& port, const std::string& file, const std::string& sha256,
             std::optional<std::uint32_t> number, const BoardRun& run, int code);
    bool failed() const { return failed_; }

private:
    std::mutex mutex_;
    std::ofstream file_;
    RecordFormat format_ = RecordFormat::Csv;
    bool failed_ = false;
};

// The SHA-256 of `data`, as 64 hexadecimal digits.
std::string sha256Hex(const std::string& data);

} // namespace talvero::cli

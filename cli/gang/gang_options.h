#pragma once
// The options of a run on several boards: serial numbers written into the image and the
// run record (--port stays the program command's).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "core/s19/serial_patch.h"

namespace talvero::cli {

enum class RecordFormat { ByExtension, Csv, JsonLines };

struct GangOptions {
    std::vector<std::string> ports;       // as given, the comma lists split
    std::optional<SerialField> serial;    // --serial ADDRESS: numbers wanted
    int serialSize = 2;
    ByteOrder serialOrder = ByteOrder::BigEndian;
    std::optional<std::uint32_t> serialStart;
    std::string serialState;              // the next free number, kept between runs
    std::string record;
    RecordFormat recordFormat = RecordFormat::ByExtension;
};

// --serial, --serial-size, --serial-order, --serial-start, --serial-state, --record and
// --record-format on `command`.
void addGangOptions(CLI::App& command, GangOptions& options);

// True when the run needs the gang path: several boards, serial numbers or a record.
bool gangWanted(const GangOptions& options);

} // namespace talvero::cli

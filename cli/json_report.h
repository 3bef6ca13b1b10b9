#pragma once
// The JSON every command writes for scripts: one document on standard output. The pieces
// that several commands report the same way are built here.

#include <ostream>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/line_monitor.h"
#include "core/programming/run_result.h"
#include "core/session.h"

namespace talvero::cli {

using Json = nlohmann::ordered_json;

// Indented, one document, a line feed at the end. Paths are bytes, not always UTF-8:
// stray bytes become U+FFFD rather than an error.
void writeJson(std::ostream& out, const Json& document);

// "RamLoad", "InternalEeprom", "ExternalEeprom", "ExternalTalker".
std::string_view targetModeName(TargetMode mode);
// "verified", "port_not_opened", "file_error", "refused", "port_failed", "target_silent",
// "verify_failed", "sent_unchecked"; on the stream path a success is "echo_matched", never
// "verified": the memory was not read back.
std::string_view outcomeName(RunOutcome outcome, ProgramPath path);

// "verified", "stream", or "stream_unchecked" on a line without a receive wire.
std::string_view pathName(ProgramPath path, bool readEcho);

// One object per speed the line ran at: "bootstrap" at `bootstrapBaud`, "talker" otherwise.
Json stagesJson(const std::vector<LineMonitor::Stage>& stages, int bootstrapBaud);
// What failed: the first difference of the memory (address, expected, found), else where
// an echo failed (stage, kind, offset, expected, received), else null.
Json runFailureJson(const RunResult& result);
// The run's success, outcome, message, target and failure.
void addRunResult(Json& document, const RunResult& result);

} // namespace talvero::cli

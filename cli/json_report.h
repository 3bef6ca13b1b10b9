#pragma once
// The JSON every command writes for scripts: one document on standard output. The pieces
// that several commands report the same way are built here.

#include <ostream>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/line_monitor.h"
#include "core/programming/transfer.h"
#include "core/programming/verified_program.h"
#include "core/session.h"

namespace talvero::cli {

using Json = nlohmann::ordered_json;

// Indented, one document, a line feed at the end. Paths are bytes, not always UTF-8:
// stray bytes become U+FFFD rather than an error.
void writeJson(std::ostream& out, const Json& document);

// "RamLoad", "InternalEeprom", "ExternalEeprom", "ExternalTalker".
std::string_view targetModeName(TargetMode mode);
// The stream path's: "echo_matched" (never "verified": the memory was not read back),
// "port_not_opened", "file_error", "port_failed", "target_silent", "verify_failed", "sent_unchecked".
std::string_view outcomeName(TransferOutcome outcome);

// "verified", "port_not_opened", "file_error", "refused", "port_failed", "target_silent", "verify_failed".
std::string_view outcomeName(VerifiedOutcome outcome);

// One object per speed the line ran at: "bootstrap" at `bootstrapBaud`, "talker" otherwise.
Json stagesJson(const std::vector<LineMonitor::Stage>& stages, int bootstrapBaud);
// Where an echo failed, or null.
Json echoFailureJson(const TransferResult& result);
// The verified path's success, outcome, message and target; as failure, the first
// difference (address, expected, found) or null.
void addVerifiedResult(Json& document, const VerifiedResult& result);

} // namespace talvero::cli

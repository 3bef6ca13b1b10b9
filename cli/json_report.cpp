#include "cli/json_report.h"

namespace talvero::cli {

namespace {

double seconds(LineMonitor::Clock::duration duration)
{
    return std::chrono::duration<double>(duration).count();
}

double milliseconds(LineMonitor::Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

std::string_view faultKind(EchoFault::Kind kind)
{
    switch (kind) {
    case EchoFault::Silent: return "silent";
    case EchoFault::Differs: return "differs";
    case EchoFault::Stopped: return "stopped";
    case EchoFault::Looped: return "looped";
    }
    return "?";
}

} // namespace

void writeJson(std::ostream& out, const Json& document)
{
    out << document.dump(2, ' ', false, Json::error_handler_t::replace) << '\n';
}

std::string_view targetModeName(TargetMode mode)
{
    switch (mode) {
    case RamLoad: return "RamLoad";
    case InternalEeprom: return "InternalEeprom";
    case ExternalEeprom: return "ExternalEeprom";
    case ExternalTalker: return "ExternalTalker";
    }
    return "?";
}

std::string_view outcomeName(RunOutcome outcome, ProgramPath path)
{
    switch (outcome) {
    case RunOutcome::Verified:
        // the stream path proves the line, not the memory
        return path == ProgramPath::Stream ? "echo_matched" : "verified";
    case RunOutcome::PortNotOpened: return "port_not_opened";
    case RunOutcome::FileError: return "file_error";
    case RunOutcome::Refused: return "refused";
    case RunOutcome::PortFailed: return "port_failed";
    case RunOutcome::TargetSilent: return "target_silent";
    case RunOutcome::VerifyFailed: return "verify_failed";
    case RunOutcome::SentUnchecked: return "sent_unchecked";
    }
    return "?";
}

std::string_view pathName(ProgramPath path, bool readEcho)
{
    if (path == ProgramPath::Verified)
        return "verified";
    return readEcho ? "stream" : "stream_unchecked";
}

Json stagesJson(const std::vector<LineMonitor::Stage>& stages, int bootstrapBaud)
{
    Json list = Json::array();
    for (const LineMonitor::Stage& stage : stages) {
        list.push_back({
            {"name", stage.baud == bootstrapBaud ? "bootstrap" : "talker"},
            {"baud", stage.baud},
            {"bytes_sent", stage.sent},
            {"bytes_received", stage.received},
            {"seconds", seconds(stage.elapsed)},
            {"paused_ms", std::chrono::duration_cast<std::chrono::milliseconds>(stage.paused).count()},
            {"first_echo_ms", stage.firstEcho ? Json(milliseconds(*stage.firstEcho)) : Json(nullptr)},
            {"longest_echo_silence_ms", milliseconds(stage.longestSilence)},
        });
    }
    return list;
}

Json runFailureJson(const RunResult& result)
{
    if (result.mismatch)
        return {{"address", result.mismatch->address},
                {"expected", result.mismatch->expected},
                {"found", result.mismatch->found},
                {"differing_bytes", result.mismatch->differing}};
    if (!result.echoFault)
        return nullptr;
    const EchoFault& fault = *result.echoFault;
    return {
        {"stage", result.failedStage},
        {"kind", faultKind(fault.kind)},
        {"offset", fault.offset},
        {"expected", fault.sent},
        {"received", fault.received ? Json(*fault.received) : Json(nullptr)},
    };
}

void addRunResult(Json& document, const RunResult& result)
{
    document["success"] = result.outcome == RunOutcome::Verified;
    document["outcome"] = outcomeName(result.outcome, result.path);
    document["message"] = result.message;
    document["target"] = result.target;
    document["failure"] = runFailureJson(result);
}

} // namespace talvero::cli

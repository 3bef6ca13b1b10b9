#include "core/settings/reset_method.h"

#include <array>
#include <utility>

#include "core/s19/convert.h"

namespace talvero {
namespace {

constexpr std::array<std::pair<ResetMethod, const char*>, 5> kNames{{
    {ResetMethod::None, "none"},
    {ResetMethod::Dtr, "dtr"},
    {ResetMethod::Rts, "rts"},
    {ResetMethod::DtrRts, "dtr-rts"},
    {ResetMethod::Prompt, "prompt"},
}};

} // namespace

std::optional<ResetMethod> resetMethodFromName(std::string_view name)
{
    for (const auto& [method, text] : kNames)
        if (name == text)
            return method;
    return std::nullopt;
}

const char* resetMethodName(ResetMethod method)
{
    for (const auto& [known, text] : kNames)
        if (known == method)
            return text;
    return "none";
}

std::optional<InvertedLines> invertedLinesFromText(std::string_view text)
{
    InvertedLines lines;
    if (text.empty())
        return lines;
    for (const std::string_view item : commaItems(text)) {
        bool& line = item == "dtr" ? lines.dtr : lines.rts;
        if ((item != "dtr" && item != "rts") || line)
            return std::nullopt;
        line = true;
    }
    return lines;
}

std::string invertedLinesText(const BoardReset& reset)
{
    if (reset.invertDtr && reset.invertRts)
        return "dtr,rts";
    return reset.invertDtr ? "dtr" : reset.invertRts ? "rts" : "";
}

} // namespace talvero

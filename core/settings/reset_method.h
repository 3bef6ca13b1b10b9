#pragma once
// How a run brings the board into bootstrap mode: the names of --reset and of the settings'
// [PROGRAMMATION] RESET, and the lines the user inverts (--reset-invert, RESET_INVERSE).

#include <optional>
#include <string>
#include <string_view>

#include "core/i18n/texts.h"

namespace talvero {

enum class ResetMethod {
    None,    // the user reset the board before the run, as always
    Dtr,     // DTR drives RESET
    Rts,     // RTS drives RESET
    DtrRts,  // DTR drives RESET, RTS holds MODA and MODB low
    Prompt,  // the user is asked to reset the board; the run goes on once it has
};

struct BoardReset {
    ResetMethod method = ResetMethod::None;
    // An inverted line pulls its pin low when released instead of when asserted.
    bool invertDtr = false;
    bool invertRts = false;
    // Set when the settings name a method or a line that does not exist: every run is
    // refused with this text before it sends anything.
    std::string refusal;

    bool operator==(const BoardReset&) const = default;
};

inline constexpr const char* kResetMethodRule = QT_TRANSLATE_NOOP("core", "none, dtr, rts, dtr-rts ou prompt");
inline constexpr const char* kInvertedLinesRule = QT_TRANSLATE_NOOP("core", "dtr, rts ou dtr,rts");

std::optional<ResetMethod> resetMethodFromName(std::string_view name);
const char* resetMethodName(ResetMethod method);

// "dtr", "rts", "dtr,rts" (either order); the empty text inverts nothing.
struct InvertedLines {
    bool dtr = false;
    bool rts = false;
};
std::optional<InvertedLines> invertedLinesFromText(std::string_view text);
std::string invertedLinesText(const BoardReset& reset);

} // namespace talvero

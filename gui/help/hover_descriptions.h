#pragma once
// What the visual help says of each described control of the main window: the title,
// the lines of the memo and, for the six command buttons, the status-bar text.

#include <optional>
#include <string>
#include <vector>

namespace talvero::gui {

inline constexpr int kHoverDescriptionCount = 13;

struct HoverDescription {
    std::optional<std::string> status;  // empty: the status bar is left alone
    std::string title;                  // trailing blanks are part of it
    std::vector<std::string> lines;
};

// Description 1..13, in the window's language.
HoverDescription hoverDescription(int id);

// The memo's lines for a description: an empty line before each of its lines.
std::vector<std::string> memoLines(const HoverDescription& description);

} // namespace talvero::gui

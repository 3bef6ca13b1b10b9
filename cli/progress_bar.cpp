#include "cli/progress_bar.h"

#include <algorithm>
#include <cstdio>

#include "core/i18n/texts.h"

namespace talvero::cli {
using i18n::format;
using i18n::translate;

namespace {

constexpr int kBarWidth = 20;

std::string clockText(std::chrono::steady_clock::duration duration)
{
    const long long seconds = std::chrono::duration_cast<std::chrono::seconds>(duration).count();
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld", seconds / 60, seconds % 60);
    return text;
}

} // namespace

std::string progressLine(const ProgressState& state)
{
    const int percent = std::clamp(state.percent, 0, 100);
    const int filled = percent * kBarWidth / 100;
    std::string line = state.stage + " [" + std::string(filled, '#') + std::string(kBarWidth - filled, '.') + "] ";
    char figures[32];
    std::snprintf(figures, sizeof figures, "%3d %%  ", percent);
    line += figures;
    line += std::to_string(state.bytes);
    if (state.total)
        line += "/" + std::to_string(*state.total);
    const std::string left = percent == 0 ? "-:--" : clockText(state.elapsed * (100 - percent) / percent);
    return line + format(translate("cli", " o  %1 écoulé, reste %2"), clockText(state.elapsed), left);
}

void TerminalProgress::stage(const std::string& name)
{
    state_ = ProgressState{};
    state_.stage = name;
    stageStart_ = Clock::now();
    drawnPercent_ = -1;
}

void TerminalProgress::update(int percent, std::uint64_t bytes, std::optional<std::uint64_t> total)
{
    state_.percent = percent;
    state_.bytes = bytes;
    state_.total = total;
    if (!enabled_)
        return;
    const Clock::time_point now = Clock::now();
    if (percent == drawnPercent_ && lastDraw_ && now - *lastDraw_ < std::chrono::milliseconds(100))
        return;
    lastDraw_ = now;
    drawnPercent_ = percent;
    draw();
}

void TerminalProgress::clear()
{
    if (shown_)
        stream_ << "\r\x1b[K" << std::flush;
    shown_ = false;
    drawnPercent_ = -1;
}

void TerminalProgress::draw()
{
    state_.elapsed = Clock::now() - stageStart_;
    stream_ << '\r' << progressLine(state_) << "\x1b[K" << std::flush;
    shown_ = true;
}

} // namespace talvero::cli

#include "cli/gang/gang_display.h"

#include <algorithm>
#include <cstdio>

namespace talvero::cli {

GangDisplay::GangDisplay(std::ostream& out, std::ostream& err, bool interactive, bool quiet,
                         std::vector<std::string> labels)
    : out_(out), err_(err), interactive_(interactive), quiet_(quiet), labels_(std::move(labels)),
      lines_(labels_.size())
{
    for (const std::string& label : labels_)
        width_ = std::max(width_, label.size());
    if (interactive_) {
        for (std::size_t i = 0; i < labels_.size(); ++i)
            err_ << lineText(i) << '\n';
        err_ << std::flush;
    }
}

void GangDisplay::log(std::size_t board, const std::string& line)
{
    const std::lock_guard lock(mutex_);
    if (!interactive_ && !(quiet_ && lines_[board].sent.drop(line)))
        out_ << '[' << labels_[board] << "] " << line << '\n';
}

void GangDisplay::status(std::size_t board, const std::string& text)
{
    const std::lock_guard lock(mutex_);
    if (lines_[board].status == text)
        return;
    lines_[board].status = text;
    if (interactive_)
        redraw(board);
    else if (!quiet_)
        err_ << '[' << labels_[board] << "] " << text << '\n';
}

void GangDisplay::progress(std::size_t board, ProgressBar bar, int position)
{
    const std::lock_guard lock(mutex_);
    int& value = bar == ProgressBar::Ram ? lines_[board].ram : lines_[board].eeprom;
    position = std::clamp(position, 0, 100);
    if (value == position)
        return;
    value = position;
    if (interactive_)
        redraw(board);
}

std::string GangDisplay::lineText(std::size_t board) const
{
    char bars[48];
    std::snprintf(bars, sizeof bars, " [RAM %3d %%] [EEPROM %3d %%] ", lines_[board].ram, lines_[board].eeprom);
    std::string label = labels_[board];
    label.resize(width_, ' ');
    return label + bars + lines_[board].status;
}

void GangDisplay::redraw(std::size_t board)
{
    const std::size_t up = labels_.size() - board;
    err_ << "\x1b[" << up << "A\r" << lineText(board) << "\x1b[K\x1b[" << up << "B\r" << std::flush;
}

} // namespace talvero::cli

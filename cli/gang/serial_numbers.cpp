#include "cli/gang/serial_numbers.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>

#include "cmdline/board_options.h"
#include "core/i18n/texts.h"
#include "core/settings/whole_file.h"

namespace talvero::cli {
using i18n::format;
using i18n::translate;
namespace {

// An exclusive lock, across processes, on the directory of the state file for as long as
// it lives. Not on the file itself: each reservation replaces it by a rename, and a process
// waiting on the old file would then read a number already given.
class StateLock {
public:
    explicit StateLock(const std::string& stateFile)
    {
        std::filesystem::path directory = std::filesystem::path(stateFile).parent_path();
        if (directory.empty())
            directory = ".";
        fd_ = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd_ < 0)
            return;
        int locked = -1;
        do
            locked = ::flock(fd_, LOCK_EX);
        while (locked != 0 && errno == EINTR);
        if (locked != 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~StateLock()
    {
        if (fd_ >= 0)
            ::close(fd_);  // releases the lock
    }
    StateLock(const StateLock&) = delete;
    StateLock& operator=(const StateLock&) = delete;

    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// Reserves `count` numbers: the first is the state file's next free number, or the start
// value when that is higher; the state file is moved past them before anything is sent,
// so a run cut short never gives its numbers again.
// A state file holds one number: anything much larger is not ours.
constexpr std::uintmax_t kMaxStateBytes = 4096;

std::optional<std::uint32_t> reserveNumbers(const GangOptions& options, std::size_t count, std::string& problem)
{
    std::uint64_t first = options.serialStart.value_or(1);
    // Held from the read of the state to its write: two runs started together never share a number.
    std::optional<StateLock> lock;
    if (!options.serialState.empty()) {
        lock.emplace(options.serialState);
        if (!lock->held()) {
            problem = format(translate("cli", "Impossible de verrouiller le fichier d'état des numéros de série : %1"),
                             options.serialState);
            return std::nullopt;
        }
        const WholeFile state = readWholeFile(options.serialState, kMaxStateBytes);
        if (state.state == FileState::Unreadable) {
            problem =
                format(translate("cli", "Fichier d'état des numéros de série illisible : %1"), options.serialState);
            return std::nullopt;
        }
        if (state.state == FileState::Read) {
            std::string text = state.contents;
            while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
                text.pop_back();
            const auto next = cmdline::decimal(text);
            if (!next) {
                problem =
                    format(translate("cli", "Fichier d'état des numéros de série incorrect (un nombre attendu) : %1"),
                           options.serialState);
                return std::nullopt;
            }
            first = std::max(first, *next);
        }
    }
    SerialField field = *options.serial;
    field.size = options.serialSize;
    // Written so that no sum can wrap: a state past the field's last number is refused as it is.
    const std::uint64_t last = serialLimit(field);
    if (first > last || count - 1 > last - first) {
        problem = format(
            translate("cli", "Numéros de série épuisés : %1 numéro(s) à partir de %2 ne tiennent pas sur %3 octet(s)."),
            std::to_string(count), std::to_string(first), std::to_string(field.size));
        return std::nullopt;
    }
    if (!options.serialState.empty() &&
        !replaceWholeFile(options.serialState, std::to_string(first + count) + "\n")) {
        problem = format(translate("cli", "Impossible d'écrire le fichier d'état des numéros de série : %1"),
                         options.serialState);
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(first);
}

} // namespace

bool numberBoards(const GangOptions& options, const std::string& contents, std::vector<Board>& boards,
                  std::string& problem)
{
    SerialField field = *options.serial;
    field.size = options.serialSize;
    field.order = options.serialOrder;
    // The address is checked before any number is taken.
    if (!patchS1Records(contents, field, serialBytes(field, 0), problem))
        return false;
    const auto first = reserveNumbers(options, boards.size(), problem);
    if (!first)
        return false;
    for (std::size_t i = 0; i < boards.size(); ++i) {
        boards[i].number = *first + static_cast<std::uint32_t>(i);
        boards[i].numbered = patchS1Records(contents, field, serialBytes(field, *boards[i].number), problem);
    }
    return true;
}

} // namespace talvero::cli

#include "simtool/pty_port.h"

#include "simtool/line_speed.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include "core/i18n/texts.h"

namespace simtool {
using talvero::i18n::format;
using talvero::i18n::translate;

namespace {

std::string systemReason() { return std::strerror(errno); }

// Reads and counts what `fd` holds. The kernel moves a pty's bytes into the readable
// buffer a little after room is made, so the end is a short quiet spell, not the first
// empty read; a flush then takes what a line discipline would still hold back. A writer
// that goes on is cut off after a moment.
std::uint64_t drain(int fd)
{
    std::uint64_t count = 0;
    std::uint8_t buffer[4096];
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
    while (std::chrono::steady_clock::now() < end) {
        pollfd entry{fd, POLLIN, 0};
        if (::poll(&entry, 1, 5) <= 0 || !(entry.revents & POLLIN))
            break;
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got <= 0)
            break;
        count += static_cast<std::uint64_t>(got);
    }
    ::tcflush(fd, TCIFLUSH);
    return count;
}

} // namespace

PtyPort::~PtyPort()
{
    // Only our own link: another instance may have taken the name since.
    char target[256] = {};
    if (!linkPath_.empty() && ::readlink(linkPath_.c_str(), target, sizeof target - 1) > 0 && slavePath_ == target)
        ::unlink(linkPath_.c_str());
    if (master_ >= 0)
        ::close(master_);
}

bool PtyPort::open(std::string& error)
{
    char name[256] = {};
    int slave = -1;
    termios settings{};
    cfmakeraw(&settings);
    settings.c_cflag |= CLOCAL | CREAD;
    cfsetispeed(&settings, B9600);
    cfsetospeed(&settings, B9600);
    if (::openpty(&master_, &slave, name, &settings, nullptr) != 0) {
        error = format(translate("sim", "Impossible de créer le pseudo-terminal : %1"), systemReason());
        return false;
    }
    // The settings stay with the pair, which lives as long as the master.
    ::close(slave);
    slavePath_ = name;
    const int flags = ::fcntl(master_, F_GETFL);
    ::fcntl(master_, F_SETFL, flags | O_NONBLOCK);
    ::fcntl(master_, F_SETFD, FD_CLOEXEC);
    return true;
}

std::uint64_t PtyPort::discardFromHost()
{
    return drain(master_);
}

bool PtyPort::makeLink(const std::string& linkPath, std::string& error)
{
    struct stat existing{};
    if (::lstat(linkPath.c_str(), &existing) == 0) {
        if (!S_ISLNK(existing.st_mode)) {
            error = format(translate("sim", "%1 existe déjà et n'est pas un lien : il est laissé tel quel."), linkPath);
            return false;
        }
        ::unlink(linkPath.c_str());
    }
    if (::symlink(slavePath_.c_str(), linkPath.c_str()) != 0) {
        error = format(translate("sim", "Impossible de créer le lien %1 : %2"), linkPath, systemReason());
        return false;
    }
    linkPath_ = linkPath;
    return true;
}

int PtyPort::hostBaud() const
{
    // The master reads the slave's settings: those the host set.
    return lineBaud(master_);
}

bool PtyPort::waitForHost(long timeoutMicroseconds)
{
    pollfd entry{master_, POLLIN, 0};
    const timespec timeout = asTimespec(timeoutMicroseconds);
    if (::ppoll(&entry, 1, &timeout, nullptr) <= 0)
        return false;
    if (entry.revents & POLLIN)
        return true;
    // The hang-up of an absent host ends every wait at once: wait as if it were silent.
    pause(timeoutMicroseconds);
    return false;
}

bool PtyPort::hostPresent() const
{
    pollfd entry{master_, 0, 0};
    return ::poll(&entry, 1, 0) == 0 || !(entry.revents & POLLHUP);
}

std::size_t PtyPort::readFromHost(std::uint8_t* buffer, std::size_t max)
{
    const ssize_t count = ::read(master_, buffer, max);
    return count > 0 ? static_cast<std::size_t>(count) : 0;
}

void PtyPort::writeToHost(const std::uint8_t* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t count = ::write(master_, data, size);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0) {
            bytesDropped_ += size;
            return;
        }
        data += count;
        size -= static_cast<std::size_t>(count);
    }
}

} // namespace simtool

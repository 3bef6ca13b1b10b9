#include "core/settings/whole_file.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <random>
#include <system_error>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace talvero {

namespace fs = std::filesystem;

namespace {

#ifdef _WIN32
int createNewFile(const fs::path& path)
{
    return _wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
}
long writeSome(int fd, const char* data, std::size_t size)
{
    return _write(fd, data, static_cast<unsigned>(std::min<std::size_t>(size, 1u << 30)));
}
bool flushToDisk(int fd)
{
    return _commit(fd) == 0;
}
int closeFile(int fd)
{
    return _close(fd);
}
bool mayWrite(const fs::path& path)
{
    return _waccess(path.c_str(), 2) == 0;
}
// The rename itself is flushed by the file system on Windows.
void flushDirectory(const fs::path&) {}
// Windows files have no owner and group of this kind.
void keepOwner(int, const fs::path&) {}
#else
int createNewFile(const fs::path& path)
{
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
}
long writeSome(int fd, const char* data, std::size_t size)
{
    return ::write(fd, data, size);
}
bool flushToDisk(int fd)
{
    return ::fsync(fd) == 0;
}
int closeFile(int fd)
{
    return ::close(fd);
}
bool mayWrite(const fs::path& path)
{
    return ::access(path.c_str(), W_OK) == 0;
}
// Makes the rename itself survive a power cut; file systems that cannot are left as they are.
void flushDirectory(const fs::path& directory)
{
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}
// The new file gets the old one's owner and group, as far as the system lets this user:
// saved by root, a user's file must stay the user's, or the user's next save fails.
void keepOwner(int fd, const fs::path& old)
{
    struct stat status {};
    if (::stat(old.c_str(), &status) != 0)
        return;
    if (::fchown(fd, status.st_uid, status.st_gid) != 0)
        (void)::fchown(fd, static_cast<uid_t>(-1), status.st_gid);  // the group alone, when it is one of ours
}
#endif

bool writeAll(int fd, const std::string& contents)
{
    std::size_t done = 0;
    while (done < contents.size()) {
        const long written = writeSome(fd, contents.data() + done, contents.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += static_cast<std::size_t>(written);
    }
    return true;
}

// A name of its own beside the target, so that the rename never crosses file systems.
int createTemporaryBeside(const fs::path& target, fs::path& temporary)
{
    std::random_device seed;
    std::mt19937 generator(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = target;
        temporary.replace_filename("." + target.filename().string() + ".tmp"
                                   + std::to_string(generator() % 1000000));
        const int fd = createNewFile(temporary);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// Through a symbolic link (or a chain of them) the links stay and the file they name gets
// the new contents, also when that file does not exist yet. Empty for a loop of links.
fs::path writtenPath(const fs::path& path)
{
    std::error_code error;
    fs::path target = path;
    for (int hops = 0; fs::is_symlink(fs::symlink_status(target, error)); ++hops) {
        if (hops == 40)
            return {};
        const fs::path next = fs::read_symlink(target, error);
        if (error)
            return {};
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return target;
}

fs::path directoryOf(const fs::path& target)
{
    return target.has_parent_path() ? target.parent_path() : fs::path(".");
}

} // namespace

WholeFile readWholeFile(const fs::path& path, std::uintmax_t maxBytes)
{
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::not_found)
        return {FileState::Missing, {}};
    // A directory, a pipe or a device is no settings file, and a pipe could block the read.
    if (error || status.type() != fs::file_type::regular)
        return {FileState::Unreadable, {}};

    // Too large is refused unread; a file that grows meanwhile is cut off by the bounded read.
    if (fs::file_size(path, error) > maxBytes || error)
        return {FileState::Unreadable, {}};

    std::ifstream file(path, std::ios::binary);
    if (!file)
        return {FileState::Unreadable, {}};
    std::string contents;
    char chunk[1 << 16];
    while (file.read(chunk, sizeof chunk) || file.gcount() > 0) {
        contents.append(chunk, static_cast<std::size_t>(file.gcount()));
        if (contents.size() > maxBytes)
            return {FileState::Unreadable, {}};
    }
    if (file.bad())
        return {FileState::Unreadable, {}};
    return {FileState::Read, std::move(contents)};
}

bool mayReplaceWholeFile(const fs::path& path)
{
    std::error_code error;
    const fs::path target = writtenPath(path);
    if (target.empty())
        return false;
    const fs::file_status old = fs::status(target, error);
    if (fs::exists(old))
        return fs::is_regular_file(old) && mayWrite(target);
    return fs::is_directory(directoryOf(target), error) && mayWrite(directoryOf(target));
}

bool replaceWholeFile(const fs::path& path, const std::string& contents)
{
    std::error_code error;
    const fs::path target = writtenPath(path);
    if (target.empty())
        return false;
    const fs::path directory = directoryOf(target);

    fs::create_directories(directory, error);
    if (error)
        return false;
    const fs::file_status old = fs::status(target, error);
    const bool oldExists = fs::exists(old);
    if (oldExists && !fs::is_regular_file(old))
        return false;
    // A file the user made read-only stays as it is, as it would with an in-place write.
    if (oldExists && !mayWrite(target))
        return false;

    fs::path temporary;
    const int fd = createTemporaryBeside(target, temporary);
    if (fd < 0)
        return false;
    if (oldExists)
        keepOwner(fd, target);
    bool done = writeAll(fd, contents) && flushToDisk(fd);
    done = closeFile(fd) == 0 && done;
    if (done && oldExists) {
        fs::permissions(temporary, old.permissions(), error);
        done = !error;
    }
    if (done) {
        fs::rename(temporary, target, error);
        done = !error;
    }
    if (!done) {
        fs::remove(temporary, error);
        return false;
    }
    flushDirectory(directory);
    return true;
}

} // namespace talvero

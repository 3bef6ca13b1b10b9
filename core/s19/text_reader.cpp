#include "core/s19/text_reader.h"

#include <cerrno>
#include <string_view>
#include <utility>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/i18n/texts.h"

namespace talvero {
using i18n::format;
using i18n::translate;
namespace {

constexpr char kCarriageReturn = '\r';
constexpr char kLineFeed = '\n';
constexpr std::string_view kLineEnds = "\r\n";
constexpr char kEndOfInput = 26;  // Ctrl-Z

std::string reasonForErrno(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return translate("core", "Le fichier n'existe pas.");
    case EACCES:
    case EPERM:
        return translate("core", "Accès refusé : vous n'avez pas le droit de lire ce fichier.");
    case ELOOP:
        return translate("core", "Le chemin contient trop de liens symboliques.");
    case ENAMETOOLONG:
        return translate("core", "Le chemin est trop long.");
    case EMFILE:
    case ENFILE:
        return translate("core", "Trop de fichiers ouverts : fermez d'autres programmes et réessayez.");
    case EIO:
        return translate("core", "Erreur d'entrée/sortie pendant la lecture du fichier.");
    default:
        return format(translate("core", "Lecture impossible (erreur système %1)."), std::to_string(error));
    }
}

std::string reasonForKind(mode_t mode)
{
    if (S_ISDIR(mode))
        return translate("core", "C'est un répertoire, pas un fichier.");
    return translate("core", "Ce n'est pas un fichier ordinaire (périphérique, tube ou socket).");
}

// Closes the descriptor on every way out of open().
struct FileCloser {
    int fd;
    ~FileCloser() { ::close(fd); }
};

} // namespace

bool S19TextReader::open(const std::string& path, std::string& error)
{
    std::string contents;
    if (!readFile(path, contents, error))
        return false;
    openText(std::move(contents));
    return true;
}

bool S19TextReader::readFile(const std::string& path, std::string& contents, std::string& error)
{
    // O_NONBLOCK: opening a FIFO must not wait for a writer; the type is checked
    // right after, on the open descriptor, so nothing can swap the file in between.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        error = reasonForErrno(errno);
        return false;
    }
    const FileCloser closer{fd};

    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        error = reasonForErrno(errno);
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        error = reasonForKind(info.st_mode);
        return false;
    }
    if (static_cast<std::size_t>(info.st_size) > kMaxFileSize) {
        error = tooLargeReason();
        return false;
    }

    // Read to the real end, not to the size fstat saw: the file may change meanwhile.
    contents.clear();
    contents.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            error = reasonForErrno(errno);
            return false;
        }
        if (got == 0)
            break;
        contents.append(buffer, static_cast<std::size_t>(got));
        if (contents.size() > kMaxFileSize) {
            error = tooLargeReason();
            return false;
        }
    }
    return true;
}

std::string S19TextReader::tooLargeReason()
{
    return format(translate("core", "Fichier trop volumineux : la limite est de 16 Mio (%1 octets)."),
                  std::to_string(kMaxFileSize));
}

void S19TextReader::openText(std::string contents)
{
    data_ = std::move(contents);
    pos_ = 0;
    end_ = data_.find(kEndOfInput);
    if (end_ == std::string::npos)
        end_ = data_.size();
}

std::string S19TextReader::readLine()
{
    return std::string(nextLine());
}

std::string_view S19TextReader::nextLine()
{
    if (pos_ >= end_)
        return {};
    const std::string_view rest(data_.data() + pos_, end_ - pos_);
    // Unix tools end lines with a lone LF: no record can hold one, so it ends a line too.
    const std::size_t stop = rest.find_first_of(kLineEnds);
    if (stop == std::string_view::npos) {
        pos_ = end_;
        return rest;
    }
    pos_ += stop + 1;
    if (rest[stop] == kCarriageReturn && pos_ < end_ && data_[pos_] == kLineFeed)
        ++pos_;
    return rest.substr(0, stop);
}

bool S19TextReader::atEnd() const
{
    return pos_ >= end_;
}

void S19TextReader::rewind()
{
    pos_ = 0;
}

} // namespace talvero

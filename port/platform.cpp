#include "port/platform.h"

#include <QSerialPort>
#include <QSerialPortInfo>

#include <filesystem>

#include "core/i18n/texts.h"

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <grp.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>
#endif

namespace talvero {

std::string defaultDevicePath(int portNumber)
{
    if (portNumber < 1)
        return {};
#ifdef Q_OS_WIN
    return "COM" + std::to_string(portNumber);
#else
    return "/dev/ttyS" + std::to_string(portNumber - 1);
#endif
}

std::string userDevicePath(const std::string& path)
{
#ifdef Q_OS_WIN
    return path;
#else
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.lexically_normal().string();
#endif
}

std::optional<std::string> notASerialDevice(const std::string& path)
{
#ifdef Q_OS_WIN
    (void)path;
    return std::nullopt;
#else
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || S_ISCHR(status.st_mode))
        return std::nullopt;
    std::string kind = i18n::translate("port", "un fichier spécial");
    if (S_ISREG(status.st_mode))
        kind = i18n::translate("port", "un fichier ordinaire");
    else if (S_ISDIR(status.st_mode))
        kind = i18n::translate("port", "un répertoire");
    else if (S_ISFIFO(status.st_mode))
        kind = i18n::translate("port", "un tube nommé (FIFO)");
    else if (S_ISSOCK(status.st_mode))
        kind = i18n::translate("port", "une socket");
    return i18n::format(
        i18n::translate("port", "Le chemin %1 n'est pas un port série (périphérique de type terminal) : c'est %2."),
        path, kind);
#endif
}

bool drainOutput(QSerialPort& port)
{
#ifdef Q_OS_WIN
    return FlushFileBuffers(reinterpret_cast<HANDLE>(port.handle())) != 0;
#else
    int result;
    do
        result = tcdrain(port.handle());
    while (result != 0 && errno == EINTR);
    return result == 0;
#endif
}

std::optional<std::string> accessRefusedGroup(const std::string& path)
{
#ifdef Q_OS_WIN
    // Windows answers "access denied" for a port that another program holds.
    (void)path;
    return std::nullopt;
#else
    if (access(path.c_str(), R_OK | W_OK) == 0 || errno != EACCES)
        return std::nullopt;
    struct stat status {};
    if (stat(path.c_str(), &status) != 0)
        return std::string();
    // Joining a group that may not read and write the device would not help.
    if ((status.st_mode & (S_IRGRP | S_IWGRP)) != (S_IRGRP | S_IWGRP))
        return std::string();
    const group* owner = getgrgid(status.st_gid);
    return owner ? std::string(owner->gr_name) : std::string();
#endif
}

std::string listedPortName(const QSerialPortInfo& info)
{
#ifdef Q_OS_WIN
    return info.portName().toStdString();
#else
    return info.systemLocation().toStdString();
#endif
}

void acknowledgeAtOnce(qintptr socket)
{
#ifdef TCP_QUICKACK
    // Not a lasting mode: the system leaves it by itself, so it is asked again after each read.
    const int yes = 1;
    ::setsockopt(static_cast<int>(socket), IPPROTO_TCP, TCP_QUICKACK, &yes, sizeof yes);
#else
    (void)socket;
#endif
}

} // namespace talvero

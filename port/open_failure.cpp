#include "port/open_failure.h"

#include "core/i18n/texts.h"
#include "port/platform.h"

namespace talvero {

using i18n::format;
using i18n::translate;

namespace {

// The name udev knows the device by: the last part of its path.
std::string kernelName(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

std::string openFailureText(OpenFailure failure, const std::string& path, const std::string& detail)
{
    switch (failure) {
    case OpenFailure::NoSuchDevice:
        return format(translate("port", "Le périphérique %1 n'existe pas (adaptateur débranché ou mauvais numéro de "
                                        "port ?)."),
                      path);
    case OpenFailure::Busy:
        return format(translate("port", "Le port %1 est déjà utilisé par un autre programme."), path);
    case OpenFailure::AccessRefused:
        if (detail.empty())
            return format(translate("port", "Accès refusé à %1 : l'utilisateur n'a pas le droit de lire et d'écrire "
                                            "sur ce périphérique, et aucun groupe n'y a accès en lecture et écriture. "
                                            "Il faut une règle udev, par exemple dans "
                                            "/etc/udev/rules.d/99-talvero.rules : KERNEL==\"%2\", GROUP=\"dialout\", "
                                            "MODE=\"0660\" (puis sudo udevadm control --reload && sudo udevadm "
                                            "trigger, et faire partie du groupe dialout), ou lancer le programme en "
                                            "root."),
                          path, kernelName(path));
        return format(translate("port", "Accès refusé à %1 : l'utilisateur doit faire partie du groupe « %2 » qui "
                                        "possède ce périphérique (sudo usermod -a -G %2 $USER, puis rouvrir la "
                                        "session)."),
                      path, detail);
    case OpenFailure::Other:
        break;
    }
    return format(translate("port", "Erreur système sur %1 : %2"), path, detail);
}

std::string describeOpenFailure(QSerialPort::SerialPortError error, const std::string& path,
                                const std::string& systemText)
{
    switch (error) {
    case QSerialPort::DeviceNotFoundError:
        return openFailureText(OpenFailure::NoSuchDevice, path, {});
    case QSerialPort::PermissionError:
        // Qt says "permission" both for a device held by another program (its lock file,
        // exclusive mode) and for missing rights: the rights tell which.
        if (const std::optional<std::string> group = accessRefusedGroup(path))
            return openFailureText(OpenFailure::AccessRefused, path, *group);
        return openFailureText(OpenFailure::Busy, path, {});
    default:
        return openFailureText(OpenFailure::Other, path, systemText);
    }
}

} // namespace talvero

#include "port/open_failure.h"

#include "port/platform.h"

namespace talvero {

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
        return "Le périphérique " + path + " n'existe pas (adaptateur débranché ou mauvais numéro de port ?).";
    case OpenFailure::Busy:
        return "Le port " + path + " est déjà utilisé par un autre programme.";
    case OpenFailure::AccessRefused:
        if (detail.empty())
            return "Accès refusé à " + path + " : l'utilisateur n'a pas le droit de lire et d'écrire sur ce "
                "périphérique, et aucun groupe n'y a accès en lecture et écriture. Il faut une règle udev, par "
                "exemple dans /etc/udev/rules.d/99-talvero.rules : KERNEL==\"" + kernelName(path)
                + "\", GROUP=\"dialout\", MODE=\"0660\" (puis sudo udevadm control --reload && sudo udevadm "
                  "trigger, et faire partie du groupe dialout), ou lancer le programme en root.";
        return "Accès refusé à " + path + " : l'utilisateur doit faire partie du groupe « " + detail
            + " » qui possède ce périphérique (sudo usermod -a -G " + detail + " $USER, puis rouvrir la session).";
    case OpenFailure::Other:
        break;
    }
    return "Erreur système sur " + path + " : " + detail;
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

#include "core/programming/program_run.h"

#include <algorithm>

#include "core/programming/bootstrap_line.h"

namespace talvero {

ProgramPath choosePath(const Session& session, const ProgramRequest& request)
{
    const TargetMode mode = session.loaded.Mode;
    const bool eeprom = mode == InternalEeprom || mode == ExternalEeprom;
    if (!request.verified || !request.timing.readEcho || !eeprom || session.settings.externalTalkerActive)
        return ProgramPath::Stream;
    return ProgramPath::Verified;
}

std::optional<VerifiedRequest> loadedFileRequest(const Session& session, McuVariant externalMcu,
                                                const std::optional<ExternalDevice>& externalDevice, std::string& error)
{
    const auto target = targetForLoadedFile(session, externalMcu, externalDevice);
    if (!target) {
        error = "Ce fichier n'est pas pour une EEPROM : seul le chemin par flux le charge (--stream).";
        return std::nullopt;
    }
    auto image = memoryImageFromS19(session.loaded.Contents, error);  // exactly what was loaded
    if (!image)
        return std::nullopt;
    VerifiedRequest request;
    request.target = *target;
    request.image = std::move(*image);
    request.fileName = session.loaded.CurrentFileName;
    request.comPort = session.settings.comPort;
    return request;
}

RunResult programLoadedFile(const Session& session, LinkProvider& links, Prompter& prompter, RunSink& sink,
                            const ProgramRequest& request)
{
    if (choosePath(session, request) == ProgramPath::Stream)
        return TransferClick(session, links, prompter, sink, request.timing, request.checks);
    std::string error;
    std::optional<VerifiedRequest> verified = loadedFileRequest(session, request.externalMcu, request.externalDevice, error);
    if (!verified) {
        prompter.error(kApplicationTitle, error);
        // The box keeps its lines; the log and the result take them as one, as the stream
        // path words a refused file.
        std::string reason = error;
        std::replace(reason.begin(), reason.end(), '\r', ' ');
        RunResult result{.path = ProgramPath::Verified};
        RunFailure(RunOutcome::FileError,
                   "ERREUR : " + reason + (reason.ends_with('.') ? "" : ".") + " Rien n'a été envoyé.",
                   "Échec : fichier refusé.")
            .report(result, sink);
        return result;
    }
    verified->config = request.config;
    return runVerified(*verified, links, prompter, sink);
}

bool ProgramClick(Session& session, LinkProvider& links, Prompter& prompter, RunSink& sink)
{
    ProgramRequest request{.verified = session.settings.verifiedPath};
    if (choosePath(session, request) == ProgramPath::Stream)
        sink.log("Chemin de programmation : flux (talker d'origine, écho contrôlé).");
    else
        sink.log("Chemin de programmation : vérifié (talker de vérification, relecture de la mémoire).");
    // The figures on show, and the checks made when the file was loaded, hold for the bytes
    // read then: a file changed since must be loaded again.
    const std::string& path = session.loaded.CurrentFileName;
    try {
        if (readSentFile(path, prompter) != session.loaded.Contents)
            throw RunFailure(RunOutcome::FileError,
                             "ERREUR : le fichier " + path + " a changé depuis son chargement. Chargez-le de nouveau"
                                 " avant de programmer. Rien n'a été envoyé.",
                             "Échec : le fichier a changé depuis son chargement. Chargez-le de nouveau.");
        // Only the verified path writes the device itself; the stream path leaves it to the talker.
        const std::string& device = session.settings.externalEeprom;
        if (!device.empty() && session.loaded.Mode == ExternalEeprom && choosePath(session, request) == ProgramPath::Verified) {
            request.externalDevice = externalDeviceFromName(device);
            if (!request.externalDevice)
                throw RunFailure(RunOutcome::FileError,
                                 "ERREUR : réglage [PROGRAMMATION] EEPROM_EXTERNE=" + device + " incorrect : attendu " +
                                     std::string(kExternalDeviceNameRule) + ". Rien n'a été envoyé.",
                                 "Échec : réglage EEPROM_EXTERNE incorrect.");
        }
    } catch (const RunFailure& failure) {
        RunResult ignored;
        failure.report(ignored, sink);
        return false;
    }
    return programLoadedFile(session, links, prompter, sink, request).outcome == RunOutcome::Verified;
}

} // namespace talvero

#include "core/programming/program_run.h"

#include <algorithm>

#include "core/i18n/texts.h"
#include "core/programming/bootstrap_line.h"
#include "core/s19/mcu_models.h"

namespace talvero {
using i18n::format;
using i18n::translate;
namespace {

// What a run that succeeded checked, said at its end: the stream path's talker only
// echoes what it is sent, the verifying talker reads the memory back.
const char* const kEchoOnlyLog = QT_TRANSLATE_NOOP("core", "Contrôle : l'écho seul ; la mémoire n'a pas été relue.");
const char* const kEchoOnlyStatus = QT_TRANSLATE_NOOP("core", "Écho seul contrôlé, mémoire non relue.");
const char* const kReadBackLog =
    QT_TRANSLATE_NOOP("core", "Contrôle : la mémoire a été relue, elle est égale au fichier.");
const char* const kReadBackStatus = QT_TRANSLATE_NOOP("core", "Mémoire relue.");

// Passes a run's reports on and keeps its last status, so that its end can add to it.
class LastStatusKept : public RunSink {
public:
    explicit LastStatusKept(RunSink& next) : next_(next) {}

    void log(const std::string& line) override { next_.log(line); }
    void status(const std::string& text) override
    {
        last = text;
        next_.status(text);
    }
    void progress(ProgressBar bar, int position) override { next_.progress(bar, position); }
    void progressBytes(ProgressBar bar, std::uint64_t done, std::uint64_t total) override
    {
        next_.progressBytes(bar, done, total);
    }

    std::string last;

private:
    RunSink& next_;
};

} // namespace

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
        error =
            translate("core", "Ce fichier n'est pas pour une EEPROM : seul le chemin par flux le charge (--stream).");
        return std::nullopt;
    }
    auto image = memoryImageFromS19(session.loaded.Contents, error);  // exactly what was loaded
    if (!image)
        return std::nullopt;
    VerifiedRequest request;
    request.target = *target;
    request.image = std::move(*image);
    request.fileName = session.loaded.CurrentFileName;
    takeLineSettings(request, session.settings);
    return request;
}

RunResult programLoadedFile(const Session& session, LinkProvider& links, Prompter& prompter, RunSink& sink,
                            const ProgramRequest& request)
{
    if (choosePath(session, request) == ProgramPath::Stream)
        return TransferClick(session, links, prompter, sink, request.timing, request.checks);
    return runVerifiedOnLoadedFile(session, VerifiedAction::Program, request, links, prompter, sink);
}

RunResult runVerifiedOnLoadedFile(const Session& session, VerifiedAction action, const ProgramRequest& request,
                                  LinkProvider& links, Prompter& prompter, RunSink& sink)
{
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
                   format(translate("core", "ERREUR : %1 Rien n'a été envoyé."),
                          reason.ends_with('.') ? reason : reason + "."),
                   translate("core", "Échec : fichier refusé."))
            .report(result, sink);
        return result;
    }
    verified->action = action;
    verified->config = request.config;
    return runVerified(*verified, links, prompter, sink);
}

std::optional<ExternalDevice> settingsExternalDevice(const Session& session)
{
    const std::string& device = session.settings.externalEeprom;
    if (device.empty() || !session.loaded.Model || session.loaded.Model->mode != ExternalEeprom)
        return std::nullopt;
    const std::optional<ExternalDevice> named = externalDeviceFromName(device);
    if (!named)
        throw RunFailure(RunOutcome::FileError,
                         format(translate("core",
                                          "ERREUR : réglage [PROGRAMMATION] EEPROM_EXTERNE=%1 incorrect : "
                                          "attendu %2. Rien n'a été envoyé."),
                                device, translate("core", kExternalDeviceNameRule)),
                         translate("core", "Échec : réglage EEPROM_EXTERNE incorrect."));
    return named;
}

bool ProgramClick(Session& session, LinkProvider& links, Prompter& prompter, RunSink& sink)
{
    ProgramRequest request{.verified = session.settings.verifiedPath};
    const bool readBack = choosePath(session, request) == ProgramPath::Verified;
    if (readBack)
        sink.log(
            translate("core", "Chemin de programmation : vérifié (talker de vérification, relecture de la mémoire)."));
    else
        sink.log(translate("core", "Chemin de programmation : flux (talker d'origine, écho contrôlé)."));
    // The figures on show, and the checks made when the file was loaded, hold for the bytes
    // read then: a file changed since must be loaded again.
    const std::string& path = session.loaded.CurrentFileName;
    try {
        if (readSentFile(path, prompter) != session.loaded.Contents)
            throw RunFailure(
                RunOutcome::FileError,
                format(translate("core",
                                 "ERREUR : le fichier %1 a changé depuis son chargement. "
                                 "Chargez-le de nouveau avant de programmer. Rien n'a été envoyé."),
                       path),
                translate("core", "Échec : le fichier a changé depuis son chargement. Chargez-le de nouveau."));
        // Only the verified path writes the device itself; the stream path leaves it to the talker.
        if (readBack)
            request.externalDevice = settingsExternalDevice(session);
    } catch (const RunFailure& failure) {
        RunResult ignored;
        failure.report(ignored, sink);
        return false;
    }
    LastStatusKept shown(sink);
    const RunResult result = programLoadedFile(session, links, prompter, shown, request);
    if (result.outcome != RunOutcome::Verified)
        return false;
    sink.log(translate("core", readBack ? kReadBackLog : kEchoOnlyLog));
    sink.status(shown.last + " " + translate("core", readBack ? kReadBackStatus : kEchoOnlyStatus));
    return true;
}

} // namespace talvero

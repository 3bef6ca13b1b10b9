#include "core/programming/memory_commands.h"

#include "core/i18n/texts.h"
#include "core/programming/bootstrap_line.h"
#include "core/programming/program_run.h"
#include "core/s19/convert.h"
#include "core/settings/whole_file.h"

namespace talvero {
using i18n::format;
using i18n::translate;
namespace {

constexpr std::uint32_t kAddressSpace = 0x10000;

std::string differenceText(const Mismatch& first)
{
    return format(
        translate("core", "Mémoire différente du fichier : première différence à %1, %2 octet(s) différent(s)."),
        hex4(first.address), std::to_string(first.differing));
}

// The box, and the same text in the log, as a file refused before a run is reported.
void refuse(const std::string& message, const std::string& status, Prompter& prompter, RunSink& sink)
{
    prompter.error(kApplicationTitle, message);
    RunResult ignored;
    RunFailure(RunOutcome::FileError, format(translate("core", "ERREUR : %1"), message), status).report(ignored, sink);
}

// The device the settings name for the loaded file; false, with the refusal reported,
// when the name cannot be read.
bool takeSettingsDevice(const Session& session, std::optional<ExternalDevice>& device, RunSink& sink)
{
    try {
        device = settingsExternalDevice(session);
        return true;
    } catch (const RunFailure& failure) {
        RunResult ignored;
        failure.report(ignored, sink);
        return false;
    }
}

} // namespace

VerifiedRequest readRequest(const TargetMemory& target, std::uint16_t first, std::uint32_t length)
{
    VerifiedRequest request;
    request.action = VerifiedAction::Read;
    request.target = target;
    for (std::uint32_t i = 0; i < length; ++i)
        request.image[static_cast<std::uint16_t>(first + i)] = 0xFF;
    return request;
}

VerifiedRequest eepromReadRequest(const TargetMemory& target)
{
    VerifiedRequest request = readRequest(target, 0, 0);
    for (std::uint32_t address = 0; address < kAddressSpace; ++address)
        if (target.writable(static_cast<std::uint16_t>(address)))
            request.image[static_cast<std::uint16_t>(address)] = 0xFF;
    return request;
}

std::optional<std::string> unwritableReadFile(const std::string& path)
{
    if (mayReplaceWholeFile(path))
        return std::nullopt;
    return format(translate("core",
                            "Ne peut écrire dans %1 (dossier absent ou protégé, ou pas un fichier ordinaire) : "
                            "rien n'a été lu."),
                  path);
}

bool saveReadMemory(const std::string& path, const MemoryImage& memory, std::string& said)
{
    if (!replaceWholeFile(path, s19FromMemoryImage(memory))) {
        said = format(translate("core", "Ne peut écrire dans %1"), path);
        return false;
    }
    said = format(translate("core", "Mémoire enregistrée dans %1 (%2 octet(s))."), path, std::to_string(memory.size()));
    return true;
}

std::optional<std::string> chooseReadFile(const Session& session, Prompter& prompter)
{
    return prompter.saveFile({translate("core", "Enregistrer l'EEPROM lue"),
                              translate("core", "Fichier S19|*.s19|Tous les fichiers|*.*"),
                              session.settings.lastDirectory});
}

bool ReadEepromClick(const Session& session, const std::string& path, LinkProvider& links, Prompter& prompter,
                     RunSink& sink)
{
    std::optional<ExternalDevice> device;
    if (!takeSettingsDevice(session, device, sink))
        return false;
    // As "Programmer mcu" does, the window takes an external board's MCU for an A1.
    const std::optional<TargetMemory> target = targetForLoadedFile(session, ProgramRequest{}.externalMcu, device);
    if (!target) {
        refuse(translate("core",
                         "Chargez d'abord un fichier pour une EEPROM : il dit quelle mémoire lire. Rien n'a été lu."),
               translate("core", "Échec : aucun fichier pour une EEPROM."), prompter, sink);
        return false;
    }
    if (const auto refusal = unwritableReadFile(path)) {
        refuse(*refusal, translate("core", "Échec : fichier de sortie refusé."), prompter, sink);
        return false;
    }
    VerifiedRequest request = eepromReadRequest(*target);
    takeLineSettings(request, session.settings);
    const RunResult result = runVerified(request, links, prompter, sink);
    if (result.outcome != RunOutcome::Verified)
        return false;
    std::string said;
    if (!saveReadMemory(path, result.memory, said)) {
        refuse(format(translate("core", "%1 : la mémoire lue n'est pas enregistrée."), said),
               format(translate("core", "Échec : %1"), said), prompter, sink);
        return false;
    }
    sink.log(said);
    sink.status(said);
    return true;
}

bool CompareClick(const Session& session, LinkProvider& links, Prompter& prompter, RunSink& sink)
{
    ProgramRequest request;
    if (!takeSettingsDevice(session, request.externalDevice, sink))
        return false;
    const RunResult result = runVerifiedOnLoadedFile(session, VerifiedAction::Verify, request, links, prompter, sink);
    std::string shown;
    if (result.outcome == RunOutcome::Verified)
        shown = translate("core", "Mémoire égale au fichier");
    else if (result.mismatch)
        shown = differenceText(*result.mismatch);
    else
        return false;  // the run has said why
    sink.log(format(translate("core", "Résultat : %1"), shown));
    sink.status(shown);
    return result.outcome == RunOutcome::Verified;
}

} // namespace talvero

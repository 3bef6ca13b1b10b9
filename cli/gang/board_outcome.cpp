#include "cli/gang/board_outcome.h"

#include "cli/command_support.h"
#include "cli/json_report.h"
#include "core/i18n/texts.h"

namespace talvero::cli {
using i18n::format;
using i18n::translate;

const char* outcomeWord(const BoardRun& run)
{
    if (run.stopped)
        return QT_TRANSLATE_NOOP("cli", "interrompue");
    switch (run.result.outcome) {
    case RunOutcome::Verified:
        return run.result.path == ProgramPath::Verified ? QT_TRANSLATE_NOOP("cli", "vérifiée")
                                                        : QT_TRANSLATE_NOOP("cli", "écho conforme");
    case RunOutcome::FileError:
        return QT_TRANSLATE_NOOP("cli", "fichier");
    case RunOutcome::Refused:
        return QT_TRANSLATE_NOOP("cli", "refusée");
    case RunOutcome::PortNotOpened:
    case RunOutcome::PortFailed:
        return QT_TRANSLATE_NOOP("cli", "port");
    case RunOutcome::TargetSilent:
        return QT_TRANSLATE_NOOP("cli", "cible muette");
    case RunOutcome::VerifyFailed:
        return QT_TRANSLATE_NOOP("cli", "vérification en échec");
    case RunOutcome::SentUnchecked:
        return QT_TRANSLATE_NOOP("cli", "non vérifiée");
    }
    return QT_TRANSLATE_NOOP("cli", "échec");
}

int exitOf(const BoardRun& run)
{
    return run.stopped ? ProgramInterrupted : exitFor(run.result.outcome);
}

std::string failureText(const BoardRun& run)
{
    if (!run.result.message.empty())
        return run.result.message;
    if (run.result.outcome == RunOutcome::PortNotOpened)
        return translate("cli", "Le port n'a pas pu être ouvert : rien n'a été envoyé.");
    return translate("cli", outcomeWord(run));
}

std::string outcomeKey(const BoardRun& run)
{
    return run.stopped ? "interrupted" : std::string(outcomeName(run.result.outcome, run.result.path));
}

std::string pathWord(ProgramPath path, bool readEcho)
{
    if (path == ProgramPath::Verified)
        return translate("cli", "vérifié");
    return readEcho ? translate("cli", "flux (écho)") : translate("cli", "flux (sans relecture)");
}

} // namespace talvero::cli

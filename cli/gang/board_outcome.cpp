#include "cli/gang/board_outcome.h"

#include "cli/command_support.h"
#include "cli/json_report.h"

namespace talvero::cli {

std::string outcomeWord(const BoardRun& run)
{
    if (run.stopped)
        return "interrompue";
    switch (run.result.outcome) {
    case RunOutcome::Verified: return run.result.path == ProgramPath::Verified ? "vérifiée" : "écho conforme";
    case RunOutcome::FileError: return "fichier";
    case RunOutcome::Refused: return "refusée";
    case RunOutcome::PortNotOpened:
    case RunOutcome::PortFailed: return "port";
    case RunOutcome::TargetSilent: return "cible muette";
    case RunOutcome::VerifyFailed: return "vérification en échec";
    case RunOutcome::SentUnchecked: return "non vérifiée";
    }
    return "échec";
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
        return "Le port n'a pas pu être ouvert : rien n'a été envoyé.";
    return outcomeWord(run);
}

std::string outcomeKey(const BoardRun& run)
{
    return run.stopped ? "interrupted" : std::string(outcomeName(run.result.outcome, run.result.path));
}

std::string pathWord(ProgramPath path, bool readEcho)
{
    if (path == ProgramPath::Verified)
        return "vérifié";
    return readEcho ? "flux (écho)" : "flux (sans relecture)";
}

} // namespace talvero::cli

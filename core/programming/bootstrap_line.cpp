#include "core/programming/bootstrap_line.h"

#include "core/i18n/texts.h"

namespace talvero {
using i18n::format;
using i18n::translate;
namespace {

constexpr std::uint8_t kFirstByte = 0xFF;

struct FaultEnding {
    RunOutcome outcome;
    const char* status;
};

FaultEnding endingFor(EchoFault::Kind kind)
{
    switch (kind) {
    case EchoFault::Silent:
        return {RunOutcome::TargetSilent,
                QT_TRANSLATE_NOOP("core",
                                  "Échec : la cible ne répond pas. Vérifiez le câble, le mode bootstrap et le port.")};
    case EchoFault::Looped:
        return {
            RunOutcome::TargetSilent,
            QT_TRANSLATE_NOOP(
                "core", "Échec : la ligne renvoie tout ce qui est envoyé (ligne rebouclée) : aucune cible ne répond.")};
    case EchoFault::Stopped:
        return {RunOutcome::VerifyFailed, QT_TRANSLATE_NOOP("core", "Échec : la cible a cessé de répondre.")};
    case EchoFault::Differs:
        break;
    }
    return {RunOutcome::VerifyFailed,
            QT_TRANSLATE_NOOP("core", "Échec de la vérification : l'écho de la cible diffère.")};
}

} // namespace

const std::string kRunSeparator(75, '=');

RunFailure::RunFailure(const EchoFault& fault, const std::string& stage)
    : RunFailure(endingFor(fault.kind).outcome, describeEchoFault(fault, stage),
                 translate("core", endingFor(fault.kind).status))
{
    echoFault = fault;
    failedStage = stage;
}

void RunFailure::report(RunResult& result, RunSink& sink) const
{
    result.outcome = outcome;
    result.message = message;
    result.failedStage = failedStage;
    result.echoFault = echoFault;
    if (message.empty())
        return;
    sink.log("");
    sink.log(message);
    sink.log("");
    sink.status(status);
}

bool BootstrapLine::open(int number)
{
    // The port opens at the talker's speed first, as the window always did, then drops to the ROM's.
    com_.setBaud(kTalkerBaud);
    com_.setPort(number);
    com_.Open();
    com_.setBaud(kBootstrapBaud);
    return com_.Opened();
}

void BootstrapLine::start(EchoCheck& echo)
{
    link().discardInput();
    echo.setUnechoedLead(kFirstByte);  // an echoed $FF is a looped line, not the ROM
    write(std::string(1, static_cast<char>(kFirstByte)));
    poll(echo);
}

void BootstrapLine::send(const std::uint8_t* data, std::size_t size, EchoCheck& echo)
{
    send(std::string(reinterpret_cast<const char*>(data), size), echo);
}

void BootstrapLine::send(const std::string& text, EchoCheck& echo)
{
    echo.sent(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    write(text);
    poll(echo);
}

void BootstrapLine::write(const std::string& text)
{
    if (!com_.SendString(text))
        throw RunFailure(RunOutcome::PortFailed,
                         format(translate("core", "ERREUR : écriture impossible sur %1."), com_.PortName()),
                         translate("core", "Échec : écriture impossible sur le port."));
}

void BootstrapLine::poll(EchoCheck& echo)
{
    if (!readEcho_)
        return;
    if (auto fault = echo.poll(link()))
        throw RunFailure(*fault, echo.stage());
}

void BootstrapLine::finish(EchoCheck& echo, std::chrono::milliseconds targetDelay, std::chrono::milliseconds margin)
{
    if (!link().drain())
        throw RunFailure(RunOutcome::PortFailed,
                         format(translate("core", "ERREUR : le port %1 ne répond plus."), com_.PortName()),
                         translate("core", "Échec : le port ne répond plus."));
    if (!readEcho_)
        return;
    if (auto fault = echo.finish(link(), com_.Baud(), targetDelay + margin))
        throw RunFailure(*fault, echo.stage());
}

void BootstrapLine::toTalkerSpeed(std::chrono::milliseconds pause)
{
    com_.setBaud(kTalkerBaud);
    if (!com_.Opened())
        throw RunFailure(RunOutcome::PortFailed,
                         format(translate("core", "ERREUR : impossible de rouvrir %1 à %2 bauds."), com_.PortName(),
                                std::to_string(kTalkerBaud)),
                         translate("core", "Échec : impossible de rouvrir le port."));
    // An MC68HC11F1's ROM starts the talker only after four idle characters (33 ms at
    // 1200 baud); before that, what we send would be taken as more of the download.
    link().pause(pause);
    link().discardInput();  // whatever the speed change left on the line
}

} // namespace talvero

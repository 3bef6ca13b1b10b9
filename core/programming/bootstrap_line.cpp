#include "core/programming/bootstrap_line.h"

#include <algorithm>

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

BootstrapLine::BootstrapLine(LinkProvider& links, Prompter& prompter, RunSink& sink, const BoardReset& reset)
    : com_(links, prompter), prompter_(prompter), sink_(sink), refusal_(reset.refusal), strategy_(makeResetStrategy(reset))
{
    com_.KeepModemLines = strategy_ != nullptr;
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

void BootstrapLine::download(const std::function<void()>& attempt)
{
    if (!refusal_.empty())
        throw RunFailure(RunOutcome::Refused, format(translate("core", "%1 Rien n'a été envoyé."), refusal_),
                         translate("core", "Échec : réglage RESET incorrect."));
    for (int tried = 1;; ++tried) {
        if (strategy_)
            resetIntoBootstrap();
        try {
            attempt();
            return;
        } catch (const RunFailure& failure) {
            const bool spoiled = failure.echoFault && (failure.echoFault->kind == EchoFault::Differs ||
                                                       failure.echoFault->kind == EchoFault::Stopped);
            if (!spoiled || !strategy_ || !strategy_->resetsByItself() || tried >= kDownloadAttempts)
                throw;
            sink_.log(failure.message);
            sink_.log(format(translate("core",
                                       "Chargement altéré : nouvel essai après réinitialisation de la cible (essai %1 "
                                       "sur %2)."),
                             std::to_string(tried + 1), std::to_string(kDownloadAttempts)));
        }
    }
}

void BootstrapLine::resetIntoBootstrap()
{
    if (!readEcho_ && !strategy_->resetsByItself())
        throw RunFailure(RunOutcome::Refused,
                         translate("core",
                                   "ERREUR : la réinitialisation par l'utilisateur attend le break de la cible, "
                                   "impossible sur une ligne sans fil de réception. Rien n'a été envoyé."),
                         translate("core", "Échec : réinitialisation impossible sans fil de réception."));
    // The ROM's break lasts a character time at 7812 baud: at the talker's speed it reads as
    // a $00, at the download's it would not.
    reopenAt(kTalkerBaud);
    if (!strategy_->reset(link(), prompter_))
        sink_.log(format(translate("core", "ATTENTION : %1 ne commande pas DTR ou RTS : la cible n'a peut-être pas été "
                                           "réinitialisée."),
                         com_.PortName()));
    if (!readEcho_) {
        // Nothing comes back on this line: the board is given the longest a supervisor takes.
        link().pause(kUncheckedReadyPause);
        sink_.log(format(translate("core", "Réinitialisation %1 : ligne sans fil de réception, le break de la cible "
                                           "n'est pas contrôlé."),
                         strategy_->description()));
        reopenAt(kBootstrapBaud);
        return;
    }
    const std::chrono::milliseconds timeout = strategy_->readyTimeout();
    const bool ready = awaitBreak(timeout);
    strategy_->done(prompter_);
    if (!ready)
        throw RunFailure(RunOutcome::TargetSilent,
                         format(translate("core",
                                          "ERREUR : la carte ne s'est pas réinitialisée en mode bootstrap : aucun "
                                          "break reçu dans les %1 s après la réinitialisation %2. Vérifiez le câblage "
                                          "de RESET et des broches de mode (MODA et MODB à 0), la polarité des lignes "
                                          "(inversion de DTR ou RTS), l'alimentation et le port. Rien n'a été envoyé."),
                                std::to_string(timeout.count() / 1000), strategy_->description()),
                         translate("core", "Échec : la carte ne s'est pas réinitialisée en mode bootstrap."));
    sink_.log(format(translate("core", "Réinitialisation %1 : cible réinitialisée en mode bootstrap."),
                     strategy_->description()));
    reopenAt(kBootstrapBaud);
}

bool BootstrapLine::awaitBreak(std::chrono::milliseconds timeout)
{
    using namespace std::chrono;
    constexpr milliseconds slice{50};
    constexpr microseconds characterTime{10'000'000 / kTalkerBaud};
    // The ROM says nothing after its break until the host speaks: a $00 in the middle of
    // other bytes is a program's, not the ROM's.
    constexpr milliseconds quietAfterBreak{20};
    ByteLink& line = link();
    // Counted in line time: a read that times out waited its slice (virtual time on the
    // simulator), one that got bytes at least their own line time, or what the clock says.
    microseconds waited{0};
    bool breakSeen = false;
    while (waited < timeout && !line.failed()) {
        if (line.takeBreak())
            return true;
        std::uint8_t received[64];
        const auto wait = breakSeen ? microseconds(quietAfterBreak) : std::min<microseconds>(slice, timeout - waited);
        const steady_clock::time_point before = steady_clock::now();
        const std::size_t got = line.read(received, sizeof received, duration_cast<milliseconds>(wait));
        if (breakSeen && got == 0)
            return true;
        breakSeen = got > 0 && received[got - 1] == 0x00;
        const auto spent = duration_cast<microseconds>(steady_clock::now() - before);
        waited += got ? std::max<microseconds>(spent, characterTime * static_cast<long>(got)) : wait;
    }
    return breakSeen;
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

RunFailure BootstrapLine::reopenFailure(int baud) const
{
    return RunFailure(RunOutcome::PortFailed,
                      format(translate("core", "ERREUR : impossible de rouvrir %1 à %2 bauds."), com_.PortName(),
                             std::to_string(baud)),
                      translate("core", "Échec : impossible de rouvrir le port."));
}

void BootstrapLine::reopenAt(int baud)
{
    com_.setBaud(baud);
    if (!com_.Opened())
        throw reopenFailure(baud);
}

void BootstrapLine::toTalkerSpeed(std::chrono::milliseconds pause)
{
    if (!tryTalkerSpeed(pause, kTalkerBaud))
        throw reopenFailure(kTalkerBaud);
}

bool BootstrapLine::tryTalkerSpeed(std::chrono::milliseconds pause, int baud)
{
    com_.setBaud(baud);
    // A port that refused the speed before stays closed: open it afresh.
    if (!com_.Opened() && !com_.Open())
        return false;
    // An MC68HC11F1's ROM starts the talker only after four idle characters (33 ms at
    // 1200 baud); before that, what we send would be taken as more of the download.
    link().pause(pause);
    link().discardInput();  // whatever the speed change left on the line
    return true;
}

} // namespace talvero

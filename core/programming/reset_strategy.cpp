#include "core/programming/reset_strategy.h"

#include "core/i18n/texts.h"
#include "core/session.h"

namespace talvero {
using i18n::format;
using i18n::translate;

bool PinLine::drive(ByteLink& link, bool active) const
{
    const bool on = active != inverted_;
    return link.setLine(line_, on);
}

bool LineReset::reset(ByteLink& link, Prompter&) const
{
    bool driven = reset_.drive(link, true);
    link.pause(kResetHold);
    // What a program left running sent before RESET fell is no sign of the ROM.
    link.discardInput();
    driven = reset_.drive(link, false) && driven;
    return driven;
}

std::string LineReset::description() const
{
    return format(translate("core", "par %1"), reset_.name());
}

bool LineResetHoldingMode::reset(ByteLink& link, Prompter& prompter) const
{
    const bool driven = mode_.drive(link, true);
    link.pause(kModeSetup);
    return LineReset::reset(link, prompter) && driven;
}

std::string LineResetHoldingMode::description() const
{
    return format(translate("core", "%1 (mode bootstrap tenu par %2)"), LineReset::description(), mode_.name());
}

bool PromptedReset::reset(ByteLink& link, Prompter& prompter) const
{
    link.discardInput();
    prompter.notice(kApplicationTitle,
                    translate("core", "Réinitialisez la carte en mode bootstrap (MODA et MODB à 0, puis RESET).\r"
                                      "Le chargement commence dès que la cible est prête."));
    return true;
}

std::string PromptedReset::description() const
{
    return translate("core", "par l'utilisateur");
}

std::unique_ptr<ResetStrategy> makeResetStrategy(const BoardReset& reset)
{
    const PinLine dtr(ModemLine::Dtr, reset.invertDtr);
    const PinLine rts(ModemLine::Rts, reset.invertRts);
    switch (reset.method) {
    case ResetMethod::None: break;
    case ResetMethod::Dtr: return std::make_unique<LineReset>(dtr);
    case ResetMethod::Rts: return std::make_unique<LineReset>(rts);
    case ResetMethod::DtrRts: return std::make_unique<LineResetHoldingMode>(dtr, rts);
    case ResetMethod::Prompt: return std::make_unique<PromptedReset>();
    }
    return nullptr;
}

} // namespace talvero

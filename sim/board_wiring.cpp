#include "sim/board_wiring.h"

#include "core/i18n/texts.h"
#include "core/s19/convert.h"

namespace sim {
using talvero::i18n::format;
using talvero::i18n::translate;
namespace {

const char* lineName(ModemLine line)
{
    return line == ModemLine::Dtr ? "dtr" : "rts";
}

} // namespace

std::optional<Wiring> parseWiring(std::string_view text, std::string& error)
{
    Wiring wiring;
    if (text == "none")
        return wiring;
    error = format(translate("core", "câblage « %1 » incorrect : attendu none, ou ligne-rôle[-inverse] séparés par "
                                     "des virgules (ligne : dtr ou rts ; rôle : reset ou mode), par exemple "
                                     "dtr-reset,rts-mode"),
                   text);
    for (std::string_view item : talvero::commaItems(text)) {
        bool inverted = false;
        if (item.ends_with("-inverse")) {
            inverted = true;
            item.remove_suffix(8);
        }
        const std::size_t dash = item.find('-');
        if (dash == std::string_view::npos)
            return std::nullopt;
        const std::string_view name = item.substr(0, dash);
        const std::string_view role = item.substr(dash + 1);
        if (name != "dtr" && name != "rts")
            return std::nullopt;
        const ModemLine line = name == "dtr" ? ModemLine::Dtr : ModemLine::Rts;
        std::optional<ModemLine>& slot = role == "reset" ? wiring.reset : wiring.mode;
        if ((role != "reset" && role != "mode") || slot)
            return std::nullopt;
        slot = line;
        (role == "reset" ? wiring.resetInverted : wiring.modeInverted) = inverted;
    }
    if (wiring.reset && wiring.mode && *wiring.reset == *wiring.mode) {
        error = format(translate("core", "câblage « %1 » incorrect : une même ligne ne tient pas RESET et le mode"),
                       text);
        return std::nullopt;
    }
    error.clear();
    return wiring;
}

std::string wiringText(const Wiring& wiring)
{
    std::string text;
    const auto add = [&text](const std::optional<ModemLine>& line, const char* role, bool inverted) {
        if (!line)
            return;
        if (!text.empty())
            text += ',';
        text += std::string(lineName(*line)) + "-" + role + (inverted ? "-inverse" : "");
    };
    add(wiring.reset, "reset", wiring.resetInverted);
    add(wiring.mode, "mode", wiring.modeInverted);
    return text.empty() ? "none" : text;
}

void BoardWiring::change(ModemLine line, bool on)
{
    (line == ModemLine::Dtr ? dtr_ : rts_) = on;
    if (!wiring_.reset || *wiring_.reset != line)
        return;  // the mode pins only count when RESET rises
    const bool resetHeld = active(wiring_.reset, wiring_.resetInverted);
    if (resetHeld == mcu_.resetHeld())
        return;
    if (resetHeld) {
        mcu_.holdReset();
        return;
    }
    const bool bootstrap = active(wiring_.mode, wiring_.modeInverted);
    mcu_.releaseReset(bootstrap ? ResetMode::Bootstrap : mcu_.config().resetMode);
    ++resets_;
}

} // namespace sim

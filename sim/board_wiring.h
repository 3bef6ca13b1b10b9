#pragma once
// How a board hangs its RESET and mode pins on the host's modem-control outputs (DTR and
// RTS, through the adapter's level shifter), and what the MCU does as the host drives them:
// RESET held low stops it; released, it starts again in the mode its MODA and MODB pins
// give at that moment (bootstrap while the mode line pulls them low, else the board's own
// jumpers). A board with neither line wired never resets from the line.

#include <optional>
#include <string>
#include <string_view>

#include "core/link/byte_link.h"
#include "sim/mcu.h"

namespace sim {

using talvero::ModemLine;

struct Wiring {
    // The line that drives RESET; none: the board never resets from the line.
    std::optional<ModemLine> reset;
    // Off: the asserted line ("DTR on") holds RESET low, as behind an inverting RS-232
    // driver; on: the released line does.
    bool resetInverted = false;
    // The line that pulls MODA and MODB low (special bootstrap) while asserted, if any.
    std::optional<ModemLine> mode;
    bool modeInverted = false;
};

// Reads "dtr-reset,rts-mode", "rts-reset", "dtr-reset-inverse,rts-mode" or "none": each
// item names a line, its role (reset or mode) and, with "-inverse", the opposite polarity.
// Nothing, with a French reason, for anything else.
std::optional<Wiring> parseWiring(std::string_view text, std::string& error);
// The same words, for summaries ("dtr-reset,rts-mode", "none").
std::string wiringText(const Wiring& wiring);

class BoardWiring {
public:
    // The MCU keeps running as it is until the host sets a line; its configured mode at
    // reset stands for the board's jumpers.
    BoardWiring(Mcu& mcu, const Wiring& wiring) : mcu_(mcu), wiring_(wiring) {}

    // The host's outputs; `on` is the line asserted.
    void change(ModemLine line, bool on);
    void setDtr(bool on) { change(ModemLine::Dtr, on); }
    void setRts(bool on) { change(ModemLine::Rts, on); }

    const Wiring& wiring() const { return wiring_; }
    // Resets the line gave so far (RESET released after being held).
    int resets() const { return resets_; }

private:
    bool level(ModemLine line) const { return line == ModemLine::Dtr ? dtr_ : rts_; }
    bool active(const std::optional<ModemLine>& line, bool inverted) const
    {
        return line && level(*line) != inverted;
    }

    Mcu& mcu_;
    Wiring wiring_;
    bool dtr_ = false;
    bool rts_ = false;
    int resets_ = 0;
};

} // namespace sim

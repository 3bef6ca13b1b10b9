#pragma once
// The ways a run brings the board into bootstrap mode: pulsing its RESET through the port's
// DTR or RTS, holding its mode pins on the other line, or asking the user to. One class per
// wiring; BootstrapLine runs whichever the settings or the command line chose, then waits
// for the ROM's break.

#include <chrono>
#include <memory>
#include <string>

#include "core/link/byte_link.h"
#include "core/settings/reset_method.h"
#include "core/ui/prompter.h"

namespace talvero {

// The times of common boards: RESET held low well beyond the MCU's own need (a few E cycles)
// and the time a reset supervisor or an RC network on RESET takes to notice; the mode pins
// pulled low a while before RESET falls; after RESET rises, an oscillator start (4064 E
// cycles), a supervisor's delay (up to about 350 ms) and the ROM's break well within the
// wait; a person given a minute.
inline constexpr std::chrono::milliseconds kResetHold{100};
inline constexpr std::chrono::milliseconds kModeSetup{10};
inline constexpr std::chrono::milliseconds kReadyTimeout{2000};
inline constexpr std::chrono::milliseconds kPromptTimeout{60000};
// On a line without a receive wire the break cannot be seen: the wait after RESET rises.
inline constexpr std::chrono::milliseconds kUncheckedReadyPause{500};

// One modem line as the board's pin sees it: active pulls the pin low. By default the
// asserted line ("on") does, as behind the inverting RS-232 driver of most boards.
class PinLine {
public:
    PinLine(ModemLine line, bool inverted) : line_(line), inverted_(inverted) {}
    // False when the link cannot drive the line.
    bool drive(ByteLink& link, bool active) const;
    const char* name() const { return modemLineName(line_); }

private:
    ModemLine line_;
    bool inverted_;
};

class ResetStrategy {
public:
    virtual ~ResetStrategy() = default;
    // Resets the board, or asks for it; false when the link did not take a line.
    virtual bool reset(ByteLink& link, Prompter& prompter) const = 0;
    // The board is ready (or never will be): what reset() showed can go.
    virtual void done(Prompter&) const {}
    // How long the ROM's break may take to come.
    virtual std::chrono::milliseconds readyTimeout() const { return kReadyTimeout; }
    // True when the board resets without a person, so a spoiled download can be tried again.
    virtual bool resetsByItself() const { return true; }
    // How the board was reset, for the log: "par DTR".
    virtual std::string description() const = 0;
};

// RESET on one line (--reset dtr, --reset rts): held low, then released.
class LineReset : public ResetStrategy {
public:
    explicit LineReset(PinLine reset) : reset_(reset) {}
    bool reset(ByteLink& link, Prompter& prompter) const override;
    std::string description() const override;

protected:
    PinLine reset_;
};

// RESET on one line and MODA and MODB on the other (--reset dtr-rts): the mode pins pulled
// low before RESET falls and kept low after it rises, so that the MCU comes up in bootstrap
// mode whatever the board's jumpers say.
class LineResetHoldingMode : public LineReset {
public:
    LineResetHoldingMode(PinLine reset, PinLine mode) : LineReset(reset), mode_(mode) {}
    bool reset(ByteLink& link, Prompter& prompter) const override;
    std::string description() const override;

private:
    PinLine mode_;
};

// The user resets the board (--reset prompt): a note in a box or on the terminal, closed
// once the ROM's break has come.
class PromptedReset : public ResetStrategy {
public:
    bool reset(ByteLink& link, Prompter& prompter) const override;
    void done(Prompter& prompter) const override { prompter.endNotice(); }
    std::chrono::milliseconds readyTimeout() const override { return kPromptTimeout; }
    bool resetsByItself() const override { return false; }
    std::string description() const override;
};

// The strategy for `reset`; none for ResetMethod::None (nothing is done, as before).
std::unique_ptr<ResetStrategy> makeResetStrategy(const BoardReset& reset);

} // namespace talvero

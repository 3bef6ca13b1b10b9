#pragma once
// The built-in simulated board behind the port numbers. The port component opens a new
// link at every speed change; all of them reach the one MCU here, which is reset into
// the mode of its pins (bootstrap unless said otherwise) only when the board is made or
// when resetTarget() is called — as a user presses the reset button once before a run —
// or when the host drives the RESET line its wiring gives.

#include <cstddef>
#include <memory>
#include <optional>

#include "core/link/byte_link.h"
#include "sim/board_wiring.h"
#include "sim/mcu.h"
#include "sim/sim_link.h"

namespace sim {

// How the board is found when a run begins.
enum class BoardStart {
    ResetByUser,     // reset into the mode of its pins shortly before, as the user does
    LeftRunning,     // running its own program from the EEPROM, single-chip mode: a reset is due
};

struct BoardSetup {
    Wiring wiring = {};  // none: the modem lines reach nothing
    BoardStart start = BoardStart::ResetByUser;
};

class SimulatedPorts : public talvero::LinkProvider {
public:
    explicit SimulatedPorts(const McuConfig& config = {}, const BoardSetup& setup = {});

    std::unique_ptr<talvero::ByteLink> linkForPort(int portNumber) override;

    Mcu& mcu() { return *mcu_; }
    SimLink& link() { return *link_; }
    BoardWiring& wiring() { return wiring_; }
    // Puts the board as a run finds it: reset by the user, or left running its program.
    void resetTarget();
    // A faulty line for tests and demonstrations: the byte the host receives at `index`
    // (counted from 0 over the board's life) comes back with its bits inverted.
    void corruptReceivedByte(std::size_t index) { corruptAt_ = index; }
    // A board whose replies never reach the host (a cut receive wire): the MCU runs, the
    // host hears nothing.
    void muteReplies() { mute_ = true; }

private:
    std::unique_ptr<Mcu> mcu_;
    std::unique_ptr<SimLink> link_;
    BoardWiring wiring_;
    ResetMode resetMode_;
    BoardStart start_;
    std::optional<std::size_t> corruptAt_;
    std::size_t received_ = 0;
    bool mute_ = false;
};

} // namespace sim

#pragma once
// The boards of a gang run, one for each port given, and the links each one's run opens.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/command_support.h"
#include "core/programming/gang.h"
#include "sim/mcu.h"
#include "sim/simulated_ports.h"

namespace talvero::cli {

enum class SimFault { None, Silent, WrongEcho };

struct Board {
    std::string label;                   // the port as shown: "/dev/ttyUSB0", "sim#2"
    std::optional<std::string> serial;   // the port text of a real port
    std::string device;                  // the device it opens
    SimFault fault = SimFault::None;     // for a simulated board
    std::unique_ptr<sim::SimulatedPorts> simulated;
    std::optional<std::uint32_t> number;
    std::optional<std::string> numbered; // the loaded bytes with the board's number written in
};

// The ports as given, one board each; "sim:N" stands for N simulated boards, "sim:muette"
// for one whose replies never reach the host and "sim:echo" for one whose line spoils a
// byte of the echo. Nothing, with the French reason, for a port list that cannot be.
std::optional<std::vector<Board>> boardsFor(const std::vector<std::string>& ports, std::string& problem);

// Gives `job` the links of `board` (a simulated board is made here, from `simulator`) and
// its port number, resolved as for one board. The failure for a port that cannot be, or
// a real one in a build without serial ports.
std::optional<Failure> attachLinks(Board& board, const sim::McuConfig& simulator, const sim::BoardSetup& setup,
                                   GangBoard& job);

// The French refusal when two boards name one device (by two names, or a link and its
// target); nothing when each board has its own.
std::optional<std::string> sharedDevice(const std::vector<Board>& boards);

} // namespace talvero::cli

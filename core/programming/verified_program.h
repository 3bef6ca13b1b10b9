#pragma once
// The verified path: the bootstrap download of Talvero's verifying talker with the run's
// write window, then, one command at a time, read the target's memory first, write only
// the cells that differ, read the memory again and compare every address the file names.
// "Vérifiée" only when the memory equals the file. The same run reads or compares without
// writing.

#include <cstdint>
#include <optional>
#include <string>

#include "core/link/byte_link.h"
#include "core/programming/bootstrap_line.h"
#include "core/programming/memory_image.h"
#include "core/programming/run_result.h"
#include "core/programming/target_memory.h"
#include "core/settings/reset_method.h"
#include "core/settings/settings.h"
#include "core/ui/prompter.h"
#include "core/ui/run_sink.h"

namespace talvero {

enum class VerifiedAction {
    Program,  // write what differs, then compare
    Verify,   // compare only
    Read,     // read the image's addresses (its values are ignored)
};

struct ConfigRequest {
    std::uint8_t value = 0;
    // A value with NOSEC cleared turns security mode on at the next reset (the next
    // bootstrap then erases EEPROM and RAM): refused unless the user insists.
    bool insist = false;
};

struct VerifiedRequest {
    VerifiedAction action = VerifiedAction::Program;
    int comPort = 2;
    TargetMemory target;
    MemoryImage image;
    std::optional<ConfigRequest> config;
    std::string fileName;  // for the log; empty for a read
    BoardReset reset;      // how the board is brought into bootstrap mode
    // The line's speed once the talker runs (see sciBaudRegister); back to 9600 baud, said
    // in the log, when the first exchange at it fails.
    int talkerBaud = kTalkerBaud;
};

// The line the settings describe: its port, how the board is reset, the talker's speed.
void takeLineSettings(VerifiedRequest& request, const Settings& settings);

RunResult runVerified(const VerifiedRequest& request, LinkProvider& links, Prompter& prompter, RunSink& sink);


} // namespace talvero

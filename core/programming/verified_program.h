#pragma once
// The verified path: the bootstrap download of Talvero's verifying talker, then, one
// command at a time, read the target's memory first, write only the blocks that differ
// and compare every address the file names with what the target reports. "Vérifiée"
// only when the memory equals the file. The same run reads or compares without writing.

#include <cstdint>
#include <optional>
#include <string>

#include "core/link/byte_link.h"
#include "core/programming/memory_image.h"
#include "core/programming/target_memory.h"
#include "core/session.h"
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
};

enum class VerifiedOutcome {
    Verified,       // memory equals the file (or, for a read, everything was read)
    PortNotOpened,  // the user gave up opening the port: nothing sent
    FileError,      // the S19 file cannot be read or is broken: nothing sent
    Refused,        // an address or a CONFIG value refused before anything was sent
    PortFailed,     // a write was refused, or the port could not be reopened
    TargetSilent,   // no echo of the download, or the talker does not answer
    VerifyFailed,   // the memory differs from the file, or the talker stopped answering
};

struct Mismatch {
    std::uint16_t address = 0;  // the first difference
    std::uint8_t expected = 0;
    std::uint8_t found = 0;
    std::size_t differing = 1;  // bytes that differ in all
};

struct VerifiedResult {
    VerifiedOutcome outcome = VerifiedOutcome::Verified;
    std::string message;                // the French text logged for a failure
    std::string target;                 // the link's description
    std::optional<Mismatch> mismatch;   // where the memory differs
    MemoryImage memory;                 // what the target holds at the image's addresses
    std::size_t bytesWritten = 0;       // cells the run had to change
    std::size_t blocksWritten = 0;
    std::optional<std::uint8_t> config; // CONFIG's register as read after programming it
    std::uint64_t bytesSent = 0;        // after the download, both ways
    std::uint64_t bytesReceived = 0;
};

VerifiedResult runVerified(const VerifiedRequest& request, LinkProvider& links, Prompter& prompter, RunSink& sink);

// "Programmer mcu" of the window: the stream path (TransferClick) unless the settings ask
// for the verified one, which then programs the loaded file into the memory it was
// recognised for. A RAM file always goes the stream path. The log says which path ran.
// True when the run ended verified.
bool ProgramClick(Session& session, LinkProvider& links, Prompter& prompter, RunSink& sink);

// The 256 bytes of the verifying talker, as the bootstrap ROM receives them.
const std::uint8_t* verifyTalkerImage();
inline constexpr std::size_t kVerifyTalkerSize = 256;

} // namespace talvero

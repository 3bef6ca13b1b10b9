#pragma once
// What every programming run gives back, whichever path it took: how it ended, the text
// of its failure, and what it found on the way.

#include <cstdint>
#include <optional>
#include <string>

#include "core/programming/echo_check.h"
#include "core/programming/memory_image.h"

namespace talvero {

enum class RunOutcome {
    Verified,        // every checked byte came back equal, or the memory equals the file
    PortNotOpened,   // the user gave up opening the port: nothing sent
    FileError,       // the S19 or talker file cannot be read or holds a record that cannot
                     // be sent: refused before the port opens
    Refused,         // an address or a CONFIG value refused before anything was sent
    PortFailed,      // a write was refused, or the port could not be reopened
    TargetSilent,    // nothing came back at all
    VerifyFailed,    // the echo or the memory differs, or the target stopped answering
    SentUnchecked,   // sent without reading anything back (readEcho off): nothing verified
};

// The two ways a file reaches the target.
enum class ProgramPath {
    Stream,    // the S1 records streamed to the built-in talker, the echo checked
    Verified,  // the verifying talker writes what differs and reads the memory back
};

struct Mismatch {
    std::uint16_t address = 0;  // the first difference
    std::uint8_t expected = 0;
    std::uint8_t found = 0;
    std::size_t differing = 1;  // bytes that differ in all
};

struct RunResult {
    RunOutcome outcome = RunOutcome::Verified;
    std::string message = {}; // the text logged for a failure, in the user's language; empty on success
    std::string target = {};   // what was programmed: the link's description
    ProgramPath path = ProgramPath::Stream;
    // When an echo failed: the stage ("le chargement en RAM (1200 bauds)") and where.
    std::string failedStage = {};
    std::optional<EchoFault> echoFault = {};
    // The verified path's findings.
    std::optional<Mismatch> mismatch = {};  // where the memory differs
    MemoryImage memory = {};                // what the target holds at the image's addresses
    std::size_t bytesWritten = 0;           // cells the run had to change
    std::size_t blocksWritten = 0;
    std::optional<std::uint8_t> config = {};  // CONFIG's register as read after programming it
    std::uint64_t bytesSent = 0;              // after the download, both ways
    std::uint64_t bytesReceived = 0;
    std::uint64_t framesRetried = 0;          // sent again after a line fault
};

} // namespace talvero

#pragma once
// The programming command ("Programmer mcu"): a bootstrap download at 1200 baud (the
// file itself for RAM, else a talker), then for EEPROM targets the file's S1 records
// streamed at 9600 baud. The host never throttles, but it reads the target's echo as it
// comes and reports success only when every byte that can be checked came back equal.

#include <chrono>
#include <optional>
#include <string>

#include "core/link/byte_link.h"
#include "core/programming/echo_check.h"
#include "core/session.h"
#include "core/target/target_model.h"
#include "core/ui/prompter.h"
#include "core/ui/run_sink.h"

namespace talvero {

enum class TransferOutcome {
    Verified,        // every checked byte came back equal
    PortNotOpened,   // the user gave up opening the port: nothing sent
    FileError,       // the S19 or talker file could not be read, changed since it was loaded,
                     // or holds a record that cannot be sent: refused before the port opens
    PortFailed,      // a write was refused, or the port could not be reopened
    TargetSilent,    // nothing came back at all
    VerifyFailed,    // the echo differs or stopped
    SentUnchecked,   // sent without reading anything back (readEcho off): nothing verified
};

struct TransferResult {
    TransferOutcome outcome = TransferOutcome::Verified;
    std::string message;  // the French text logged for a failure; empty on success
    std::string target;   // what was programmed: the link's description
    // When the echo failed: the stage ("le chargement en RAM (1200 bauds)") and where.
    std::string failedStage = {};
    std::optional<EchoFault> echoFault = {};
};

struct TransferTiming {
    // Quiet time after the download before the first record: the internal talker reads
    // nothing for 26.3 ms while it erases the EEPROM and programs CONFIG, and an
    // MC68HC11F1's ROM starts it only after four idle characters (33 ms at 1200 baud).
    std::chrono::milliseconds talkerStartPause{100};
    // Once everything is written, the echo still due may take its line time (10 bits a
    // byte at the current speed) plus the target's own delays plus this margin, counted
    // afresh from each byte that comes back: a pty or a USB adapter lets the drain return
    // before the bytes have left, and a busy machine holds the line's other end back.
    std::chrono::milliseconds echoMargin{1000};
    // Off for a line without a receive wire: nothing is read, nothing is verified.
    bool readEcho = true;
};

struct TransferChecks {
    // A record whose only fault is its checksum is sent all the same (a deliberate choice
    // of the command line's user; the window never makes it).
    bool acceptChecksumErrors = false;
};

TransferResult TransferClick(Session& session, LinkProvider& links, Prompter& prompter, RunSink& sink,
                             const TransferTiming& timing = {}, const TransferChecks& checks = {});

} // namespace talvero

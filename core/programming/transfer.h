#pragma once
// The programming command ("Programmer mcu"): a bootstrap download at 1200 baud (the
// file itself for RAM, else a talker), then for EEPROM targets the file's S1 records
// streamed at 9600 baud. The host never throttles, but it reads the target's echo as it
// comes and reports success only when every byte that can be checked came back equal.

#include <chrono>
#include <string>

#include "core/link/byte_link.h"
#include "core/programming/bootstrap_line.h"
#include "core/programming/run_result.h"
#include "core/session.h"
#include "core/target/target_model.h"
#include "core/ui/prompter.h"
#include "core/ui/run_sink.h"

namespace talvero {

struct TransferTiming {
    // Quiet time after the download before the first record: the internal talker reads
    // nothing for 26.3 ms while it erases the EEPROM and programs CONFIG, and an
    // MC68HC11F1's ROM starts it only after four idle characters (33 ms at 1200 baud).
    std::chrono::milliseconds talkerStartPause{100};
    std::chrono::milliseconds echoMargin = kEchoMargin;
    // Off for a line without a receive wire: nothing is read, nothing is verified.
    bool readEcho = true;
};

struct TransferChecks {
    // A record whose only fault is its checksum is sent all the same (a deliberate choice
    // of the command line's user; the window never makes it).
    bool acceptChecksumErrors = false;
};

RunResult TransferClick(const Session& session, LinkProvider& links, Prompter& prompter, RunSink& sink,
                        const TransferTiming& timing = {}, const TransferChecks& checks = {});

// A file a run sends that is not the loaded one (the external talker), or the loaded one
// read again. When it cannot be read the user is told and a RunFailure thrown.
std::string readSentFile(const std::string& path, Prompter& prompter);

} // namespace talvero

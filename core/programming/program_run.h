#pragma once
// The one place a programming run chooses its path. The window, one board on the command
// line and every board of a gang go through programLoadedFile, which sends the bytes the
// loader read and checked (never the file read again) and leaves the loaded file as it was.

#include <optional>
#include <string>

#include "core/link/byte_link.h"
#include "core/programming/run_result.h"
#include "core/programming/target_memory.h"
#include "core/programming/transfer.h"
#include "core/programming/verified_program.h"
#include "core/session.h"
#include "core/ui/prompter.h"
#include "core/ui/run_sink.h"

namespace talvero {

struct ProgramRequest {
    // The verified path wherever the file allows it; off, the stream path.
    bool verified = true;
    TransferTiming timing = {};  // the stream path's
    TransferChecks checks = {};  // the stream path's
    // The MCU of a board with an external EEPROM, which the file cannot tell, and its
    // device; without one, a device is derived from the file's address.
    McuVariant externalMcu = McuVariant::MC68HC11A1;
    std::optional<ExternalDevice> externalDevice = {};
    std::optional<ConfigRequest> config = {};
};

// The stream path for a RAM file, an external talker, a line without a receive wire, or
// when the verified one is not wanted; the verified path otherwise.
ProgramPath choosePath(const Session& session, const ProgramRequest& request);

// The verified path's request for the loaded file: its bytes and the memory they are meant
// for. Nothing, with the reason, when the file is not for an EEPROM or is broken.
std::optional<VerifiedRequest> loadedFileRequest(const Session& session, McuVariant externalMcu,
                                                const std::optional<ExternalDevice>& externalDevice, std::string& error);

// The device the settings name for an external file ([PROGRAMMATION] EEPROM_EXTERNE), or
// nothing when the file is for no external EEPROM or the device is to be taken from its
// model row. A name that cannot be read is thrown as a RunFailure: nothing is to be sent.
std::optional<ExternalDevice> settingsExternalDevice(const Session& session);

RunResult programLoadedFile(const Session& session, LinkProvider& links, Prompter& prompter, RunSink& sink,
                            const ProgramRequest& request);

// The verified path's `action` on the loaded file and the memory it is meant for (its
// stream options unused). A file refused before anything is sent is shown in a box and
// reported in the log and the status bar.
RunResult runVerifiedOnLoadedFile(const Session& session, VerifiedAction action, const ProgramRequest& request,
                                  LinkProvider& links, Prompter& prompter, RunSink& sink);

// "Programmer mcu" of the window: the stream path unless the settings ask for the verified
// one. The log says which path ran; the end of a run that succeeded says, in the log and
// the status bar, what was checked: the memory read back, or the echo only. True when the
// run ended verified.
bool ProgramClick(Session& session, LinkProvider& links, Prompter& prompter, RunSink& sink);

} // namespace talvero

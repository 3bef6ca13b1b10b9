#pragma once
// Reading a target's memory into an S19 file and comparing it with the loaded file, through
// the verifying talker, writing nothing on the target: the window's two memory commands,
// and the pieces talvero-cli's read shares with them.

#include <cstdint>
#include <optional>
#include <string>

#include "core/link/byte_link.h"
#include "core/programming/memory_image.h"
#include "core/programming/target_memory.h"
#include "core/programming/verified_program.h"
#include "core/session.h"
#include "core/ui/prompter.h"
#include "core/ui/run_sink.h"

namespace talvero {

// A read of `length` bytes from `first` on.
VerifiedRequest readRequest(const TargetMemory& target, std::uint16_t first, std::uint32_t length);
// A read of every address of `target` a file may program: the on-chip EEPROM, or every
// address of the device on the expanded bus, from its base to its end, that the MCU's own
// memory does not hide.
VerifiedRequest eepromReadRequest(const TargetMemory& target);

// Why `path` cannot take what a read finds, for the user; nothing when it can. Asked before
// the target is spoken to, so that nothing is read for nowhere.
std::optional<std::string> unwritableReadFile(const std::string& path);
// Writes what a read found to `path` as S19, whole (an existing file is never left
// half-written). `said` gets the line saying where it went, or why it did not.
bool saveReadMemory(const std::string& path, const MemoryImage& memory, std::string& said);

// The window's "read the EEPROM": where to save, from a save-file dialog; nothing when cancelled.
std::optional<std::string> chooseReadFile(const Session& session, Prompter& prompter);
// Reads the EEPROM of the loaded file's target (its MCU's, or the device on the bus) into
// `path`. The log and the status bar say where it went. True when saved.
bool ReadEepromClick(const Session& session, const std::string& path, LinkProvider& links, Prompter& prompter,
                     RunSink& sink);
// Compares the target's memory with the loaded file. The status bar says "Mémoire égale au
// fichier", or the first address that differs and how many do. True when equal.
bool CompareClick(const Session& session, LinkProvider& links, Prompter& prompter, RunSink& sink);

} // namespace talvero

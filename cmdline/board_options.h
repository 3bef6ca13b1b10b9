#pragma once
// The simulated board's options, shared by talvero-cli (`program --port sim`) and
// talvero-sim, so that a value means the same, or is refused the same, in both.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "core/target/target_model.h"
#include "sim/board_wiring.h"
#include "sim/mcu.h"

namespace talvero::cmdline {

struct DumpRange {
    std::uint16_t address = 0;
    std::uint32_t length = 0;  // at least 1, at most what is left up to $FFFF
};

struct BoardOptions {
    McuVariant variant = McuVariant::MC68HC11A1;
    bool variantGiven = false;  // --variant given: it wins over what a file is for
    std::optional<ExternalDevice> externalEeprom;
    std::string eepromImage;
    std::vector<DumpRange> dumps;
    // On-chip EEPROM cells whose bits do not program (--stuck-cell, --weak-cell).
    std::vector<sim::EepromCellFault> eepromFaults;
    // How the board's RESET and mode pins hang on DTR and RTS (--wiring); none by default.
    sim::Wiring wiring;
    bool wiringGiven = false;
    // The board starts running the program of its EEPROM (--running): a run must reset it.
    bool leftRunning = false;
};

// Each reads a value the way both programs take it: letters in either case, hexadecimal
// with or without "$" or "0x". The MCU and the external device are read by the target
// model's own parsers (mcuFromName, externalDeviceFromName).
std::optional<DumpRange> parseDump(const std::string& text);                       // ADDR,LEN
std::optional<sim::EepromCellFault> parseCellFault(const std::string& text);       // ADDR[:BITS]
std::optional<std::uint16_t> parseAddress(const std::string& text);                // 0 to FFFF
std::optional<std::string> nonEmpty(const std::string& text);                      // a path
std::optional<sim::Wiring> parseWiringOption(const std::string& text);             // dtr-reset,rts-mode
// A whole text of decimal digits, no sign: any number that fits 64 bits.
std::optional<std::uint64_t> decimal(const std::string& text);

// --variant, --external-eeprom, --eeprom-image, --dump, --stuck-cell, --weak-cell, --wiring
// and --running, written into `options`.
void addBoardOptions(CLI::App& app, BoardOptions& options);

// What --dump prints, the same in both programs: "B600: 01 02 ..." lines of 16 bytes, each
// ended by "\n". `peek` reads memory without side effects.
std::string formatDump(const DumpRange& range, const std::function<std::uint8_t(std::uint16_t)>& peek);

} // namespace talvero::cmdline

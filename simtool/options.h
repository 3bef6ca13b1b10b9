#pragma once
// talvero-sim's command line.

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cmdline/board_options.h"
#include "core/i18n/texts.h"
#include "core/link/network_address.h"
#include "simtool/line_noise.h"

namespace simtool {

using talvero::cmdline::DumpRange;

// The board's options (--variant, --external-eeprom, --eeprom-image, --dump) are those of
// talvero-cli's simulator; the rest are talvero-sim's own.
struct Options : talvero::cmdline::BoardOptions {
    // Mode at reset: special bootstrap, or normal (expanded with an external EEPROM, else
    // single chip). Unset: bootstrap on the port, normal for --run.
    std::optional<bool> bootstrapMode;
    std::optional<std::uint32_t> writeCycleMicroseconds;
    std::string externalImage;
    bool strictEeprom = false;
    bool trace = false;
    std::string traceFile;                // empty: standard error
    std::string vcdFile;
    std::string linkPath;
    // Serves the board over RFC 2217 there instead of a pty (port 0: one the system chooses).
    std::optional<talvero::NetworkAddress> rfc2217;
    std::optional<double> seconds;
    // Back to the mode at reset once the host has been silent this long after speaking,
    // as a user presses the board's reset button between two runs.
    std::optional<double> resetOnIdle;
    // Faults injected on the line, both ways (--line-noise, --seed, --line-noise-after).
    std::optional<LineNoiseSettings> lineNoise;
    // Run mode: a program and no host.
    std::string runFile;
    std::optional<std::uint16_t> start;
    std::uint64_t maxCycles = 100000000;  // 50 s of a 2 MHz E clock
};

// Parses argv[1..] into `options`. Returns nothing when the program goes on; otherwise the
// exit status, the help, the version or an error written on `out` or `err`. The program's
// texts are in the language of --lang from here on, else in `language` (main() passes the
// environment's).
std::optional<int> parseCommandLine(const std::vector<std::string>& arguments, Options& options, std::ostream& out,
                                    std::ostream& err,
                                    talvero::i18n::Language language = talvero::i18n::Language::French);

} // namespace simtool

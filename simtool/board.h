#pragma once
// The simulated board talvero-sim runs: the MCU built from the command line, with its
// EEPROM images loaded at the start and saved at the end, and its RESET and mode pins
// wired to the modem lines as --wiring says (a pty carries no modem lines: only a server
// that takes them from the host drives them).

#include <memory>
#include <string>
#include <vector>

#include "sim/board_wiring.h"
#include "sim/mcu.h"
#include "simtool/options.h"

namespace simtool {

sim::McuConfig mcuConfigFor(const Options& options, bool bootstrapMode);

class Board {
public:
    // Builds the MCU and loads the image files that exist (a missing image is a blank
    // EEPROM, written at the end). False with a French reason when an image is unusable or
    // could not be saved at the end; the files are then left as they are.
    bool open(const Options& options, bool bootstrapMode, std::string& error);
    // Saves the images named on the command line. False with the reasons when one fails.
    bool saveImages(std::string& error);
    // Notes for the user, such as an image that does not exist yet.
    const std::vector<std::string>& notes() const { return notes_; }

    sim::Mcu& mcu() { return *mcu_; }
    // Where the host's DTR and RTS go.
    sim::BoardWiring& wiring() { return *wiring_; }

private:
    std::unique_ptr<sim::Mcu> mcu_;
    std::unique_ptr<sim::BoardWiring> wiring_;
    std::string eepromImage_;
    std::string externalImage_;
    std::vector<std::string> notes_;
};

} // namespace simtool

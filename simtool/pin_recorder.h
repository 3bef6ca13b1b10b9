#pragma once
// Records the pins a user wants to look at — RxD, TxD and PD5 — into a value-change
// dump, from the serial lines' frames and the MCU's log of PD5.

#include <cstddef>
#include <string>

#include "sim/mcu.h"
#include "simtool/vcd_writer.h"

namespace simtool {

class PinRecorder {
public:
    // Opens the file and hooks into the MCU's lines; to be called before the MCU runs.
    // False with a French reason.
    bool open(const std::string& path, sim::Mcu& mcu, std::string& error);
    // Writes what is settled: the SCI puts frames on TxD lazily, so the latest stretch
    // is kept back a while in case a frame that started in it is still to come.
    void update();
    // A write failed (a full disk): the run should stop, the file is incomplete.
    bool failed() const { return vcd_.failed(); }
    // Writes everything up to the MCU's present time and closes the file. False with a
    // French reason when any of it could not be written.
    bool finish(std::string& error);

private:
    void replay(int signal, const sim::SerialLine& line);
    void recordFrames(int signal, const sim::LineSegment& segment);
    void collectPd5();

    sim::Mcu* mcu_ = nullptr;
    VcdWriter vcd_;
    std::string path_;
    int rxd_ = 0;
    int txd_ = 0;
    int pd5_ = 0;
    std::size_t pd5Seen_ = 0;
};

} // namespace simtool

#include "simtool/pin_recorder.h"

#include <cmath>

#include "core/i18n/texts.h"

namespace simtool {
using talvero::i18n::format;
using talvero::i18n::translate;

namespace {

std::uint64_t cycleAt(double time)
{
    return time <= 0 ? 0 : static_cast<std::uint64_t>(std::llround(time));
}

} // namespace

bool PinRecorder::open(const std::string& path, sim::Mcu& mcu, std::string& error)
{
    if (!vcd_.open(path, static_cast<std::uint32_t>(mcu.eClockHz()), error))
        return false;
    mcu_ = &mcu;
    path_ = path;
    rxd_ = vcd_.addSignal("RxD", true);
    txd_ = vcd_.addSignal("TxD", true);
    pd5_ = vcd_.addSignal("PD5", mcu.pd5());
    pd5Seen_ = mcu.pd5Log().size();
    replay(rxd_, mcu.rxLine());
    replay(txd_, mcu.txLine());
    mcu.rxLine().onAppend = [this](const sim::LineSegment& segment) { recordFrames(rxd_, segment); };
    mcu.txLine().onAppend = [this](const sim::LineSegment& segment) { recordFrames(txd_, segment); };
    return true;
}

void PinRecorder::replay(int signal, const sim::SerialLine& line)
{
    // What the lines hold already (the bootstrap ROM's break, sent at reset before the
    // file was opened), sampled in the middle of each E cycle.
    bool level = true;
    for (std::uint64_t cycle = 0; static_cast<double>(cycle) < line.freeAt(); ++cycle)
        if (line.level(static_cast<double>(cycle) + 0.5) != level) {
            level = !level;
            vcd_.change(signal, cycle, level);
        }
    if (!level)
        vcd_.change(signal, cycleAt(line.freeAt()), true);
}

void PinRecorder::recordFrames(int signal, const sim::LineSegment& segment)
{
    for (int bit = 0; bit < segment.bitCount; ++bit)
        vcd_.change(signal, cycleAt(segment.start + bit * segment.bitCycles), segment.levelOfBit(bit));
    vcd_.change(signal, cycleAt(segment.end()), true);
}

void PinRecorder::collectPd5()
{
    const auto& log = mcu_->pd5Log();
    for (; pd5Seen_ < log.size(); ++pd5Seen_)
        vcd_.change(pd5_, log[pd5Seen_].cycle, log[pd5Seen_].level);
}

void PinRecorder::update()
{
    if (!mcu_)
        return;
    collectPd5();
    // A tenth of a second of E cycles: far longer than the SCI ever lags behind.
    const auto holdBack = static_cast<std::uint64_t>(mcu_->eClockHz() / 10);
    if (mcu_->cycles() > holdBack)
        vcd_.flushBefore(mcu_->cycles() - holdBack);
}

bool PinRecorder::finish(std::string& error)
{
    if (!mcu_)
        return true;
    collectPd5();
    mcu_->rxLine().onAppend = nullptr;
    mcu_->txLine().onAppend = nullptr;
    const bool written = vcd_.finish(mcu_->cycles());
    mcu_ = nullptr;
    if (!written)
        error = format(translate("sim", "Impossible d'écrire le fichier VCD %1 : fichier incomplet (disque plein ?)"),
                       path_);
    return written;
}

} // namespace simtool

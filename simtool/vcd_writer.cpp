#include "simtool/vcd_writer.h"

#include <algorithm>

#include "core/i18n/texts.h"

namespace simtool {
using talvero::i18n::format;
using talvero::i18n::translate;

bool VcdWriter::open(const std::string& path, std::uint32_t eClockHz, std::string& error)
{
    out_.open(path, std::ios::out | std::ios::trunc);
    if (!out_) {
        error = format(translate("sim", "Impossible d'écrire le fichier VCD %1"), path);
        return false;
    }
    eClockHz_ = eClockHz;
    pico_ = 1000000000u % eClockHz != 0;
    return true;
}

int VcdWriter::addSignal(const std::string& name, bool initialLevel)
{
    // Identifier codes are printable characters from '!' on, one per pin.
    signals_.push_back({name, std::string(1, static_cast<char>('!' + signals_.size())), initialLevel});
    return static_cast<int>(signals_.size() - 1);
}

void VcdWriter::writeHeader()
{
    out_ << "$version talvero-sim $end\n"
         << "$timescale " << (pico_ ? "1 ps" : "1 ns") << " $end\n"
         << "$scope module mc68hc11 $end\n";
    for (const Signal& signal : signals_)
        out_ << "$var wire 1 " << signal.code << ' ' << signal.name << " $end\n";
    out_ << "$upscope $end\n$enddefinitions $end\n#0\n$dumpvars\n";
    for (const Signal& signal : signals_)
        out_ << (signal.level ? '1' : '0') << signal.code << '\n';
    out_ << "$end\n";
    headerWritten_ = true;
    anyTime_ = true;
    lastTime_ = 0;
}

std::uint64_t VcdWriter::timeOf(std::uint64_t cycle) const
{
    const unsigned __int128 scale = pico_ ? 1000000000000ull : 1000000000ull;
    return static_cast<std::uint64_t>(cycle * scale / eClockHz_);
}

void VcdWriter::writeTime(std::uint64_t cycle)
{
    const std::uint64_t time = timeOf(cycle);
    if (anyTime_ && time <= lastTime_)
        return;
    out_ << '#' << time << '\n';
    lastTime_ = time;
    anyTime_ = true;
}

void VcdWriter::change(int signal, std::uint64_t cycle, bool level)
{
    // A change reported after its time was written goes at the first time still open.
    pending_.emplace(std::max(cycle, flushedBefore_), std::make_pair(signal, level));
}

void VcdWriter::flushBefore(std::uint64_t cycle)
{
    if (!out_.is_open())
        return;
    if (!headerWritten_)
        writeHeader();
    auto end = pending_.lower_bound(cycle);
    for (auto it = pending_.begin(); it != end; ++it) {
        Signal& signal = signals_[static_cast<std::size_t>(it->second.first)];
        if (signal.level == it->second.second)
            continue;
        signal.level = it->second.second;
        writeTime(it->first);
        out_ << (signal.level ? '1' : '0') << signal.code << '\n';
    }
    pending_.erase(pending_.begin(), end);
    flushedBefore_ = std::max(flushedBefore_, cycle);
    // Out to the file now, so that a full disk is found while the run goes on, not at its end.
    out_.flush();
}

bool VcdWriter::finish(std::uint64_t endCycle)
{
    if (!out_.is_open())
        return !failed_;
    flushBefore(UINT64_MAX);
    writeTime(endCycle);
    out_.close();
    failed_ = failed_ || !out_;
    return !failed_;
}

} // namespace simtool

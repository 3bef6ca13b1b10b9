#include "simtool/summary.h"

#include "cmdline/french_app.h"
#include "core/s19/convert.h"

namespace simtool {

std::string formatSummary(const sim::Mcu& mcu, const HostCounts& host, std::uint64_t sessionCycles,
                          const LineNoise* noise)
{
    const sim::McuStats stats = mcu.stats();
    std::string text = "talvero-sim: résumé (" + std::string(mcu.variant().name) + ")\n";
    auto line = [&text](const char* label, std::uint64_t value) {
        text += "  " + std::string(label) + " : " + std::to_string(value) + "\n";
    };
    text += "  durée simulée : "
        + talvero::cmdline::decimalText(static_cast<double>(sessionCycles) / mcu.eClockHz(), 3) + " s\n";
    line("octets reçus de l'hôte", host.bytesFromHost);
    line("caractères reçus par le SCI", stats.charsReceived);
    line("débordements (OR)", stats.overruns);
    line("erreurs de trame (FE)", stats.framingErrors);
    line("caractères envoyés par le SCI", stats.charsTransmitted);
    line("octets remis à l'hôte", host.bytesToHost);
    line("dont erreurs de trame côté hôte", host.hostFramingErrors);
    line("octets perdus faute de lecteur", host.bytesDropped);
    line("octets de l'hôte abandonnés avant la ligne", host.bytesLeftByHost);
    if (noise) {
        for (const auto& [direction, towards] : {std::pair{LineDirection::ToMcu, "vers le MCU"},
                                                 std::pair{LineDirection::ToHost, "vers l'hôte"}}) {
            text += std::string("  défauts injectés ") + towards + " : "
                + std::to_string(noise->count(direction, LineFault::Drop)) + " octets perdus, "
                + std::to_string(noise->count(direction, LineFault::Flip)) + " bits inversés, "
                + std::to_string(noise->count(direction, LineFault::Duplicate)) + " octets doublés\n";
        }
    }
    line("octets EEPROM écrits", stats.eepromBytesWritten);
    line("effacements EEPROM", stats.eepromErases);
    const std::string pulse = "impulsions de programmation trop courtes (< "
        + talvero::cmdline::decimalText(mcu.config().eepromTiming.minimumPulseMicros / 1000.0, 2) + " ms)";
    line(pulse.c_str(), stats.shortPulses);
    line("écritures EEPROM refusées (protection)", stats.refusedEepromWrites);
    if (const auto& device = mcu.config().externalEeprom) {
        text += "  EEPROM externe : " + std::to_string(device->size / 1024) + " Ko, " + talvero::hex4(device->base) + "-" +
            talvero::hex4(device->end()) + ", " +
            (device->softwareProtected ? "avec protection logicielle" : "sans protection logicielle") + "\n";
        line("octets EEPROM externe écrits", stats.externalBytesWritten);
    }
    line("opcodes illégaux", stats.illegalOpcodes);
    // The external talker's status line: high at the end of a good run, blinking on failure.
    line("changements de PD5", mcu.pd5Log().size());
    text += std::string("  PD5 à la fin : ") + (mcu.pd5() ? "haut" : "bas") + "\n";
    return text;
}

} // namespace simtool

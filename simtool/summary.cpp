#include "simtool/summary.h"

#include <cstdio>

namespace simtool {

std::string formatSummary(const sim::Mcu& mcu, const HostCounts& host, std::uint64_t sessionCycles)
{
    const sim::McuStats stats = mcu.stats();
    std::string text = "talvero-sim: résumé (" + std::string(mcu.variant().name) + ")\n";
    auto line = [&text](const char* label, std::uint64_t value) {
        text += "  " + std::string(label) + " : " + std::to_string(value) + "\n";
    };
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.3f s", static_cast<double>(sessionCycles) / mcu.eClockHz());
    text += "  durée simulée : " + std::string(seconds) + "\n";
    line("octets reçus de l'hôte", host.bytesFromHost);
    line("caractères reçus par le SCI", stats.charsReceived);
    line("débordements (OR)", stats.overruns);
    line("erreurs de trame (FE)", stats.framingErrors);
    line("caractères envoyés par le SCI", stats.charsTransmitted);
    line("octets remis à l'hôte", host.bytesToHost);
    line("dont erreurs de trame côté hôte", host.hostFramingErrors);
    line("octets perdus faute de lecteur", host.bytesDropped);
    line("octets de l'hôte abandonnés avant la ligne", host.bytesLeftByHost);
    line("octets EEPROM écrits", stats.eepromBytesWritten);
    line("effacements EEPROM", stats.eepromErases);
    char pulse[64];
    std::snprintf(pulse, sizeof pulse, "impulsions de programmation trop courtes (< %.2f ms)",
                  mcu.config().eepromTiming.minimumPulseMicros / 1000.0);
    line(pulse, stats.shortPulses);
    line("écritures EEPROM refusées (protection)", stats.refusedEepromWrites);
    if (mcu.config().externalEeprom)
        line("octets EEPROM externe écrits", stats.externalBytesWritten);
    line("opcodes illégaux", stats.illegalOpcodes);
    // The external talker's status line: high at the end of a good run, blinking on failure.
    line("changements de PD5", mcu.pd5Log().size());
    text += std::string("  PD5 à la fin : ") + (mcu.pd5() ? "haut" : "bas") + "\n";
    return text;
}

} // namespace simtool

#include "simtool/summary.h"

#include "cmdline/french_app.h"
#include "core/i18n/texts.h"
#include "core/s19/convert.h"

namespace simtool {
using talvero::i18n::format;
using talvero::i18n::translate;

std::string formatSummary(const sim::Mcu& mcu, const HostCounts& host, std::uint64_t sessionCycles,
                          const LineNoise* noise)
{
    const sim::McuStats stats = mcu.stats();
    std::string text = format(translate("sim", "talvero-sim: résumé (%1)"), mcu.variant().name) + "\n";
    auto line = [&text](const std::string& label, const std::string& value) {
        text += format(translate("sim", "  %1 : %2"), label, value) + "\n";
    };
    auto count = [&line](const std::string& label, std::uint64_t value) { line(label, std::to_string(value)); };
    line(translate("sim", "durée simulée"),
         format(translate("sim", "%1 s"),
                talvero::cmdline::decimalText(static_cast<double>(sessionCycles) / mcu.eClockHz(), 3)));
    count(translate("sim", "octets reçus de l'hôte"), host.bytesFromHost);
    count(translate("sim", "caractères reçus par le SCI"), stats.charsReceived);
    count(translate("sim", "débordements (OR)"), stats.overruns);
    count(translate("sim", "erreurs de trame (FE)"), stats.framingErrors);
    count(translate("sim", "caractères envoyés par le SCI"), stats.charsTransmitted);
    count(translate("sim", "octets remis à l'hôte"), host.bytesToHost);
    count(translate("sim", "dont erreurs de trame côté hôte"), host.hostFramingErrors);
    count(translate("sim", "octets perdus faute de lecteur"), host.bytesDropped);
    count(translate("sim", "octets de l'hôte abandonnés avant la ligne"), host.bytesLeftByHost);
    // The ROM's download at 1200 baud, then the talker's speed, as the host set them.
    if (!host.bytesAtSpeed.empty()) {
        std::string speeds;
        for (std::size_t i = 0; i < host.bytesAtSpeed.size(); ++i)
            speeds += format(i == 0 ? translate("sim", "%1 bauds (%2 octets)") : translate("sim", ", puis %1 bauds (%2 octets)"),
                             std::to_string(host.bytesAtSpeed[i].first), std::to_string(host.bytesAtSpeed[i].second));
        line(translate("sim", "vitesses de l'hôte"), speeds);
    }
    if (noise) {
        for (const auto& [direction, label] :
             {std::pair{LineDirection::ToMcu, QT_TRANSLATE_NOOP("sim", "défauts injectés vers le MCU")},
              std::pair{LineDirection::ToHost, QT_TRANSLATE_NOOP("sim", "défauts injectés vers l'hôte")}}) {
            line(translate("sim", label),
                 format(translate("sim", "%1 octets perdus, %2 bits inversés, %3 octets doublés"),
                        std::to_string(noise->count(direction, LineFault::Drop)),
                        std::to_string(noise->count(direction, LineFault::Flip)),
                        std::to_string(noise->count(direction, LineFault::Duplicate))));
        }
    }
    count(translate("sim", "octets EEPROM écrits"), stats.eepromBytesWritten);
    count(translate("sim", "effacements EEPROM"), stats.eepromErases);
    count(format(translate("sim", "impulsions de programmation trop courtes (< %1 ms)"),
                 talvero::cmdline::decimalText(mcu.config().eepromTiming.minimumPulseMicros / 1000.0, 2)),
          stats.shortPulses);
    count(translate("sim", "écritures EEPROM refusées (protection)"), stats.refusedEepromWrites);
    if (const auto& device = mcu.config().externalEeprom) {
        line(translate("sim", "EEPROM externe"),
             format(translate("sim", "%1 Ko, %2-%3, %4, %5, cycle d'écriture de %6 ms"), std::to_string(device->size / 1024),
                    talvero::hex4(device->base), talvero::hex4(device->end()),
                    device->softwareProtected ? translate("sim", "avec protection logicielle")
                                              : translate("sim", "sans protection logicielle"),
                    device->pageMode() ? format(translate("sim", "pages de %1 octets"), std::to_string(device->pageSize))
                                         : translate("sim", "sans mode page"),
                    talvero::cmdline::decimalText(device->writeCycleMicros / 1000.0, 2)));
        count(translate("sim", "octets EEPROM externe écrits"), stats.externalBytesWritten);
    }
    count(translate("sim", "opcodes illégaux"), stats.illegalOpcodes);
    // The external talker's status line: high at the end of a good run, blinking on failure.
    count(translate("sim", "changements de PD5"), mcu.pd5Log().size());
    line(translate("sim", "PD5 à la fin"), mcu.pd5() ? translate("sim", "haut") : translate("sim", "bas"));
    return text;
}

} // namespace simtool

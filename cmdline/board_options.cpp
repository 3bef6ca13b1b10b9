#include "cmdline/board_options.h"

#include <charconv>
#include <cstdio>

#include "cmdline/french_app.h"
#include "core/i18n/texts.h"
#include "core/s19/convert.h"

namespace talvero::cmdline {
using i18n::translate;

std::optional<std::uint16_t> parseAddress(const std::string& text)
{
    return parseHexAddress(text);
}

std::optional<std::string> nonEmpty(const std::string& text)
{
    return text.empty() ? std::nullopt : std::optional<std::string>(text);
}

std::optional<std::uint64_t> decimal(const std::string& text)
{
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<sim::Wiring> parseWiringOption(const std::string& text)
{
    std::string ignored;
    return sim::parseWiring(text, ignored);
}

std::optional<DumpRange> parseDump(const std::string& text)
{
    const auto comma = text.find(',');
    if (comma == std::string::npos)
        return std::nullopt;
    const auto address = parseAddress(text.substr(0, comma));
    const auto length = parseHexNumber(std::string_view(text).substr(comma + 1));
    // Compared so that no length, however large, wraps the sum.
    if (!address || !length || *length == 0 || *length > 0x10000u - *address)
        return std::nullopt;
    return DumpRange{*address, static_cast<std::uint32_t>(*length)};
}

std::optional<sim::EepromCellFault> parseCellFault(const std::string& text)
{
    const auto colon = text.find(':');
    const auto address = parseAddress(text.substr(0, colon));
    const auto bits = colon == std::string::npos ? std::optional<std::uint64_t>(0xFF)
                                                 : parseHexNumber(std::string_view(text).substr(colon + 1));
    if (!address || !bits || *bits == 0 || *bits > 0xFF)
        return std::nullopt;
    return sim::EepromCellFault{*address, static_cast<std::uint8_t>(*bits), false};
}

void addBoardOptions(CLI::App& app, BoardOptions& options)
{
    addValue(app, "--variant", translate("cmdline", "MCU simulé (A1 par défaut)"), "A1|E2|F1",
             translate("cmdline", "A1, E2 ou F1"), mcuFromName, [&options](McuVariant variant) {
                 options.variant = variant;
                 options.variantGiven = true;
             });
    addValue(
        app, "--external-eeprom",
        translate("cmdline",
                  "EEPROM JEDEC sur le bus étendu, finissant en $FFFF sauf BASE, avec ou sans protection logicielle ; "
                  "hors simulateur, l'EEPROM de la cible"),
        "8k|32k[@BASE][,[no]sdp][,[no]page]", i18n::translate("core", kExternalDeviceNameRule), externalDeviceFromName,
        [&options](const ExternalDevice& device) { options.externalEeprom = device; });
    addValue(app, "--eeprom-image",
             translate("cmdline", "EEPROM interne : chargée au départ si le fichier existe, enregistrée à la fin"),
             translate("cmdline", "FICHIER"), translate("cmdline", "un chemin de fichier"), nonEmpty,
             [&options](const std::string& path) { options.eepromImage = path; });
    app.add_option("--dump")
        ->description(translate("cmdline", "mémoire affichée à la fin (hexadécimal, répétable)"))
        ->type_name(translate("cmdline", "ADRESSE,LONGUEUR"))
        ->allow_extra_args(false)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
        ->check(valueCheck([](const std::string& text) { return parseDump(text).has_value(); },
                           translate("cmdline", "ADRESSE,LONGUEUR en hexadécimal, sans dépasser $FFFF")))
        ->each([&options](const std::string& text) { options.dumps.push_back(*parseDump(text)); });
    addValue(app, "--wiring",
             translate("cmdline",
                       "lignes du port reliées à la carte : RESET et broches de mode (MODA, MODB) sur DTR ou RTS ; "
                       "none (par défaut) : la carte ne se réinitialise pas par la ligne"),
             translate("cmdline", "CÂBLAGE"),
             translate("cmdline",
                       "none, ou ligne-rôle[-inverse] séparés par des virgules (ligne : dtr ou rts ; rôle : reset ou "
                       "mode), par exemple dtr-reset,rts-mode"),
             parseWiringOption, [&options](const sim::Wiring& wiring) {
                 options.wiring = wiring;
                 options.wiringGiven = true;
             });
    app.add_flag("--running", options.leftRunning,
                 translate("cmdline",
                           "la carte exécute déjà le programme de son EEPROM (mode single chip) : une réinitialisation "
                           "est nécessaire avant le chargement"));
    for (const bool weak : {false, true}) {
        const std::string description = weak
            ? translate("cmdline",
                        "cellule d'EEPROM faible : ses BITS (tous par défaut) ne se programment que par une "
                        "impulsion de 10 ms (répétable)")
            : translate("cmdline", "cellule d'EEPROM défectueuse : ses BITS (tous par défaut) restent à 1 (répétable)");
        app.add_option(weak ? "--weak-cell" : "--stuck-cell", description)
            ->type_name(translate("cmdline", "ADRESSE[:BITS]"))
            ->allow_extra_args(false)
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
            ->check(valueCheck(
                [](const std::string& text) { return parseCellFault(text).has_value(); },
                translate("cmdline", "ADRESSE en hexadécimal, suivie si besoin de : et d'un masque de bits $01 à $FF")))
            ->each([&options, weak](const std::string& text) {
                sim::EepromCellFault fault = *parseCellFault(text);
                fault.weak = weak;
                options.eepromFaults.push_back(fault);
            });
    }
}

std::string formatDump(const DumpRange& range, const std::function<std::uint8_t(std::uint16_t)>& peek)
{
    std::string text;
    char piece[8];
    for (std::uint32_t offset = 0; offset < range.length; ++offset) {
        const auto address = static_cast<std::uint16_t>(range.address + offset);
        if (offset % 16 == 0) {
            std::snprintf(piece, sizeof piece, "%04X:", address);
            text += piece;
        }
        std::snprintf(piece, sizeof piece, " %02X", peek(address));
        text += piece;
        if (offset % 16 == 15 || offset + 1 == range.length)
            text += '\n';
    }
    return text;
}

} // namespace talvero::cmdline

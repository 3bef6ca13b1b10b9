#include "cli/gang/gang_options.h"

#include "cmdline/board_options.h"
#include "cmdline/french_app.h"
#include "core/i18n/texts.h"

namespace talvero::cli {
using cmdline::decimal;
using i18n::translate;
namespace {

std::optional<int> parseSize(const std::string& text)
{
    const auto value = decimal(text);
    return value && *value >= 1 && *value <= 4 ? std::optional<int>(static_cast<int>(*value)) : std::nullopt;
}

std::optional<ByteOrder> parseOrder(const std::string& text)
{
    if (text == "big" || text == "msb")
        return ByteOrder::BigEndian;
    if (text == "little" || text == "lsb")
        return ByteOrder::LittleEndian;
    return std::nullopt;
}

std::optional<std::uint32_t> parseStart(const std::string& text)
{
    const auto value = decimal(text);
    return value && *value <= 0xFFFFFFFFu ? std::optional<std::uint32_t>(static_cast<std::uint32_t>(*value)) : std::nullopt;
}

std::optional<RecordFormat> parseFormat(const std::string& text)
{
    if (text == "csv")
        return RecordFormat::Csv;
    if (text == "jsonl")
        return RecordFormat::JsonLines;
    return std::nullopt;
}

} // namespace

void addGangOptions(CLI::App& command, GangOptions& options)
{
    using cmdline::addValue;
    addValue(command, "--serial",
             translate("cli",
                       "écrit un numéro de série par carte à cette adresse (hexadécimal), "
                       "dans les données du fichier"),
             translate("cli", "ADRESSE"), translate("cli", "une adresse hexadécimale de 0 à FFFF"),
             cmdline::parseAddress, [&options](std::uint16_t address) { options.serial = SerialField{address}; });
    addValue(command, "--serial-size", translate("cli", "octets du numéro de série (2 par défaut)"), "1-4",
             translate("cli", "1, 2, 3 ou 4"), parseSize, [&options](int size) { options.serialSize = size; });
    addValue(command, "--serial-order",
             translate("cli", "ordre des octets du numéro (big par défaut, celui du 68HC11)"), "big|little",
             translate("cli", "big (poids fort d'abord) ou little"), parseOrder,
             [&options](ByteOrder order) { options.serialOrder = order; });
    addValue(command, "--serial-start",
             translate("cli", "premier numéro (1 par défaut ; le fichier d'état peut le dépasser)"), "N",
             translate("cli", "un nombre décimal"), parseStart,
             [&options](std::uint32_t start) { options.serialStart = start; });
    addValue(command, "--serial-state",
             translate("cli", "fichier gardant le prochain numéro libre d'une exécution à l'autre"),
             translate("cli", "FICHIER"), translate("cli", "un chemin de fichier"), cmdline::nonEmpty,
             [&options](const std::string& path) { options.serialState = path; });
    addValue(command, "--record",
             translate("cli", "relevé : une ligne par carte ajoutée à ce fichier (.csv ou .jsonl)"),
             translate("cli", "FICHIER"), translate("cli", "un chemin de fichier"), cmdline::nonEmpty,
             [&options](const std::string& path) { options.record = path; });
    addValue(command, "--record-format", translate("cli", "format du relevé, quelle que soit l'extension"), "csv|jsonl",
             translate("cli", "csv ou jsonl"), parseFormat,
             [&options](RecordFormat format) { options.recordFormat = format; });
}

bool gangWanted(const GangOptions& options)
{
    const bool several = options.ports.size() > 1 ||
                         (options.ports.size() == 1 && options.ports.front().starts_with("sim:"));
    return several || options.serial || !options.record.empty();
}

} // namespace talvero::cli

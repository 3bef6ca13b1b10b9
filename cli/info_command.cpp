#include "cli/info_command.h"

#include <charconv>
#include <memory>
#include <cstdint>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "cli/cli_prompter.h"
#include "cli/command_support.h"
#include "cli/json_report.h"
#include "cmdline/french_app.h"
#include "core/i18n/texts.h"
#include "core/s19/convert.h"
#include "core/s19/loader.h"
#include "core/s19/mcu_models.h"
#include "core/session.h"

namespace talvero::cli {
using i18n::format;
using i18n::translate;
namespace {

// The figures the window shows, read back from its texts as the other windows do.
struct LoadReport {
    std::string file;
    std::string model;
    std::optional<std::int64_t> eepromBytes;
    std::optional<std::int64_t> ramBytes;
    std::int64_t byteCount = 0;
    std::string addressRange;
    std::optional<std::int64_t> startAddress;
    std::optional<std::int64_t> endAddress;
    std::optional<std::int64_t> usedBytes;  // EEPROM targets only
    std::optional<std::int64_t> freeBytes;
    TargetMode mode = RamLoad;
    std::int32_t talkerLength = 0;
    bool programmable = false;
    std::string status;
};

std::optional<std::int64_t> number(std::string_view text, int base = 10)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The n-th (from 0) hexadecimal figure written "($...)" in the address label.
std::optional<std::int64_t> addressInRange(std::string_view range, int index)
{
    std::size_t from = 0;
    for (int i = 0; i <= index; ++i) {
        from = range.find("($", from);
        if (from == std::string_view::npos)
            return std::nullopt;
        from += 2;
    }
    const std::size_t to = range.find(')', from);
    if (to == std::string_view::npos)
        return std::nullopt;
    return number(range.substr(from, to - from), 16);
}

LoadReport describeLoad(const Session& session)
{
    const MainDisplay& shown = session.display;
    LoadReport report;
    report.file = session.loaded.CurrentFileName;
    report.model = shown.mcuSelect;
    report.eepromBytes = number(shown.sizeEeprom);
    report.ramBytes = number(shown.sizeRam);
    report.byteCount = session.loaded.FileByteCount;
    report.addressRange = shown.adresseStartEnd;
    report.startAddress = addressInRange(shown.adresseStartEnd, 0);
    report.endAddress = addressInRange(shown.adresseStartEnd, 1);
    if (report.eepromBytes) {
        report.usedBytes = number(shown.label11);
        report.freeBytes = number(shown.label13);
    }
    report.mode = session.loaded.Mode;
    report.talkerLength = session.loaded.TalkerLength;
    report.programmable = shown.transferEnabled;
    report.status = shown.status;
    return report;
}

std::string modeDescription(TargetMode mode)
{
    switch (mode) {
    case RamLoad:
        return translate("cli", "chargement direct en RAM");
    case InternalEeprom:
        return translate("cli", "EEPROM interne, talker intégré");
    case ExternalEeprom:
        return translate("cli", "EEPROM externe, talker intégré");
    case ExternalTalker:
        return translate("cli", "EEPROM, talker externe");
    }
    return "?";
}

std::string bytesOr(const std::optional<std::int64_t>& value, std::string_view otherwise)
{
    return value ? format(translate("cli", "%1 octets"), std::to_string(*value)) : std::string(otherwise);
}

// The free bytes; a file larger than the memory leaves none, and says by how much.
std::string freeText(const std::optional<std::int64_t>& value, std::string_view otherwise)
{
    if (value && *value < 0)
        return format(translate("cli", "aucun, %1 octets de trop"), std::to_string(-*value));
    return bytesOr(value, otherwise);
}

void printText(const LoadReport& report, std::ostream& out)
{
    const std::string forRam = translate("cli", "sans objet (chargement en RAM)");
    const std::string unknown = translate("cli", "inconnue");
    // One text for the table, so that a language aligns its own labels.
    out << format(translate("cli",
                            "Fichier      : %1\n"
                            "MCU          : %2\n"
                            "EEPROM       : %3\n"
                            "RAM          : %4\n"
                            "Taille       : %5\n"
                            "Adresses     : %6\n"
                            "Utilisés     : %7\n"
                            "Libres       : %8\n"
                            "Mode cible   : %9\n"),
                  report.file, report.model, bytesOr(report.eepromBytes, unknown), bytesOr(report.ramBytes, unknown),
                  bytesOr(report.byteCount, unknown), report.addressRange, bytesOr(report.usedBytes, forRam),
                  freeText(report.freeBytes, forRam), modeDescription(report.mode))
        << format(translate("cli",
                            "Programmable : %1\n"
                            "État         : %2\n"),
                  report.programmable ? translate("cli", "oui") : translate("cli", "non"), report.status);
}

nlohmann::ordered_json orNull(const std::optional<std::int64_t>& value)
{
    return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
}

void printJson(const LoadReport& report, std::ostream& out)
{
    const nlohmann::ordered_json json = {
        {"file", report.file},
        {"model", report.model},
        {"eeprom_bytes", orNull(report.eepromBytes)},
        {"ram_bytes", orNull(report.ramBytes)},
        {"byte_count", report.byteCount},
        {"address_range", report.addressRange},
        {"start_address", orNull(report.startAddress)},
        {"end_address", orNull(report.endAddress)},
        {"used_bytes", orNull(report.usedBytes)},
        {"free_bytes", orNull(report.freeBytes)},
        {"target_mode", targetModeName(report.mode)},
        {"target_mode_value", static_cast<std::int32_t>(report.mode)},
        {"talker_length", report.talkerLength},
        {"programmable", report.programmable},
        {"status", report.status},
    };
    writeJson(out, json);
}

int info(const std::string& file, bool json, std::ostream& out, std::ostream& err)
{
    Session session;
    session.startUp({});
    session.loaded.CurrentFileName = file;
    CliPrompter prompter(err);
    Init_File(session, file, prompter);
    if (prompter.errorCount() > 0) {
        err << format(translate("cli", "Fichier non programmable : %1"), loadRefusal(session)) << '\n';
        return session.loaded.StrayAddress ? ProgramRefused : ProgramFileError;
    }

    LoadReport report = describeLoad(session);
    // What program would refuse, with the same status: a record it cannot send.
    if (report.programmable) {
        if (const std::optional<std::string> refusal = recordRefusal(session)) {
            report.programmable = false;
            report.status = *refusal;
        }
    }
    if (json)
        printJson(report, out);
    else
        printText(report, out);
    if (report.programmable)
        return ProgramVerified;
    err << format(translate("cli", "Fichier non programmable : %1"), report.status) << '\n';
    return ProgramFileError;
}

} // namespace

Command addInfoCommand(CLI::App& app)
{
    struct Options {
        std::string file;
        bool json = false;
    };
    auto options = std::make_shared<Options>();
    CLI::App* command = cmdline::addCommand(
        app, "info", translate("cli", "ce que la fenêtre montrerait après le chargement du fichier S19"));
    command->add_option(translate("cli", "FICHIER"), options->file, translate("cli", "le fichier S19"))
        ->type_name("")
        ->required();
    command->add_flag("--json", options->json, translate("cli", "un document JSON au lieu du texte"));
    command->footer(
        translate("cli",
                  "Codes de sortie : 0 fichier programmable, 2 ligne de commande, 3 fichier illisible, non S19 ou\n"
                  "refusé par « program » (enregistrement tronqué, somme de contrôle fausse, trop grand).\n\n"
                  "Exemples :\n"
                  "  talvero-cli info prog.s19\n"
                  "  talvero-cli info --json prog.s19 | jq .programmable"));
    return {command, [options](std::ostream& out, std::ostream& err) {
                return info(options->file, options->json, out, err);
            }};
}

} // namespace talvero::cli

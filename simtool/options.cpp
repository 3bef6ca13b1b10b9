#include "simtool/options.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>

namespace simtool {

namespace {

std::string lowered(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Hexadecimal with an optional "$" or "0x" in front.
std::optional<std::uint64_t> parseHex(std::string text)
{
    if (!text.empty() && text[0] == '$')
        text.erase(0, 1);
    else if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        text.erase(0, 2);
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value, 16);
    if (text.empty() || ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

std::optional<std::uint64_t> parseDecimal(const std::string& text)
{
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value, 10);
    if (text.empty() || ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

std::optional<std::uint16_t> parseAddress(const std::string& text)
{
    const auto value = parseHex(text);
    if (!value || *value > 0xFFFF)
        return std::nullopt;
    return static_cast<std::uint16_t>(*value);
}

std::optional<DumpRange> parseDump(const std::string& text)
{
    const auto comma = text.find(',');
    if (comma == std::string::npos)
        return std::nullopt;
    const auto address = parseAddress(text.substr(0, comma));
    const auto length = parseHex(text.substr(comma + 1));
    // Compared so that no length, however large, wraps the sum.
    if (!address || !length || *length == 0 || *length > 0x10000u - *address)
        return std::nullopt;
    return DumpRange{*address, static_cast<std::uint32_t>(*length)};
}

std::optional<ExternalEepromChoice> parseExternalEeprom(const std::string& text)
{
    const auto at = text.find('@');
    const std::string kind = lowered(text.substr(0, at));
    ExternalEepromChoice choice;
    if (kind == "8k")
        choice.size = 8192;
    else if (kind == "32k")
        choice.size = 32768;
    else
        return std::nullopt;
    if (at != std::string::npos) {
        const auto base = parseAddress(text.substr(at + 1));
        if (!base || *base % choice.size != 0)
            return std::nullopt;
        choice.base = base;
    }
    return choice;
}

} // namespace

std::optional<Options> parseOptions(const std::vector<std::string>& arguments, std::string& error)
{
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string name = arguments[i];
        std::optional<std::string> attached;
        if (const auto equals = name.find('='); name.rfind("--", 0) == 0 && equals != std::string::npos) {
            attached = name.substr(equals + 1);
            name.erase(equals);
        }
        auto value = [&]() -> std::optional<std::string> {
            if (attached)
                return attached;
            if (i + 1 < arguments.size())
                return arguments[++i];
            error = "L'option " + name + " attend une valeur.";
            return std::nullopt;
        };
        auto bad = [&](const std::string& what, const std::string& given) {
            error = "Valeur incorrecte pour " + name + " : « " + given + " » (" + what + ").";
            return std::nullopt;
        };

        if (attached && (name == "--help" || name == "-h" || name == "--strict-eeprom")) {
            error = "L'option " + name + " ne prend pas de valeur.";
            return std::nullopt;
        }
        if (name == "--help" || name == "-h") {
            options.help = true;
        } else if (name == "--variant") {
            const auto text = value();
            if (!text)
                return std::nullopt;
            const std::string variant = lowered(*text);
            if (variant == "a1")
                options.variant = VariantChoice::A1;
            else if (variant == "e2")
                options.variant = VariantChoice::E2;
            else if (variant == "f1")
                options.variant = VariantChoice::F1;
            else
                return bad("A1, E2 ou F1", *text);
        } else if (name == "--mode") {
            const auto text = value();
            if (!text)
                return std::nullopt;
            const std::string mode = lowered(*text);
            if (mode == "bootstrap")
                options.bootstrapMode = true;
            else if (mode == "normal")
                options.bootstrapMode = false;
            else
                return bad("bootstrap ou normal", *text);
        } else if (name == "--external-eeprom") {
            const auto text = value();
            if (!text)
                return std::nullopt;
            options.externalEeprom = parseExternalEeprom(*text);
            if (!options.externalEeprom)
                return bad("8k ou 32k, suivi si besoin de @ et d'une base hexadécimale alignée sur la taille", *text);
        } else if (name == "--write-cycle-us") {
            const auto text = value();
            if (!text)
                return std::nullopt;
            const auto number = parseDecimal(*text);
            if (!number || *number > 10000000)
                return bad("un nombre de microsecondes, au plus 10000000", *text);
            options.writeCycleMicroseconds = static_cast<std::uint32_t>(*number);
        } else if (name == "--eeprom-image" || name == "--external-image" || name == "--vcd" ||
                   name == "--link" || name == "--run") {
            const auto text = value();
            if (!text)
                return std::nullopt;
            if (text->empty())
                return bad("un chemin de fichier", *text);
            std::string& target = name == "--eeprom-image"     ? options.eepromImage
                                  : name == "--external-image" ? options.externalImage
                                  : name == "--vcd"            ? options.vcdFile
                                  : name == "--link"           ? options.linkPath
                                                               : options.runFile;
            target = *text;
        } else if (name == "--trace") {
            options.trace = true;
            if (attached)
                options.traceFile = *attached;
        } else if (name == "--strict-eeprom") {
            options.strictEeprom = true;
        } else if (name == "--dump") {
            const auto text = value();
            if (!text)
                return std::nullopt;
            const auto range = parseDump(*text);
            if (!range)
                return bad("ADRESSE,LONGUEUR en hexadécimal, sans dépasser $FFFF", *text);
            options.dumps.push_back(*range);
        } else if (name == "--seconds" || name == "--reset-on-idle") {
            const auto text = value();
            if (!text)
                return std::nullopt;
            char* end = nullptr;
            const double seconds = std::strtod(text->c_str(), &end);
            if (text->empty() || *end != '\0' || !(seconds > 0) || seconds > 1e7)
                return bad("un nombre de secondes positif", *text);
            (name == "--seconds" ? options.seconds : options.resetOnIdle) = seconds;
        } else if (name == "--start") {
            const auto text = value();
            if (!text)
                return std::nullopt;
            options.start = parseAddress(*text);
            if (!options.start)
                return bad("une adresse hexadécimale de 0 à FFFF", *text);
        } else if (name == "--max-cycles") {
            const auto text = value();
            if (!text)
                return std::nullopt;
            const auto number = parseDecimal(*text);
            if (!number || *number == 0)
                return bad("un nombre de cycles positif", *text);
            options.maxCycles = *number;
        } else {
            error = "Option inconnue : " + arguments[i] + " (voir talvero-sim --help).";
            return std::nullopt;
        }
    }
    if (options.runFile.empty() && (options.start || options.maxCycles != Options{}.maxCycles)) {
        error = "--start et --max-cycles ne servent qu'avec --run.";
        return std::nullopt;
    }
    if (!options.runFile.empty() && (!options.linkPath.empty() || options.seconds || options.resetOnIdle)) {
        error = "--link, --seconds et --reset-on-idle ne servent pas avec --run : ce mode n'a pas de port.";
        return std::nullopt;
    }
    if (options.writeCycleMicroseconds && !options.externalEeprom) {
        error = "--write-cycle-us règle l'EEPROM externe : ajoutez --external-eeprom.";
        return std::nullopt;
    }
    if (!options.externalImage.empty() && !options.externalEeprom) {
        error = "--external-image demande une EEPROM externe : ajoutez --external-eeprom.";
        return std::nullopt;
    }
    return options;
}

std::string usageText()
{
    return
        "Usage : talvero-sim [options]              68HC11 simulé sur un pseudo-terminal\n"
        "        talvero-sim --run FICHIER.s19 [...] exécute un programme sans hôte\n"
        "\n"
        "  --variant A1|E2|F1          MCU simulé (MC68HC11A1 par défaut)\n"
        "  --mode bootstrap|normal     mode au reset (bootstrap sur le port, normal avec --run)\n"
        "  --external-eeprom 8k|32k[@BASE]  EEPROM JEDEC sur le bus étendu\n"
        "  --write-cycle-us N          durée d'écriture de l'EEPROM externe\n"
        "  --eeprom-image FICHIER      EEPROM interne : chargée au départ, enregistrée à la fin\n"
        "  --external-image FICHIER    EEPROM externe : idem\n"
        "  --strict-eeprom             impulsion de programmation minimale de 10 ms\n"
        "  --trace[=FICHIER]           trace des instructions (erreur standard par défaut)\n"
        "  --dump ADRESSE,LONGUEUR     mémoire affichée à la fin (hexadécimal, répétable)\n"
        "  --vcd FICHIER               chronogramme RxD, TxD et PD5 (GTKWave, PulseView)\n"
        "  --link CHEMIN               lien symbolique vers le port\n"
        "  --seconds N                 s'arrête après N secondes\n"
        "  --reset-on-idle N           reset après N secondes sans octet de l'hôte\n"
        "  --run FICHIER.s19           charge et exécute le programme, sans port\n"
        "  --start ADRESSE             adresse de départ (sinon le vecteur de reset)\n"
        "  --max-cycles N              limite de cycles E du mode --run (100000000)\n"
        "\n"
        "Codes de sortie : 0 fin normale (--run : WAI ou STOP), 1 ligne de commande,\n"
        "2 fichier ou port, 3 opcode illégal, 4 limite de cycles, 5 interrompu.\n";
}

} // namespace simtool

#include "simtool/options.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <span>
#include <string_view>
#include <vector>

#include "cmdline/french_app.h"
#include "core/i18n/texts.h"
#include "core/s19/convert.h"
#include "simtool/exit_codes.h"

namespace simtool {
using talvero::i18n::translate;

namespace {

using talvero::cmdline::addValue;
using talvero::cmdline::decimal;

std::optional<bool> bootstrapModeNamed(std::string text)
{
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (text == "bootstrap")
        return true;
    if (text == "normal")
        return false;
    return std::nullopt;
}

std::optional<double> positiveSeconds(const std::string& text)
{
    char* end = nullptr;
    const double seconds = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !(seconds > 0) || seconds > 1e7)
        return std::nullopt;
    return seconds;
}

std::optional<std::uint32_t> writeCycle(const std::string& text)
{
    const auto number = decimal(text);
    if (!number || *number > 10000000)
        return std::nullopt;
    return static_cast<std::uint32_t>(*number);
}

std::optional<std::uint64_t> positiveCount(const std::string& text)
{
    const auto number = decimal(text);
    if (!number || *number == 0)
        return std::nullopt;
    return number;
}

std::optional<LineFault> lineFaultNamed(std::string_view text)
{
    if (text == "drop")
        return LineFault::Drop;
    if (text == "flip")
        return LineFault::Flip;
    if (text == "dup")
        return LineFault::Duplicate;
    return std::nullopt;
}

// RATE[,drop|flip|dup...]: a probability per byte, then the kinds of fault (all three if none).
std::optional<LineNoiseSettings> lineNoiseRead(const std::string& text)
{
    LineNoiseSettings settings;
    const std::vector<std::string_view> items = talvero::commaItems(text);
    const std::string rateText(items.front());
    char* end = nullptr;
    settings.rate = std::strtod(rateText.c_str(), &end);
    if (rateText.empty() || *end != '\0' || !(settings.rate >= 0 && settings.rate <= 1))
        return std::nullopt;
    for (const std::string_view item : std::span(items).subspan(1)) {
        const auto fault = lineFaultNamed(item);
        if (!fault || std::ranges::find(settings.faults, *fault) != settings.faults.end())
            return std::nullopt;
        settings.faults.push_back(*fault);
    }
    if (settings.faults.empty())
        settings.faults = {LineFault::Drop, LineFault::Flip, LineFault::Duplicate};
    return settings;
}

// "download", or a number of bytes in each direction.
std::optional<std::optional<std::uint64_t>> noiseStartRead(const std::string& text)
{
    if (text == "download")
        return std::optional<std::uint64_t>();
    if (const auto bytes = decimal(text))
        return std::optional<std::uint64_t>(*bytes);
    return std::nullopt;
}

// [HOST:]PORT, the host 127.0.0.1 when left out.
std::optional<talvero::NetworkAddress> listenAddress(const std::string& text)
{
    std::string problem;
    const bool portOnly = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
    return talvero::parseHostAndPort(portOnly ? "127.0.0.1:" + text : text, problem, true);
}

// What the options say together, once each is read.
std::string conflicts(const Options& options)
{
    if (options.runFile.empty() && (options.start || options.maxCycles != Options{}.maxCycles))
        return translate("sim", "--start et --max-cycles ne servent qu'avec --run.");
    if (!options.runFile.empty() && (!options.linkPath.empty() || options.seconds || options.resetOnIdle))
        return translate("sim",
                         "--link, --seconds et --reset-on-idle ne servent pas avec --run : ce mode n'a pas de port.");
    if (options.rfc2217 && (!options.runFile.empty() || !options.linkPath.empty()))
        return translate("sim", "--rfc2217 sert la carte sur le réseau, sans pseudo-terminal : ni --link, ni --run avec lui.");
    if (options.writeCycleMicroseconds && !options.externalEeprom)
        return translate("sim", "--write-cycle-us règle l'EEPROM externe : ajoutez --external-eeprom.");
    if (!options.externalImage.empty() && !options.externalEeprom)
        return translate("sim", "--external-image demande une EEPROM externe : ajoutez --external-eeprom.");
    if (!options.runFile.empty() && (options.wiringGiven || options.leftRunning))
        return translate("sim", "--wiring et --running ne servent pas avec --run : ce mode n'a pas de port.");
    if (!options.runFile.empty() && options.lineNoise)
        return translate("sim", "--line-noise ne sert pas avec --run : ce mode n'a pas de ligne.");
    return {};
}

} // namespace

std::optional<int> parseCommandLine(const std::vector<std::string>& arguments, Options& options, std::ostream& out,
                                    std::ostream& err, talvero::i18n::Language language)
{
    using talvero::cmdline::nonEmpty;
    talvero::cmdline::useLanguageOf(arguments, language);
    CLI::App app(
        translate("sim", "68HC11 simulé sur un pseudo-terminal ou en RFC 2217, ou, avec --run, un programme exécuté sans hôte."),
        "talvero-sim");
    talvero::cmdline::setUpApp(app);
    talvero::cmdline::addBoardOptions(app, options);
    addValue(app, "--mode", translate("sim", "mode au reset (bootstrap sur le port, normal avec --run)"),
             "bootstrap|normal", translate("sim", "bootstrap ou normal"), bootstrapModeNamed,
             [&options](bool bootstrap) { options.bootstrapMode = bootstrap; });
    addValue(app, "--write-cycle-us", translate("sim", "durée d'écriture d'un octet de l'EEPROM externe"), "N",
             translate("sim", "un nombre de microsecondes, au plus 10000000"), writeCycle,
             [&options](std::uint32_t micros) { options.writeCycleMicroseconds = micros; });
    addValue(app, "--external-image",
             translate("sim", "EEPROM externe : chargée au départ si le fichier existe, enregistrée à la fin"),
             translate("sim", "FICHIER"), translate("sim", "un chemin de fichier"), nonEmpty,
             [&options](const std::string& path) { options.externalImage = path; });
    app.add_flag("--strict-eeprom", options.strictEeprom,
                 translate("sim",
                           "impulsion de programmation minimale de 10 ms ; EEPROM externe : cycle d'écriture de 10 ms"))
        ->disable_flag_override();
    app.add_option("--trace", options.traceFile,
                   translate("sim", "trace des instructions, dans FICHIER ou sur l'erreur standard"))
        ->expected(0, 1)
        ->type_name(translate("sim", "[FICHIER]"));
    addValue(app, "--vcd", translate("sim", "chronogramme RxD, TxD et PD5 (GTKWave, PulseView)"),
             translate("sim", "FICHIER"), translate("sim", "un chemin de fichier"), nonEmpty,
             [&options](const std::string& path) { options.vcdFile = path; });
    addValue(app, "--link", translate("sim", "lien symbolique vers le port"), translate("sim", "CHEMIN"),
             translate("sim", "un chemin de fichier"), nonEmpty,
             [&options](const std::string& path) { options.linkPath = path; });
    addValue(app, "--rfc2217",
             translate("sim", "sert la carte en RFC 2217 (talvero-cli --port rfc2217://HÔTE:PORT) au lieu d'un "
                              "pseudo-terminal ; HÔTE 127.0.0.1 par défaut, PORT 0 : un port libre"),
             translate("sim", "[HÔTE:]PORT"), translate("sim", "un port de 0 à 65535, précédé ou non d'un hôte et de « : »"),
             listenAddress, [&options](const talvero::NetworkAddress& address) { options.rfc2217 = address; });
    addValue(app, "--seconds", translate("sim", "s'arrête après N secondes"), "N",
             translate("sim", "un nombre de secondes positif"), positiveSeconds,
             [&options](double seconds) { options.seconds = seconds; });
    addValue(app, "--reset-on-idle", translate("sim", "reset après N secondes sans octet de l'hôte"), "N",
             translate("sim", "un nombre de secondes positif"), positiveSeconds,
             [&options](double seconds) { options.resetOnIdle = seconds; });
    addValue(app, "--run", translate("sim", "charge et exécute le programme, sans port"),
             translate("sim", "FICHIER.s19"), translate("sim", "un chemin de fichier"), nonEmpty,
             [&options](const std::string& path) { options.runFile = path; });
    addValue(app, "--start", translate("sim", "adresse de départ de --run (sinon le vecteur de reset)"),
             translate("sim", "ADRESSE"), translate("sim", "une adresse hexadécimale de 0 à FFFF"),
             talvero::cmdline::parseAddress, [&options](std::uint16_t address) { options.start = address; });
    addValue(app, "--max-cycles", translate("sim", "limite de cycles E de --run (100000000)"), "N",
             translate("sim", "un nombre de cycles positif"), positiveCount,
             [&options](std::uint64_t cycles) { options.maxCycles = cycles; });
    addValue(app, "--line-noise",
             translate("sim",
                       "défauts sur la ligne, dans les deux sens : probabilité par octet (1e-3, 0.01), puis les sortes "
                       "(octet perdu, bit inversé, octet doublé ; les trois par défaut)"),
             translate("sim", "TAUX[,drop|flip|dup]"),
             translate("sim", "une probabilité de 0 à 1, puis drop, flip ou dup séparés par des virgules"),
             lineNoiseRead, [&options](const LineNoiseSettings& settings) { options.lineNoise = settings; });
    std::optional<std::uint64_t> seed;
    addValue(app, "--seed",
             translate("sim", "graine des défauts de --line-noise (1) : la même graine, les mêmes défauts"), "N",
             translate("sim", "un nombre entier positif ou nul"), decimal,
             [&seed](std::uint64_t value) { seed = value; });
    std::optional<std::optional<std::uint64_t>> noiseStart;
    addValue(app, "--line-noise-after",
             translate("sim",
                       "début des défauts : download (dès que la ROM passe la main au programme chargé, par défaut) "
                       "ou N (après les N premiers octets de chaque sens)"),
             "download|N", translate("sim", "download ou un nombre d'octets"), noiseStartRead,
             [&noiseStart](std::optional<std::uint64_t> bytes) { noiseStart = bytes; });
    app.footer(translate("sim",
                         "Codes de sortie : 0 fin normale (--run : WAI ou STOP), 1 ligne de commande,\n"
                         "2 fichier ou port, 3 opcode illégal, 4 limite de cycles, 5 interrompu."));

    if (const auto status = talvero::cmdline::parse(app, arguments, out, err, ExitUsage, "talvero-sim: "))
        return status;
    options.trace = app.count("--trace") > 0;
    if (!options.lineNoise && (seed || noiseStart))
        return talvero::cmdline::refuse(
            app, translate("sim", "--seed et --line-noise-after règlent --line-noise : ajoutez-le."), err, ExitUsage,
            "talvero-sim: ");
    if (options.lineNoise) {
        options.lineNoise->seed = seed.value_or(options.lineNoise->seed);
        options.lineNoise->afterBytes = noiseStart.value_or(std::nullopt);
    }
    if (const std::string problem = conflicts(options); !problem.empty())
        return talvero::cmdline::refuse(app, problem, err, ExitUsage, "talvero-sim: ");
    return std::nullopt;
}

} // namespace simtool

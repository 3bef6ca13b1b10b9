#include "core/s19/loader.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string_view>
#include <system_error>

#include "core/i18n/texts.h"
#include "core/s19/convert.h"
#include "core/s19/load_path.h"
#include "core/s19/mcu_models.h"
#include "core/s19/placement.h"
#include "core/s19/text_reader.h"
#include "core/target/target_model.h"

namespace talvero {
using i18n::format;
using i18n::translate;
namespace {

bool noFileAt(const std::string& path)
{
    // Only "nothing there" counts as missing; a path that exists but cannot be
    // reached or read is reported by the reader with its reason.
    std::error_code error;
    return std::filesystem::status(path, error).type() == std::filesystem::file_type::not_found;
}

void reportMissingFile(Session& session, const std::string& path, Prompter& prompter)
{
    session.display.transferEnabled = false;
    prompter.error(translate("core", "Erreur"),
                   format(translate("core",
                                    "ATTENTION !!! FICHIER INEXISTANT !!!\r\rNe peut ouvrir %1\r\r"
                                    "Vérifiez que le nom ou le chemin est correct."),
                          path));
}

void reportUnreadableFile(Session& session, const std::string& path, const std::string& reason,
    Prompter& prompter)
{
    // Transfer would send the previous file's figures under this file's name.
    session.display.transferEnabled = false;
    prompter.error(
        translate("core", "Erreur"),
        format(translate("core", "ATTENTION !!! FICHIER ILLISIBLE !!!\r\rNe peut lire %1\r\r%2"), path, reason));
}

void showFileName(Session& session, const std::string& path)
{
    const LoadPath parts = splitLoadPath(path);
    session.display.edit2 = parts.fileName;
    session.display.edit2Hint = parts.fileName;
    session.display.caption = "TALVERO V " TALVERO_VERSION_CAPTION " - " + parts.baseName;
    session.display.edit1 = parts.directory;
    session.display.edit1Hint = parts.directory;
    if (!parts.directory.empty())
        session.settings.lastDirectory = parts.directory;
}

// Character `index` (from 0) as a text of one character, empty past the end.
std::string_view characterAt(std::string_view line, std::size_t index)
{
    return index < line.size() ? line.substr(index, 1) : std::string_view{};
}

// Whether a line is an S1 record, as the loader reads the type digit.
bool isDataLine(std::string_view line)
{
    return characterAt(line, 1) == "1";
}

// Data bytes of the leading data records, the first non-data line after them included.
// Lines before the first S1 record (an S0 header) are not counted.
std::int64_t countDataBytes(S19TextReader& reader)
{
    std::int64_t count = 0;
    bool started = false;
    for (;;) {
        const std::string_view line = reader.nextLine();
        if (!started && !isDataLine(line) && !reader.atEnd())
            continue;
        started = true;
        count += Data_Count(characterAt(line, 3), characterAt(line, 2));
        if (!isDataLine(line))
            return count;
    }
}

std::string addressRangeText(std::string_view addressText, std::int64_t byteCount)
{
    // The count is never negative here: a file that would give one is refused as no S19.
    const std::int64_t end = Hex_Address(addressText) + byteCount;
    char endText[24];
    std::snprintf(endText, sizeof endText, "%04llX", static_cast<unsigned long long>(end));
    return format(translate("core", "DE ($%1) A ($%2)"), addressText, endText);
}

// The figures a load shows, back to what an empty window shows.
void clearFigures(MainDisplay& display)
{
    const MainDisplay initial;
    display.tailleFile = initial.tailleFile;
    display.adresseStartEnd = initial.adresseStartEnd;
    display.mcuSelect = initial.mcuSelect;
    display.sizeEeprom = initial.sizeEeprom;
    display.sizeRam = initial.sizeRam;
    display.label11 = initial.label11;
    display.label13 = initial.label13;
}

void showNoModel(Session& session, const std::string& path, Prompter& prompter)
{
    const std::string shownSize = session.display.tailleFile;
    clearFigures(session.display);
    session.display.tailleFile = shownSize;  // the count holds; only the model is unknown
    session.loaded.Model = nullptr;
    session.display.status = translate("core", "Aucun MCU reconnu : programmation impossible.");
    session.display.transferEnabled = false;
    std::string eepromStarts;
    for (const McuInfo& mcu : kMcuTable)
        eepromStarts += hex4(mcu.eepromStart) + ", ";
    prompter.error(translate("core", "Erreur"),
                   format(translate("core",
                                    "ATTENTION !!! ADRESSE DE DEPART INCONNUE !!!\r\rAucune ligne de %1 ne "
                                    "commence à une adresse connue.\r\rVérifiez que le fichier commence en "
                                    "$0000, %2ou de $1000 à $F000 par pas de $1000."),
                          path, eepromStarts));
}

// The start of an S record: "S", its type digit, two count digits (a lower-case digit is
// refused later, with the record, as the programming run refuses it).
bool startsLikeRecord(std::string_view line)
{
    return line.size() >= 4 && line[0] == 'S' && line[1] >= '0' && line[1] <= '9' && hexDigit(line[2]) >= 0
        && hexDigit(line[3]) >= 0;
}

// A line as a message quotes it: at most 40 characters.
std::string quoted(std::string_view line)
{
    constexpr std::size_t kShown = 40;
    return format(translate("core", "« %1 »"),
                  std::string(line.substr(0, kShown)) + (line.size() > kShown ? "..." : ""));
}

// Why the text is no S19 file, or empty when it is one. The count reads the leading
// records and the lines before them, so a line there that is no record (text, a BOM,
// Intel HEX) would count -3 bytes; a file without any S1 record holds nothing to program.
std::string whyNotS19(S19TextReader& reader, std::int64_t byteCount)
{
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    reader.rewind();
    bool started = false;
    for (std::size_t number = 1; !reader.atEnd(); ++number) {
        const std::string_view line = reader.nextLine();
        if (number == 1 && line.starts_with(kByteOrderMark))
            return translate("core",
                             "la ligne 1 commence par une marque d'ordre des octets UTF-8 (BOM) ; "
                             "enregistrez le fichier sans BOM.");
        if (!line.empty() && !startsLikeRecord(line))
            return format(translate("core", "la ligne %1 n'est pas un enregistrement S19 : %2."),
                          std::to_string(number), quoted(line));
        if (isDataLine(line))
            started = true;
        else if (started)
            break;
    }
    reader.rewind();
    bool anyS1 = false;
    while (!anyS1 && !reader.atEnd()) {
        const std::string_view line = reader.nextLine();
        anyS1 = line.size() >= 2 && line[0] == 'S' && line[1] == '1';
    }
    if (!anyS1)
        return translate("core", "il ne contient aucun enregistrement S1.");
    if (byteCount < 0)
        return translate("core",
                         "ses premières lignes ne comptent aucun octet (ligne vide, fin du fichier ou compte "
                         "trop petit avant les données).");
    return {};
}

void showNotS19(Session& session, const std::string& path, const std::string& reason, Prompter& prompter)
{
    clearFigures(session.display);
    session.display.status = format(translate("core", "Fichier non S19 : %1"), reason);
    session.display.transferEnabled = false;
    prompter.error(translate("core", "Erreur"),
                   format(translate("core",
                                    "ATTENTION !!! FICHIER NON S19 !!!\r\r%1 n'est pas un fichier S19 : %2\r\r"
                                    "Vérifiez que vous avez choisi le bon fichier."),
                          path, reason));
}

// Why the file cannot be programmed, or empty when it can.
std::string whyNotProgrammable(const McuModel& model, std::int64_t byteCount)
{
    if (model.mode == RamLoad) {
        // The download takes no more into RAM; the rest of the image would be dropped.
        if (byteCount > MaxDownloadBytes)
            return format(translate("core",
                                    "Fichier trop grand pour la RAM : %1 octets pour %2 au plus. "
                                    "Programmation impossible."),
                          std::to_string(byteCount), std::to_string(MaxDownloadBytes));
        return {};
    }
    const std::int64_t eeprom = labelNumber(model.sizeEeprom());
    if (byteCount > eeprom)
        return format(translate("core",
                                "Fichier trop grand pour l'EEPROM : %1 octets pour %2 disponibles. "
                                "Programmation impossible."),
                      std::to_string(byteCount), std::to_string(eeprom));
    return {};
}

void analyse(Session& session, const std::string& path, S19TextReader& reader, Prompter& prompter)
{
    MainDisplay& display = session.display;
    LoadedFile& loaded = session.loaded;
    loaded.StrayAddress.reset();

    const std::int64_t byteCount = countDataBytes(reader);
    if (const std::string reason = whyNotS19(reader, byteCount); !reason.empty()) {
        loaded.FileByteCount = 0;
        loaded.Mode = RamLoad;
        loaded.Model = nullptr;
        showNotS19(session, path, reason, prompter);
        return;
    }
    // Only a file near the size limit made of the shortest records could pass this.
    loaded.FileByteCount = static_cast<std::int32_t>(
        std::min<std::int64_t>(byteCount, std::numeric_limits<std::int32_t>::max()));
    display.tailleFile = figureText(byteCount);

    loaded.Mode = RamLoad;
    reader.rewind();
    const FilePlacement placement = placeFile(reader);
    if (!placement.model) {
        showNoModel(session, path, prompter);
        return;
    }
    const McuModel& model = *placement.model;
    display.adresseStartEnd = addressRangeText(placement.firstAddressField, byteCount);
    display.mcuSelect = translate("core", std::string(model.name).c_str());
    display.sizeEeprom = model.sizeEeprom();
    display.sizeRam = model.sizeRam();
    loaded.Model = &model;
    loaded.Mode = model.mode;
    std::string refusal = whyNotProgrammable(model, byteCount);
    if (refusal.empty() && placement.strayAddress)
        loaded.StrayAddress = static_cast<std::uint16_t>(*placement.strayAddress);
    if (model.mode == RamLoad && !loaded.StrayAddress)
        prompter.message(kApplicationTitle,
                         translate("core",
                                   "ATTENTION, vous allez charger un programme directement dans la RAM du MCU.\r\r"
                                   " Votre programme doit contenir 256 Octets au MINIMUM pour pouvoir être éxecuter."));

    if (display.sizeEeprom != kUnknownSize) {
        display.label11 = figureText(byteCount);
        display.label13 = figureText(labelNumber(display.sizeEeprom) - byteCount);
    }

    loaded.TalkerLength = loaded.Mode == RamLoad ? loaded.FileByteCount : BootstrapImageSize;
    if (loaded.Mode != RamLoad && session.settings.externalTalkerActive) {
        loaded.Mode = ExternalTalker;
        loaded.TalkerLength = loaded.FileByteCount;
    }

    if (loaded.StrayAddress) {
        const std::string memory = rowMemoryText(model);
        const std::string address = hex4(*loaded.StrayAddress);
        refusal = format(translate("core", "Adresse %1 hors de %2 : programmation impossible."), address, memory);
        prompter.error(translate("core", "Erreur"),
                       format(translate("core",
                                        "ATTENTION !!! ADRESSE HORS MEMOIRE !!!\r\rL'adresse %1 de %2 n'est "
                                        "pas dans %3, la mémoire du début du fichier.\r\rUn fichier ne vise "
                                        "qu'une mémoire : rien ne sera envoyé."),
                              address, path, memory));
    }
    display.status = refusal.empty() ? translate("core", "Chargement du fichier terminé.") : refusal;
    display.transferEnabled = refusal.empty();
}

// A stored directory from another system (the default "c:\windows") stays stored,
// but the dialog opens in the home directory instead.
std::string dialogDirectory(const std::string& lastDirectory)
{
    std::error_code error;
    if (!lastDirectory.empty() && std::filesystem::is_directory(lastDirectory, error))
        return lastDirectory;
    const char* home = std::getenv("HOME");
    return home ? home : "";
}

} // namespace

void Init_File(Session& session, const std::string& path, Prompter& prompter)
{
    if (noFileAt(path)) {
        reportMissingFile(session, path, prompter);
        return;
    }
    showFileName(session, path);
    session.loaded.FileByteCount = 0;
    session.loaded.Contents.clear();
    std::string contents;
    std::string reason;
    if (!S19TextReader::readFile(path, contents, reason)) {
        reportUnreadableFile(session, path, reason, prompter);
        return;
    }
    S19TextReader reader;
    reader.openText(contents);
    session.loaded.Contents = std::move(contents);
    analyse(session, path, reader, prompter);
}

void Init_File(Session& session, const std::string& path, std::string contents, Prompter& prompter)
{
    showFileName(session, path);
    session.loaded.FileByteCount = 0;
    S19TextReader reader;
    reader.openText(contents);
    session.loaded.Contents = std::move(contents);
    analyse(session, path, reader, prompter);
}

void ChargerS19Click(Session& session, Prompter& prompter)
{
    session.display.status = translate("core", "Charger un fichier...");
    if (!session.commandLine.empty() && session.CommandLinePending) {
        session.CommandLinePending = false;
        session.loaded.CurrentFileName = joinParameters(session.commandLine);
        if (namesS19File(session.loaded.CurrentFileName))
            Init_File(session, session.loaded.CurrentFileName, prompter);
    } else if (session.ShowOpenDialog) {
        const OpenFileRequest request{translate("core", "Charger un fichier S19"),
                                      translate("core", "Fichiers ascii S19|*.s19|Tous les fichiers|*.*"),
                                      dialogDirectory(session.settings.lastDirectory)};
        if (const auto chosen = prompter.openFile(request)) {
            session.loaded.CurrentFileName = *chosen;
            Init_File(session, session.loaded.CurrentFileName, prompter);
        }
    }
    session.ShowOpenDialog = true;
}

} // namespace talvero

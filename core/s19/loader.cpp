#include "core/s19/loader.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string_view>
#include <system_error>

#include "core/s19/convert.h"
#include "core/s19/load_path.h"
#include "core/s19/mcu_models.h"
#include "core/s19/text_reader.h"
#include "core/target/target_model.h"

namespace talvero {
namespace {

constexpr std::string_view kDialogTitle = "Charger un fichier S19";
constexpr std::string_view kDialogFilter = "Fichiers ascii S19|*.s19|Tous les fichiers|*.*";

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
    prompter.error("Erreur",
        "ATTENTION !!! FICHIER INEXISTANT !!!\r\rNe peut ouvrir " + path
            + "\r\rVérifiez que le nom ou le chemin est correct.");
}

void reportUnreadableFile(Session& session, const std::string& path, const std::string& reason,
    Prompter& prompter)
{
    // Transfer would send the previous file's figures under this file's name.
    session.display.transferEnabled = false;
    prompter.error("Erreur",
        "ATTENTION !!! FICHIER ILLISIBLE !!!\r\rNe peut lire " + path + "\r\r" + reason);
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

// Data bytes of the leading data records, the first non-data line included.
std::int64_t countDataBytes(S19TextReader& reader)
{
    std::int64_t count = 0;
    for (;;) {
        const std::string_view line = reader.nextLine();
        count += Data_Count(characterAt(line, 3), characterAt(line, 2));
        if (characterAt(line, 1) != "1")
            return count;
    }
}

struct ModelMatch {
    const McuModel* model = nullptr;
    std::string addressText;
};

// The first line whose address field is in the table; none when the input ends first.
ModelMatch findModel(S19TextReader& reader)
{
    ModelMatch match;
    do {
        const std::string_view line = reader.nextLine();
        const std::string_view address = line.size() > 4 ? line.substr(4, 4) : std::string_view{};
        match.model = findMcuModel(address);
        if (match.model)
            match.addressText = address;
    } while (!match.model && !reader.atEnd());
    return match;
}

std::string addressRangeText(std::string_view addressText, std::int64_t byteCount)
{
    const std::int64_t end = Hex_Address(addressText) + byteCount;
    std::string endText = "????";  // no honest end for a negative count before $0000
    if (end >= 0) {
        char buffer[24];
        std::snprintf(buffer, sizeof buffer, "%04llX", static_cast<unsigned long long>(end));
        endText = buffer;
    }
    return "DE ($" + std::string(addressText) + ") A ($" + endText + ")";
}

void showNoModel(Session& session, const std::string& path, Prompter& prompter)
{
    const MainDisplay initial;
    session.display.adresseStartEnd = initial.adresseStartEnd;
    session.display.mcuSelect = initial.mcuSelect;
    session.display.sizeEeprom = initial.sizeEeprom;
    session.display.sizeRam = initial.sizeRam;
    session.display.label11 = initial.label11;
    session.display.label13 = initial.label13;
    session.loaded.Model = nullptr;
    session.display.status = "Aucun MCU reconnu : programmation impossible.";
    session.display.transferEnabled = false;
    std::string eepromStarts;
    for (const McuInfo& mcu : kMcuTable)
        eepromStarts += hex4(mcu.eepromStart) + ", ";
    prompter.error("Erreur",
        "ATTENTION !!! ADRESSE DE DEPART INCONNUE !!!\r\rAucune ligne de " + path
            + " ne commence à une adresse connue.\r\rVérifiez que le fichier commence en $0000, " + eepromStarts
            + "ou de $1000 à $F000 par pas de $1000.");
}

// Why the file cannot be programmed, or empty when it can.
std::string whyNotProgrammable(const McuModel& model, std::int64_t byteCount)
{
    if (byteCount < 0)
        return "Fichier sans données : nombre d'octets négatif (" + std::to_string(byteCount)
            + "). Programmation impossible.";
    if (model.mode == RamLoad) {
        // The download takes no more into RAM; the rest of the image would be dropped.
        if (byteCount > MaxDownloadBytes)
            return "Fichier trop grand pour la RAM : " + std::to_string(byteCount)
                + " octets pour " + std::to_string(MaxDownloadBytes)
                + " au plus. Programmation impossible.";
        return {};
    }
    const std::int64_t eeprom = labelNumber(model.sizeEeprom());
    if (byteCount > eeprom)
        return "Fichier trop grand pour l'EEPROM : " + std::to_string(byteCount) + " octets pour "
            + std::to_string(eeprom) + " disponibles. Programmation impossible.";
    return {};
}

void analyse(Session& session, const std::string& path, S19TextReader& reader, Prompter& prompter)
{
    MainDisplay& display = session.display;
    LoadedFile& loaded = session.loaded;

    const std::int64_t byteCount = countDataBytes(reader);
    // Only a file near the size limit made of the shortest records could pass this.
    loaded.FileByteCount = static_cast<std::int32_t>(
        std::min<std::int64_t>(byteCount, std::numeric_limits<std::int32_t>::max()));
    display.tailleFile = figureText(byteCount);

    loaded.Mode = RamLoad;
    reader.rewind();
    const ModelMatch match = findModel(reader);
    if (!match.model) {
        showNoModel(session, path, prompter);
        return;
    }
    const McuModel& model = *match.model;
    display.adresseStartEnd = addressRangeText(match.addressText, byteCount);
    display.mcuSelect = model.name;
    display.sizeEeprom = model.sizeEeprom();
    display.sizeRam = model.sizeRam();
    loaded.Model = &model;
    loaded.Mode = model.mode;
    if (model.mode == RamLoad)
        prompter.message(kApplicationTitle,
            "ATTENTION, vous allez charger un programme directement dans la RAM du MCU.\r\r"
            " Votre programme doit contenir 256 Octets au MINIMUM pour pouvoir être éxecuter.");

    if (display.sizeEeprom != kUnknownSize) {
        display.label11 = figureText(byteCount);
        display.label13 = figureText(labelNumber(display.sizeEeprom) - byteCount);
    }

    loaded.TalkerLength = loaded.Mode == RamLoad ? loaded.FileByteCount : BootstrapImageSize;
    if (loaded.Mode != RamLoad && session.settings.externalTalkerActive) {
        loaded.Mode = ExternalTalker;
        loaded.TalkerLength = loaded.FileByteCount;
    }

    const std::string refusal = whyNotProgrammable(model, byteCount);
    display.status = refusal.empty() ? "Chargement du fichier terminé." : refusal;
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
    session.display.status = "Charger un fichier...";
    if (!session.commandLine.empty() && session.CommandLinePending) {
        session.CommandLinePending = false;
        session.loaded.CurrentFileName = joinParameters(session.commandLine);
        if (namesS19File(session.loaded.CurrentFileName))
            Init_File(session, session.loaded.CurrentFileName, prompter);
    } else if (session.ShowOpenDialog) {
        const OpenFileRequest request{std::string(kDialogTitle), std::string(kDialogFilter),
            dialogDirectory(session.settings.lastDirectory)};
        if (const auto chosen = prompter.openFile(request)) {
            session.loaded.CurrentFileName = *chosen;
            Init_File(session, session.loaded.CurrentFileName, prompter);
        }
    }
    session.ShowOpenDialog = true;
}

} // namespace talvero

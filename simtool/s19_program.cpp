#include "simtool/s19_program.h"

#include <filesystem>

#include "core/i18n/texts.h"
#include "core/s19/s_record.h"
#include "core/settings/whole_file.h"

namespace simtool {
using talvero::i18n::format;
using talvero::i18n::translate;

namespace {

// 64 KiB of data in S1 records of one byte each is under 1.2 MB of text: a file many
// times that is no program for this memory.
constexpr std::uintmax_t MaxProgramBytes = 8u << 20;

} // namespace

std::optional<Program> parseProgram(const std::string& text, std::string& error)
{
    Program program;
    std::size_t lineNumber = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", pos);
        std::string line = text.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
        pos = end == std::string::npos ? text.size() : end + 1;
        if (end != std::string::npos && text[end] == '\r' && pos < text.size() && text[pos] == '\n')
            ++pos;
        ++lineNumber;
        while (!line.empty() && (line.back() == ' ' || line.back() == '\t'))
            line.pop_back();
        if (line.empty())
            continue;
        const std::string where = std::to_string(lineNumber);
        if (line.size() < 4 || line[0] != 'S') {
            error = format(translate("sim", "ligne %1 : ce n'est pas un enregistrement S19."), where);
            return std::nullopt;
        }
        const char type = line[1];
        if (type == '0' || type == '5')
            continue;
        if (type != '1' && type != '9') {
            error = format(
                translate("sim", "ligne %1 : enregistrement S%2 non pris en charge (le 68HC11 n'adresse que 16 bits)."),
                where, std::string(1, type));
            return std::nullopt;
        }
        const talvero::SRecord record = talvero::decodeSRecord(line);
        if (record.firstBadCharacter || record.count() < 3 || !record.lengthMatchesCount()) {
            error = format(translate("sim", "ligne %1 : enregistrement mal formé (chiffres ou longueur)."), where);
            return std::nullopt;
        }
        if (record.checksum() != record.expectedChecksum()) {
            error = format(translate("sim", "ligne %1 : somme de contrôle fausse."), where);
            return std::nullopt;
        }
        if (type == '9')
            break;
        if (record.endsPastFFFF()) {
            error = format(translate("sim", "ligne %1 : les données dépassent l'adresse $FFFF."), where);
            return std::nullopt;
        }
        const std::span<const std::uint8_t> data = record.data();
        program.segments.push_back({static_cast<std::uint16_t>(record.address()), {data.begin(), data.end()}});
    }
    if (program.segments.empty()) {
        error = translate("sim", "aucun enregistrement S1 : rien à charger.");
        return std::nullopt;
    }
    return program;
}

std::optional<Program> readProgram(const std::string& path, std::string& error)
{
    // Looked at before it is opened: a pipe would block the read, a device never end it.
    std::error_code status;
    if (std::filesystem::exists(path, status) && !std::filesystem::is_regular_file(path, status)) {
        error = format(translate("sim", "Impossible de lire %1 : ce n'est pas un fichier ordinaire."), path);
        return std::nullopt;
    }
    if (std::filesystem::is_regular_file(path, status) && std::filesystem::file_size(path, status) > MaxProgramBytes) {
        error =
            format(translate("sim", "Impossible de lire %1 : fichier trop gros pour un programme S19 (plus de %2 Mo)."),
                   path, std::to_string(MaxProgramBytes >> 20));
        return std::nullopt;
    }
    const talvero::WholeFile file = talvero::readWholeFile(path, MaxProgramBytes);
    if (file.state != talvero::FileState::Read) {
        error = format(translate("sim", "Impossible de lire %1 : fichier absent ou illisible."), path);
        return std::nullopt;
    }
    auto program = parseProgram(file.contents, error);
    if (!program)
        error = path + ", " + error;
    return program;
}

} // namespace simtool

#include "simtool/s19_program.h"

#include <filesystem>

#include "core/s19/s_record.h"
#include "core/settings/whole_file.h"

namespace simtool {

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
        const std::string where = "ligne " + std::to_string(lineNumber);
        if (line.size() < 4 || line[0] != 'S') {
            error = where + " : ce n'est pas un enregistrement S19.";
            return std::nullopt;
        }
        const char type = line[1];
        if (type == '0' || type == '5')
            continue;
        if (type != '1' && type != '9') {
            error = where + " : enregistrement S" + std::string(1, type) +
                    " non pris en charge (le 68HC11 n'adresse que 16 bits).";
            return std::nullopt;
        }
        const talvero::SRecord record = talvero::decodeSRecord(line);
        if (record.firstBadCharacter || record.count() < 3 || !record.lengthMatchesCount()) {
            error = where + " : enregistrement mal formé (chiffres ou longueur).";
            return std::nullopt;
        }
        if (record.checksum() != record.expectedChecksum()) {
            error = where + " : somme de contrôle fausse.";
            return std::nullopt;
        }
        if (type == '9')
            break;
        if (record.endsPastFFFF()) {
            error = where + " : les données dépassent l'adresse $FFFF.";
            return std::nullopt;
        }
        const std::span<const std::uint8_t> data = record.data();
        program.segments.push_back({static_cast<std::uint16_t>(record.address()), {data.begin(), data.end()}});
    }
    if (program.segments.empty()) {
        error = "aucun enregistrement S1 : rien à charger.";
        return std::nullopt;
    }
    return program;
}

std::optional<Program> readProgram(const std::string& path, std::string& error)
{
    // Looked at before it is opened: a pipe would block the read, a device never end it.
    std::error_code status;
    if (std::filesystem::exists(path, status) && !std::filesystem::is_regular_file(path, status)) {
        error = "Impossible de lire " + path + " : ce n'est pas un fichier ordinaire.";
        return std::nullopt;
    }
    if (std::filesystem::is_regular_file(path, status) && std::filesystem::file_size(path, status) > MaxProgramBytes) {
        error = "Impossible de lire " + path + " : fichier trop gros pour un programme S19 (plus de " +
                std::to_string(MaxProgramBytes >> 20) + " Mo).";
        return std::nullopt;
    }
    const talvero::WholeFile file = talvero::readWholeFile(path, MaxProgramBytes);
    if (file.state != talvero::FileState::Read) {
        error = "Impossible de lire " + path + " : fichier absent ou illisible.";
        return std::nullopt;
    }
    auto program = parseProgram(file.contents, error);
    if (!program)
        error = path + ", " + error;
    return program;
}

} // namespace simtool

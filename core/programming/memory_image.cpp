#include "core/programming/memory_image.h"

#include <cstdio>
#include <vector>

#include "core/i18n/texts.h"
#include "core/s19/convert.h"
#include "core/s19/s_record.h"
#include "core/s19/text_reader.h"

namespace talvero {
using i18n::format;
using i18n::translate;
namespace {

std::string trimmed(std::string_view line)
{
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\n' || line.back() == '\r'))
        line.remove_suffix(1);
    return std::string(line);
}

std::optional<MemoryImage> imageFromReader(S19TextReader& reader, std::string& error)
{
    MemoryImage image;
    int lineNumber = 0;
    while (!reader.atEnd()) {
        ++lineNumber;
        const std::string line = trimmed(reader.nextLine());
        const auto bad = [&](const std::string& why) {
            error = format(translate("core", "Ligne %1 : %2 :\r%3"), std::to_string(lineNumber), why, line);
            return std::nullopt;
        };
        if (line.empty())
            continue;
        if (line.size() < 2 || (line[0] != 'S' && line[0] != 's'))
            return bad(translate("core", "ce n'est pas un enregistrement S19"));
        if (line[1] == '0' || line[1] == '9')
            continue;
        if (line[1] != '1')
            return bad(translate("core", "enregistrement non pris en charge (adresses sur 16 bits seulement)"));
        const SRecord record = decodeSRecord(line);
        const bool countRead = line.size() >= 4 && record.firstBadCharacter.value_or(4) >= 4;
        if (!countRead || record.count() < 3 || !record.lengthMatchesCount())
            return bad(translate("core", "longueur de l'enregistrement incorrecte"));
        if (record.firstBadCharacter)
            return bad(translate("core", "caractère non hexadécimal"));
        if (record.checksum() != record.expectedChecksum())
            return bad(translate("core", "somme de contrôle fausse"));
        if (record.endsPastFFFF())
            return bad(translate("core", "les données dépassent l'adresse $FFFF"));
        const unsigned address = record.address();
        const std::span<const std::uint8_t> data = record.data();
        for (std::size_t i = 0; i < data.size(); ++i) {
            const auto at = static_cast<std::uint16_t>(address + i);
            const auto [place, added] = image.emplace(at, data[i]);
            if (!added && place->second != data[i]) {
                return bad(format(translate("core", "l'adresse %1 reçoit deux valeurs différentes"), hex4(at)));
            }
        }
    }
    if (image.empty()) {
        error = translate("core", "Le fichier ne contient aucun octet à programmer.");
        return std::nullopt;
    }
    return image;
}

} // namespace

std::optional<MemoryImage> memoryImageFromS19(const std::string& text, std::string& error)
{
    S19TextReader reader;
    reader.openText(text);
    return imageFromReader(reader, error);
}

std::optional<MemoryImage> memoryImageFromFile(const std::string& path, std::string& error)
{
    S19TextReader reader;
    if (!reader.open(path, error)) {
        if (error.empty())
            error = translate("core", "Fichier introuvable");
        error += "\r" + path;
        return std::nullopt;
    }
    auto image = imageFromReader(reader, error);
    if (!image)
        error += "\r" + path;
    return image;
}

std::string s19FromMemoryImage(const MemoryImage& image)
{
    std::string text;
    auto it = image.begin();
    while (it != image.end()) {
        const unsigned address = it->first;
        std::vector<std::uint8_t> data;
        while (it != image.end() && data.size() < 32 && it->first == address + data.size()) {
            data.push_back(it->second);
            ++it;
        }
        char field[16];
        std::snprintf(field, sizeof field, "S1%02X%04X", static_cast<unsigned>(data.size() + 3), address);
        std::string record = field;
        unsigned sum = static_cast<unsigned>(data.size() + 3) + (address >> 8) + (address & 0xFF);
        for (std::uint8_t byte : data) {
            std::snprintf(field, sizeof field, "%02X", byte);
            record += field;
            sum += byte;
        }
        std::snprintf(field, sizeof field, "%02X", ~sum & 0xFF);
        text += record + field + "\r\n";
    }
    return text + "S9030000FC\r\n";
}

} // namespace talvero

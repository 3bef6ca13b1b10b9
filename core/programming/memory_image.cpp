#include "core/programming/memory_image.h"

#include <cstdio>
#include <vector>

#include "core/s19/convert.h"
#include "core/s19/text_reader.h"

namespace talvero {
namespace {

std::optional<std::uint8_t> hexByte(std::string_view text, std::size_t at)
{
    if (at + 2 > text.size())
        return std::nullopt;
    const int high = hexDigit(text[at]);
    const int low = hexDigit(text[at + 1]);
    if (high < 0 || low < 0)
        return std::nullopt;
    return static_cast<std::uint8_t>(high * 16 + low);
}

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
            error = "Ligne " + std::to_string(lineNumber) + " : " + why + " :\r" + line;
            return std::nullopt;
        };
        if (line.empty())
            continue;
        if (line.size() < 2 || (line[0] != 'S' && line[0] != 's'))
            return bad("ce n'est pas un enregistrement S19");
        if (line[1] == '0' || line[1] == '9')
            continue;
        if (line[1] != '1')
            return bad("enregistrement non pris en charge (adresses sur 16 bits seulement)");
        const auto count = hexByte(line, 2);
        if (!count || *count < 3 || line.size() != 4 + 2 * std::size_t{*count})
            return bad("longueur de l'enregistrement incorrecte");
        unsigned sum = *count;
        std::vector<std::uint8_t> bytes;
        for (std::size_t at = 4; at < line.size(); at += 2) {
            const auto byte = hexByte(line, at);
            if (!byte)
                return bad("caractère non hexadécimal");
            bytes.push_back(*byte);
            sum += *byte;
        }
        if ((sum & 0xFF) != 0xFF)
            return bad("somme de contrôle fausse");
        const unsigned address = bytes[0] * 256u + bytes[1];
        const std::size_t dataBytes = bytes.size() - 3;  // address and checksum
        if (address + dataBytes > 0x10000)
            return bad("les données dépassent l'adresse $FFFF");
        for (std::size_t i = 0; i < dataBytes; ++i) {
            const auto at = static_cast<std::uint16_t>(address + i);
            const auto [place, added] = image.emplace(at, bytes[2 + i]);
            if (!added && place->second != bytes[2 + i]) {
                return bad("l'adresse " + hex4(at) + " reçoit deux valeurs différentes");
            }
        }
    }
    if (image.empty()) {
        error = "Le fichier ne contient aucun octet à programmer.";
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
            error = "Fichier introuvable";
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

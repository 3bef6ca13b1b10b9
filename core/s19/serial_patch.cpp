#include "core/s19/serial_patch.h"

#include <cstdio>

#include "core/i18n/texts.h"
#include "core/s19/convert.h"
#include "core/s19/s_record.h"

namespace talvero {
using i18n::format;
using i18n::translate;
namespace {

void putHex(std::string& text, std::size_t at, unsigned byte)
{
    char pair[3];
    std::snprintf(pair, sizeof pair, "%02X", byte & 0xFF);
    text[at] = pair[0];
    text[at + 1] = pair[1];
}

} // namespace

std::uint32_t serialLimit(const SerialField& field)
{
    return field.size >= 4 ? 0xFFFFFFFFu : (1u << (8 * field.size)) - 1;
}

std::vector<std::uint8_t> serialBytes(const SerialField& field, std::uint32_t number)
{
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(field.size));
    for (int i = 0; i < field.size; ++i) {
        const int shift = 8 * (field.order == ByteOrder::BigEndian ? field.size - 1 - i : i);
        bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(number >> shift);
    }
    return bytes;
}

std::optional<std::string> patchS1Records(const std::string& text, const SerialField& field,
                                          const std::vector<std::uint8_t>& bytes, std::string& error)
{
    std::string patched = text;
    std::vector<bool> placed(bytes.size(), false);
    for (std::size_t line = 0; line < patched.size();) {
        std::size_t end = patched.find_first_of("\r\n", line);
        if (end == std::string::npos)
            end = patched.size();
        const SRecord record = decodeSRecord(std::string_view(patched).substr(line, end - line));
        const unsigned count = record.count();
        const std::size_t checksumAt = 2 + 2 * std::size_t{count};
        // Only well-formed S1 records: count, address and data all digits, the checksum
        // within the line. Whatever follows the checksum stays as it is.
        if (patched.compare(line, 2, "S1") == 0 && count >= 3 && line + checksumAt + 2 <= end &&
            record.firstBadCharacter.value_or(checksumAt) >= checksumAt) {
            const unsigned dataBytes = count - 3;
            bool changed = false;
            for (std::size_t i = 0; i < bytes.size(); ++i) {
                const unsigned target = (field.address + i) & 0xFFFF;
                const unsigned offset = (target - record.address()) & 0xFFFF;
                if (offset < dataBytes) {
                    putHex(patched, line + 8 + 2 * offset, bytes[i]);
                    placed[i] = changed = true;
                }
            }
            if (changed) {
                const SRecord patchedRecord = decodeSRecord(std::string_view(patched).substr(line, checksumAt + 2));
                putHex(patched, line + checksumAt, patchedRecord.expectedChecksum());
            }
        }
        line = patched.find_first_not_of("\r\n", end);
        if (line == std::string::npos)
            break;
    }
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (!placed[i]) {
            error = format(translate("core",
                                     "Numéro de série : l'adresse %1 n'est dans aucun enregistrement S1 du "
                                     "fichier ; donnez une adresse que le fichier programme."),
                           hex4(field.address + static_cast<unsigned>(i)));
            return std::nullopt;
        }
    return patched;
}

} // namespace talvero

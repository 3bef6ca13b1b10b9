#include "core/s19/record_check.h"

#include <cstdio>

#include "core/i18n/texts.h"
#include "core/s19/convert.h"
#include "core/s19/s_record.h"
#include "core/s19/text_reader.h"

namespace talvero {
using i18n::format;
using i18n::translate;
namespace {

std::string describeCharacter(char c, std::size_t position)
{
    const auto code = static_cast<unsigned char>(c);
    const std::string shown = code >= 0x21 && code < 0x7F
        ? format(translate("core", "« %1 »"), std::string(1, c))
        : format(translate("core", "de code %1"), std::to_string(code));
    if (c >= 'a' && c <= 'f')
        return format(translate("core",
                                "chiffre hexadécimal en minuscule %1 en position %2 : seuls 0-9 et A-F "
                                "(majuscules) sont admis."),
                      shown, std::to_string(position));
    return format(
        translate("core", "caractère %1 en position %2 : seuls les chiffres hexadécimaux 0-9 et A-F sont admis."),
        shown, std::to_string(position));
}

RecordProblem problem(std::string reason, bool checksumOnly = false)
{
    return {0, std::move(reason), checksumOnly};
}

} // namespace

std::optional<RecordProblem> checkS1Record(std::string_view line)
{
    if (line.empty() || line[0] != 'S')
        return problem(translate("core", "l'enregistrement ne commence pas par « S »."));
    const SRecord record = decodeSRecord(line, HexCase::UpperOnly);
    // Every character after "S1" is a digit: count, address, data, checksum.
    if (const auto bad = record.firstBadCharacter)
        return problem(describeCharacter(line[*bad], *bad + 1));
    if (line.size() < 4)
        return problem(translate("core", "l'enregistrement s'arrête avant son champ de longueur."));
    const unsigned count = record.count();
    // Address (2), at least one data byte, checksum (1); a talker given no data byte
    // would read 253 to 256 of them.
    if (count < 4)
        return problem(format(translate("core",
                                        "la longueur %1 ne laisse aucun octet de données (un enregistrement S1 "
                                        "en porte de 1 à 252)."),
                              hex2(count)));
    if (!record.lengthMatchesCount()) {
        const std::size_t expected = 4 + 2 * static_cast<std::size_t>(count);
        return problem(format(translate("core",
                                        "la longueur %1 annonce %2 octets, soit %3 caractères, mais la ligne "
                                        "en compte %4."),
                              hex2(count), std::to_string(count), std::to_string(expected),
                              std::to_string(line.size())));
    }
    if (record.endsPastFFFF()) {
        char last[16];
        std::snprintf(last, sizeof last, "$%X", record.address() + count - 4);
        return problem(
            format(translate("core", "les données vont de %1 à %2, au-delà de $FFFF."), hex4(record.address()), last));
    }
    const unsigned written = record.checksum();
    const unsigned wanted = record.expectedChecksum();
    if (written != wanted)
        return problem(format(translate("core", "somme de contrôle %1 au lieu de %2."), hex2(written), hex2(wanted)),
                       true);
    return std::nullopt;
}

RecordCheck checkS1Records(std::string contents, RecordScope scope, bool acceptChecksumErrors)
{
    RecordCheck check;
    S19TextReader reader;
    reader.openText(std::move(contents));
    while (!reader.atEnd())
        check.lines.push_back(reader.readLine());
    bool started = false;
    for (std::size_t i = 0; i < check.lines.size(); ++i) {
        const std::string& line = check.lines[i];
        if (!isS1Record(line)) {
            if (scope == RecordScope::Leading && started)
                break;
            continue;
        }
        started = true;
        std::optional<RecordProblem> found = checkS1Record(line);
        if (!found)
            continue;
        found->lineNumber = i + 1;
        if (found->checksumOnly && acceptChecksumErrors) {
            check.acceptedChecksums.push_back(*found);
            continue;
        }
        check.refusal = std::move(found);
        break;
    }
    return check;
}

} // namespace talvero

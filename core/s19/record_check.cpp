#include "core/s19/record_check.h"

#include <cstdio>

#include "core/s19/convert.h"
#include "core/s19/s_record.h"
#include "core/s19/text_reader.h"

namespace talvero {
namespace {

std::string describeCharacter(char c, std::size_t position)
{
    const auto code = static_cast<unsigned char>(c);
    std::string shown = code >= 0x21 && code < 0x7F ? "« " + std::string(1, c) + " »" : "de code " + std::to_string(code);
    if (c >= 'a' && c <= 'f')
        return "chiffre hexadécimal en minuscule " + shown + " en position " + std::to_string(position)
            + " : seuls 0-9 et A-F (majuscules) sont admis.";
    return "caractère " + shown + " en position " + std::to_string(position)
        + " : seuls les chiffres hexadécimaux 0-9 et A-F sont admis.";
}

RecordProblem problem(std::string reason, bool checksumOnly = false)
{
    return {0, std::move(reason), checksumOnly};
}

} // namespace

std::optional<RecordProblem> checkS1Record(std::string_view line)
{
    if (line.empty() || line[0] != 'S')
        return problem("l'enregistrement ne commence pas par « S ».");
    const SRecord record = decodeSRecord(line, HexCase::UpperOnly);
    // Every character after "S1" is a digit: count, address, data, checksum.
    if (const auto bad = record.firstBadCharacter)
        return problem(describeCharacter(line[*bad], *bad + 1));
    if (line.size() < 4)
        return problem("l'enregistrement s'arrête avant son champ de longueur.");
    const unsigned count = record.count();
    // Address (2), at least one data byte, checksum (1); a talker given no data byte
    // would read 253 to 256 of them.
    if (count < 4)
        return problem("la longueur " + hex2(count)
                       + " ne laisse aucun octet de données (un enregistrement S1 en porte de 1 à 252).");
    if (!record.lengthMatchesCount()) {
        const std::size_t expected = 4 + 2 * static_cast<std::size_t>(count);
        return problem("la longueur " + hex2(count) + " annonce " + std::to_string(count) + " octets, soit "
                       + std::to_string(expected) + " caractères, mais la ligne en compte "
                       + std::to_string(line.size()) + ".");
    }
    if (record.endsPastFFFF()) {
        char text[128];
        std::snprintf(text, sizeof text, "les données vont de $%04X à $%X, au-delà de $FFFF.", record.address(),
                      record.address() + count - 4);
        return problem(text);
    }
    const unsigned written = record.checksum();
    const unsigned wanted = record.expectedChecksum();
    if (written != wanted)
        return problem("somme de contrôle " + hex2(written) + " au lieu de " + hex2(wanted) + ".", true);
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

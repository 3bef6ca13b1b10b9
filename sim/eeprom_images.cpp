// Image files of the EEPROMs, so a simulated board keeps its memory across runs. Raw
// binary: the internal image is the array followed by one byte of CONFIG (an image of
// the array alone is accepted and leaves CONFIG as it is); the external one is the
// device's whole contents.

#include "core/i18n/texts.h"
#include "core/settings/whole_file.h"
#include "sim/internal_eeprom.h"
#include "sim/jedec_eeprom.h"
#include "sim/mcu.h"

#include <algorithm>
#include <filesystem>

namespace sim {
namespace {

namespace fs = std::filesystem;

std::string sizeError(const std::string& path, std::uintmax_t actual, std::size_t expected)
{
    return talvero::i18n::format(talvero::i18n::translate("core", "Image EEPROM %1 : %2 octets au lieu de %3"), path,
                                 std::to_string(actual), std::to_string(expected));
}

// Reads an image of `size` bytes, or of `size` + 1 when `withConfig`. Its kind and size
// are checked before it is opened: a directory, a pipe or a device (/dev/zero) is refused
// at once instead of blocking or filling the memory.
bool readImage(const std::string& path, std::size_t size, bool withConfig, std::string& bytes, std::string& error)
{
    std::error_code failure;
    const fs::file_status status = fs::status(path, failure);
    if (failure || !fs::is_regular_file(status)) {
        error = talvero::i18n::format(
            talvero::i18n::translate("core",
                                     "Impossible de lire l'image EEPROM %1 : ce n'est pas un fichier ordinaire"),
            path);
        return false;
    }
    const std::uintmax_t actual = fs::file_size(path, failure);
    if (!failure && actual != size && !(withConfig && actual == size + 1)) {
        error = sizeError(path, actual, withConfig ? size + 1 : size);
        return false;
    }
    talvero::WholeFile file = talvero::readWholeFile(path, withConfig ? size + 1 : size);
    if (file.state != talvero::FileState::Read) {
        error = talvero::i18n::format(talvero::i18n::translate("core", "Impossible de lire l'image EEPROM %1"), path);
        return false;
    }
    // The file changed between the look and the read.
    if (file.contents.size() != size && !(withConfig && file.contents.size() == size + 1)) {
        error = sizeError(path, file.contents.size(), withConfig ? size + 1 : size);
        return false;
    }
    bytes = std::move(file.contents);
    return true;
}

// Replaces the image whole (a unique temporary file beside it, flushed, then renamed), so a
// failed write leaves the old image intact; a read-only image is refused, a link is written
// through, and the image keeps its permissions.
bool writeImage(const std::string& path, std::span<const std::uint8_t> first, std::span<const std::uint8_t> second,
                std::string& error)
{
    std::string contents(first.begin(), first.end());
    contents.append(second.begin(), second.end());
    if (!talvero::replaceWholeFile(path, contents)) {
        error = talvero::i18n::format(talvero::i18n::translate("core", "Impossible d'écrire l'image EEPROM %1"), path);
        return false;
    }
    return true;
}

} // namespace

bool Mcu::checkImageCanBeSaved(const std::string& path, std::string& error)
{
    if (talvero::mayReplaceWholeFile(path))
        return true;
    error = talvero::i18n::format(talvero::i18n::translate("core",
                                                           "Impossible d'écrire l'image EEPROM %1 : dossier absent, "
                                                           "fichier protégé en écriture ou qui n'est pas un "
                                                           "fichier ordinaire"),
                                  path);
    return false;
}

bool Mcu::loadInternalEepromImage(const std::string& path, std::string& error)
{
    std::span<std::uint8_t> cells = eeprom_->cells();
    std::string bytes;
    if (!readImage(path, cells.size(), true, bytes, error))
        return false;
    std::copy_n(bytes.begin(), cells.size(), cells.begin());
    if (bytes.size() > cells.size())
        eeprom_->setConfigCell(static_cast<std::uint8_t>(bytes.back()));
    return true;
}

bool Mcu::saveInternalEepromImage(const std::string& path, std::string& error) const
{
    const std::uint8_t config = eeprom_->configCell();
    return writeImage(path, eeprom_->cells(), std::span<const std::uint8_t>(&config, 1), error);
}

bool Mcu::loadExternalEepromImage(const std::string& path, std::string& error)
{
    if (!jedec_) {
        error = talvero::i18n::translate("core", "Pas d'EEPROM externe dans cette configuration");
        return false;
    }
    std::string bytes;
    if (!readImage(path, jedec_->cells().size(), false, bytes, error))
        return false;
    // Into the device's own cells: the bus reads them in place.
    std::copy(bytes.begin(), bytes.end(), jedec_->cells().begin());
    return true;
}

bool Mcu::saveExternalEepromImage(const std::string& path, std::string& error)
{
    if (!jedec_) {
        error = talvero::i18n::translate("core", "Pas d'EEPROM externe dans cette configuration");
        return false;
    }
    jedec_->finishWrite();
    return writeImage(path, jedec_->cells(), {}, error);
}

} // namespace sim

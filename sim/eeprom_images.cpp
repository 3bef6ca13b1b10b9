// Image files of the EEPROMs, so a simulated board keeps its memory across runs. Raw
// binary: the internal image is the array followed by one byte of CONFIG (an image of
// the array alone is accepted and leaves CONFIG as it is); the external one is the
// device's whole contents.

#include "sim/internal_eeprom.h"
#include "sim/jedec_eeprom.h"
#include "sim/mcu.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace sim {
namespace {

bool readFile(const std::string& path, std::vector<std::uint8_t>& bytes, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "Impossible de lire l'image EEPROM " + path;
        return false;
    }
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// Writes next to the file and renames, so a failed write leaves the old image intact.
bool writeFile(const std::string& path, std::span<const std::uint8_t> first, std::span<const std::uint8_t> second,
               std::string& error)
{
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(first.data()), static_cast<std::streamsize>(first.size()));
        out.write(reinterpret_cast<const char*>(second.data()), static_cast<std::streamsize>(second.size()));
        if (!out.flush()) {
            error = "Impossible d'écrire l'image EEPROM " + path;
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code failure;
    std::filesystem::rename(temporary, path, failure);
    if (failure) {
        error = "Impossible d'écrire l'image EEPROM " + path;
        std::filesystem::remove(temporary, failure);
        return false;
    }
    return true;
}

std::string sizeError(const std::string& path, std::size_t actual, std::size_t expected)
{
    return "Image EEPROM " + path + " : " + std::to_string(actual) + " octets au lieu de " + std::to_string(expected);
}

} // namespace

bool Mcu::loadInternalEepromImage(const std::string& path, std::string& error)
{
    std::vector<std::uint8_t> bytes;
    if (!readFile(path, bytes, error))
        return false;
    std::span<std::uint8_t> cells = eeprom_->cells();
    if (bytes.size() != cells.size() && bytes.size() != cells.size() + 1) {
        error = sizeError(path, bytes.size(), cells.size() + 1);
        return false;
    }
    std::copy_n(bytes.begin(), cells.size(), cells.begin());
    if (bytes.size() > cells.size())
        eeprom_->setConfigCell(bytes.back());
    return true;
}

bool Mcu::saveInternalEepromImage(const std::string& path, std::string& error) const
{
    const std::uint8_t config = eeprom_->configCell();
    return writeFile(path, eeprom_->cells(), std::span<const std::uint8_t>(&config, 1), error);
}

bool Mcu::loadExternalEepromImage(const std::string& path, std::string& error)
{
    if (!jedec_) {
        error = "Pas d'EEPROM externe dans cette configuration";
        return false;
    }
    std::vector<std::uint8_t> bytes;
    if (!readFile(path, bytes, error))
        return false;
    if (bytes.size() != jedec_->cells().size()) {
        error = sizeError(path, bytes.size(), jedec_->cells().size());
        return false;
    }
    // Into the device's own cells: the bus reads them in place.
    std::copy(bytes.begin(), bytes.end(), jedec_->cells().begin());
    return true;
}

bool Mcu::saveExternalEepromImage(const std::string& path, std::string& error)
{
    if (!jedec_) {
        error = "Pas d'EEPROM externe dans cette configuration";
        return false;
    }
    jedec_->finishWrite();
    return writeFile(path, jedec_->cells(), {}, error);
}

} // namespace sim

#include "simtool/board.h"

#include <filesystem>

#include "core/i18n/texts.h"

namespace simtool {

sim::McuConfig mcuConfigFor(const Options& options, bool bootstrapMode)
{
    sim::McuConfig config;
    config.variant = options.variant;
    // A board wired with an external memory runs expanded; a bare one, single chip.
    config.resetMode = bootstrapMode ? sim::ResetMode::Bootstrap
                       : options.externalEeprom ? sim::ResetMode::Expanded
                                                : sim::ResetMode::SingleChip;
    if (options.strictEeprom)
        config.eepromTiming.minimumPulseMicros = sim::StrictPulseMicros;
    config.eepromFaults = options.eepromFaults;
    config.externalEeprom = options.externalEeprom;
    // A strict board's device takes the longest cycle its kind allows, unless told otherwise.
    if (config.externalEeprom && options.writeCycleMicroseconds)
        config.externalEeprom->writeCycleMicros = *options.writeCycleMicroseconds;
    else if (config.externalEeprom && options.strictEeprom)
        config.externalEeprom->writeCycleMicros = config.externalEeprom->ratedWriteCycleMicros;
    return config;
}

bool Board::open(const Options& options, bool bootstrapMode, std::string& error)
{
    mcu_ = std::make_unique<sim::Mcu>(mcuConfigFor(options, bootstrapMode));
    wiring_ = std::make_unique<sim::BoardWiring>(*mcu_, options.wiring);
    eepromImage_ = options.eepromImage;
    externalImage_ = options.externalImage;
    notes_.clear();
    enum class Load { None, Loaded, Failed };
    auto load = [&](const std::string& path, bool (sim::Mcu::*loader)(const std::string&, std::string&)) {
        if (path.empty())
            return Load::None;
        std::error_code status;
        if (!std::filesystem::exists(path, status)) {
            notes_.push_back(talvero::i18n::format(
                talvero::i18n::translate("sim", "image %1 absente : EEPROM vierge, l'image sera créée à la fin."),
                path));
            return Load::None;
        }
        return ((*mcu_).*loader)(path, error) ? Load::Loaded : Load::Failed;
    };
    // An image that could not be saved is found now rather than after the whole session.
    auto savable = [&](const std::string& path) { return path.empty() || sim::Mcu::checkImageCanBeSaved(path, error); };
    const Load internal = load(eepromImage_, &sim::Mcu::loadInternalEepromImage);
    if (internal == Load::Failed || load(externalImage_, &sim::Mcu::loadExternalEepromImage) == Load::Failed ||
        !savable(eepromImage_) || !savable(externalImage_)) {
        // Nothing of this run may overwrite an image that could not be read.
        eepromImage_.clear();
        externalImage_.clear();
        return false;
    }
    // CONFIG from the image takes effect at reset, as on the chip.
    if (internal == Load::Loaded)
        mcu_->reset();
    if (options.leftRunning)
        mcu_->runFromEeprom();
    return true;
}

bool Board::saveImages(std::string& error)
{
    bool saved = true;
    std::string reason;
    if (!eepromImage_.empty() && !mcu_->saveInternalEepromImage(eepromImage_, reason)) {
        error += reason + "\n";
        saved = false;
    }
    if (!externalImage_.empty() && !mcu_->saveExternalEepromImage(externalImage_, reason)) {
        error += reason + "\n";
        saved = false;
    }
    return saved;
}

} // namespace simtool

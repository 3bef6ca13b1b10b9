// Writes arbitrary bytes as an EEPROM image file, loads it into a simulated MCU (the first
// byte picks the variant, the EEPROM and the file's size), resets and runs it a little in
// bootstrap mode, saves it again and checks the round trip: the cells of an image of the
// right size come back as they were, an image of any other size is refused with a reason.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include "sim/internal_eeprom.h"
#include "sim/jedec_eeprom.h"
#include "sim/mcu.h"

namespace {

void check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

std::string temporaryPath(const char* name)
{
    return (std::filesystem::temp_directory_path() / (std::string("talvero-fuzz-") + name + "-" +
                                                     std::to_string(::getpid()))).string();
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    static const std::string in = temporaryPath("in");
    static const std::string out = temporaryPath("out");
    // Bits 0-1: the variant; 2-3: the image as given, or cut or padded with zeros to the
    // size the EEPROM takes, to that size plus CONFIG, or to one byte too many; 6: an
    // 8 KiB external device rather than 32 KiB; 7: the external image rather than the internal.
    const std::uint8_t choice = data[0];
    sim::McuConfig config;
    config.variant = (choice & 3) == 0   ? talvero::McuVariant::MC68HC11A1
                     : (choice & 3) == 1 ? talvero::McuVariant::MC68HC811E2
                                         : talvero::McuVariant::MC68HC11F1;
    const bool external = choice & 0x80;
    if (external)
        config.externalEeprom = talvero::ExternalDevice{.size = (choice & 0x40) ? 8192u : 32768u};
    sim::Mcu mcu(config);
    const std::size_t expected = external ? mcu.externalEeprom()->cells().size() : mcu.internalEeprom().cells().size();

    std::string image(reinterpret_cast<const char*>(data + 1), size - 1);
    switch ((choice >> 2) & 3) {
    case 1: image.resize(expected); break;
    case 2: image.resize(expected + 1); break;
    case 3: image.resize(expected + 2); break;
    default: break;
    }
    std::ofstream(in, std::ios::binary | std::ios::trunc) << image;

    std::string error;
    const bool loaded = external ? mcu.loadExternalEepromImage(in, error) : mcu.loadInternalEepromImage(in, error);
    check(loaded == (image.size() == expected || (!external && image.size() == expected + 1)));
    check(loaded || !error.empty());
    if (!loaded)
        return 0;

    // CONFIG from the image takes effect at reset; the ROM then waits for the host.
    mcu.reset();
    mcu.runUntil(mcu.cycles() + 5000);

    const bool saved = external ? mcu.saveExternalEepromImage(out, error) : mcu.saveInternalEepromImage(out, error);
    check(saved);
    const std::string back = readFile(out);
    check(back.size() == (external ? expected : expected + 1));
    // The cells as they were; CONFIG keeps only the bits the variant implements.
    check(back.compare(0, expected, image, 0, expected) == 0);
    return 0;
}

#include "sim/mcu_bus.h"

#include "sim/internal_eeprom.h"
#include "sim/jedec_eeprom.h"
#include "sim/sci.h"
#include "sim/timer.h"

namespace sim {
namespace {

constexpr std::uint16_t BootRomBase = 0xBF00;
constexpr std::uint16_t VectorsFirst = 0xFFC0;
constexpr std::uint16_t SpecialVectorsFirst = 0xBFC0;
constexpr std::uint16_t BootloaderEntry = 0xBF40;
// The bootstrap ROM points the interrupt vectors at three-byte jump slots in RAM,
// $00C4 for the SCI up to $00FD for the clock monitor, in vector order.
constexpr std::uint16_t FirstPseudoVector = 0x00C4;
constexpr std::uint16_t FirstRomVector = 0xFFD6;
// HPRIO's PSEL after reset (IRQ highest).
constexpr std::uint8_t PselAtReset = 0x05;
// Time-protected bits (BPROT clearing, INIT) may be written only this soon after reset.
constexpr std::uint64_t TimedWindowCycles = 64;

bool within(std::uint16_t address, std::uint32_t first, std::uint32_t size, int& offset)
{
    const std::uint32_t delta = static_cast<std::uint32_t>(address) - first;
    if (address < first || delta >= size)
        return false;
    offset = static_cast<int>(delta);
    return true;
}

} // namespace

McuBus::McuBus(Mcu& mcu)
    : mcu_(mcu)
    , variant_(mcu.variant())
    , ram_(variant_.ramSize, 0)
{
    bootRom_.fill(0xFF);
    for (std::uint16_t vector = FirstRomVector; vector < 0xFFFE; vector += 2) {
        const int slot = (vector - FirstRomVector) / 2;
        const std::uint16_t target = static_cast<std::uint16_t>(FirstPseudoVector + 3 * slot);
        const int at = vector - 0xFF00;
        bootRom_[at] = static_cast<std::uint8_t>(target >> 8);
        bootRom_[at + 1] = static_cast<std::uint8_t>(target);
    }
    bootRom_[0xFE] = BootloaderEntry >> 8;
    bootRom_[0xFF] = BootloaderEntry & 0xFF;
}

void McuBus::reset(ResetMode mode)
{
    resetCycle_ = mcu_.cycles_;
    switch (mode) {
    case ResetMode::SingleChip: hprio_ = PselAtReset; break;
    case ResetMode::Expanded: hprio_ = Mda | PselAtReset; break;
    case ResetMode::Bootstrap: hprio_ = Rboot | Smod | PselAtReset; break;
    }
    init_ = 0x01;
    initWritten_ = false;
    config_ = mcu_.eeprom_->configCell();
    registers_.fill(0);
    portd_ = 0;
    ddrd_ = 0;
    rebuildPages();
}

OperatingMode McuBus::mode() const
{
    const bool smod = hprio_ & Smod;
    const bool mda = hprio_ & Mda;
    if (smod)
        return mda ? OperatingMode::SpecialTest : OperatingMode::Bootstrap;
    return mda ? OperatingMode::Expanded : OperatingMode::SingleChip;
}

std::uint16_t McuBus::eepromStart() const
{
    if (variant_.variant == talvero::McuVariant::MC68HC11A1)
        return variant_.eepromStart;
    // EE3-EE0 in CONFIG's high half pick the 4 KB block; the array sits at its top.
    const std::uint16_t block = static_cast<std::uint16_t>((config_ >> 4) << 12);
    return static_cast<std::uint16_t>(block | (variant_.eepromStart & 0x0FFF));
}

McuBus::Area McuBus::locate(std::uint16_t address, int& offset) const
{
    if (within(address, static_cast<std::uint32_t>(init_ & 0x0F) << 12, variant_.registerCount, offset))
        return Area::Registers;
    if (within(address, ramStart(), variant_.ramSize, offset))
        return Area::Ram;
    if (hprio_ & Rboot) {
        const bool f1 = variant_.variant == talvero::McuVariant::MC68HC11F1;
        const std::uint16_t romFirst = f1 ? BootRomBase : BootloaderEntry;
        if (within(address, romFirst, 0xC000u - romFirst, offset)) {
            offset = address - BootRomBase;
            return Area::BootRom;
        }
    }
    if ((config_ & 0x01) && within(address, eepromStart(), variant_.eepromSize, offset))
        return Area::Eeprom;
    const OperatingMode current = mode();
    const bool expanded = current == OperatingMode::Expanded || current == OperatingMode::SpecialTest;
    if (expanded && mcu_.jedec_ && mcu_.jedec_->selects(address)) {
        offset = static_cast<int>(mcu_.jedec_->deviceAddress(address));
        return Area::External;
    }
    return Area::None;
}

std::uint16_t McuBus::vectorAddress(std::uint16_t address, bool special)
{
    // In special modes the vectors are fetched from $BFC0-$BFFF.
    if (special && address >= VectorsFirst)
        return static_cast<std::uint16_t>(address - VectorsFirst + SpecialVectorsFirst);
    return address;
}

std::uint16_t McuBus::readVector(std::uint16_t address)
{
    const std::uint16_t from = vectorAddress(address, specialMode());
    return static_cast<std::uint16_t>(read(from) << 8 | read(static_cast<std::uint16_t>(from + 1)));
}

void McuBus::rebuildPages()
{
    rebuildPages(0, 255);
}

void McuBus::rebuildEepromPages()
{
    const int first = eepromStart() >> 8;
    rebuildPages(first, first + (variant_.eepromSize >> 8) - 1);
}

void McuBus::rebuildPages(int firstPage, int lastPage)
{
    pagesLatched_ = mcu_.eeprom_->latched();
    for (int page = firstPage; page <= lastPage; ++page) {
        readPages_[page] = nullptr;
        writePages_[page] = nullptr;
        const std::uint16_t first = static_cast<std::uint16_t>(page << 8);
        const std::uint16_t last = static_cast<std::uint16_t>(first | 0xFF);
        int firstOffset = 0;
        int lastOffset = 0;
        const Area area = locate(first, firstOffset);
        if (locate(last, lastOffset) != area || lastOffset - firstOffset != 0xFF)
            continue;
        // A register block or a boundary inside the page sends it down the slow path.
        int ignored = 0;
        if (within(static_cast<std::uint16_t>((init_ & 0x0F) << 12), first, 256, ignored) && area != Area::Registers)
            continue;
        switch (area) {
        case Area::Ram:
            readPages_[page] = ram_.data() + firstOffset;
            writePages_[page] = ram_.data() + firstOffset;
            break;
        case Area::BootRom:
            readPages_[page] = bootRom_.data() + firstOffset;
            break;
        case Area::Eeprom:
            if (!pagesLatched_)
                readPages_[page] = mcu_.eeprom_->cells().data() + firstOffset;
            break;
        case Area::External:
            // Plain reads while no write is outstanding; during a write cycle reads poll
            // the device (toggle bits), and the first read after it puts the byte in place.
            if (!mcu_.jedec_->writePending())
                readPages_[page] = mcu_.jedec_->cells().data() + firstOffset;
            break;
        default:
            break;
        }
    }
}

std::uint8_t McuBus::read(std::uint16_t address)
{
    if (const std::uint8_t* page = readPages_[address >> 8])
        return page[address & 0xFF];
    return readSlow(address);
}

std::uint8_t McuBus::readSlow(std::uint16_t address)
{
    // Registers first and directly: polling loops read them all the time.
    const unsigned registerOffset = static_cast<unsigned>(address - ((init_ & 0x0F) << 12));
    if (registerOffset < variant_.registerCount)
        return readRegister(static_cast<int>(registerOffset));
    int offset = 0;
    switch (locate(address, offset)) {
    case Area::Registers: return readRegister(offset);
    case Area::Ram: return ram_[static_cast<std::size_t>(offset)];
    case Area::BootRom: return bootRom_[static_cast<std::size_t>(offset)];
    case Area::Eeprom:
        return mcu_.eeprom_->latched() ? 0xFF : mcu_.eeprom_->cells()[static_cast<std::size_t>(offset)];
    case Area::External: {
        const std::uint8_t value = mcu_.jedec_->read(address, mcu_.cycles_);
        if (externalPagesStale_ && !mcu_.jedec_->writePending()) {
            externalPagesStale_ = false;
            rebuildPages();
        }
        return value;
    }
    case Area::None: break;
    }
    return 0xFF;
}

std::uint8_t McuBus::peek(std::uint16_t address) const
{
    int offset = 0;
    switch (locate(address, offset)) {
    case Area::Registers: return peekRegister(offset);
    case Area::Ram: return ram_[static_cast<std::size_t>(offset)];
    case Area::BootRom: return bootRom_[static_cast<std::size_t>(offset)];
    case Area::Eeprom: return mcu_.eeprom_->cells()[static_cast<std::size_t>(offset)];
    case Area::External: return mcu_.jedec_->peek(address);
    case Area::None: break;
    }
    return 0xFF;
}

void McuBus::write(std::uint16_t address, std::uint8_t value)
{
    if (std::uint8_t* page = writePages_[address >> 8]) {
        page[address & 0xFF] = value;
        return;
    }
    int offset = 0;
    switch (locate(address, offset)) {
    case Area::Registers: writeRegister(offset, value); break;
    case Area::Ram: ram_[static_cast<std::size_t>(offset)] = value; break;
    case Area::Eeprom: mcu_.eeprom_->latch(offset, value); break;
    case Area::External:
        mcu_.jedec_->write(address, value, mcu_.cycles_);
        if (mcu_.jedec_->writePending() && !externalPagesStale_) {
            externalPagesStale_ = true;
            rebuildPages();
        }
        break;
    case Area::BootRom:
    case Area::None: break;
    }
}

bool McuBus::poke(std::uint16_t address, std::uint8_t value)
{
    int offset = 0;
    switch (locate(address, offset)) {
    case Area::Ram: ram_[static_cast<std::size_t>(offset)] = value; return true;
    case Area::Eeprom: mcu_.eeprom_->cells()[static_cast<std::size_t>(offset)] = value; return true;
    case Area::External: mcu_.jedec_->cells()[mcu_.jedec_->deviceAddress(address)] = value; return true;
    default: break;
    }
    // An EEPROM switched off by CONFIG can still be loaded.
    if (within(address, eepromStart(), variant_.eepromSize, offset)) {
        mcu_.eeprom_->cells()[static_cast<std::size_t>(offset)] = value;
        return true;
    }
    return false;
}

bool McuBus::withinTimedWindow() const
{
    return specialMode() || mcu_.cycles_ - resetCycle_ < TimedWindowCycles;
}

std::uint8_t McuBus::readRegister(int offset)
{
    if (offset >= Sci::Baud && offset <= Sci::Scdr) {
        mcu_.sourceTouched();
        return mcu_.sci_->read(offset, static_cast<double>(mcu_.cycles_));
    }
    if (Timer::handles(offset)) {
        mcu_.sourceTouched();
        return mcu_.timer_->read(offset, mcu_.cycles_);
    }
    return peekRegister(offset);
}

std::uint8_t McuBus::peekRegister(int offset) const
{
    if (Timer::handles(offset))
        return mcu_.timer_->peek(offset, mcu_.cycles_);
    switch (offset) {
    case PortD:
        // Inputs read high (pulled up); outputs read their latch.
        return static_cast<std::uint8_t>(((portd_ & ddrd_) | ~ddrd_) & 0x3F);
    case Ddrd: return ddrd_;
    case Sci::Baud:
    case Sci::Sccr1:
    case Sci::Sccr2:
    case Sci::Scsr:
    case Sci::Scdr: return mcu_.sci_->peek(offset);
    case Bprot: return mcu_.eeprom_->bprot();
    case Pprog: return mcu_.eeprom_->pprog();
    case Hprio: return hprio_;
    case Init: return init_;
    case Config: return config_;
    default: return registers_[static_cast<std::size_t>(offset)];
    }
}

void McuBus::writeRegister(int offset, std::uint8_t value)
{
    if (Timer::handles(offset)) {
        mcu_.sourceTouched();
        mcu_.timer_->write(offset, value, mcu_.cycles_, withinTimedWindow());
        if (offset == Timer::Tmsk1 || offset == Timer::Tmsk2)
            mcu_.controlsChanged();
        return;
    }
    switch (offset) {
    case PortD:
        portd_ = value & 0x3F;
        mcu_.notePd5();
        return;
    case Ddrd:
        ddrd_ = value & 0x3F;
        mcu_.notePd5();
        return;
    case Sci::Baud:
    case Sci::Sccr1:
    case Sci::Sccr2:
    case Sci::Scsr:
    case Sci::Scdr:
        mcu_.sourceTouched();
        mcu_.sci_->write(offset, value, static_cast<double>(mcu_.cycles_));
        if (offset == Sci::Sccr2)
            mcu_.controlsChanged();
        return;
    case Bprot:
        mcu_.eeprom_->writeBprot(value, withinTimedWindow());
        return;
    case Pprog:
        mcu_.eeprom_->writePprog(value, mcu_.cycles_);
        if (mcu_.eeprom_->latched() != pagesLatched_)
            rebuildEepromPages();
        return;
    case Hprio: {
        // PSEL is free; RBOOT, MDA and IRV only change in special modes; SMOD can
        // only be cleared.
        std::uint8_t next = static_cast<std::uint8_t>((hprio_ & 0xF0) | (value & 0x0F));
        if (specialMode())
            next = static_cast<std::uint8_t>((next & ~(Rboot | Mda | Irv)) | (value & (Rboot | Mda | Irv)));
        if (!(value & Smod))
            next &= static_cast<std::uint8_t>(~Smod);
        hprio_ = next;
        rebuildPages();
        mcu_.controlsChanged();
        return;
    }
    case Init:
        if (specialMode() || (!initWritten_ && withinTimedWindow())) {
            init_ = value;
            initWritten_ = true;
            rebuildPages();
        }
        return;
    case Config:
        mcu_.eeprom_->latch(InternalEeprom::ConfigIndex, value);
        return;
    default:
        registers_[static_cast<std::size_t>(offset)] = value;
        return;
    }
}

} // namespace sim

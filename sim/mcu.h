#pragma once
// A whole simulated 68HC11: the CPU, its memory map, the SCI, the EEPROM with its
// programming control, port D, the bootstrap ROM's behaviour and, in expanded mode, an
// external byte-wide EEPROM. Time is counted in E cycles; peripherals are brought up to
// date lazily, when the program touches them or when an event is due.

#include "core/target/target_model.h"
#include "sim/cpu/cpu.h"
#include "sim/internal_eeprom.h"
#include "sim/jedec_eeprom.h"
#include "sim/serial_line.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace sim {

// Mode pins at reset.
enum class ResetMode { SingleChip, Expanded, Bootstrap };

// Operating mode as HPRIO's SMOD and MDA bits give it.
enum class OperatingMode { SingleChip, Expanded, Bootstrap, SpecialTest };

struct EepromTiming {
    // Programming and erase pulses (EPGM set to EPGM cleared) shorter than this are
    // counted as short. The default lets the usual 1.75 ms byte pulse pass.
    double minimumPulseMicros = 1500;
    // When set, a short pulse leaves the cells unchanged instead of only being counted.
    bool shortPulseFails = false;
};
// The data sheet's figure at 2 MHz, for a strict check.
inline constexpr double StrictPulseMicros = 10000;

// A faulty cell of the on-chip EEPROM, at its address with the factory CONFIG: the given
// bits stay 1 when programmed. A stuck cell never takes them; a weak one takes them only
// from a pulse of the data sheet's full length (StrictPulseMicros).
struct EepromCellFault {
    std::uint16_t address = 0;
    std::uint8_t bits = 0;
    bool weak = false;
};

struct McuConfig {
    talvero::McuVariant variant = talvero::McuVariant::MC68HC11A1;
    ResetMode resetMode = ResetMode::Bootstrap;
    double eClockHz = 2'000'000;
    EepromTiming eepromTiming;
    std::optional<talvero::ExternalDevice> externalEeprom;
    std::vector<EepromCellFault> eepromFaults;
};

struct Pd5Change {
    std::uint64_t cycle;
    bool level;
};

struct McuStats {
    std::uint64_t charsReceived = 0;      // characters the SCI received, errors included
    std::uint64_t overruns = 0;           // characters lost because the buffer was full
    std::uint64_t framingErrors = 0;
    std::uint64_t charsTransmitted = 0;
    std::uint64_t eepromBytesWritten = 0; // internal EEPROM bytes programmed (CONFIG too)
    std::uint64_t eepromErases = 0;       // byte, row and bulk erase operations
    std::uint64_t shortPulses = 0;
    std::uint64_t refusedEepromWrites = 0; // programming or erase refused by BPROT
    std::uint64_t externalBytesWritten = 0;
    std::uint64_t illegalOpcodes = 0;
};

enum class HaltReason { CycleLimit, Wait, Stop, IllegalOpcode };

class Sci;
class Timer;
class Bootloader;
class McuBus;

class Mcu {
public:
    explicit Mcu(const McuConfig& config = {});
    ~Mcu();
    Mcu(const Mcu&) = delete;
    Mcu& operator=(const Mcu&) = delete;

    const McuConfig& config() const { return config_; }
    const talvero::McuInfo& variant() const;

    // A reset with the configured mode pins, or with the ones given. CONFIG's EEPROM cell
    // takes effect here; RAM and EEPROM keep their contents; lines keep their history.
    // Nothing happens while RESET is held (holdReset).
    void reset();
    void reset(ResetMode mode);
    // RESET held low: nothing runs and the SCI stops sending until releaseReset(), which
    // resets the MCU with the mode pins given (sampled as RESET rises).
    void holdReset();
    void releaseReset(ResetMode mode);
    bool resetHeld() const { return resetHeld_; }
    // A board left running its own program: reset in single-chip mode, the CPU at the
    // start of the EEPROM, the stack at the top of RAM.
    void runFromEeprom();

    // Runs whole instructions until at least `cycles` more E cycles have passed.
    void run(std::uint64_t cycles);
    void runUntil(std::uint64_t cycle);
    // Runs until the CPU executes WAI or STOP, traps an illegal opcode, or `maxCycles`
    // have passed (for running a user's program with no host).
    HaltReason runUntilHalt(std::uint64_t maxCycles);
    // One instruction (or one bootloader event); returns the E cycles used.
    int step();
    // Steps as step() does, but only while the CPU runs the program, until `cycle` is
    // reached, `maxSteps` steps have run or the CPU stops running instructions: WAI,
    // STOP or an illegal opcode trap. Returns the steps run (0 when the bootstrap ROM has
    // control or the CPU waits or is stopped).
    std::uint64_t runSteps(std::uint64_t cycle, std::uint64_t maxSteps);

    std::uint64_t cycles() const { return cycles_; }
    double eClockHz() const { return config_.eClockHz; }
    double cyclesPerBit(double baud) const { return config_.eClockHz / baud; }
    std::uint64_t cyclesFromMicros(double micros) const;

    Cpu& cpu() { return *cpu_; }
    const Cpu& cpu() const { return *cpu_; }
    OperatingMode mode() const;
    // True while the bootstrap ROM still has control (before it jumps to RAM or EEPROM).
    bool inBootloader() const;

    // Memory as the CPU sees it (side effects included), and without side effects.
    Bus& bus();
    std::uint8_t peek(std::uint16_t address) const;
    // Stores into RAM, the EEPROM array or the external device directly, bypassing
    // programming rules (loading a program for a run, tests). False if nothing is there.
    bool poke(std::uint16_t address, std::uint8_t value);

    // RxD is driven by the host; TxD by the SCI.
    SerialLine& rxLine() { return rxLine_; }
    SerialLine& txLine() { return txLine_; }
    // The SCI's present speed from BAUD and the E clock (bits per second).
    double sciBaud() const;

    InternalEeprom& internalEeprom() { return *eeprom_; }
    const InternalEeprom& internalEeprom() const { return *eeprom_; }
    // Null when the configuration has no external device.
    JedecEeprom* externalEeprom() { return jedec_.get(); }

    // Image files: the internal one holds the array followed by the CONFIG cell.
    // A missing image in a writable directory, or a regular file the user may write: found
    // before a session, so that its end cannot fail to save.
    static bool checkImageCanBeSaved(const std::string& path, std::string& error);
    bool loadInternalEepromImage(const std::string& path, std::string& error);
    bool saveInternalEepromImage(const std::string& path, std::string& error) const;
    bool loadExternalEepromImage(const std::string& path, std::string& error);
    bool saveExternalEepromImage(const std::string& path, std::string& error);

    bool pd5() const;
    const std::vector<Pd5Change>& pd5Log() const { return pd5Log_; }

    McuStats stats() const;

private:
    friend class McuBus;
    friend class Bootloader;
    void advancePeripherals();
    // When the next enabled interrupt source may call for the CPU (now if one does).
    double nextInterruptEvent();
    std::uint16_t pendingInterruptVector();
    void notePd5();
    // Keeps the CPU's hints in step with the registers: whether an interrupt source is
    // enabled at all, and whether TEST is legal (special test mode).
    void controlsChanged();
    // The program touched a register of an interrupt source: a request may have been
    // raised or cleared, or the next event moved.
    void sourceTouched();
    bool sourcesEnabled() const;
    // The next cycle at which an enabled interrupt source's flags may change (or max).
    std::uint64_t nextSourceEvent();
    // One batch of CPU steps up to `until` or the next source event.
    std::uint64_t runCpu(std::uint64_t until, std::uint64_t maxSteps);

    McuConfig config_;
    std::uint64_t cycles_ = 0;
    SerialLine rxLine_;
    SerialLine txLine_;
    std::unique_ptr<InternalEeprom> eeprom_;
    std::unique_ptr<JedecEeprom> jedec_;
    std::unique_ptr<Sci> sci_;
    std::unique_ptr<Timer> timer_;
    std::unique_ptr<McuBus> bus_;
    std::unique_ptr<Cpu> cpu_;
    std::unique_ptr<Bootloader> bootloader_;
    std::vector<Pd5Change> pd5Log_;
    bool pd5Level_ = true;
    // True while a batch runs with the CPU told that no interrupt is pending.
    bool quietBatch_ = false;
    bool resetHeld_ = false;
};

} // namespace sim

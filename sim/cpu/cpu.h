#pragma once
// The 68HC11 CPU: every instruction of the plain page and of the $18, $1A and $CD
// pages, with the reference manual's flags and E-cycle counts. It sees memory only
// through a Bus; peripherals are advanced by the MCU with the cycles each step returns.

#include <array>
#include <cstdint>
#include <functional>

namespace sim {

class Bus {
public:
    virtual ~Bus() = default;
    virtual std::uint8_t read(std::uint16_t address) = 0;
    virtual void write(std::uint16_t address, std::uint8_t value) = 0;
    // A vector fetch (reset, interrupts, SWI, illegal opcode). An MCU in a special mode
    // fetches vectors from another place than ordinary reads of the same address see.
    virtual std::uint16_t readVector(std::uint16_t address)
    {
        return static_cast<std::uint16_t>(read(address) << 8 | read(static_cast<std::uint16_t>(address + 1)));
    }

    // The page of plain memory that holds `address`, to read or write with no call, or
    // null where read() or write() must be called: the CPU's fast way to memory.
    const std::uint8_t* readPage(std::uint16_t address) const { return readPages_[address >> 8]; }
    std::uint8_t* writePage(std::uint16_t address) const { return writePages_[address >> 8]; }

protected:
    // The 256-byte pages that are plain memory, read or written with no side effect, or
    // null. A bus that fills them keeps them in step with what read() and write() do.
    std::array<const std::uint8_t*, 256> readPages_{};
    std::array<std::uint8_t*, 256> writePages_{};
};

// Condition code register bits.
enum Ccr : std::uint8_t {
    CcrC = 0x01, CcrV = 0x02, CcrZ = 0x04, CcrN = 0x08,
    CcrI = 0x10, CcrH = 0x20, CcrX = 0x40, CcrS = 0x80,
};

struct Registers {
    std::uint8_t a = 0;
    std::uint8_t b = 0;
    std::uint16_t x = 0;
    std::uint16_t y = 0;
    std::uint16_t sp = 0;
    std::uint16_t pc = 0;
    std::uint8_t ccr = CcrS | CcrX | CcrI;
    std::uint16_t d() const { return static_cast<std::uint16_t>(a << 8 | b); }
    void setD(std::uint16_t value) { a = static_cast<std::uint8_t>(value >> 8); b = static_cast<std::uint8_t>(value); }
};

enum class CpuState {
    Running,
    Waiting,   // after WAI, registers stacked, until an interrupt
    Stopped,   // after STOP with S clear, until reset, IRQ or XIRQ
};

// Standard vector addresses (the MCU may map them elsewhere in special modes).
enum Vector : std::uint16_t {
    VectorSci = 0xFFD6, VectorIrq = 0xFFF2, VectorXirq = 0xFFF4, VectorSwi = 0xFFF6,
    VectorIllegal = 0xFFF8, VectorCop = 0xFFFA, VectorClockMonitor = 0xFFFC, VectorReset = 0xFFFE,
};

class Cpu {
public:
    explicit Cpu(Bus& bus);

    // Loads PC from the reset vector, sets S, X and I, leaves the state Running.
    void reset();
    // Runs one instruction, or takes one pending interrupt, or idles one cycle while
    // waiting or stopped. Returns the E cycles used (at least 1): an interrupt entry
    // takes 14; one that ends a WAI takes 2, the vector fetch, as WAI stacked already.
    // Idle cycles change nothing but time, so an MCU may advance its peripherals in
    // larger strides while state() is not Running.
    int step();
    // Steps as step() does while the CPU is running, adding each step's cycles to
    // `cycles` (the caller's clock, which the bus may read during a step), until it
    // reaches `until`, `maxSteps` steps have run, the CPU halts (WAI, STOP), an illegal
    // opcode traps or endBatch() is called. Returns the steps run.
    std::uint64_t runBatch(std::uint64_t& cycles, std::uint64_t until, std::uint64_t maxSteps);
    // Ends the runBatch() under way after the present step (its caller's interrupt hint
    // may no longer hold).
    void endBatch() { batchUntil_ = 0; }

    Registers& regs() { return regs_; }
    const Registers& regs() const { return regs_; }
    CpuState state() const { return state_; }

    // Level of the XIRQ pin (true = asserted). Masked by the X bit.
    void setXirq(bool asserted)
    {
        xirq_ = asserted;
        attention_ = xirq_ || interruptHint_;
    }
    // The MCU's highest-priority pending I-maskable interrupt (IRQ pin, SCI, timers...):
    // its vector address, or 0 when none is pending. Masked by the I bit.
    std::function<std::uint16_t()> pendingInterrupt;
    // A cheap hint for the MCU: while false, the CPU does not call pendingInterrupt at
    // all. An MCU that keeps it up to date (true as soon as any interrupt source may be
    // pending) spares the call on every instruction; the default, true, polls always.
    void setInterruptPending(bool pending)
    {
        interruptHint_ = pending;
        attention_ = xirq_ || interruptHint_;
    }
    // Special test mode, the only one where the TEST opcode is legal; elsewhere it traps
    // as an illegal opcode.
    void setTestMode(bool enabled) { testMode_ = enabled; }

    // Counts of events worth reporting.
    std::uint64_t illegalOpcodes() const { return illegalOpcodes_; }
    std::uint64_t instructions() const { return instructions_; }
    // The opcode (with its page prefix in the high byte, 0 for the plain page) of the
    // last illegal opcode trapped.
    std::uint16_t lastIllegalOpcode() const { return lastIllegalOpcode_; }
    // Its address (of the prefix, for a page prefix).
    std::uint16_t lastIllegalAddress() const { return lastIllegalAddress_; }

private:
    Bus& bus_;
    Registers regs_;
    CpuState state_ = CpuState::Running;
    bool xirq_ = false;
    std::uint64_t illegalOpcodes_ = 0;
    std::uint64_t instructions_ = 0;
    std::uint16_t lastIllegalOpcode_ = 0;
    // Implementation details below may be extended by the CPU's author.
    bool interruptHint_ = true;
    bool testMode_ = false;
    // XIRQ or the hint: one test per instruction when neither is up.
    bool attention_ = true;
    // runBatch() runs while the clock is below this; 0 ends the batch.
    std::uint64_t batchUntil_ = 0;
    std::uint16_t lastIllegalAddress_ = 0;

    struct Interrupt {
        std::uint16_t vector = 0;   // 0: none to take
        std::uint8_t masks = 0;     // CCR bits set on entry
    };
    // The registers, the clock and the batch's end as locals of the run loop, written back
    // before anything outside the CPU can look at them.
    struct Core;
    // The instruction handlers, one per opcode, generated from the instruction table.
    struct Execute;

    int stepHalted();
    // Rare paths, kept out of line so that the instruction path stays lean.
    [[gnu::noinline]] int takeInterrupt();
    Interrupt acceptableInterrupt();
    [[gnu::noinline]] int enterInterrupt(Interrupt interrupt);
    [[gnu::noinline]] int trapIllegal(std::uint16_t address, std::uint16_t opcode, int fetched);
};

} // namespace sim

#include "sim/cpu/cpu.h"

#include <array>
#include <cstddef>
#include <utility>

#include "sim/cpu/alu.h"
#include "sim/cpu/instruction_set.h"

// The run loop's speed comes from every handler and memory access inlined into it. A
// sanitized build instruments each access, and so inlined this file took the compiler
// more than 25 minutes: there the same code stays in calls.
#if defined(__SANITIZE_ADDRESS__)
#define TALVERO_INLINE
#define TALVERO_FLATTEN
#else
#define TALVERO_INLINE [[gnu::always_inline]]
#define TALVERO_FLATTEN [[gnu::flatten]]
#endif

namespace sim {

namespace {

// Stacking the nine register bytes and fetching the vector, as for SWI.
constexpr int kInterruptEntryCycles = 14;
// After WAI the registers are already stacked: only the vector fetch remains.
constexpr int kWakeFromWaitCycles = 2;

constexpr bool isAccumulator(Reg reg) { return reg == Reg::A || reg == Reg::B; }

// Whether the branch whose opcode ends in `code` is taken. Conditions come in pairs,
// the odd member being the opposite of the even one (BHI/BLS, BCC/BCS...).
constexpr bool branchTaken(std::uint8_t code, std::uint8_t ccr)
{
    const bool c = ccr & CcrC, v = ccr & CcrV, z = ccr & CcrZ, n = ccr & CcrN;
    bool holds = true;
    switch (code >> 1) {
    case 0: holds = true; break;             // BRA
    case 1: holds = !(c || z); break;        // BHI
    case 2: holds = !c; break;               // BCC
    case 3: holds = !z; break;               // BNE
    case 4: holds = !v; break;               // BVC
    case 5: holds = !n; break;               // BPL
    case 6: holds = n == v; break;           // BGE
    case 7: holds = !z && n == v; break;     // BGT
    }
    return holds != static_cast<bool>(code & 1);
}

} // namespace

struct Cpu::Core {
    Cpu& cpu;
    Bus& bus;
    // The caller's clock, which the bus may read during a step; null for a single step,
    // whose caller adds the cycles itself.
    std::uint64_t* const clockOut;
    Registers r;
    std::uint64_t clock = 0;
    std::uint64_t until = 0;
    // `until`, or 0 while XIRQ or the interrupt hint is up: the run loop's one test per
    // instruction for both the end of the batch and a look at interrupts.
    std::uint64_t limit = 0;
    std::uint64_t instructions = 0;
    bool xirq = false;

    Core(Cpu& owner, std::uint64_t* clock) : cpu(owner), bus(owner.bus_), clockOut(clock) { load(); }

    // The run loop's copies taken up from the CPU, and written back before anything
    // outside it (the bus's registers and devices, an interrupt entry) can look at them.
    TALVERO_INLINE void load()
    {
        // Field by field, as save() does: a copy of the whole struct goes through the stack.
        r.a = cpu.regs_.a;
        r.b = cpu.regs_.b;
        r.ccr = cpu.regs_.ccr;
        r.x = cpu.regs_.x;
        r.y = cpu.regs_.y;
        r.sp = cpu.regs_.sp;
        r.pc = cpu.regs_.pc;
        until = cpu.batchUntil_;
        instructions = cpu.instructions_;
        limit = cpu.attention_ ? 0 : until;
        xirq = cpu.xirq_;
        if (clockOut)
            clock = *clockOut;
    }
    TALVERO_INLINE void save()
    {
        // One store per register: merged into one, they would be assembled ahead of
        // every memory access, on the fast path too.
        cpu.regs_.a = r.a;
        asm volatile("" ::: "memory");
        cpu.regs_.b = r.b;
        asm volatile("" ::: "memory");
        cpu.regs_.ccr = r.ccr;
        asm volatile("" ::: "memory");
        cpu.regs_.x = r.x;
        asm volatile("" ::: "memory");
        cpu.regs_.y = r.y;
        asm volatile("" ::: "memory");
        cpu.regs_.sp = r.sp;
        asm volatile("" ::: "memory");
        cpu.regs_.pc = r.pc;
        cpu.batchUntil_ = until;
        cpu.instructions_ = instructions;
        if (clockOut)
            *clockOut = clock;
    }

    TALVERO_INLINE std::uint8_t read(std::uint16_t address)
    {
        if (const std::uint8_t* page = bus.readPage(address)) [[likely]]
            return page[address & 0xFF];
        save();
        const std::uint8_t value = bus.read(address);
        load();
        return value;
    }
    TALVERO_INLINE void write(std::uint16_t address, std::uint8_t value)
    {
        if (std::uint8_t* page = bus.writePage(address)) [[likely]] {
            page[address & 0xFF] = value;
            return;
        }
        save();
        bus.write(address, value);
        load();
    }
    std::uint16_t readVector(std::uint16_t address)
    {
        save();
        const std::uint16_t vector = bus.readVector(address);
        load();
        return vector;
    }

    void endBatch()
    {
        until = 0;
        limit = 0;
    }

    std::uint8_t fetch8() { return read(r.pc++); }
    std::uint16_t fetch16()
    {
        const std::uint16_t value = read16(r.pc);
        r.pc = static_cast<std::uint16_t>(r.pc + 2);
        return value;
    }
    std::uint16_t read16(std::uint16_t address)
    {
        // Both bytes from one page of plain memory with one look-up.
        if ((address & 0xFF) != 0xFF) {
            if (const std::uint8_t* page = bus.readPage(address)) [[likely]]
                return static_cast<std::uint16_t>(page[address & 0xFF] << 8 | page[(address & 0xFF) + 1]);
        }
        const std::uint8_t high = read(address);
        return static_cast<std::uint16_t>(high << 8 | read(static_cast<std::uint16_t>(address + 1)));
    }
    void write16(std::uint16_t address, std::uint16_t value)
    {
        write(address, static_cast<std::uint8_t>(value >> 8));
        write(static_cast<std::uint16_t>(address + 1), static_cast<std::uint8_t>(value));
    }
    void push8(std::uint8_t value)
    {
        write(r.sp, value);
        --r.sp;
    }
    std::uint8_t pull8()
    {
        ++r.sp;
        return read(r.sp);
    }
    void push16(std::uint16_t value)
    {
        push8(static_cast<std::uint8_t>(value));
        push8(static_cast<std::uint8_t>(value >> 8));
    }
    std::uint16_t pull16()
    {
        const std::uint8_t high = pull8();
        return static_cast<std::uint16_t>(high << 8 | pull8());
    }

    // The interrupt stack frame, from the top: PCL, PCH, IYL, IYH, IXL, IXH, A, B, CCR.
    void stackRegisters()
    {
        push16(r.pc);
        push16(r.y);
        push16(r.x);
        push8(r.a);
        push8(r.b);
        push8(r.ccr);
    }
    void unstackRegisters()
    {
        setCcrBySoftware(pull8());
        r.b = pull8();
        r.a = pull8();
        r.x = pull16();
        r.y = pull16();
        r.pc = pull16();
    }
    // Software can clear X but never set it again: only reset and XIRQ entry do.
    void setCcrBySoftware(std::uint8_t value)
    {
        if (!(r.ccr & CcrX))
            value &= static_cast<std::uint8_t>(~CcrX);
        r.ccr = value;
    }
};

// One handler per opcode, generated from the instruction table: in instruction<row> the
// operation, addressing mode and register of kInstructions[row] are constants, so each
// operation's semantics is written once below yet compiled down to the run loop's own
// code for each opcode.
struct Cpu::Execute {
    // The row of an opcode, found by index rather than through the decode table's
    // pointers: a comparison of those is no constant expression in a sanitized build.
    static constexpr std::size_t kNoRow = std::size(kInstructions);
    static constexpr std::size_t rowOf(Page page, std::uint8_t code)
    {
        for (std::size_t row = 0; row < std::size(kInstructions); ++row)
            if (kInstructions[row].page == page && kInstructions[row].opcode == code)
                return row;
        return kNoRow;
    }

    template <Page page>
    static int illegal(Core& c, std::uint8_t opcode)
    {
        constexpr int fetched = page == Page::Plain ? 1 : 2;
        const auto address = static_cast<std::uint16_t>(c.r.pc - fetched);
        const auto code = static_cast<std::uint16_t>(prefixOf(page) << 8 | opcode);
        c.save();
        const int cycles = c.cpu.trapIllegal(address, code, fetched);
        c.load();
        return cycles;
    }

    // `opcode` of `page` with its handler inlined; a prefix byte of the plain page goes on
    // to its page's switch.
    template <Page page, int opcode>
    TALVERO_INLINE static int op(Core& c, std::uint8_t byte)
    {
        constexpr auto code = static_cast<std::uint8_t>(opcode);
        constexpr std::size_t row = rowOf(page, code);
        if constexpr (page == Page::Plain && pageOfPrefix(code) != Page::Plain)
            return dispatch<pageOfPrefix(code)>(c, c.fetch8());
        else if constexpr (row == kNoRow)
            return illegal<page>(c, byte);  // the same code for every illegal byte
        else
            return instruction<row>(c, code);
    }

    // The opcodes of a page through one switch: a single step's way, and the prefixed
    // pages' in the run loop.
    template <Page page>
    TALVERO_INLINE static int dispatch(Core& c, std::uint8_t opcode)
    {
        switch (opcode) {
#define TALVERO_CASE(n) \
    case (n): return op<page, (n)>(c, opcode);
#define TALVERO_CASE4(n) TALVERO_CASE(n) TALVERO_CASE((n) + 1) TALVERO_CASE((n) + 2) TALVERO_CASE((n) + 3)
#define TALVERO_CASE16(n) TALVERO_CASE4(n) TALVERO_CASE4((n) + 4) TALVERO_CASE4((n) + 8) TALVERO_CASE4((n) + 12)
#define TALVERO_CASE64(n) TALVERO_CASE16(n) TALVERO_CASE16((n) + 16) TALVERO_CASE16((n) + 32) TALVERO_CASE16((n) + 48)
            TALVERO_CASE64(0) TALVERO_CASE64(64) TALVERO_CASE64(128) TALVERO_CASE64(192)
#undef TALVERO_CASE64
#undef TALVERO_CASE16
#undef TALVERO_CASE4
#undef TALVERO_CASE
        }
        return 0;  // not reached: every byte has its case
    }

    template <std::size_t row>
    TALVERO_INLINE static int instruction(Core& c, std::uint8_t opcode)
    {
        constexpr Instruction in = kInstructions[row];
        if constexpr (in.operation == Operation::Test) {
            if (!c.cpu.testMode_)
                return illegal<Page::Plain>(c, opcode);
            // The address bus counts until reset: the CPU never leaves this opcode.
            --c.r.pc;
        } else {
            run<in.operation, in.mode, in.reg, in.opcode>(c);
            ++c.instructions;
        }
        return in.cycles;
    }

    template <Mode mode>
    static std::uint16_t effectiveAddress(Core& c)
    {
        if constexpr (mode == Mode::Direct)
            return c.fetch8();
        else if constexpr (mode == Mode::Extended)
            return c.fetch16();
        else if constexpr (mode == Mode::IndexedX)
            return static_cast<std::uint16_t>(c.r.x + c.fetch8());
        else if constexpr (mode == Mode::IndexedY)
            return static_cast<std::uint16_t>(c.r.y + c.fetch8());
        else
            return 0;  // not a memory mode: the table never asks
    }

    template <Mode mode>
    static std::uint8_t operand8(Core& c)
    {
        if constexpr (mode == Mode::Immediate8)
            return c.fetch8();
        else
            return c.read(effectiveAddress<mode>(c));
    }

    template <Mode mode>
    static std::uint16_t operand16(Core& c)
    {
        if constexpr (mode == Mode::Immediate16)
            return c.fetch16();
        else
            return c.read16(effectiveAddress<mode>(c));
    }

    template <Reg reg>
    static std::uint8_t& accumulator(Core& c)
    {
        return reg == Reg::A ? c.r.a : c.r.b;
    }

    template <Reg reg>
    static std::uint16_t register16(const Core& c)
    {
        if constexpr (reg == Reg::D)
            return c.r.d();
        else if constexpr (reg == Reg::X)
            return c.r.x;
        else if constexpr (reg == Reg::Y)
            return c.r.y;
        else
            return c.r.sp;
    }

    template <Reg reg>
    static void setRegister16(Core& c, std::uint16_t value)
    {
        if constexpr (reg == Reg::D)
            c.r.setD(value);
        else if constexpr (reg == Reg::X)
            c.r.x = value;
        else if constexpr (reg == Reg::Y)
            c.r.y = value;
        else
            c.r.sp = value;
    }

    template <Reg reg, Mode mode, typename Modify>
    static void readModifyWrite(Core& c, Modify modify)
    {
        if constexpr (isAccumulator(reg)) {
            std::uint8_t& value = accumulator<reg>(c);
            value = modify(c.r.ccr, value);
        } else {
            const std::uint16_t address = effectiveAddress<mode>(c);
            c.write(address, modify(c.r.ccr, c.read(address)));
        }
    }

    static void branchIf(Core& c, bool taken, std::uint8_t offset)
    {
        if (taken)
            c.r.pc = static_cast<std::uint16_t>(c.r.pc + static_cast<std::int8_t>(offset));
    }

    // The semantics of every operation; `opcode` only matters to the branches.
    template <Operation operation, Mode mode, Reg reg, std::uint8_t opcode>
    static void run(Core& c)
    {
        Registers& r = c.r;
        std::uint8_t& ccr = r.ccr;

        switch (operation) {
        case Operation::Test:
        case Operation::Nop:
            break;

        case Operation::Idiv:
        case Operation::Fdiv: {
            const alu::Division division = operation == Operation::Idiv ? alu::idiv(ccr, r.d(), r.x)
                                                                        : alu::fdiv(ccr, r.d(), r.x);
            r.x = division.quotient;
            r.setD(division.remainder);
            break;
        }
        case Operation::Mul:
            r.setD(static_cast<std::uint16_t>(r.a * r.b));
            alu::setFlags(ccr, CcrC, alu::flagIf(r.b & 0x80, CcrC));
            break;
        case Operation::Lsrd: r.setD(alu::lsr16(ccr, r.d())); break;
        case Operation::Asld: r.setD(alu::asl16(ccr, r.d())); break;
        case Operation::Daa: r.a = alu::daa(ccr, r.a); break;

        case Operation::Tap: c.setCcrBySoftware(r.a); break;
        case Operation::Tpa: r.a = ccr; break;
        case Operation::Clv: ccr &= ~CcrV; break;
        case Operation::Sev: ccr |= CcrV; break;
        case Operation::Clc: ccr &= ~CcrC; break;
        case Operation::Sec: ccr |= CcrC; break;
        case Operation::Cli: ccr &= ~CcrI; break;
        case Operation::Sei: ccr |= CcrI; break;

        case Operation::Sba: r.a = alu::sub8(ccr, r.a, r.b, false); break;
        case Operation::Cba: alu::sub8(ccr, r.a, r.b, false); break;
        case Operation::Aba: r.a = alu::add8(ccr, r.a, r.b, false); break;
        case Operation::Tab: r.b = alu::logic8(ccr, r.a); break;
        case Operation::Tba: r.a = alu::logic8(ccr, r.b); break;

        case Operation::Inc16:
        case Operation::Dec16: {
            const int delta = operation == Operation::Inc16 ? 1 : -1;
            const auto value = static_cast<std::uint16_t>(register16<reg>(c) + delta);
            setRegister16<reg>(c, value);
            alu::setFlags(ccr, CcrZ, alu::flagIf(value == 0, CcrZ));
            break;
        }
        case Operation::Ins: ++r.sp; break;
        case Operation::Des: --r.sp; break;
        case Operation::Tsx: setRegister16<reg>(c, static_cast<std::uint16_t>(r.sp + 1)); break;
        case Operation::Txs: r.sp = static_cast<std::uint16_t>(register16<reg>(c) - 1); break;
        case Operation::Abx: setRegister16<reg>(c, static_cast<std::uint16_t>(register16<reg>(c) + r.b)); break;
        case Operation::Xgd: {
            const std::uint16_t index = register16<reg>(c);
            setRegister16<reg>(c, r.d());
            r.setD(index);
            break;
        }
        case Operation::Psh:
            if constexpr (isAccumulator(reg))
                c.push8(accumulator<reg>(c));
            else
                c.push16(register16<reg>(c));
            break;
        case Operation::Pul:
            if constexpr (isAccumulator(reg))
                accumulator<reg>(c) = c.pull8();
            else
                setRegister16<reg>(c, c.pull16());
            break;

        case Operation::Bset:
        case Operation::Bclr: {
            const std::uint16_t address = effectiveAddress<mode>(c);
            const std::uint8_t mask = c.fetch8();
            const std::uint8_t value = c.read(address);
            const auto result = static_cast<std::uint8_t>(operation == Operation::Bset ? value | mask : value & ~mask);
            c.write(address, alu::logic8(ccr, result));
            break;
        }
        case Operation::Brset:
        case Operation::Brclr: {
            const std::uint16_t address = effectiveAddress<mode>(c);
            const std::uint8_t mask = c.fetch8();
            const std::uint8_t offset = c.fetch8();
            const std::uint8_t value = c.read(address);
            const auto tested = static_cast<std::uint8_t>(operation == Operation::Brset ? ~value : value);
            branchIf(c, (tested & mask) == 0, offset);
            break;
        }
        case Operation::Branch: {
            const std::uint8_t offset = c.fetch8();
            branchIf(c, branchTaken(opcode & 0x0F, ccr), offset);
            break;
        }
        case Operation::Bsr: {
            const std::uint8_t offset = c.fetch8();
            c.push16(r.pc);
            branchIf(c, true, offset);
            break;
        }
        case Operation::Jmp: r.pc = effectiveAddress<mode>(c); break;
        case Operation::Jsr: {
            const std::uint16_t target = effectiveAddress<mode>(c);
            c.push16(r.pc);
            r.pc = target;
            break;
        }
        case Operation::Rts: r.pc = c.pull16(); break;
        case Operation::Rti: c.unstackRegisters(); break;
        case Operation::Swi:
            c.stackRegisters();
            ccr |= CcrI;
            r.pc = c.readVector(VectorSwi);
            break;
        case Operation::Wai:
            c.stackRegisters();
            c.cpu.state_ = CpuState::Waiting;
            c.endBatch();
            break;
        case Operation::Stop:
            // With S set (the reset state), STOP is a NOP.
            if (!(ccr & CcrS)) {
                c.cpu.state_ = CpuState::Stopped;
                c.endBatch();
            }
            break;

        case Operation::Neg: readModifyWrite<reg, mode>(c, alu::neg8); break;
        case Operation::Com: readModifyWrite<reg, mode>(c, alu::com8); break;
        case Operation::Lsr: readModifyWrite<reg, mode>(c, alu::lsr8); break;
        case Operation::Ror: readModifyWrite<reg, mode>(c, alu::ror8); break;
        case Operation::Asr: readModifyWrite<reg, mode>(c, alu::asr8); break;
        case Operation::Asl: readModifyWrite<reg, mode>(c, alu::asl8); break;
        case Operation::Rol: readModifyWrite<reg, mode>(c, alu::rol8); break;
        case Operation::Dec: readModifyWrite<reg, mode>(c, alu::dec8); break;
        case Operation::Inc: readModifyWrite<reg, mode>(c, alu::inc8); break;
        case Operation::Clr: readModifyWrite<reg, mode>(c, alu::clr8); break;
        case Operation::Tst:
            // A test only reads memory.
            if constexpr (isAccumulator(reg))
                alu::tst8(ccr, accumulator<reg>(c));
            else
                alu::tst8(ccr, c.read(effectiveAddress<mode>(c)));
            break;

        case Operation::Sub: accumulator<reg>(c) = alu::sub8(ccr, accumulator<reg>(c), operand8<mode>(c), false); break;
        case Operation::Sbc: accumulator<reg>(c) = alu::sub8(ccr, accumulator<reg>(c), operand8<mode>(c), ccr & CcrC); break;
        case Operation::Cmp: alu::sub8(ccr, accumulator<reg>(c), operand8<mode>(c), false); break;
        case Operation::Add: accumulator<reg>(c) = alu::add8(ccr, accumulator<reg>(c), operand8<mode>(c), false); break;
        case Operation::Adc: accumulator<reg>(c) = alu::add8(ccr, accumulator<reg>(c), operand8<mode>(c), ccr & CcrC); break;
        case Operation::And: accumulator<reg>(c) = alu::logic8(ccr, accumulator<reg>(c) & operand8<mode>(c)); break;
        case Operation::Bit: alu::logic8(ccr, accumulator<reg>(c) & operand8<mode>(c)); break;
        case Operation::Eor: accumulator<reg>(c) = alu::logic8(ccr, accumulator<reg>(c) ^ operand8<mode>(c)); break;
        case Operation::Ora: accumulator<reg>(c) = alu::logic8(ccr, accumulator<reg>(c) | operand8<mode>(c)); break;
        case Operation::Addd: r.setD(alu::add16(ccr, r.d(), operand16<mode>(c))); break;
        case Operation::Subd: r.setD(alu::sub16(ccr, r.d(), operand16<mode>(c))); break;
        case Operation::Cmp16: alu::sub16(ccr, register16<reg>(c), operand16<mode>(c)); break;

        case Operation::Load:
            if constexpr (isAccumulator(reg))
                accumulator<reg>(c) = alu::logic8(ccr, operand8<mode>(c));
            else
                setRegister16<reg>(c, alu::logic16(ccr, operand16<mode>(c)));
            break;
        case Operation::Store: {
            const std::uint16_t address = effectiveAddress<mode>(c);
            if constexpr (isAccumulator(reg))
                c.write(address, alu::logic8(ccr, accumulator<reg>(c)));
            else
                c.write16(address, alu::logic16(ccr, register16<reg>(c)));
            break;
        }
        }
    }
};

Cpu::Cpu(Bus& bus) : bus_(bus) {}

void Cpu::reset()
{
    regs_.ccr |= CcrS | CcrX | CcrI;
    state_ = CpuState::Running;
    regs_.pc = bus_.readVector(VectorReset);
}

int Cpu::step()
{
    if (state_ != CpuState::Running)
        return stepHalted();
    if (attention_ && (xirq_ || !(regs_.ccr & CcrI))) [[unlikely]] {
        if (const int cycles = takeInterrupt())
            return cycles;
    }
    Core c(*this, nullptr);
    const int used = Execute::dispatch<Page::Plain>(c, c.fetch8());
    c.save();
    return used;
}

TALVERO_FLATTEN std::uint64_t Cpu::runBatch(std::uint64_t& cycles, std::uint64_t until, std::uint64_t maxSteps)
{
    batchUntil_ = state_ == CpuState::Running ? until : 0;
    Core c(*this, &cycles);
    if (maxSteps == 0)
        return 0;
    std::uint64_t stepsLeft = maxSteps;
    int used = 0;
    // Threaded dispatch: each opcode's code ends with its own jump to the next opcode's,
    // which the processor predicts far better than one shared jump.
#define TALVERO_LABEL(h, l) &&opcode_##h##l,
#define TALVERO_ROW(h)                                                                                       \
    TALVERO_LABEL(h, 0) TALVERO_LABEL(h, 1) TALVERO_LABEL(h, 2) TALVERO_LABEL(h, 3) TALVERO_LABEL(h, 4)     \
    TALVERO_LABEL(h, 5) TALVERO_LABEL(h, 6) TALVERO_LABEL(h, 7) TALVERO_LABEL(h, 8) TALVERO_LABEL(h, 9)     \
    TALVERO_LABEL(h, A) TALVERO_LABEL(h, B) TALVERO_LABEL(h, C) TALVERO_LABEL(h, D) TALVERO_LABEL(h, E)     \
    TALVERO_LABEL(h, F)
    static const void* const opcodes[256] = {
        TALVERO_ROW(0) TALVERO_ROW(1) TALVERO_ROW(2) TALVERO_ROW(3) TALVERO_ROW(4) TALVERO_ROW(5)
        TALVERO_ROW(6) TALVERO_ROW(7) TALVERO_ROW(8) TALVERO_ROW(9) TALVERO_ROW(A) TALVERO_ROW(B)
        TALVERO_ROW(C) TALVERO_ROW(D) TALVERO_ROW(E) TALVERO_ROW(F)
    };
#undef TALVERO_ROW
#undef TALVERO_LABEL
    goto look;

#define TALVERO_OPCODE(h, l)                                                                                 \
    opcode_##h##l:                                                                                          \
    used = Execute::op<Page::Plain, 0x##h##l>(c, 0x##h##l);                                                 \
    c.clock += static_cast<std::uint64_t>(used);                                                            \
    if (--stepsLeft == 0) [[unlikely]]                                                                      \
        goto done;                                                                                          \
    if (c.clock >= c.limit) [[unlikely]]                                                                    \
        goto look;                                                                                          \
    goto* opcodes[c.fetch8()];
#define TALVERO_ROW(h)                                                                                       \
    TALVERO_OPCODE(h, 0) TALVERO_OPCODE(h, 1) TALVERO_OPCODE(h, 2) TALVERO_OPCODE(h, 3) TALVERO_OPCODE(h, 4) \
    TALVERO_OPCODE(h, 5) TALVERO_OPCODE(h, 6) TALVERO_OPCODE(h, 7) TALVERO_OPCODE(h, 8) TALVERO_OPCODE(h, 9) \
    TALVERO_OPCODE(h, A) TALVERO_OPCODE(h, B) TALVERO_OPCODE(h, C) TALVERO_OPCODE(h, D) TALVERO_OPCODE(h, E) \
    TALVERO_OPCODE(h, F)
    TALVERO_ROW(0) TALVERO_ROW(1) TALVERO_ROW(2) TALVERO_ROW(3) TALVERO_ROW(4) TALVERO_ROW(5)
    TALVERO_ROW(6) TALVERO_ROW(7) TALVERO_ROW(8) TALVERO_ROW(9) TALVERO_ROW(A) TALVERO_ROW(B)
    TALVERO_ROW(C) TALVERO_ROW(D) TALVERO_ROW(E) TALVERO_ROW(F)
#undef TALVERO_ROW
#undef TALVERO_OPCODE

look:
    // The end of the batch, or XIRQ or the interrupt hint up.
    if (c.clock >= c.until)
        goto done;
    if (c.clock >= c.limit && (c.xirq || !(c.r.ccr & CcrI))) {
        c.save();
        used = takeInterrupt();
        c.load();
        if (used != 0) {
            c.clock += static_cast<std::uint64_t>(used);
            if (--stepsLeft == 0)
                goto done;
            goto look;
        }
    }
    goto* opcodes[c.fetch8()];

done:
    c.save();
    return maxSteps - stepsLeft;
}

// The cycles of the interrupt entry, or 0 when none is to be taken.
int Cpu::takeInterrupt()
{
    const Interrupt interrupt = acceptableInterrupt();
    return interrupt.vector != 0 ? enterInterrupt(interrupt) : 0;
}

int Cpu::stepHalted()
{
    if (state_ == CpuState::Waiting) {
        const Interrupt interrupt = acceptableInterrupt();
        if (interrupt.vector == 0)
            return 1;
        regs_.ccr |= interrupt.masks;
        regs_.pc = bus_.readVector(interrupt.vector);
        state_ = CpuState::Running;
        return kWakeFromWaitCycles;
    }
    // Stopped. With X set, XIRQ still restarts the clocks and execution goes on after
    // STOP without an interrupt (the manual's STOP-continue).
    if (xirq_ && (regs_.ccr & CcrX)) {
        state_ = CpuState::Running;
        return 1;
    }
    const Interrupt interrupt = acceptableInterrupt();
    if (interrupt.vector == 0)
        return 1;
    state_ = CpuState::Running;
    return enterInterrupt(interrupt);
}

Cpu::Interrupt Cpu::acceptableInterrupt()
{
    if (xirq_ && !(regs_.ccr & CcrX))
        return {VectorXirq, CcrX | CcrI};
    if (!(regs_.ccr & CcrI) && interruptHint_ && pendingInterrupt)
        return {pendingInterrupt(), CcrI};
    return {};
}

int Cpu::enterInterrupt(Interrupt interrupt)
{
    Core c(*this, nullptr);
    c.stackRegisters();
    c.r.ccr |= interrupt.masks;
    c.r.pc = c.readVector(interrupt.vector);
    c.save();
    return kInterruptEntryCycles;
}

int Cpu::trapIllegal(std::uint16_t address, std::uint16_t opcode, int fetched)
{
    ++illegalOpcodes_;
    lastIllegalOpcode_ = opcode;
    lastIllegalAddress_ = address;
    batchUntil_ = 0;
    // The stacked return address is the first byte of the illegal opcode, prefix
    // included, so the handler can look at it.
    regs_.pc = address;
    // The manual gives no count for the trap: the opcode fetches, then an SWI-like entry.
    return fetched - 1 + enterInterrupt({VectorIllegal, CcrI});
}

} // namespace sim

#include "sim/cpu/cpu.h"

#include <array>
#include <cstddef>
#include <utility>

#include "sim/cpu/alu.h"
#include "sim/cpu/instruction_set.h"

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

// One handler per opcode, generated from the instruction table: in instruction<row> the
// operation, addressing mode and register of kInstructions[row] are constants, so each
// operation's semantics is written once below yet compiled down to a plain function per
// opcode, and the hot path is one indirect call.
struct Cpu::Execute {
    using Handler = int (*)(Cpu&, std::uint8_t opcode);
    using HandlerTable = std::array<std::array<Handler, 256>, 4>;

    static const HandlerTable& handlers();

    template <std::size_t... rows>
    static constexpr HandlerTable buildHandlers(std::index_sequence<rows...>)
    {
        HandlerTable table{};
        for (int opcode = 0; opcode < 256; ++opcode) {
            table[0][opcode] = &illegal<Page::Plain>;
            table[1][opcode] = &illegal<Page::Prefix18>;
            table[2][opcode] = &illegal<Page::Prefix1A>;
            table[3][opcode] = &illegal<Page::PrefixCD>;
        }
        table[0][prefixOf(Page::Prefix18)] = &prefixed<Page::Prefix18>;
        table[0][prefixOf(Page::Prefix1A)] = &prefixed<Page::Prefix1A>;
        table[0][prefixOf(Page::PrefixCD)] = &prefixed<Page::PrefixCD>;
        ((table[static_cast<int>(kInstructions[rows].page)][kInstructions[rows].opcode] = &instruction<rows>), ...);
        return table;
    }

    template <Page page>
    static int prefixed(Cpu& cpu, std::uint8_t)
    {
        const std::uint8_t opcode = cpu.fetch8();
        return handlers()[static_cast<int>(page)][opcode](cpu, opcode);
    }

    template <Page page>
    static int illegal(Cpu& cpu, std::uint8_t opcode)
    {
        constexpr int fetched = page == Page::Plain ? 1 : 2;
        return cpu.trapIllegal(static_cast<std::uint16_t>(cpu.regs_.pc - fetched),
                               static_cast<std::uint16_t>(prefixOf(page) << 8 | opcode), fetched);
    }

    // The plain page's `opcode` with its handler inlined: a case of the run loop's switch.
    // The row of a plain-page opcode, found by index rather than through the decode table's
    // pointers: a comparison of those is no constant expression in a sanitized build.
    static constexpr std::size_t kNoRow = std::size(kInstructions);
    static constexpr std::size_t plainRow(std::uint8_t code)
    {
        for (std::size_t row = 0; row < std::size(kInstructions); ++row)
            if (kInstructions[row].page == Page::Plain && kInstructions[row].opcode == code)
                return row;
        return kNoRow;
    }

    template <int opcode>
    [[gnu::always_inline]] static int plain(Cpu& cpu)
    {
        constexpr auto code = static_cast<std::uint8_t>(opcode);
        constexpr std::size_t row = plainRow(code);
        if constexpr (code == prefixOf(Page::Prefix18))
            return prefixed<Page::Prefix18>(cpu, code);
        else if constexpr (code == prefixOf(Page::Prefix1A))
            return prefixed<Page::Prefix1A>(cpu, code);
        else if constexpr (code == prefixOf(Page::PrefixCD))
            return prefixed<Page::PrefixCD>(cpu, code);
        else if constexpr (row == kNoRow)
            return illegal<Page::Plain>(cpu, code);
        else
            return instruction<row>(cpu, code);
    }

    // One jump through a switch instead of a call through the table.
    [[gnu::always_inline]] static int dispatch(Cpu& cpu, std::uint8_t opcode)
    {
        switch (opcode) {
#define TALVERO_CASE(n) \
    case (n): return plain<(n)>(cpu);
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
    [[gnu::always_inline]] static int instruction(Cpu& cpu, std::uint8_t opcode)
    {
        constexpr Instruction in = kInstructions[row];
        if constexpr (in.operation == Operation::Test) {
            if (!cpu.testMode_)
                return illegal<Page::Plain>(cpu, opcode);
            // The address bus counts until reset: the CPU never leaves this opcode.
            --cpu.regs_.pc;
        } else {
            run<in.operation, in.mode, in.reg, in.opcode>(cpu);
            ++cpu.instructions_;
        }
        return in.cycles;
    }

    template <Mode mode>
    static std::uint16_t effectiveAddress(Cpu& cpu)
    {
        if constexpr (mode == Mode::Direct)
            return cpu.fetch8();
        else if constexpr (mode == Mode::Extended)
            return cpu.fetch16();
        else if constexpr (mode == Mode::IndexedX)
            return static_cast<std::uint16_t>(cpu.regs_.x + cpu.fetch8());
        else if constexpr (mode == Mode::IndexedY)
            return static_cast<std::uint16_t>(cpu.regs_.y + cpu.fetch8());
        else
            return 0;  // not a memory mode: the table never asks
    }

    template <Mode mode>
    static std::uint8_t operand8(Cpu& cpu)
    {
        if constexpr (mode == Mode::Immediate8)
            return cpu.fetch8();
        else
            return cpu.bus_.load(effectiveAddress<mode>(cpu));
    }

    template <Mode mode>
    static std::uint16_t operand16(Cpu& cpu)
    {
        if constexpr (mode == Mode::Immediate16)
            return cpu.fetch16();
        else
            return cpu.read16(effectiveAddress<mode>(cpu));
    }

    template <Reg reg>
    static std::uint8_t& accumulator(Cpu& cpu)
    {
        return reg == Reg::A ? cpu.regs_.a : cpu.regs_.b;
    }

    template <Reg reg>
    static std::uint16_t register16(const Cpu& cpu)
    {
        if constexpr (reg == Reg::D)
            return cpu.regs_.d();
        else if constexpr (reg == Reg::X)
            return cpu.regs_.x;
        else if constexpr (reg == Reg::Y)
            return cpu.regs_.y;
        else
            return cpu.regs_.sp;
    }

    template <Reg reg>
    static void setRegister16(Cpu& cpu, std::uint16_t value)
    {
        if constexpr (reg == Reg::D)
            cpu.regs_.setD(value);
        else if constexpr (reg == Reg::X)
            cpu.regs_.x = value;
        else if constexpr (reg == Reg::Y)
            cpu.regs_.y = value;
        else
            cpu.regs_.sp = value;
    }

    template <Reg reg, Mode mode, typename Modify>
    static void readModifyWrite(Cpu& cpu, Modify modify)
    {
        if constexpr (isAccumulator(reg)) {
            std::uint8_t& value = accumulator<reg>(cpu);
            value = modify(cpu.regs_.ccr, value);
        } else {
            const std::uint16_t address = effectiveAddress<mode>(cpu);
            cpu.bus_.store(address, modify(cpu.regs_.ccr, cpu.bus_.load(address)));
        }
    }

    static void branchIf(Cpu& cpu, bool taken, std::uint8_t offset)
    {
        if (taken)
            cpu.regs_.pc = static_cast<std::uint16_t>(cpu.regs_.pc + static_cast<std::int8_t>(offset));
    }

    // The semantics of every operation; `opcode` only matters to the branches.
    template <Operation operation, Mode mode, Reg reg, std::uint8_t opcode>
    static void run(Cpu& cpu)
    {
        Registers& r = cpu.regs_;
        std::uint8_t& ccr = r.ccr;
        Bus& bus = cpu.bus_;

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

        case Operation::Tap: cpu.setCcrBySoftware(r.a); break;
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
            const auto value = static_cast<std::uint16_t>(register16<reg>(cpu) + delta);
            setRegister16<reg>(cpu, value);
            alu::setFlags(ccr, CcrZ, alu::flagIf(value == 0, CcrZ));
            break;
        }
        case Operation::Ins: ++r.sp; break;
        case Operation::Des: --r.sp; break;
        case Operation::Tsx: setRegister16<reg>(cpu, static_cast<std::uint16_t>(r.sp + 1)); break;
        case Operation::Txs: r.sp = static_cast<std::uint16_t>(register16<reg>(cpu) - 1); break;
        case Operation::Abx: setRegister16<reg>(cpu, static_cast<std::uint16_t>(register16<reg>(cpu) + r.b)); break;
        case Operation::Xgd: {
            const std::uint16_t index = register16<reg>(cpu);
            setRegister16<reg>(cpu, r.d());
            r.setD(index);
            break;
        }
        case Operation::Psh:
            if constexpr (isAccumulator(reg))
                cpu.push8(accumulator<reg>(cpu));
            else
                cpu.push16(register16<reg>(cpu));
            break;
        case Operation::Pul:
            if constexpr (isAccumulator(reg))
                accumulator<reg>(cpu) = cpu.pull8();
            else
                setRegister16<reg>(cpu, cpu.pull16());
            break;

        case Operation::Bset:
        case Operation::Bclr: {
            const std::uint16_t address = effectiveAddress<mode>(cpu);
            const std::uint8_t mask = cpu.fetch8();
            const std::uint8_t value = bus.load(address);
            const auto result = static_cast<std::uint8_t>(operation == Operation::Bset ? value | mask : value & ~mask);
            bus.store(address, alu::logic8(ccr, result));
            break;
        }
        case Operation::Brset:
        case Operation::Brclr: {
            const std::uint16_t address = effectiveAddress<mode>(cpu);
            const std::uint8_t mask = cpu.fetch8();
            const std::uint8_t offset = cpu.fetch8();
            const std::uint8_t value = bus.load(address);
            const auto tested = static_cast<std::uint8_t>(operation == Operation::Brset ? ~value : value);
            branchIf(cpu, (tested & mask) == 0, offset);
            break;
        }
        case Operation::Branch: {
            const std::uint8_t offset = cpu.fetch8();
            branchIf(cpu, branchTaken(opcode & 0x0F, ccr), offset);
            break;
        }
        case Operation::Bsr: {
            const std::uint8_t offset = cpu.fetch8();
            cpu.push16(r.pc);
            branchIf(cpu, true, offset);
            break;
        }
        case Operation::Jmp: r.pc = effectiveAddress<mode>(cpu); break;
        case Operation::Jsr: {
            const std::uint16_t target = effectiveAddress<mode>(cpu);
            cpu.push16(r.pc);
            r.pc = target;
            break;
        }
        case Operation::Rts: r.pc = cpu.pull16(); break;
        case Operation::Rti: cpu.unstackRegisters(); break;
        case Operation::Swi:
            cpu.stackRegisters();
            ccr |= CcrI;
            r.pc = cpu.bus_.readVector(VectorSwi);
            break;
        case Operation::Wai:
            cpu.stackRegisters();
            cpu.state_ = CpuState::Waiting;
            cpu.batchUntil_ = 0;
            break;
        case Operation::Stop:
            // With S set (the reset state), STOP is a NOP.
            if (!(ccr & CcrS)) {
                cpu.state_ = CpuState::Stopped;
                cpu.batchUntil_ = 0;
            }
            break;

        case Operation::Neg: readModifyWrite<reg, mode>(cpu, alu::neg8); break;
        case Operation::Com: readModifyWrite<reg, mode>(cpu, alu::com8); break;
        case Operation::Lsr: readModifyWrite<reg, mode>(cpu, alu::lsr8); break;
        case Operation::Ror: readModifyWrite<reg, mode>(cpu, alu::ror8); break;
        case Operation::Asr: readModifyWrite<reg, mode>(cpu, alu::asr8); break;
        case Operation::Asl: readModifyWrite<reg, mode>(cpu, alu::asl8); break;
        case Operation::Rol: readModifyWrite<reg, mode>(cpu, alu::rol8); break;
        case Operation::Dec: readModifyWrite<reg, mode>(cpu, alu::dec8); break;
        case Operation::Inc: readModifyWrite<reg, mode>(cpu, alu::inc8); break;
        case Operation::Clr: readModifyWrite<reg, mode>(cpu, alu::clr8); break;
        case Operation::Tst:
            // A test only reads memory.
            if constexpr (isAccumulator(reg))
                alu::tst8(ccr, accumulator<reg>(cpu));
            else
                alu::tst8(ccr, bus.load(effectiveAddress<mode>(cpu)));
            break;

        case Operation::Sub: accumulator<reg>(cpu) = alu::sub8(ccr, accumulator<reg>(cpu), operand8<mode>(cpu), false); break;
        case Operation::Sbc: accumulator<reg>(cpu) = alu::sub8(ccr, accumulator<reg>(cpu), operand8<mode>(cpu), ccr & CcrC); break;
        case Operation::Cmp: alu::sub8(ccr, accumulator<reg>(cpu), operand8<mode>(cpu), false); break;
        case Operation::Add: accumulator<reg>(cpu) = alu::add8(ccr, accumulator<reg>(cpu), operand8<mode>(cpu), false); break;
        case Operation::Adc: accumulator<reg>(cpu) = alu::add8(ccr, accumulator<reg>(cpu), operand8<mode>(cpu), ccr & CcrC); break;
        case Operation::And: accumulator<reg>(cpu) = alu::logic8(ccr, accumulator<reg>(cpu) & operand8<mode>(cpu)); break;
        case Operation::Bit: alu::logic8(ccr, accumulator<reg>(cpu) & operand8<mode>(cpu)); break;
        case Operation::Eor: accumulator<reg>(cpu) = alu::logic8(ccr, accumulator<reg>(cpu) ^ operand8<mode>(cpu)); break;
        case Operation::Ora: accumulator<reg>(cpu) = alu::logic8(ccr, accumulator<reg>(cpu) | operand8<mode>(cpu)); break;
        case Operation::Addd: r.setD(alu::add16(ccr, r.d(), operand16<mode>(cpu))); break;
        case Operation::Subd: r.setD(alu::sub16(ccr, r.d(), operand16<mode>(cpu))); break;
        case Operation::Cmp16: alu::sub16(ccr, register16<reg>(cpu), operand16<mode>(cpu)); break;

        case Operation::Load:
            if constexpr (isAccumulator(reg))
                accumulator<reg>(cpu) = alu::logic8(ccr, operand8<mode>(cpu));
            else
                setRegister16<reg>(cpu, alu::logic16(ccr, operand16<mode>(cpu)));
            break;
        case Operation::Store: {
            const std::uint16_t address = effectiveAddress<mode>(cpu);
            if constexpr (isAccumulator(reg))
                bus.store(address, alu::logic8(ccr, accumulator<reg>(cpu)));
            else
                cpu.write16(address, alu::logic16(ccr, register16<reg>(cpu)));
            break;
        }
        }
    }
};

inline const Cpu::Execute::HandlerTable& Cpu::Execute::handlers()
{
    static constexpr HandlerTable table = buildHandlers(std::make_index_sequence<std::size(kInstructions)>{});
    return table;
}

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
    return stepRunning();
}

inline int Cpu::stepRunning()
{
    if (attention_ && (xirq_ || !(regs_.ccr & CcrI))) [[unlikely]] {
        if (const int cycles = takeInterrupt())
            return cycles;
    }
    const std::uint8_t opcode = fetch8();
    return Execute::handlers()[0][opcode](*this, opcode);
}

[[gnu::flatten]] std::uint64_t Cpu::runBatch(std::uint64_t& cycles, std::uint64_t until, std::uint64_t maxSteps)
{
    batchUntil_ = state_ == CpuState::Running ? until : 0;
    std::uint64_t steps = 0;
    while (cycles < batchUntil_ && steps < maxSteps) {
        int used = 0;
        if (attention_ && (xirq_ || !(regs_.ccr & CcrI))) [[unlikely]]
            used = takeInterrupt();
        if (used == 0) {
            const std::uint8_t opcode = fetch8();
            used = Execute::dispatch(*this, opcode);
        }
        cycles += static_cast<std::uint64_t>(used);
        ++steps;
    }
    return steps;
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
    stackRegisters();
    regs_.ccr |= interrupt.masks;
    regs_.pc = bus_.readVector(interrupt.vector);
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

std::uint16_t Cpu::fetch16()
{
    const std::uint8_t high = fetch8();
    return static_cast<std::uint16_t>(high << 8 | fetch8());
}

std::uint16_t Cpu::read16(std::uint16_t address)
{
    const std::uint8_t high = bus_.load(address);
    return static_cast<std::uint16_t>(high << 8 | bus_.load(static_cast<std::uint16_t>(address + 1)));
}

void Cpu::write16(std::uint16_t address, std::uint16_t value)
{
    bus_.store(address, static_cast<std::uint8_t>(value >> 8));
    bus_.store(static_cast<std::uint16_t>(address + 1), static_cast<std::uint8_t>(value));
}

void Cpu::push8(std::uint8_t value)
{
    bus_.store(regs_.sp, value);
    --regs_.sp;
}

std::uint8_t Cpu::pull8()
{
    ++regs_.sp;
    return bus_.load(regs_.sp);
}

void Cpu::push16(std::uint16_t value)
{
    push8(static_cast<std::uint8_t>(value));
    push8(static_cast<std::uint8_t>(value >> 8));
}

std::uint16_t Cpu::pull16()
{
    const std::uint8_t high = pull8();
    return static_cast<std::uint16_t>(high << 8 | pull8());
}

// The interrupt stack frame, from the top: PCL, PCH, IYL, IYH, IXL, IXH, A, B, CCR.
void Cpu::stackRegisters()
{
    push16(regs_.pc);
    push16(regs_.y);
    push16(regs_.x);
    push8(regs_.a);
    push8(regs_.b);
    push8(regs_.ccr);
}

void Cpu::unstackRegisters()
{
    setCcrBySoftware(pull8());
    regs_.b = pull8();
    regs_.a = pull8();
    regs_.x = pull16();
    regs_.y = pull16();
    regs_.pc = pull16();
}

// Software can clear X but never set it again: only reset and XIRQ entry do.
void Cpu::setCcrBySoftware(std::uint8_t value)
{
    if (!(regs_.ccr & CcrX))
        value &= static_cast<std::uint8_t>(~CcrX);
    regs_.ccr = value;
}

} // namespace sim

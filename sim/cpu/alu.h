#pragma once
// The 68HC11's arithmetic and its condition codes, as pure functions: each takes the
// CCR by reference, updates the flags the reference manual lists for the operation and
// returns the result. Flags an operation leaves alone stay as they were.

#include <cstdint>

#include "sim/cpu/cpu.h"

namespace sim::alu {

inline void setFlags(std::uint8_t& ccr, std::uint8_t affected, std::uint8_t values)
{
    ccr = static_cast<std::uint8_t>((ccr & ~affected) | values);
}

constexpr std::uint8_t flagIf(bool condition, std::uint8_t flag) { return condition ? flag : 0; }

// The flags below come from the result's bits by shifts and masks rather than by tests,
// which the compiler may turn into branches on the data: N is bit 3, Z bit 2, V bit 1
// and C bit 0 of the CCR.
constexpr std::uint8_t nz8(std::uint8_t r)
{
    return static_cast<std::uint8_t>(((r >> 4) & CcrN) | (static_cast<unsigned>(r == 0) << 2));
}
constexpr std::uint8_t nz16(std::uint16_t r)
{
    return static_cast<std::uint8_t>(((r >> 12) & CcrN) | (static_cast<unsigned>(r == 0) << 2));
}
// V from the sign bit (bit 7 or 15) of an overflow expression.
constexpr std::uint8_t v8(unsigned overflow) { return static_cast<std::uint8_t>((overflow >> 6) & CcrV); }
constexpr std::uint8_t v16(unsigned overflow) { return static_cast<std::uint8_t>((overflow >> 14) & CcrV); }

// Loads, stores, logic operations and transfers: N and Z from the value, V cleared.
inline std::uint8_t logic8(std::uint8_t& ccr, std::uint8_t r)
{
    setFlags(ccr, CcrN | CcrZ | CcrV, nz8(r));
    return r;
}

inline std::uint16_t logic16(std::uint8_t& ccr, std::uint16_t r)
{
    setFlags(ccr, CcrN | CcrZ | CcrV, nz16(r));
    return r;
}

// ADD, ADC, ABA: H from bit 3, V and C from bit 7.
inline std::uint8_t add8(std::uint8_t& ccr, std::uint8_t a, std::uint8_t m, bool carryIn)
{
    const unsigned sum = a + m + (carryIn ? 1u : 0u);
    const auto r = static_cast<std::uint8_t>(sum);
    setFlags(ccr, CcrH | CcrN | CcrZ | CcrV | CcrC,
             static_cast<std::uint8_t>((((a ^ m ^ r) << 1) & CcrH) | nz8(r) | v8((a ^ r) & (m ^ r))
                                       | ((sum >> 8) & CcrC)));
    return r;
}

// SUB, SBC, CMP, SBA, CBA: C is the borrow; H is left alone.
inline std::uint8_t sub8(std::uint8_t& ccr, std::uint8_t a, std::uint8_t m, bool borrowIn)
{
    // Below zero, the difference has its bit 8 set: the borrow.
    const unsigned difference = a - m - (borrowIn ? 1u : 0u);
    const auto r = static_cast<std::uint8_t>(difference);
    setFlags(ccr, CcrN | CcrZ | CcrV | CcrC,
             static_cast<std::uint8_t>(nz8(r) | v8((a ^ m) & (a ^ r)) | ((difference >> 8) & CcrC)));
    return r;
}

inline std::uint16_t add16(std::uint8_t& ccr, std::uint16_t a, std::uint16_t m)
{
    const unsigned sum = a + m;
    const auto r = static_cast<std::uint16_t>(sum);
    setFlags(ccr, CcrN | CcrZ | CcrV | CcrC,
             static_cast<std::uint8_t>(nz16(r) | v16((a ^ r) & (m ^ r)) | ((sum >> 16) & CcrC)));
    return r;
}

// SUBD, CPD, CPX, CPY.
inline std::uint16_t sub16(std::uint8_t& ccr, std::uint16_t a, std::uint16_t m)
{
    const unsigned difference = static_cast<unsigned>(a) - m;
    const auto r = static_cast<std::uint16_t>(difference);
    setFlags(ccr, CcrN | CcrZ | CcrV | CcrC,
             static_cast<std::uint8_t>(nz16(r) | v16((a ^ m) & (a ^ r)) | ((difference >> 16) & CcrC)));
    return r;
}

inline std::uint8_t neg8(std::uint8_t& ccr, std::uint8_t m)
{
    const auto r = static_cast<std::uint8_t>(-m);
    setFlags(ccr, CcrN | CcrZ | CcrV | CcrC, nz8(r) | flagIf(r == 0x80, CcrV) | flagIf(r != 0, CcrC));
    return r;
}

inline std::uint8_t com8(std::uint8_t& ccr, std::uint8_t m)
{
    const auto r = static_cast<std::uint8_t>(~m);
    setFlags(ccr, CcrN | CcrZ | CcrV | CcrC, nz8(r) | CcrC);
    return r;
}

inline std::uint8_t clr8(std::uint8_t& ccr, std::uint8_t)
{
    setFlags(ccr, CcrN | CcrZ | CcrV | CcrC, CcrZ);
    return 0;
}

inline std::uint8_t tst8(std::uint8_t& ccr, std::uint8_t m)
{
    setFlags(ccr, CcrN | CcrZ | CcrV | CcrC, nz8(m));
    return m;
}

inline std::uint8_t inc8(std::uint8_t& ccr, std::uint8_t m)
{
    const auto r = static_cast<std::uint8_t>(m + 1);
    setFlags(ccr, CcrN | CcrZ | CcrV, nz8(r) | flagIf(m == 0x7F, CcrV));
    return r;
}

inline std::uint8_t dec8(std::uint8_t& ccr, std::uint8_t m)
{
    const auto r = static_cast<std::uint8_t>(m - 1);
    setFlags(ccr, CcrN | CcrZ | CcrV, nz8(r) | flagIf(m == 0x80, CcrV));
    return r;
}

// Shifts and rotates: C takes the bit shifted out, V = N xor C.
// `carryOut` is 0 or 1.
inline std::uint8_t shiftFlags8(std::uint8_t& ccr, std::uint8_t r, unsigned carryOut)
{
    const unsigned negative = r >> 7;
    setFlags(ccr, CcrN | CcrZ | CcrV | CcrC,
             static_cast<std::uint8_t>(nz8(r) | ((negative ^ carryOut) << 1) | carryOut));
    return r;
}

inline std::uint8_t asl8(std::uint8_t& ccr, std::uint8_t m)
{
    return shiftFlags8(ccr, static_cast<std::uint8_t>(m << 1), m >> 7);
}

inline std::uint8_t lsr8(std::uint8_t& ccr, std::uint8_t m)
{
    return shiftFlags8(ccr, static_cast<std::uint8_t>(m >> 1), m & 1u);
}

inline std::uint8_t asr8(std::uint8_t& ccr, std::uint8_t m)
{
    return shiftFlags8(ccr, static_cast<std::uint8_t>((m >> 1) | (m & 0x80)), m & 1u);
}

inline std::uint8_t rol8(std::uint8_t& ccr, std::uint8_t m)
{
    return shiftFlags8(ccr, static_cast<std::uint8_t>((m << 1) | (ccr & CcrC)), m >> 7);
}

inline std::uint8_t ror8(std::uint8_t& ccr, std::uint8_t m)
{
    return shiftFlags8(ccr, static_cast<std::uint8_t>((m >> 1) | ((ccr & CcrC) << 7)), m & 1u);
}

// `carryOut` is 0 or 1.
inline std::uint16_t shiftFlags16(std::uint8_t& ccr, std::uint16_t r, unsigned carryOut)
{
    const unsigned negative = r >> 15;
    setFlags(ccr, CcrN | CcrZ | CcrV | CcrC,
             static_cast<std::uint8_t>(nz16(r) | ((negative ^ carryOut) << 1) | carryOut));
    return r;
}

inline std::uint16_t asl16(std::uint8_t& ccr, std::uint16_t d)
{
    return shiftFlags16(ccr, static_cast<std::uint16_t>(d << 1), d >> 15u);
}

inline std::uint16_t lsr16(std::uint8_t& ccr, std::uint16_t d)
{
    return shiftFlags16(ccr, static_cast<std::uint16_t>(d >> 1), d & 1u);
}

// Decimal adjust after ADDA/ADCA/ABA, per the reference manual's correction table. C
// is set when the upper digit is corrected and never cleared; V is left as it was
// (the manual leaves it undefined).
inline std::uint8_t daa(std::uint8_t& ccr, std::uint8_t a)
{
    const unsigned low = a & 0x0F;
    const unsigned high = a >> 4;
    const bool carry = ccr & CcrC;
    unsigned correction = 0;
    if ((ccr & CcrH) || low > 9)
        correction |= 0x06;
    if (carry || high > 9 || (high == 9 && low > 9))
        correction |= 0x60;
    const auto r = static_cast<std::uint8_t>(a + correction);
    setFlags(ccr, CcrN | CcrZ | CcrC, nz8(r) | flagIf(carry || (correction & 0x60), CcrC));
    return r;
}

struct Division {
    std::uint16_t quotient;
    std::uint16_t remainder;
};

// IDIV: D / X. Dividing by zero gives the quotient $FFFF and sets C; the remainder,
// which the manual leaves indeterminate, is the numerator.
inline Division idiv(std::uint8_t& ccr, std::uint16_t numerator, std::uint16_t denominator)
{
    if (denominator == 0) {
        setFlags(ccr, CcrZ | CcrV | CcrC, CcrC);
        return {0xFFFF, numerator};
    }
    const auto quotient = static_cast<std::uint16_t>(numerator / denominator);
    setFlags(ccr, CcrZ | CcrV | CcrC, flagIf(quotient == 0, CcrZ));
    return {quotient, static_cast<std::uint16_t>(numerator % denominator)};
}

// FDIV: (D << 16) / X, a binary fraction. A denominator not above the numerator
// overflows (V); zero also sets C. Both give the quotient $FFFF and leave the numerator
// as the remainder.
inline Division fdiv(std::uint8_t& ccr, std::uint16_t numerator, std::uint16_t denominator)
{
    if (denominator <= numerator) {
        setFlags(ccr, CcrZ | CcrV | CcrC, CcrV | flagIf(denominator == 0, CcrC));
        return {0xFFFF, numerator};
    }
    const std::uint32_t dividend = static_cast<std::uint32_t>(numerator) << 16;
    const auto quotient = static_cast<std::uint16_t>(dividend / denominator);
    setFlags(ccr, CcrZ | CcrV | CcrC, flagIf(quotient == 0, CcrZ));
    return {quotient, static_cast<std::uint16_t>(dividend % denominator)};
}

} // namespace sim::alu

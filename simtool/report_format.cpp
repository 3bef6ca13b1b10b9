#include "simtool/report_format.h"

#include <cstdio>

namespace simtool {

std::string formatRegisters(const sim::Registers& r)
{
    static constexpr char flagNames[] = "SXHINZVC";
    char flags[9];
    for (int bit = 0; bit < 8; ++bit)
        flags[bit] = (r.ccr & (0x80 >> bit)) ? flagNames[bit] : '-';
    flags[8] = '\0';
    char text[96];
    std::snprintf(text, sizeof text, "A=%02X B=%02X D=%04X X=%04X Y=%04X SP=%04X PC=%04X CCR=%02X (%s)",
                  r.a, r.b, r.d(), r.x, r.y, r.sp, r.pc, r.ccr, flags);
    return text;
}

} // namespace simtool

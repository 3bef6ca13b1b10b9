#include "simtool/disassembler.h"

#include "core/i18n/texts.h"
#include "core/s19/convert.h"
#include "sim/cpu/instruction_set.h"

namespace simtool {

using talvero::hex2;
using talvero::hex4;

Disassembly disassemble(std::uint16_t address, const std::function<std::uint8_t(std::uint16_t)>& peek)
{
    auto at = [&](int offset) { return peek(static_cast<std::uint16_t>(address + offset)); };
    const std::uint8_t first = at(0);
    sim::Page page = sim::pageOfPrefix(first);
    int opcodeOffset = page == sim::Page::Plain ? 0 : 1;
    const sim::Instruction* instruction = sim::decode(page, at(opcodeOffset));
    if (!instruction && page != sim::Page::Plain) {
        // A prefix before an opcode its page lacks: the prefix byte alone is shown.
        page = sim::Page::Plain;
        opcodeOffset = 0;
        instruction = sim::decode(page, first);
    }
    if (!instruction)
        return {"FCB " + hex2(first) + talvero::i18n::translate("sim", " ; illégal"), 1};

    int operand = opcodeOffset + 1;
    const int length = instruction->bytes;
    auto next = [&] { return static_cast<unsigned>(at(operand++)); };
    std::string text = instruction->mnemonic;
    std::string where;
    switch (instruction->mode) {
    case sim::Mode::Inherent:
        break;
    case sim::Mode::Immediate8:
        where = "#" + hex2(next());
        break;
    case sim::Mode::Immediate16: {
        const unsigned high = next();
        where = "#" + hex4(high << 8 | next());
        break;
    }
    case sim::Mode::Direct:
        where = hex2(next());
        break;
    case sim::Mode::Extended: {
        const unsigned high = next();
        where = hex4(high << 8 | next());
        break;
    }
    case sim::Mode::IndexedX:
        where = hex2(next()) + ",X";
        break;
    case sim::Mode::IndexedY:
        where = hex2(next()) + ",Y";
        break;
    case sim::Mode::Relative: {
        const auto offset = static_cast<std::int8_t>(next());
        where = hex4(static_cast<unsigned>(address + length + offset));
        break;
    }
    }
    const sim::Operation operation = instruction->operation;
    if (operation == sim::Operation::Bset || operation == sim::Operation::Bclr ||
        operation == sim::Operation::Brset || operation == sim::Operation::Brclr)
        where += " #" + hex2(next());
    if (operation == sim::Operation::Brset || operation == sim::Operation::Brclr) {
        const auto offset = static_cast<std::int8_t>(next());
        where += " " + hex4(static_cast<unsigned>(address + length + offset));
    }
    if (!where.empty())
        text += " " + where;
    return {text, length};
}

} // namespace simtool

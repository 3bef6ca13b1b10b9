#include "simtool/tracer.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

#include "core/i18n/texts.h"
#include "simtool/disassembler.h"

namespace simtool {
using talvero::i18n::format;
using talvero::i18n::translate;

Tracer::~Tracer()
{
    if (out_)
        std::fclose(out_);
}

bool Tracer::open(const std::string& path, std::string& error)
{
    name_ = path.empty() ? translate("sim", "sur l'erreur standard") : path;
    out_ = path.empty() ? ::fdopen(::dup(STDERR_FILENO), "w") : std::fopen(path.c_str(), "w");
    if (!out_) {
        error = format(translate("sim", "Impossible d'écrire la trace %1 : %2"), name_, std::strerror(errno));
        return false;
    }
    std::setvbuf(out_, nullptr, _IOFBF, 1 << 16);
    return true;
}

void Tracer::before(const sim::Mcu& mcu)
{
    if (!out_ || mcu.inBootloader() || mcu.cpu().state() != sim::CpuState::Running)
        return;
    const sim::Registers& r = mcu.cpu().regs();
    const Disassembly instruction = disassemble(r.pc, [&mcu](std::uint16_t address) { return mcu.peek(address); });
    std::fprintf(out_, "%12llu %04X  %-24s A=%02X B=%02X X=%04X Y=%04X SP=%04X CCR=%02X\n",
                 static_cast<unsigned long long>(mcu.cycles()), r.pc, instruction.text.c_str(), r.a, r.b, r.x,
                 r.y, r.sp, r.ccr);
}

bool Tracer::finish(std::string& error)
{
    if (!out_)
        return true;
    // The first failure's reason is gone by now; a flush of what is left finds it again.
    if (std::fflush(out_) == 0 && !std::ferror(out_))
        return true;
    error = format(translate("sim", "Impossible d'écrire la trace %1 : %2"), name_, std::strerror(errno));
    return false;
}

} // namespace simtool

#include "simtool/line_speed.h"

#include <asm/termbits.h>
#include <sys/ioctl.h>

namespace simtool {

int lineBaud(int fd)
{
    // The kernel fills c_ospeed for every rate, the named ones included.
    termios2 settings{};
    if (::ioctl(fd, TCGETS2, &settings) != 0)
        return 0;
    return static_cast<int>(settings.c_ospeed);
}

} // namespace simtool

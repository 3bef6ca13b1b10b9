#include "custom_speed.h"

#include <asm/termbits.h>
#include <sys/ioctl.h>

namespace simtool_test {

bool setCustomSpeed(int fd, int baud)
{
    termios2 settings{};
    if (::ioctl(fd, TCGETS2, &settings) != 0)
        return false;
    settings.c_cflag &= ~CBAUD;
    settings.c_cflag |= BOTHER;
    settings.c_ispeed = settings.c_ospeed = static_cast<speed_t>(baud);
    return ::ioctl(fd, TCSETS2, &settings) == 0;
}

} // namespace simtool_test

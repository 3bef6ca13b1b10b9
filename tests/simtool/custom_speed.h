#pragma once
// Sets a speed by its number on a terminal, as Qt SerialPort does on Linux for rates
// without a B constant (termios2 and BOTHER); apart because <asm/termbits.h> and
// <termios.h> cannot meet in one file.

namespace simtool_test {

bool setCustomSpeed(int fd, int baud);

} // namespace simtool_test

#pragma once
// The speed set on a terminal, any rate: the standard ones and those a host sets by
// number (Linux's BOTHER, as Qt SerialPort does for 125000 or 62500 baud). Apart from
// pty_port.cpp because the kernel's termios2 cannot share a file with <termios.h>.

namespace simtool {

// The output speed set on `fd` in baud; 0 for a hang-up (B0) or when it cannot be read.
int lineBaud(int fd);

} // namespace simtool

#pragma once
// A real ser2net (Debian's) in front of a serial device, for a test or a benchmark: an RFC
// 2217 server on a free loopback port with a configuration of its own in a temporary
// directory, run in the foreground without UUCP locks (nothing under /run or /var), and
// stopped with the object, or with the test's process should that die first.

#include <string>

#include "tests/support/temp_dir.h"

namespace talvero::testing {

class Ser2netServer {
public:
    // Serves `device` at 9600 baud; running() says whether it listens.
    explicit Ser2netServer(const std::string& device);
    ~Ser2netServer();
    Ser2netServer(const Ser2netServer&) = delete;
    Ser2netServer& operator=(const Ser2netServer&) = delete;

    bool running() const { return pid_ > 0 && port_ > 0; }
    // "rfc2217://127.0.0.1:PORT", for --port.
    std::string url() const { return "rfc2217://127.0.0.1:" + std::to_string(port_); }
    // Why it did not start, for the test's message.
    const std::string& problem() const { return problem_; }

private:
    bool start(const std::string& device, int port);
    void stop();

    TempDir dir_;
    int pid_ = -1;
    int port_ = 0;
    std::string problem_;
};

} // namespace talvero::testing

// The verified path across the network against a direct pty, in the same run: a 256-byte
// file programmed into an MC68HC11A1 through talvero-sim's pty, directly and through a real
// ser2net on loopback (rfc2217://127.0.0.1:PORT), and, to tell the client's share from
// ser2net's, through talvero-sim's own RFC 2217 server; RUNS rounds (5 by default) taken in
// turn on fresh boards. Prints each run's wall time, the means, the ratios against the pty
// and the round trip the RFC 2217 link measured at connect. Goal: ser2net / pty at most 1.05.
//   rfc2217_bench [RUNS]

#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <random>
#include <string>

#include "bench/sim_board.h"
#include "core/programming/verified_program.h"
#include "port/rfc2217_link.h"
#include "port/serial_link_provider.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/ser2net_server.h"

namespace {

using namespace talvero;

constexpr std::uint16_t kFileStart = 0xB600;
constexpr std::size_t kFileSize = 256;

struct Timed {
    double seconds = 0;
    bool verified = false;
    std::uint64_t framesRetried = 0;
};

enum class Route { Pty, Ser2net, Simulator };

Timed programOnce(const VerifiedRequest& request, Route route, std::chrono::microseconds& roundTrip)
{
    std::vector<std::string> arguments{"--variant", "A1", "--seconds", "120"};
    if (route == Route::Simulator)
        arguments.insert(arguments.end(), {"--rfc2217", "0"});
    bench::SimBoard board(arguments);
    if (board.device().empty())
        return {};
    std::string port = board.device();
    std::optional<testing::Ser2netServer> ser2net;
    if (route == Route::Ser2net) {
        ser2net.emplace(board.device());
        if (!ser2net->running()) {
            std::cerr << "ser2net: " << ser2net->problem() << "\n";
            return {};
        }
        port = ser2net->url();
        Rfc2217Link probe("COM1", port);
        std::string error;
        if (probe.open(9600, error))
            roundTrip = probe.roundTrip();
    }
    bench::waitForReset();
    SerialLinkProvider ports({{1, port}});
    testing::ScriptedPrompter prompter;
    bench::NoSink sink;
    const auto start = std::chrono::steady_clock::now();
    const RunResult result = runVerified(request, ports, prompter, sink);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ser2net.reset();
    board.stop();
    return {wall, result.outcome == RunOutcome::Verified, result.framesRetried};
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    std::mt19937 random(2217);
    VerifiedRequest request;
    request.comPort = 1;
    for (std::size_t i = 0; i < kFileSize; ++i)
        request.image[static_cast<std::uint16_t>(kFileStart + i)] = static_cast<std::uint8_t>(random());

    const struct {
        Route route;
        const char* name;
    } routes[] = {{Route::Pty, "pty"}, {Route::Ser2net, "ser2net"}, {Route::Simulator, "talvero-sim --rfc2217"}};
    double total[3] = {};
    int verified = 0;
    std::uint64_t retried = 0;
    std::chrono::microseconds roundTrip{0};
    for (int run = 1; run <= runs; ++run) {
        std::printf("  run %d:", run);
        for (std::size_t i = 0; i < std::size(routes); ++i) {
            const Timed timed = programOnce(request, routes[i].route, roundTrip);
            if (timed.seconds == 0) {
                std::cerr << "\na board or ser2net did not start\n";
                return 1;
            }
            total[i] += timed.seconds;
            verified += timed.verified;
            retried += timed.framesRetried;
            std::printf(" %s %.3f s%s", routes[i].name, timed.seconds, timed.verified ? "" : " (not verified)");
        }
        std::printf("\n");
        std::fflush(stdout);
    }
    const double ratio = total[1] / total[0];
    std::printf("verified path, 256 bytes into an A1, %d runs each (mean):\n", runs);
    std::printf("  direct pty %.3f s, ser2net on loopback %.3f s, talvero-sim --rfc2217 %.3f s\n", total[0] / runs,
                total[1] / runs, total[2] / runs);
    std::printf("  round trip through ser2net %.3f ms, frames sent again %llu, runs verified %d of %d\n",
                static_cast<double>(roundTrip.count()) / 1000.0, static_cast<unsigned long long>(retried), verified,
                3 * runs);
    std::printf("  ratio ser2net / pty %.3f (goal at most 1.05), talvero-sim --rfc2217 / pty %.3f\n", ratio,
                total[2] / total[0]);
    return ratio <= 1.05 && verified == 3 * runs ? 0 : 1;
}

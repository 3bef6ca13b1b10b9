#include "tests/support/ser2net_server.h"

#include <arpa/inet.h>
#include <csignal>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace talvero::testing {

namespace {

using namespace std::chrono_literals;

sockaddr_in loopback(int port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// A port nobody listens on now; ser2net may lose it to another program before it binds,
// so the caller tries again.
int freePort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = loopback(0);
    socklen_t size = sizeof address;
    int port = 0;
    if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0)
        port = ntohs(address.sin_port);
    if (fd >= 0)
        ::close(fd);
    return port;
}

bool accepts(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address = loopback(port);
    const bool connected = fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0)
        ::close(fd);
    return connected;
}

} // namespace

Ser2netServer::Ser2netServer(const std::string& device)
{
    for (int attempt = 0; attempt < 5 && !running(); ++attempt) {
        if (start(device, freePort()))
            break;
        stop();
    }
}

Ser2netServer::~Ser2netServer()
{
    stop();
}

bool Ser2netServer::start(const std::string& device, int port)
{
    if (port <= 0) {
        problem_ = "aucun port libre sur 127.0.0.1";
        return false;
    }
    // kickolduser: a client that went away does not hold the line from the next one.
    // ser2net's default chardelay stays: shorter ones leave answers tens of milliseconds late.
    const std::string config = dir_.write("ser2net.yaml",
        "%YAML 1.1\n---\n"
        "connection: &board\n"
        "    accepter: telnet(rfc2217),tcp,127.0.0.1," + std::to_string(port) + "\n"
        "    enable: on\n"
        "    options:\n"
        "      kickolduser: true\n"

        "    connector: serialdev," + device + ",9600n81,local\n");
    const std::string pidFile = (dir_.path() / "ser2net.pid").string();
    const std::string logFile = (dir_.path() / "ser2net.log").string();
    const pid_t parent = ::getpid();
    pid_ = ::fork();
    if (pid_ == 0) {
        // Gone with the test, even when it dies without running its destructors.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent)
            ::_exit(127);
        // Its notes (no mDNS in a bare root...) stay out of the test's output.
        const int log = ::open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(log, STDOUT_FILENO);
        ::dup2(log, STDERR_FILENO);
        ::execlp(SER2NET_PATH, SER2NET_PATH, "-n", "-u", "-c", config.c_str(), "-P", pidFile.c_str(),
                 static_cast<char*>(nullptr));
        ::_exit(127);
    }
    if (pid_ < 0) {
        problem_ = "fork impossible";
        return false;
    }
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            problem_ = std::string(SER2NET_PATH) + " s'est arrêté au démarrage (état " + std::to_string(status) + ")";
            return false;
        }
        if (accepts(port)) {
            port_ = port;
            return true;
        }
        std::this_thread::sleep_for(20ms);
    }
    problem_ = std::string(SER2NET_PATH) + " n'écoute pas sur 127.0.0.1:" + std::to_string(port);
    return false;
}

void Ser2netServer::stop()
{
    if (pid_ <= 0)
        return;
    ::kill(pid_, SIGTERM);
    for (int round = 0; round < 200; ++round) {
        if (::waitpid(pid_, nullptr, WNOHANG) == pid_) {
            pid_ = -1;
            port_ = 0;
            return;
        }
        std::this_thread::sleep_for(10ms);
    }
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
    port_ = 0;
}

} // namespace talvero::testing

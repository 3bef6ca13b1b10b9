#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "custom_speed.h"
#include "simtool/pty_port.h"

namespace {

// The host's end, opened as a programmer opens a serial device.
struct Host {
    explicit Host(const std::string& path) : fd(::open(path.c_str(), O_RDWR | O_NOCTTY)) {}
    ~Host() { if (fd >= 0) ::close(fd); }
    void setBaud(speed_t speed)
    {
        termios settings{};
        ASSERT_EQ(::tcgetattr(fd, &settings), 0);
        cfmakeraw(&settings);
        cfsetispeed(&settings, speed);
        cfsetospeed(&settings, speed);
        ASSERT_EQ(::tcsetattr(fd, TCSANOW, &settings), 0);
    }
    std::string readSome(std::size_t wanted)
    {
        std::string got;
        while (got.size() < wanted) {
            pollfd entry{fd, POLLIN, 0};
            if (::poll(&entry, 1, 10000) <= 0)
                break;
            char buffer[256];
            const ssize_t count = ::read(fd, buffer, sizeof buffer);
            if (count <= 0)
                break;
            got.append(buffer, static_cast<std::size_t>(count));
        }
        return got;
    }
    int fd;
};

TEST(PtyPort, CarriesBytesBothWaysAndSeesTheHostSpeed)
{
    simtool::PtyPort port;
    std::string error;
    ASSERT_TRUE(port.open(error)) << error;
    EXPECT_EQ(port.slavePath().rfind("/dev/pts/", 0), 0u);
    EXPECT_EQ(port.hostBaud(), 9600);

    Host host(port.slavePath());
    ASSERT_GE(host.fd, 0);
    host.setBaud(B1200);
    EXPECT_EQ(port.hostBaud(), 1200);

    const std::string sent = "\xFF\x00\x0D\x0A\x11\x13 raw bytes";
    ASSERT_EQ(::write(host.fd, sent.data(), sent.size()), static_cast<ssize_t>(sent.size()));
    std::string received;
    while (received.size() < sent.size() && port.waitForHost(10000000)) {
        std::uint8_t buffer[64];
        received.append(reinterpret_cast<char*>(buffer), port.readFromHost(buffer, sizeof buffer));
    }
    EXPECT_EQ(received, sent);  // no line discipline in the way: CR, LF, XON/XOFF pass as they are

    const std::string answer = "\x0D\x0A\x00\xFF""echo";
    port.writeToHost(reinterpret_cast<const std::uint8_t*>(answer.data()), answer.size());
    EXPECT_EQ(host.readSome(answer.size()), answer);

    host.setBaud(B9600);
    EXPECT_EQ(port.hostBaud(), 9600);
}

// The port tells whether a host has it open; what a host wrote before it closed can
// still be read, and the next host carries on.
TEST(PtyPort, SurvivesTheHostClosingAndReopening)
{
    simtool::PtyPort port;
    std::string error;
    ASSERT_TRUE(port.open(error)) << error;
    EXPECT_FALSE(port.hostPresent());
    {
        Host first(port.slavePath());
        ASSERT_GE(first.fd, 0);
        EXPECT_TRUE(port.hostPresent());
        ASSERT_EQ(::write(first.fd, "left", 4), 4);
    }
    EXPECT_FALSE(port.hostPresent());
    std::string left;
    while (left.size() < 4 && port.waitForHost(10000000)) {
        std::uint8_t buffer[16];
        left.append(reinterpret_cast<char*>(buffer), port.readFromHost(buffer, sizeof buffer));
    }
    EXPECT_EQ(left, "left");
    EXPECT_FALSE(port.waitForHost(1000));  // no hang-up seen as data
    Host second(port.slavePath());
    ASSERT_GE(second.fd, 0);
    EXPECT_TRUE(port.hostPresent());
    ASSERT_EQ(::write(second.fd, "S", 1), 1);
    ASSERT_TRUE(port.waitForHost(10000000));
    std::uint8_t byte = 0;
    EXPECT_EQ(port.readFromHost(&byte, 1), 1u);
    EXPECT_EQ(byte, 'S');
}

TEST(PtyPort, LinkPointsAtThePortAndGoesAwayWithIt)
{
    const auto directory = std::filesystem::temp_directory_path() / ("simtool-link-" + std::to_string(::getpid()));
    std::filesystem::create_directories(directory);
    const std::string link = (directory / "hc11").string();
    const std::string file = (directory / "plain").string();
    std::ofstream(file) << "keep me";
    {
        simtool::PtyPort port;
        std::string error;
        ASSERT_TRUE(port.open(error)) << error;
        ASSERT_TRUE(port.makeLink(link, error)) << error;
        EXPECT_EQ(std::filesystem::read_symlink(link), port.slavePath());
        EXPECT_FALSE(port.makeLink(file, error));
        EXPECT_NE(error.find("n'est pas un lien"), std::string::npos);
    }
    EXPECT_FALSE(std::filesystem::is_symlink(link));
    {
        // A second port taking the name over keeps it when the first one goes.
        std::optional<simtool::PtyPort> first;
        first.emplace();
        simtool::PtyPort second;
        std::string error;
        ASSERT_TRUE(first->open(error) && second.open(error)) << error;
        ASSERT_TRUE(first->makeLink(link, error) && second.makeLink(link, error)) << error;
        first.reset();
        EXPECT_EQ(std::filesystem::read_symlink(link), second.slavePath());
    }
    EXPECT_FALSE(std::filesystem::is_symlink(link));
    std::ifstream kept(file);
    std::string contents;
    std::getline(kept, contents);
    EXPECT_EQ(contents, "keep me");
    std::filesystem::remove_all(directory);
}

// A host sets the SCI's speeds past the download by number (none has a B constant):
// the port reads each, and a standard one after them.
TEST(PtyPort, SeesSpeedsSetByNumber)
{
    simtool::PtyPort port;
    std::string error;
    ASSERT_TRUE(port.open(error)) << error;
    Host host(port.slavePath());
    ASSERT_GE(host.fd, 0);
    for (const int baud : {125000, 62500, 31250, 15625, 7812}) {
        ASSERT_TRUE(simtool_test::setCustomSpeed(host.fd, baud)) << baud;
        EXPECT_EQ(port.hostBaud(), baud);
    }
    host.setBaud(B1200);
    EXPECT_EQ(port.hostBaud(), 1200);
    host.setBaud(B0);
    EXPECT_EQ(port.hostBaud(), 0) << "a hang-up names no speed";
}

} // namespace

// talvero-sim on its pty, driven by a host that opens the slave like a serial port.
// Every wait has a generous deadline and nothing is measured against the clock: a test
// waits for what comes back on the line, not for time to pass.

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <regex>
#include <thread>

#include "sim_process.h"

namespace {

using namespace std::chrono_literals;

class Host {
public:
    Host(const std::string& portLine, speed_t speed)
    {
        const std::string prefix = "talvero-sim: port ";
        if (portLine.rfind(prefix, 0) != 0)
            return;
        fd_ = ::open(portLine.substr(prefix.size()).c_str(), O_RDWR | O_NOCTTY);
        termios settings{};
        if (fd_ < 0 || ::tcgetattr(fd_, &settings) != 0)
            return;
        cfmakeraw(&settings);
        cfsetispeed(&settings, speed);
        cfsetospeed(&settings, speed);
        ::tcsetattr(fd_, TCSANOW, &settings);
        ::tcflush(fd_, TCIFLUSH);
    }
    ~Host() { if (fd_ >= 0) ::close(fd_); }
    bool isOpen() const { return fd_ >= 0; }
    bool write(const std::vector<std::uint8_t>& bytes)
    {
        return ::write(fd_, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    }
    // Writes `byte` over and over without blocking for as long as the port takes it and
    // at most `duration`; returns how many were taken.
    std::uint64_t flood(std::uint8_t byte, std::chrono::milliseconds duration)
    {
        ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) | O_NONBLOCK);
        const std::vector<std::uint8_t> chunk(4096, byte);
        std::uint64_t taken = 0;
        const auto end = std::chrono::steady_clock::now() + duration;
        while (std::chrono::steady_clock::now() < end) {
            const ssize_t count = ::write(fd_, chunk.data(), chunk.size());
            if (count > 0) {
                taken += static_cast<std::uint64_t>(count);
                continue;
            }
            pollfd entry{fd_, POLLOUT, 0};
            ::poll(&entry, 1, 50);
        }
        return taken;
    }
    // Reads until `done` says so or the deadline passes; returns everything read.
    template <typename Done>
    std::vector<std::uint8_t> readUntil(Done done, std::chrono::seconds timeout = 60s)
    {
        std::vector<std::uint8_t> got;
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (!done(got) && std::chrono::steady_clock::now() < deadline) {
            pollfd entry{fd_, POLLIN, 0};
            if (::poll(&entry, 1, 200) <= 0)
                continue;
            std::uint8_t buffer[512];
            const ssize_t count = ::read(fd_, buffer, sizeof buffer);
            if (count > 0)
                got.insert(got.end(), buffer, buffer + count);
        }
        return got;
    }

private:
    int fd_ = -1;
};

std::uint64_t summaryValue(const std::string& output, const std::string& label)
{
    std::smatch match;
    if (!std::regex_search(output, match, std::regex("  " + label + " : ([0-9]+)\n")))
        return UINT64_MAX;
    return std::stoull(match[1]);
}

std::string tempPath(const std::string& name)
{
    return (std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))).string();
}

TEST(PtySession, ABootstrapDownloadAt1200BaudIsEchoedStoredAndTheImageSaved)
{
    const std::string image = tempPath("simtool-eeprom");
    std::filesystem::remove(image);
    simtool_test::SimProcess sim({"--dump", "0000,100", "--eeprom-image", image});
    ASSERT_TRUE(sim.started());
    const auto portLine = sim.readLine();
    ASSERT_TRUE(portLine) << sim.errors();
    Host host(*portLine, B1200);
    ASSERT_TRUE(host.isOpen()) << *portLine;

    // A program that loops on itself at $0000, then a pattern.
    std::vector<std::uint8_t> download = {0x20, 0xFE};
    for (int i = 2; i < 256; ++i)
        download.push_back(static_cast<std::uint8_t>(i));
    std::vector<std::uint8_t> sent = {0xFF};
    sent.insert(sent.end(), download.begin(), download.end());
    ASSERT_TRUE(host.write(sent));

    // The echo of every byte but the $FF. Anything before it is the ROM's break at reset,
    // which a host that opened its port early may see.
    auto echoed = [&](const std::vector<std::uint8_t>& got) {
        return got.size() >= download.size() && std::equal(download.begin(), download.end(), got.end() - 256);
    };
    const std::vector<std::uint8_t> got = host.readUntil(echoed);
    EXPECT_TRUE(echoed(got)) << got.size() << " octets reçus";

    EXPECT_EQ(sim.finish(SIGTERM), 0) << sim.errors();
    const std::string& output = sim.output();
    EXPECT_EQ(summaryValue(output, "octets reçus de l'hôte"), 257u) << output;
    EXPECT_EQ(summaryValue(output, "caractères reçus par le SCI"), 257u);
    EXPECT_EQ(summaryValue(output, "erreurs de trame \\(FE\\)"), 0u);
    EXPECT_EQ(summaryValue(output, "débordements \\(OR\\)"), 0u);
    EXPECT_NE(output.find("0000: 20 FE 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F\n"), std::string::npos);
    EXPECT_NE(output.find("00F0: F0 F1 F2 F3 F4 F5 F6 F7 F8 F9 FA FB FC FD FE FF\n"), std::string::npos);
    EXPECT_EQ(std::filesystem::file_size(image), 513u);  // A1: 512 bytes and CONFIG
    std::filesystem::remove(image);
}

// A host that writes far more than its line carries is held back by the pty's buffer,
// as by a real line; what the line had no time to carry when the session ends is counted.
TEST(PtySession, AFloodIsHeldBackAndWhatTheLineDidNotCarryIsCounted)
{
    simtool_test::SimProcess sim({});
    const auto portLine = sim.readLine();
    ASSERT_TRUE(portLine) << sim.errors();
    ASSERT_TRUE(sim.readLine());  // the MCU and its mode

    Host flooder(*portLine, B1200);
    ASSERT_TRUE(flooder.isOpen());
    // Three seconds carry 360 characters at 1200 baud: the rest waits in the kernel,
    // which takes some kilobytes and then no more.
    const std::uint64_t written = flooder.flood(0xFF, 3s);
    EXPECT_GT(written, 360u);
    EXPECT_LT(written, 200000u) << "the pty took everything: nothing held the host back";

    EXPECT_EQ(sim.finish(SIGTERM), 0) << sim.errors();
    const std::string& output = sim.output();
    const std::uint64_t carried = summaryValue(output, "octets reçus de l'hôte");
    const std::uint64_t abandoned = summaryValue(output, "octets de l'hôte abandonnés avant la ligne");
    EXPECT_GT(abandoned, 0u) << output;
    EXPECT_EQ(carried + abandoned, written) << "every byte written was carried or counted";
}

// A host that writes far more than the line carries and goes away for good: a moment
// later what it left is dropped and counted, the idle line resets the board, and the
// next host is answered at once instead of after the 20 s the rest would take.
TEST(PtySession, WhatAHostLeftWhenItWentAwayIsDroppedAndTheNextHostAnswered)
{
    simtool_test::SimProcess sim({"--reset-on-idle", "0.3"});
    const auto portLine = sim.readLine();
    ASSERT_TRUE(portLine) << sim.errors();
    ASSERT_TRUE(sim.readLine());  // the MCU and its mode

    // A download that starts with a program looping on itself, and goes on far beyond
    // the 256 bytes of RAM.
    std::vector<std::uint8_t> left(2400, 0x01);
    left[0] = 0xFF;
    left[1] = 0x20;
    left[2] = 0xFE;
    {
        Host leaving(*portLine, B1200);
        ASSERT_TRUE(leaving.isOpen());
        ASSERT_TRUE(leaving.write(left));
    }
    const auto closedAt = std::chrono::steady_clock::now();

    const auto gone = sim.readLine();
    ASSERT_TRUE(gone) << sim.errors();
    std::smatch dropped;
    ASSERT_TRUE(std::regex_match(*gone, dropped, std::regex("talvero-sim: l'hôte a quitté le port ; ([0-9]+) octets "
                                                            "qu'il avait écrits et que la ligne n'avait pas portés "
                                                            "sont abandonnés")))
        << *gone;
    EXPECT_EQ(sim.readLine(), "talvero-sim: reset après 0.3 s sans octet de l'hôte");

    Host next(*portLine, B1200);
    ASSERT_TRUE(next.isOpen());
    const std::vector<std::uint8_t> download = {0x20, 0xFE, 0x10, 0x11, 0x12, 0x13, 0x14, 0x15};
    std::vector<std::uint8_t> sent = {0xFF};
    sent.insert(sent.end(), download.begin(), download.end());
    ASSERT_TRUE(next.write(sent));
    auto echoed = [&](const std::vector<std::uint8_t>& got) {
        return got.size() >= download.size() && std::equal(download.begin(), download.end(), got.end() - 8);
    };
    EXPECT_TRUE(echoed(next.readUntil(echoed)));
    // About a second; the bound only has to be well under the line time of what was left.
    EXPECT_LT(std::chrono::steady_clock::now() - closedAt, 10s);

    EXPECT_EQ(sim.finish(SIGTERM), 0) << sim.errors();
    const std::string& output = sim.output();
    const std::uint64_t carried = summaryValue(output, "octets reçus de l'hôte");
    const std::uint64_t abandoned = summaryValue(output, "octets de l'hôte abandonnés avant la ligne");
    EXPECT_EQ(abandoned, std::stoull(dropped[1])) << output;
    EXPECT_EQ(carried + abandoned, left.size() + sent.size()) << output;
}

// A programmer closes and reopens its port to change speed: the bytes it wrote just
// before are carried all the same, well after the moment a departed host is forgotten.
TEST(PtySession, AHostThatReopensThePortAtOnceKeepsWhatItWrote)
{
    simtool_test::SimProcess sim({});
    const auto portLine = sim.readLine();
    ASSERT_TRUE(portLine) << sim.errors();
    ASSERT_TRUE(sim.readLine());

    // 101 characters: 0.84 s of line at 1200 baud.
    std::vector<std::uint8_t> download = {0x20, 0xFE};
    for (int i = 2; i < 100; ++i)
        download.push_back(static_cast<std::uint8_t>(i));
    std::vector<std::uint8_t> sent = {0xFF};
    sent.insert(sent.end(), download.begin(), download.end());
    {
        Host first(*portLine, B1200);
        ASSERT_TRUE(first.isOpen());
        ASSERT_TRUE(first.write(sent));
    }
    // Longer than the programmer's own reopen takes, even on a busy machine.
    std::this_thread::sleep_for(50ms);
    Host again(*portLine, B1200);
    ASSERT_TRUE(again.isOpen());
    // The echoes sent while the port was closed are gone (the host flushes at open): the
    // last ones show that the line carried everything to the end.
    const std::size_t tail = 20;
    auto echoed = [&](const std::vector<std::uint8_t>& got) {
        return got.size() >= tail && std::equal(download.end() - tail, download.end(), got.end() - tail);
    };
    const std::vector<std::uint8_t> got = again.readUntil(echoed);
    EXPECT_TRUE(echoed(got)) << got.size() << " octets reçus";

    EXPECT_EQ(sim.finish(SIGTERM), 0) << sim.errors();
    const std::string& output = sim.output();
    EXPECT_EQ(output.find("l'hôte a quitté le port"), std::string::npos) << output;
    EXPECT_EQ(summaryValue(output, "octets reçus de l'hôte"), sent.size()) << output;
    EXPECT_EQ(summaryValue(output, "caractères reçus par le SCI"), sent.size());
    EXPECT_EQ(summaryValue(output, "octets de l'hôte abandonnés avant la ligne"), 0u);
}

TEST(PtySession, AHostAtTheWrongSpeedIsGarbledAndFramingErrorsAreCounted)
{
    simtool_test::SimProcess sim({"--dump", "0000,4"});
    const auto portLine = sim.readLine();
    ASSERT_TRUE(portLine) << sim.errors();
    // 1800 baud against the ROM's 1200: every character the SCI samples ends on a low
    // stop bit.
    Host host(*portLine, B1800);
    ASSERT_TRUE(host.isOpen());
    std::vector<std::uint8_t> sent(41, 0x00);
    sent[0] = 0xFF;
    ASSERT_TRUE(host.write(sent));
    // The ROM echoes what it stores, so once echoes come back the SCI has received (and
    // flagged) characters after the first. The ROM's break at reset, seen at the host's
    // speed, makes at most two characters of its own: wait for more than that.
    const auto got = host.readUntil([](const std::vector<std::uint8_t>& bytes) { return bytes.size() >= 8; });
    EXPECT_GE(got.size(), 8u);

    EXPECT_EQ(sim.finish(SIGINT), 0) << sim.errors();
    const std::string& output = sim.output();
    // The line carries them one by one; what it had no time for is counted apart.
    EXPECT_EQ(summaryValue(output, "octets reçus de l'hôte") +
                  summaryValue(output, "octets de l'hôte abandonnés avant la ligne"), 41u) << output;
    const std::uint64_t framingErrors = summaryValue(output, "erreurs de trame \\(FE\\)");
    EXPECT_GE(framingErrors, 1u) << output;
    EXPECT_NE(framingErrors, UINT64_MAX);
    EXPECT_EQ(output.find("0000: 00 00 00 00"), std::string::npos) << "the zeros arrived intact";
}

TEST(PtySession, EndsByItselfAfterItsTimeAndRemovesItsLink)
{
    const std::string link = tempPath("simtool-port");
    simtool_test::SimProcess sim({"--seconds", "0.2", "--link", link, "--variant", "F1"});
    const auto portLine = sim.readLine();
    ASSERT_TRUE(portLine) << sim.errors();
    const auto linkLine = sim.readLine();
    ASSERT_TRUE(linkLine);
    EXPECT_EQ(*linkLine, "talvero-sim: lien " + link + " -> " + portLine->substr(std::string("talvero-sim: port ").size()));
    EXPECT_EQ(sim.finish(0), 0) << sim.errors();
    EXPECT_NE(sim.output().find("talvero-sim: résumé (MC68HC11F1)\n  durée simulée : 0,200 s\n"), std::string::npos)
        << sim.output();
    EXPECT_FALSE(std::filesystem::is_symlink(link));
}

} // namespace

// The verified path on a bad line: bytes of a write frame or of an answer lost, changed so
// that an 8-bit sum would not tell, doubled or swapped, answers lost or repeated, on a line
// with and without a few milliseconds of latency. Whatever happens, no cell outside the
// file changes, and "vérifiée" means the memory equals the file.
#include <algorithm>
#include <gtest/gtest.h>

#include <random>

#include "core/programming/verified_program.h"
#include "core/programming/verify_protocol.h"
#include "sim/simulated_ports.h"
#include "tests/programming/faulty_line.h"
#include "tests/programming/scripted_target.h"
#include "tests/support/scripted_prompter.h"

using namespace talvero;
using namespace talvero::test;
using verify_protocol::Erase;
using verify_protocol::Program;
using verify_protocol::Read;

namespace {

constexpr std::uint16_t kFileStart = 0xB700;
constexpr int kFileSize = 8;

// Held: what the EEPROM holds already, so that the first hash finds it equal.
enum class Data { Zeros, Ones, Random, Held };

struct Case {
    std::string name;
    Data data;
    std::vector<LineFault> faults;
    // A hash answer spoiled in its CRC alone reads as cells that differ: the host reads
    // them instead of sending the hash again.
    bool retried = true;
};

// What the board's EEPROM holds before the run, the file's cells included.
std::uint8_t heldByte(std::uint16_t address) { return static_cast<std::uint8_t>(0x5A ^ (address & 0x7F)); }

std::uint8_t fileByte(Data data, int i)
{
    static const std::uint8_t random[] = {0x3C, 0xC3, 0xA7, 0xFF, 0x5A, 0x81, 0x12, 0xE4};
    if (data == Data::Held)
        return heldByte(static_cast<std::uint16_t>(kFileStart + i));
    return data == Data::Zeros ? 0x00
        : data == Data::Ones   ? 0xFF
                               : static_cast<std::uint8_t>(random[i % 8] ^ (i / 8 * 0x24));
}

// The frame the faults strike: the first one that writes the file.
std::uint8_t firstWrite(Data data) { return data == Data::Zeros ? Program : Erase; }

std::vector<Case> cases()
{
    std::vector<Case> all;
    const std::pair<Data, const char*> kinds[] = {{Data::Zeros, "00"}, {Data::Ones, "FF"}, {Data::Random, "random"}};
    // The file fits one write frame.
    const std::size_t frameSize =
        verify_protocol::FrameOverhead + std::min<std::size_t>(verify_protocol::WriteBlock, kFileSize);
    for (const auto& [data, label] : kinds)
        for (std::size_t at = 0; at < frameSize; ++at)
            all.push_back({std::string("lost byte ") + std::to_string(at) + " of a write of " + label, data,
                           {{LineFault::Drop, false, firstWrite(data), at}}});
    const std::uint8_t w = Program;
    // Two changes that leave an 8-bit sum as it was.
    all.push_back({"address and check bits", Data::Zeros,
                   {{LineFault::Add, false, w, 3, 0x01}, {LineFault::Add, false, w, frameSize - 1, 0xFF}}});
    all.push_back({"bit 7 of both address bytes", Data::Zeros,
                   {{LineFault::Add, false, w, 2, 0x80}, {LineFault::Add, false, w, 3, 0x80}}});
    all.push_back({"count and data", Data::Zeros,
                   {{LineFault::Add, false, w, 4, 0x01}, {LineFault::Add, false, w, 5, 0xFF}}});
    all.push_back({"address bytes swapped", Data::Zeros, {{LineFault::SwapWithNext, false, w, 2}}});
    all.push_back({"two cells of a read answer", Data::Zeros,
                   {{LineFault::Add, true, Read, 5, 0x01}, {LineFault::Add, true, Read, 6, 0xFF}}});
    all.push_back({"address of a write answer and its cell", Data::Zeros,
                   {{LineFault::Add, true, w, 3, 0x01}, {LineFault::Add, true, w, 5, 0xFF}}});
    all.push_back({"answer address bytes swapped", Data::Zeros, {{LineFault::SwapWithNext, true, w, 2}}});
    all.push_back({"write answer lost", Data::Zeros, {{LineFault::LoseAnswer, true, w}}});
    all.push_back({"write answer repeated", Data::Zeros, {{LineFault::RepeatAnswer, true, w}}});
    all.push_back({"read answer lost", Data::Random, {{LineFault::LoseAnswer, true, Read}}});
    all.push_back({"byte of an erase doubled", Data::Ones, {{LineFault::Duplicate, false, Erase, 6}}});
    // The hashes that tell what the memory holds before writing and prove it afterwards.
    for (std::size_t at = 0; at < verify_protocol::FrameOverhead; ++at)
        all.push_back({"lost byte " + std::to_string(at) + " of a hash", Data::Zeros,
                       {{LineFault::Drop, false, HashedRead, at}}});
    all.push_back({"address and check bits of a hash", Data::Zeros,
                   {{LineFault::Add, false, HashedRead, 3, 0x01}, {LineFault::Add, false, HashedRead, 5, 0xFF}}});
    all.push_back({"hash answer address bytes swapped", Data::Zeros, {{LineFault::SwapWithNext, true, HashedRead, 2}}});
    all.push_back({"hash answer lost", Data::Zeros, {{LineFault::LoseAnswer, true, HashedRead}}});
    all.push_back({"hash answer repeated", Data::Random, {{LineFault::RepeatAnswer, true, HashedRead}}});
    all.push_back({"hash answer's CRC", Data::Held, {{LineFault::Add, true, HashedRead, 5, 0x01}}, false});
    return all;
}

class LineFaults : public ::testing::TestWithParam<std::chrono::milliseconds> {};

TEST_P(LineFaults, NoWrongCellAndVerifiedOnlyWhenEqual)
{
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        sim::McuConfig config;
        config.variant = McuVariant::MC68HC11A1;
        config.eepromTiming.minimumPulseMicros = sim::StrictPulseMicros;
        config.eepromTiming.shortPulseFails = true;
        sim::SimulatedPorts board(config);
        // The EEPROM holds other data everywhere, the file's cells included (but for a file
        // of what it holds): for random data, zeros, so that every cell is erased, then
        // programmed.
        for (std::uint16_t a = 0xB600; a <= 0xB7FF; ++a)
            board.mcu().poke(a, heldByte(a));
        if (c.data == Data::Random)
            for (int i = 0; i < kFileSize; ++i)
                board.mcu().poke(static_cast<std::uint16_t>(kFileStart + i), 0x00);
        std::vector<std::uint8_t> before;
        for (std::uint16_t a = 0xB600; a <= 0xB7FF; ++a)
            before.push_back(board.mcu().peek(a));
        const std::uint8_t config0 = board.mcu().internalEeprom().configCell();

        VerifiedRequest request;
        for (int i = 0; i < kFileSize; ++i)
            request.image[static_cast<std::uint16_t>(kFileStart + i)] = fileByte(c.data, i);
        FaultyLinks line(board, c.faults, GetParam());
        talvero::testing::ScriptedPrompter prompter;
        RecordingSink sink;
        const RunResult result = runVerified(request, line, prompter, sink);

        bool equal = true;
        for (std::uint16_t a = 0xB600; a <= 0xB7FF; ++a) {
            const auto wanted = request.image.find(a);
            if (wanted == request.image.end())
                EXPECT_EQ(board.mcu().peek(a), before[a - 0xB600]) << "written outside the file: " << std::hex << a;
            else
                equal = equal && board.mcu().peek(a) == wanted->second;
        }
        EXPECT_EQ(board.mcu().internalEeprom().configCell(), config0);
        if (result.outcome == RunOutcome::Verified)
            EXPECT_TRUE(equal) << "verified with a wrong byte";
        // One fault on a line that otherwise works: sent again until it goes through.
        EXPECT_EQ(result.outcome, RunOutcome::Verified) << result.message;
        if (c.retried)
            EXPECT_GT(result.framesRetried, 0u);
    }
}

// The streamed talker at 125000 baud and the chunked one at 9600, writing part of a page of
// an external device: its cells go into the device as they come (the chunked talker's in
// two chunks, 8 cells then 16), checked only by the answer's hash. A cell lost or changed
// on the line is written wrong, and the frame goes again; a spoiled header is refused
// before any cell is touched. A pause amid the cells ends the streamed talker's page load;
// the chunked talker, which loads a chunk only once it has come whole, does not see it.
void checkUncheckedPageWrites(int baud, std::chrono::milliseconds latency)
{
    SCOPED_TRACE(baud);
    const bool chunked = baud == 9600;
    constexpr std::uint16_t first = 0x8108;
    constexpr std::size_t cells = 24;
    const std::size_t frameSize = verify_protocol::FrameOverhead + cells;
    std::vector<Case> all;
    for (std::size_t at = 0; at < frameSize; ++at)
        all.push_back({"lost byte " + std::to_string(at) + " of the write", Data::Random,
                       {{LineFault::Drop, false, Program, at}}});
    const std::uint8_t w = Program;
    all.push_back({"a cell changed", Data::Random, {{LineFault::Add, false, w, 9, 0x01}}});
    all.push_back({"a cell doubled", Data::Random, {{LineFault::Duplicate, false, w, 8}}});
    // The page's load ends at the pause: the device writes what came before it, refuses
    // the rest, and the talker refuses the frame when the last cell does not show.
    all.push_back({"a pause amid the cells", Data::Random, {{LineFault::Pause, false, w, 10}}, !chunked});
    // An adapter that sends every long write in pieces: the page goes in parts, the cells
    // still wrong each time.
    all.push_back({"a pause at the same place in every write", Data::Random,
                   {{LineFault::Pause, false, w, 10, 0, true}}, !chunked});
    all.push_back({"the last cell changed", Data::Random, {{LineFault::Add, false, w, frameSize - 1, 0x80}}});
    all.push_back({"address and header check bits", Data::Random,
                   {{LineFault::Add, false, w, 3, 0x01}, {LineFault::Add, false, w, 6, 0xFF}}});
    all.push_back({"count raised", Data::Random, {{LineFault::Add, false, w, 4, 0x01}}});
    all.push_back({"address bytes swapped", Data::Random, {{LineFault::SwapWithNext, false, w, 2}}});
    all.push_back({"write answer lost", Data::Random, {{LineFault::LoseAnswer, true, w}}});
    all.push_back({"write answer repeated", Data::Random, {{LineFault::RepeatAnswer, true, w}}});
    all.push_back({"write answer's hash", Data::Random, {{LineFault::Add, true, w, 5, 0x01}}});

    const ExternalDevice device = *externalDeviceFromName("32k@8000");
    for (const Case& c : all) {
        SCOPED_TRACE(c.name);
        sim::McuConfig config;
        config.variant = McuVariant::MC68HC11A1;
        config.externalEeprom = device;
        config.externalEeprom->writeCycleMicros = 10000;
        sim::SimulatedPorts board(config);
        std::vector<std::uint8_t>& held = board.mcu().externalEeprom()->cells();
        for (std::size_t i = 0; i < held.size(); ++i)
            held[i] = heldByte(static_cast<std::uint16_t>(i));
        const std::vector<std::uint8_t> before = held;

        VerifiedRequest request;
        request.target.device = device;
        request.talkerBaud = baud;
        for (std::size_t i = 0; i < cells; ++i)
            request.image[static_cast<std::uint16_t>(first + i)] = fileByte(c.data, static_cast<int>(i));
        FaultyLinks line(board, c.faults, latency);
        talvero::testing::ScriptedPrompter prompter;
        RecordingSink sink;
        const RunResult result = runVerified(request, line, prompter, sink);

        bool equal = true;
        for (std::size_t i = 0; i < held.size(); ++i) {
            const auto address = static_cast<std::uint16_t>(device.base + i);
            const auto wanted = request.image.find(address);
            if (wanted == request.image.end())
                EXPECT_EQ(held[i], before[i]) << "written outside the file: " << std::hex << address;
            else
                equal = equal && held[i] == wanted->second;
        }
        if (result.outcome == RunOutcome::Verified)
            EXPECT_TRUE(equal) << "verified with a wrong byte";
        EXPECT_EQ(result.outcome, RunOutcome::Verified) << result.message;
        EXPECT_EQ(sink.logged("Talker à 125000 bauds."), !chunked);
        if (c.retried)
            EXPECT_GT(result.framesRetried, 0u);
    }
}

TEST_P(LineFaults, UncheckedPageWritesOnlyTheFileAndVerifiedOnlyWhenEqual)
{
    for (const int baud : {125000, 9600})
        checkUncheckedPageWrites(baud, GetParam());
}

// A line that changes byte 200 of every write frame, as a noisy patch strikes long frames
// most: the chunked talker's frames of 256 cells halve until they are shorter than that,
// and the run ends verified, where sending the same frame again would never get through.
TEST(ChunkedWrites, ShrinkOnALineThatSpoilsLongFrames)
{
    const ExternalDevice device = *externalDeviceFromName("32k@8000");
    sim::McuConfig config;
    config.variant = McuVariant::MC68HC11A1;
    config.externalEeprom = device;
    config.externalEeprom->writeCycleMicros = 10000;
    sim::SimulatedPorts board(config);
    VerifiedRequest request;
    request.target.device = device;
    for (std::uint16_t a = 0x8100; a < 0x8300; ++a)
        request.image[a] = static_cast<std::uint8_t>(a * 7);
    FaultyLinks line(board, {{LineFault::Add, false, Program, 200, 0x01, true}}, std::chrono::milliseconds(0));
    talvero::testing::ScriptedPrompter prompter;
    RecordingSink sink;
    const RunResult result = runVerified(request, line, prompter, sink);
    ASSERT_EQ(result.outcome, RunOutcome::Verified) << result.message;
    EXPECT_GT(result.framesRetried, 0u);
    for (const auto& [address, value] : request.image)
        ASSERT_EQ(board.mcu().externalEeprom()->peek(address), value) << std::hex << address;
}

INSTANTIATE_TEST_SUITE_P(Latency, LineFaults,
                         ::testing::Values(std::chrono::milliseconds(0), std::chrono::milliseconds(2),
                                           std::chrono::milliseconds(4), std::chrono::milliseconds(16)),
                         [](const auto& info) { return std::to_string(info.param.count()) + "ms"; });

} // namespace

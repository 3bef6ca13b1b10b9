// The verified path on the in-process simulator in strict mode (10 ms pulses, short ones
// fail): Talvero's verifying talker writes what differs, and the host compares what the
// target reports with the file.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/programming/program_run.h"
#include "core/programming/verified_program.h"
#include "core/programming/verify_protocol.h"
#include "core/s19/loader.h"
#include "sim/board_wiring.h"
#include "sim/simulated_ports.h"
#include "tests/support/s19_builder.h"
#include "tests/support/strict_board.h"
#include "tests/support/temp_dir.h"
#include "tests/programming/scripted_target.h"
#include "tests/support/scripted_prompter.h"

using namespace talvero;
using namespace talvero::test;

namespace {

using talvero::testing::strictBoard;

// An A1 board in expanded mode with `device` on its bus, whose write cycle takes
// `cycleMicros`.
sim::McuConfig externalBoard(const ExternalDevice& device, double cycleMicros)
{
    sim::McuConfig config = strictBoard(McuVariant::MC68HC11A1);
    config.externalEeprom = device;
    config.externalEeprom->writeCycleMicros = cycleMicros;
    return config;
}

// `size` bytes from `first`, each telling where it lives, none of them $FF.
MemoryImage countingImage(std::uint16_t first, int size, std::uint8_t seed = 0x21)
{
    MemoryImage image;
    for (int i = 0; i < size; ++i)
        image[static_cast<std::uint16_t>(first + i)] = static_cast<std::uint8_t>((seed + i) % 0xFF);
    return image;
}

struct Target {
    const char* name;
    McuVariant variant;
    std::uint16_t first;
    int size;
};

const Target kInternalTargets[] = {
    {"A1", McuVariant::MC68HC11A1, 0xB600, 512},
    {"E2", McuVariant::MC68HC811E2, 0xF800, 2048},
    {"F1", McuVariant::MC68HC11F1, 0xFE00, 512},
};

class VerifiedProgram : public ::testing::Test {
protected:
    RunResult run(sim::SimulatedPorts& board, VerifiedRequest request)
    {
        board.resetTarget();
        sink = RecordingSink{};
        return runVerified(request, board, prompter, sink);
    }

    // The window's state once `path` is loaded, taking the verified path when asked to.
    Session windowWith(const std::string& path, bool verifiedPath)
    {
        Session session;
        session.startUp({});
        session.settings.verifiedPath = verifiedPath;
        session.loaded.CurrentFileName = path;
        Init_File(session, path, prompter);
        sink = RecordingSink{};
        return session;
    }

    talvero::testing::ScriptedPrompter prompter;
    RecordingSink sink;
};

} // namespace

TEST_F(VerifiedProgram, WholeEepromOfEachMcuWrittenReadBackAndSecondRunWritesNothing)
{
    for (const Target& t : kInternalTargets) {
        SCOPED_TRACE(t.name);
        sim::SimulatedPorts board(strictBoard(t.variant));
        VerifiedRequest request;
        request.target.variant = t.variant;
        request.image = countingImage(t.first, t.size);
        const RunResult first = run(board, request);
        ASSERT_EQ(first.outcome, RunOutcome::Verified) << first.message;
        EXPECT_EQ(first.bytesWritten, static_cast<std::size_t>(t.size));
        for (const auto& [address, value] : request.image)
            ASSERT_EQ(board.mcu().peek(address), value) << std::hex << address;
        EXPECT_EQ(board.mcu().stats().shortPulses, 0u);
        EXPECT_EQ(board.mcu().stats().overruns, 0u);
        EXPECT_EQ(sink.statusText, "Programmation vérifiée.");
        // No cell crossed the line from the target: the first command's answer (one cell),
        // then 7-byte hashes alone, per 256-byte block one before writing (that tells the
        // file's cells and a blank block at once) and one after, and one per write.
        using verify_protocol::AnswerOverhead;
        const std::uint64_t blocks = static_cast<std::uint64_t>(t.size) / verify_protocol::ReadBlock;
        EXPECT_EQ(first.bytesReceived, AnswerOverhead + 1 + AnswerOverhead * (2 * blocks + first.blocksWritten));

        const std::uint64_t pulses = board.mcu().stats().eepromBytesWritten;
        const RunResult second = run(board, request);
        ASSERT_EQ(second.outcome, RunOutcome::Verified) << second.message;
        EXPECT_EQ(second.bytesWritten, 0u);
        EXPECT_EQ(second.blocksWritten, 0u);
        EXPECT_EQ(board.mcu().stats().eepromBytesWritten, pulses);
        EXPECT_EQ(second.bytesReceived, AnswerOverhead + 1 + AnswerOverhead * blocks);  // a hash per block
    }
}

// In bytes, each stage up to its total: the talker, the cells read, then those written.
TEST_F(VerifiedProgram, EachStageCountsItsBytes)
{
    sim::SimulatedPorts board(strictBoard(McuVariant::MC68HC11A1));
    VerifiedRequest request;
    request.target.variant = McuVariant::MC68HC11A1;
    request.image = countingImage(0xB600, 100);
    ASSERT_EQ(run(board, request).outcome, RunOutcome::Verified);
    expectWholeStage(sink.ramBytes, static_cast<std::uint64_t>(BootstrapImageSize));
    const auto restart = std::find_if(sink.eepromBytes.begin() + 1, sink.eepromBytes.end(),
                                      [](const auto& figure) { return figure.first == 0; });
    expectWholeStage({sink.eepromBytes.begin(), restart}, 100);
    expectWholeStage({restart, sink.eepromBytes.end()}, 100);
}

TEST_F(VerifiedProgram, ExternalEepromWithTenMillisecondWriteCycle)
{
    sim::SimulatedPorts board(externalBoard(ExternalDevice{}, 10000));
    VerifiedRequest request;
    request.target.device = ExternalDevice{};
    request.image = countingImage(0x8000, 300);
    for (const auto& [address, value] : countingImage(0xE000, 40, 0x70))
        request.image[address] = value;
    const RunResult result = run(board, request);
    ASSERT_EQ(result.outcome, RunOutcome::Verified) << result.message;
    EXPECT_EQ(result.bytesWritten, 340u);
    for (const auto& [address, value] : request.image)
        ASSERT_EQ(board.mcu().externalEeprom()->peek(address), value) << std::hex << address;
    EXPECT_EQ(board.mcu().externalEeprom()->refusedWrites(), 0u);

    const RunResult again = run(board, request);
    ASSERT_EQ(again.outcome, RunOutcome::Verified) << again.message;
    EXPECT_EQ(again.bytesWritten, 0u);
}

// Every device the loader accepts: 8 KB and 32 KB, at and below the top of the map, with
// and without software data protection. The file's bytes land, and nothing else: a device
// without protection never sees the unlock writes, which it would take as data.
TEST_F(VerifiedProgram, ExternalDevicesOfEachSizeBaseAndProtection)
{
    for (const char* name : {"8k@E000", "8k@C000", "32k@8000", "8k@E000,nosdp", "8k@C000,nosdp", "32k@8000,nosdp"}) {
        SCOPED_TRACE(name);
        const ExternalDevice device = *externalDeviceFromName(name);
        sim::SimulatedPorts board(externalBoard(device, 10000));
        VerifiedRequest request;
        request.target.device = device;
        request.image = countingImage(static_cast<std::uint16_t>(device.base + 0x100), 40);
        const RunResult result = run(board, request);
        ASSERT_EQ(result.outcome, RunOutcome::Verified) << result.message;
        const auto& cells = board.mcu().externalEeprom()->cells();
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const auto address = static_cast<std::uint16_t>(device.base + i);
            const auto wanted = request.image.find(address);
            EXPECT_EQ(cells[i], wanted == request.image.end() ? 0xFF : wanted->second) << std::hex << address;
        }
        EXPECT_EQ(board.mcu().externalEeprom()->refusedWrites(), 0u);
    }
}

// A device with page mode takes each frame as one page: the unlock, its cells within the
// byte-load time, one write cycle; a frame never crosses a page. Without page mode, the
// talker writes a frame's cells one write cycle each, so that pages do not cut frames.
// Either way the memory ends equal to the file, and the device refused no write.
TEST_F(VerifiedProgram, PageWritesOnDevicesThatHaveThem)
{
    struct Case {
        const char* device;
        std::uint16_t first;
        std::size_t frames;  // 8 cells from 2 before a page's end
    };
    const Case cases[] = {
        {"32k@8000", 0x803E, 2},
        {"32k@8000,nopage", 0x803E, 1},
        {"8k@E000", 0xE03E, 1},
        {"8k@E000,page", 0xE03E, 2},
        {"8k@E000,nosdp,page", 0xE03E, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        const ExternalDevice device = *externalDeviceFromName(c.device);
        sim::SimulatedPorts board(externalBoard(device, 10000));
        VerifiedRequest request;
        request.target.device = device;
        request.image = countingImage(c.first, 8);
        const RunResult result = run(board, request);
        ASSERT_EQ(result.outcome, RunOutcome::Verified) << result.message;
        EXPECT_EQ(result.blocksWritten, c.frames);
        for (const auto& [address, value] : request.image)
            EXPECT_EQ(board.mcu().externalEeprom()->peek(address), value) << std::hex << address;
        EXPECT_EQ(board.mcu().externalEeprom()->refusedWrites(), 0u);
    }
}

// At 125000 baud a character comes well within a page's byte-load time: the streamed
// talker takes each page as one frame, straight from the line into the device, the file's
// cells that already hold their byte included when they lie between two that change. At
// 9600 baud the chunked talker takes up to 256 cells a frame, in chunks that each stay
// inside a page (a frame ends on a chunk's boundary: $803E to $80FF, then the 6 cells
// after). Between the two, frames stay as the buffered talker has them, 17 cells at most:
// for a device without page mode, at any speed, runs of the cells that change.
TEST_F(VerifiedProgram, ExternalTalkersTakeWholePagesOrChunks)
{
    struct Case {
        const char* device;
        int baud;
        std::uint16_t first;
        int size;
        std::size_t frames;
        bool held = false;  // the file's 9th cell is in the device already
    };
    const Case cases[] = {
        {"32k@8000", 125000, 0x803E, 200, 5},  // 2 cells, three pages, 6 cells
        {"32k@8000", 125000, 0x8040, 64, 1, true},
        {"8k@E000,page", 125000, 0xE03E, 200, 5},
        {"8k@E000,nosdp,page", 125000, 0xE03E, 200, 5},
        {"32k@8000", 9600, 0x803E, 200, 2},
        {"8k@E000,nosdp,page", 9600, 0xE03E, 200, 2},
        {"32k@8000", 9600, 0x8005, 40, 2},  // 11 cells and 16, then 13
        {"32k@8000", 9600, 0x8000, 512, 2},  // 256 cells a frame, its count 0
        {"32k@8000", 62500, 0x803E, 200, 14},  // 17 cells at most a frame
        {"32k@8000,nopage", 125000, 0x803E, 20, 2},
        {"32k@8000,nopage", 9600, 0x803E, 20, 2},
        {"8k@E000", 62500, 0xE03E, 20, 2, true},  // 8 cells, then the 11 after the one held
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.device) + " at " + std::to_string(c.baud) + (c.held ? ", a cell held" : ""));
        const ExternalDevice device = *externalDeviceFromName(c.device);
        sim::SimulatedPorts board(externalBoard(device, 10000));
        VerifiedRequest request;
        request.target.device = device;
        request.talkerBaud = c.baud;
        request.image = countingImage(c.first, c.size);
        const auto heldAddress = static_cast<std::uint16_t>(c.first + 8);
        if (c.held)
            board.mcu().externalEeprom()->cells()[board.mcu().externalEeprom()->deviceAddress(heldAddress)] =
                request.image.at(heldAddress);
        const RunResult result = run(board, request);
        ASSERT_EQ(result.outcome, RunOutcome::Verified) << result.message;
        EXPECT_EQ(result.blocksWritten, c.frames);
        EXPECT_EQ(result.bytesWritten, static_cast<std::size_t>(c.size - (c.held ? 1 : 0)));
        for (const auto& [address, value] : request.image)
            EXPECT_EQ(board.mcu().externalEeprom()->peek(address), value) << std::hex << address;
        EXPECT_EQ(board.mcu().externalEeprom()->refusedWrites(), 0u);
        EXPECT_EQ(board.mcu().stats().overruns, 0u);
    }
}

// A device slower than its kind's data sheets allow: the buffered talker's first write is
// reported with its address, and nothing more is sent to it. At 125000 baud the streamed
// talker refuses a page whose last cell it did not see written in time, and the host sends
// it again until the device has caught up: the run is verified, the memory read again
// equal to the file. The chunked talker, which leaves the device the time its kind
// needs, sees no more than the comparison does: the memory differs from the file. Without
// page mode, the buffered talker polls each cell of a frame: the first that did not finish
// is the one named.
TEST_F(VerifiedProgram, ExternalWriteThatDoesNotFinishIsReportedWithItsAddress)
{
    {
        const ExternalDevice device = *externalDeviceFromName("32k@8000,nopage");
        sim::SimulatedPorts board(externalBoard(device, 60000));
        VerifiedRequest request;
        request.target.device = device;
        request.image = countingImage(0x8100, 8);
        const RunResult result = run(board, request);
        EXPECT_EQ(result.outcome, RunOutcome::VerifyFailed);
        EXPECT_TRUE(result.message.starts_with("ERREUR : l'EEPROM externe n'a pas fini d'écrire $8100 en "))
            << result.message;
    }
    for (const int baud : {9600, 62500, 125000}) {
        SCOPED_TRACE(baud);
        sim::SimulatedPorts board(externalBoard(ExternalDevice{}, 60000));
        VerifiedRequest request;
        request.target.device = ExternalDevice{};
        request.talkerBaud = baud;
        request.image = countingImage(0x8100, 8);
        const RunResult result = run(board, request);
        if (baud == 9600) {
            EXPECT_EQ(result.outcome, RunOutcome::VerifyFailed);
            EXPECT_TRUE(result.message.starts_with("ERREUR : la mémoire diffère du fichier à $8100 : "))
                << result.message;
            continue;
        }
        if (baud == 62500) {
            EXPECT_EQ(result.outcome, RunOutcome::VerifyFailed);
            EXPECT_TRUE(result.message.starts_with("ERREUR : l'EEPROM externe n'a pas fini d'écrire $8100 en "))
                << result.message;
            EXPECT_EQ(sink.statusText, "Échec : l'EEPROM externe n'a pas fini d'écrire $8100.");
            continue;
        }
        ASSERT_EQ(result.outcome, RunOutcome::Verified) << result.message;
        EXPECT_GT(result.framesRetried, 0u);
        for (const auto& [address, value] : request.image)
            EXPECT_EQ(board.mcu().externalEeprom()->peek(address), value) << std::hex << address;
    }
}

TEST_F(VerifiedProgram, BytesThatNeedAnEraseAreErasedThenProgrammed)
{
    sim::SimulatedPorts board(strictBoard(McuVariant::MC68HC811E2));
    // Cells already programmed: $0F must become $F0 (erase), $FF must become $0F (program
    // only), $33 must become $FF (erase only), $55 stays.
    const std::uint16_t base = 0xF900;
    const std::uint8_t before[] = {0x0F, 0xFF, 0x33, 0x55};
    const std::uint8_t wanted[] = {0xF0, 0x0F, 0xFF, 0x55};
    VerifiedRequest request;
    request.target.variant = McuVariant::MC68HC811E2;
    for (std::uint16_t i = 0; i < 4; ++i) {
        board.mcu().poke(static_cast<std::uint16_t>(base + i), before[i]);
        request.image[static_cast<std::uint16_t>(base + i)] = wanted[i];
    }
    const RunResult result = run(board, request);
    ASSERT_EQ(result.outcome, RunOutcome::Verified) << result.message;
    for (std::uint16_t i = 0; i < 4; ++i)
        EXPECT_EQ(board.mcu().peek(static_cast<std::uint16_t>(base + i)), wanted[i]) << i;
    EXPECT_EQ(result.bytesWritten, 3u);
    EXPECT_EQ(board.mcu().stats().eepromErases, 2u);
    EXPECT_EQ(board.mcu().stats().eepromBytesWritten, 2u);  // $F0 and $0F; the erase made $FF
    EXPECT_EQ(board.mcu().stats().shortPulses, 0u);
    EXPECT_EQ(board.mcu().internalEeprom().bprot(), 0x1E);  // only the block written open, CONFIG shut
}

TEST_F(VerifiedProgram, StuckCellIsReportedWithItsAddress)
{
    sim::McuConfig config = strictBoard(McuVariant::MC68HC11A1);
    config.eepromFaults.push_back({0xB645, 0x10, false});
    sim::SimulatedPorts board(config);
    VerifiedRequest request;
    request.image = countingImage(0xB600, 128, 0x00);  // $B645 wants $45: bit 4 must go to 0
    const RunResult result = run(board, request);
    EXPECT_EQ(result.outcome, RunOutcome::VerifyFailed);
    ASSERT_TRUE(result.mismatch);
    EXPECT_EQ(result.mismatch->address, 0xB645);
    EXPECT_EQ(result.mismatch->expected, 0x45);
    EXPECT_EQ(result.mismatch->found, 0x55);
    EXPECT_EQ(result.mismatch->differing, 1u);
    EXPECT_TRUE(sink.logged("ERREUR : la mémoire diffère du fichier à $B645 : attendu $45, lu $55 ; 1 octet(s) "
                            "différent(s) en tout."));
    EXPECT_FALSE(sink.logged("Programmation vérifiée : la mémoire est égale au fichier (128 octet(s) relus)."));
}

TEST_F(VerifiedProgram, WeakCellLeftWrongByTheStreamPathIsCaughtAndMended)
{
    sim::McuConfig config;  // lenient: the stream talker's 1.75 ms pulses are accepted
    config.eepromFaults.push_back({0xB610, 0x01, true});
    sim::SimulatedPorts board(config);

    // The stream path: its echo is right, the cell is not.
    Session session;
    session.startUp({});
    talvero::testing::TempDir dir;
    const std::string path = dir.write("a1.s19", talvero::testing::countingRecords(32, 0xB600));
    session.loaded.CurrentFileName = path;
    Init_File(session, path, prompter);
    ASSERT_EQ(TransferClick(session, board, prompter, sink).outcome, RunOutcome::Verified);
    EXPECT_EQ(board.mcu().peek(0xB610), 0x11);

    std::string error;
    VerifiedRequest request;
    request.image = *memoryImageFromFile(path, error);
    request.action = VerifiedAction::Verify;
    const RunResult check = run(board, request);
    EXPECT_EQ(check.outcome, RunOutcome::VerifyFailed);
    ASSERT_TRUE(check.mismatch);
    EXPECT_EQ(check.mismatch->address, 0xB610);
    EXPECT_EQ(check.mismatch->found, 0x11);
    EXPECT_EQ(check.bytesWritten, 0u);  // a verification writes nothing
    EXPECT_EQ(board.mcu().peek(0xB610), 0x11);

    request.action = VerifiedAction::Program;
    const RunResult program = run(board, request);
    ASSERT_EQ(program.outcome, RunOutcome::Verified) << program.message;
    EXPECT_EQ(program.bytesWritten, 1u);
    EXPECT_EQ(board.mcu().peek(0xB610), 0x10);
}

TEST_F(VerifiedProgram, FileForAnotherMcuIsNeverVerified)
{
    // An MC68HC11A1 file on an MC68HC811E2: $B600 is no memory there.
    sim::SimulatedPorts board(strictBoard(McuVariant::MC68HC811E2));
    VerifiedRequest request;
    request.image = countingImage(0xB600, 64);
    const RunResult result = run(board, request);
    EXPECT_EQ(result.outcome, RunOutcome::VerifyFailed);
    ASSERT_TRUE(result.mismatch);
    EXPECT_EQ(result.mismatch->address, 0xB600);
    for (int i = 0; i < 2048; ++i)
        ASSERT_EQ(board.mcu().internalEeprom().cells()[static_cast<std::size_t>(i)], 0xFF) << i;

    // Named as an E2, the same file is refused before anything goes on the line.
    request.target.variant = McuVariant::MC68HC811E2;
    sim::SimulatedPorts fresh(strictBoard(McuVariant::MC68HC811E2));
    const RunResult refused = run(fresh, request);
    EXPECT_EQ(refused.outcome, RunOutcome::Refused);
    EXPECT_EQ(fresh.mcu().stats().charsReceived, 0u);
    EXPECT_NE(refused.message.find("$B600"), std::string::npos) << refused.message;
    EXPECT_NE(refused.message.find("Rien n'a été écrit"), std::string::npos) << refused.message;
}

TEST_F(VerifiedProgram, ConfigIsProgrammedReadBackAndSecurityNeedsInsisting)
{
    struct Case {
        std::uint8_t value;
        bool insist;
        RunOutcome outcome;
    };
    for (const Case& c : {Case{0x0F, false, RunOutcome::Verified}, Case{0x05, false, RunOutcome::Refused},
                          Case{0x05, true, RunOutcome::Verified}}) {
        SCOPED_TRACE(static_cast<int>(c.value) * 2 + c.insist);
        sim::SimulatedPorts board(strictBoard(McuVariant::MC68HC11A1));  // CONFIG $0D
        VerifiedRequest request;
        request.image = countingImage(0xB600, 8);
        request.config = ConfigRequest{c.value, c.insist};
        const RunResult result = run(board, request);
        ASSERT_EQ(result.outcome, c.outcome) << result.message;
        if (c.outcome == RunOutcome::Refused) {
            EXPECT_EQ(board.mcu().stats().charsReceived, 0u);
            EXPECT_EQ(board.mcu().internalEeprom().configCell(), 0x0D);
            continue;
        }
        EXPECT_EQ(result.config, 0x0D);  // the register keeps the value latched at reset
        EXPECT_EQ(board.mcu().internalEeprom().configCell(), c.value);
        EXPECT_TRUE(sink.logged("CONFIG prend effet au prochain reset du MCU : relisez $103F après un reset pour le vérifier."));
        EXPECT_EQ(board.mcu().stats().shortPulses, 0u);

        // After the reset the new value shows.
        VerifiedRequest read;
        read.action = VerifiedAction::Read;
        read.image[kConfigAddress] = 0xFF;
        const RunResult after = run(board, read);
        ASSERT_EQ(after.outcome, RunOutcome::Verified) << after.message;
        EXPECT_EQ(after.memory.at(kConfigAddress), c.value);
    }
}

TEST_F(VerifiedProgram, ReadGivesWhatTheMemoryHolds)
{
    sim::SimulatedPorts board(strictBoard(McuVariant::MC68HC11F1));
    for (int i = 0; i < 512; ++i)
        board.mcu().poke(static_cast<std::uint16_t>(0xFE00 + i), static_cast<std::uint8_t>(i * 7));
    VerifiedRequest request;
    request.action = VerifiedAction::Read;
    request.target.variant = McuVariant::MC68HC11F1;
    for (int i = 0; i < 512; ++i)
        request.image[static_cast<std::uint16_t>(0xFE00 + i)] = 0xFF;
    const RunResult result = run(board, request);
    ASSERT_EQ(result.outcome, RunOutcome::Verified) << result.message;
    ASSERT_EQ(result.memory.size(), 512u);
    for (const auto& [address, value] : result.memory)
        ASSERT_EQ(value, static_cast<std::uint8_t>((address - 0xFE00) * 7)) << std::hex << address;
    EXPECT_EQ(board.mcu().stats().eepromBytesWritten, 0u);
}

TEST_F(VerifiedProgram, SilentTargetIsReportedAsSuch)
{
    sim::McuConfig config = strictBoard(McuVariant::MC68HC11A1);
    config.resetMode = sim::ResetMode::SingleChip;  // the user forgot the mode pins
    sim::SimulatedPorts board(config);
    VerifiedRequest request;
    request.image = countingImage(0xB600, 16);
    const RunResult result = runVerified(request, board, prompter, sink);
    EXPECT_NE(result.outcome, RunOutcome::Verified);
    EXPECT_NE(sink.statusText.find("Échec"), std::string::npos);
    // No talker was loaded: nothing stays in RAM.
    EXPECT_FALSE(sink.logged("Le talker reste en Ram : un reset rend la main au programme de la cible."));
}

// The RAM bar follows the download's echo, and a download that fails leaves its ERREUR
// line in the log, on the verified path as on the stream path.
TEST_F(VerifiedProgram, RamBarFollowsTheEchoAndAFailureStaysInTheLog)
{
    constexpr long echoedBeforeSilence = 100;
    PacedLinks paced({.stopAfter = echoedBeforeSilence});
    sink.echoedNow = [&](ProgressBar) { return paced.state.delivered; };
    VerifiedRequest request;
    request.image = countingImage(0xB600, 16);
    const RunResult result = runVerified(request, paced, prompter, sink);
    EXPECT_EQ(result.outcome, RunOutcome::VerifyFailed);
    ASSERT_FALSE(sink.ram.empty());
    for (std::size_t i = 0; i < sink.ram.size(); ++i)
        EXPECT_LE(sink.ram[i], sink.ramEchoed[i] * 100 / BootstrapImageSize) << "step " << i;
    EXPECT_LE(*std::max_element(sink.ram.begin(), sink.ram.end()), echoedBeforeSilence * 100 / BootstrapImageSize);
    EXPECT_TRUE(std::any_of(sink.lines.begin(), sink.lines.end(),
                            [](const std::string& line) { return line.starts_with("ERREUR : l'écho s'est arrêté"); }))
        << result.message;

    // The window's command, on a board left out of bootstrap mode.
    sim::McuConfig config = strictBoard(McuVariant::MC68HC11A1);
    config.resetMode = sim::ResetMode::SingleChip;
    sim::SimulatedPorts board(config);
    talvero::testing::TempDir dir;
    Session session = windowWith(dir.write("a1.s19", talvero::testing::countingRecords(16, 0xB600, 1)), true);
    EXPECT_FALSE(ProgramClick(session, board, prompter, sink));
    EXPECT_TRUE(std::any_of(sink.lines.begin(), sink.lines.end(),
                            [](const std::string& line) { return line.starts_with("ERREUR : "); }))
        << ::testing::PrintToString(sink.lines);

    // A file the verified path refuses before sending: the box, and the log's line too.
    session = windowWith(dir.write("sum.s19", talvero::testing::countingRecords(16, 0xB600, 1) + "S104B6105A00\r\n"), true);
    EXPECT_FALSE(ProgramClick(session, board, prompter, sink));
    EXPECT_TRUE(sink.logged("ERREUR : Ligne 2 : somme de contrôle fausse : S104B6105A00. Rien n'a été envoyé."));
    EXPECT_EQ(sink.statusText, "Échec : fichier refusé.");
}

// The talker's own checks: a frame longer than its buffer, with a wrong CRC or writing
// outside the run's window is refused and nothing is written; the next good frame is
// answered, naming its sequence, address and count.
TEST_F(VerifiedProgram, TalkerRefusesBadFramesAndComesBack)
{
    using namespace verify_protocol;
    sim::SimulatedPorts board(strictBoard(McuVariant::MC68HC11A1));
    VerifiedRequest request;
    request.image = countingImage(0xB600, 4);
    ASSERT_EQ(run(board, request).outcome, RunOutcome::Verified);  // leaves the talker running, its window $B600-$B7FF
    const std::uint64_t written = board.mcu().stats().eepromBytesWritten;

    ByteLink& line = board.link();
    std::string error;
    ASSERT_TRUE(line.open(9600, error));
    // Everything that comes back until the line has been silent long enough for the talker
    // to forget what it took for the start of another frame.
    const auto answerTo = [&](const std::vector<std::uint8_t>& frame) {
        line.write(frame.data(), frame.size());
        std::vector<std::uint8_t> answer;
        std::uint8_t byte;
        while (line.read(&byte, 1, std::chrono::milliseconds(60)) == 1)
            answer.push_back(byte);
        return answer;
    };
    const std::vector<std::uint8_t> nak{Nak};
    // The rest of a frame too long for the buffer is refused too.
    const auto tooLong = answerTo(frame(Program, 1, 0xB600, WriteBlock + 1, std::vector<std::uint8_t>(WriteBlock + 1, 0)));
    EXPECT_FALSE(tooLong.empty());
    EXPECT_EQ(std::count(tooLong.begin(), tooLong.end(), Nak), static_cast<long>(tooLong.size()));
    std::vector<std::uint8_t> bad = frame(Program, 2, 0xB600, 1, {0x00});
    bad.back() ^= 0x01;
    EXPECT_EQ(answerTo(bad), nak);
    EXPECT_EQ(answerTo(frame(Program, 3, 0xB800, 1, {0x00})), nak);  // past the EEPROM
    EXPECT_EQ(answerTo(frame(Program, 4, 0x103F, 1, {0x00})), nak);  // CONFIG, not asked for
    EXPECT_EQ(answerTo(frame(Program, 5, 0x0040, 1, {0x00})), nak);  // the talker's own RAM
    EXPECT_EQ(board.mcu().stats().eepromBytesWritten, written);

    const auto answer = answerTo(frame(Read, 6, 0xB600, 2));
    ASSERT_EQ(answer.size(), AnswerOverhead + 2);
    EXPECT_EQ(std::vector<std::uint8_t>(answer.begin(), answer.begin() + 5),
              (std::vector<std::uint8_t>{Read, 6, 0xB6, 0x00, 2}));
    EXPECT_EQ(crc16(answer.data(), answer.size()), 0);
}

// The settings name the external board's device; a value that names none stops the run
// before anything is sent.
TEST_F(VerifiedProgram, WindowTakesTheExternalDeviceFromTheSettings)
{
    talvero::testing::TempDir dir;
    // The board's device is 32 KB at $8000; a file at $E000 alone would be taken for 8 KB.
    const struct {
        int fileAddress;
        const char* key;
        bool verified;
        const char* described;  // part of the target's line in the log
    } cases[] = {
        {0x8000, "", true, "l'EEPROM externe de 32 Ko ($8000-$FFFF"},  // derived from the file
        {0xE000, "32k@8000", true, "l'EEPROM externe de 32 Ko ($8000-$FFFF"},
        {0xE000, "16k@8000", false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        sim::McuConfig config = strictBoard(McuVariant::MC68HC11A1);
        config.externalEeprom = ExternalDevice{};
        sim::SimulatedPorts board(config);
        Session session =
            windowWith(dir.write("external.s19", talvero::testing::countingRecords(32, c.fileAddress, 1)), true);
        session.settings.externalEeprom = c.key;
        EXPECT_EQ(ProgramClick(session, board, prompter, sink), c.verified);
        const auto described = std::ranges::find_if(sink.lines, [&](const std::string& line) {
            return c.described && line.starts_with("Cible : ") && line.find(c.described) != std::string::npos;
        });
        EXPECT_EQ(described != sink.lines.end(), c.described != nullptr);
        if (!c.verified) {
            EXPECT_TRUE(sink.logged("ERREUR : réglage [PROGRAMMATION] EEPROM_EXTERNE=16k@8000 incorrect : attendu " +
                                    std::string(kExternalDeviceNameRule) + ". Rien n'a été envoyé."));
            EXPECT_EQ(board.mcu().stats().charsReceived, 0u);
        }
    }
}

TEST_F(VerifiedProgram, WindowCommandTakesTheVerifiedPathOnlyWhenTheSettingsAskForIt)
{
    for (const bool verifiedPath : {false, true}) {
        SCOPED_TRACE(verifiedPath);
        sim::SimulatedPorts board(strictBoard(McuVariant::MC68HC11A1));
        talvero::testing::TempDir dir;
        Session session = windowWith(dir.write("a1.s19", talvero::testing::countingRecords(64, 0xB600, 1)), verifiedPath);
        const bool verified = ProgramClick(session, board, prompter, sink);
        // In strict mode the stream talker's short pulses leave the cells blank, and its
        // echo cannot tell; the verified path writes them.
        EXPECT_EQ(sink.logged("Chemin de programmation : vérifié (talker de vérification, relecture de la mémoire)."),
                  verifiedPath);
        EXPECT_EQ(sink.logged("Chemin de programmation : flux (talker d'origine, écho contrôlé)."), !verifiedPath);
        EXPECT_EQ(board.mcu().peek(0xB600), verifiedPath ? 0x01 : 0xFF);
        if (verifiedPath) {
            EXPECT_TRUE(sink.logged("Programmation vérifiée : la mémoire est égale au fichier (64 octet(s) relus)."));
        }
        // Both runs succeed; the end says what that proves, which for the stream path is
        // not that the cells hold the file.
        EXPECT_TRUE(verified);
        ASSERT_FALSE(sink.lines.empty());
        EXPECT_EQ(sink.lines.back(), verifiedPath ? "Contrôle : la mémoire a été relue, elle est égale au fichier."
                                                  : "Contrôle : l'écho seul ; la mémoire n'a pas été relue.");
        EXPECT_EQ(sink.statusText,
                  verifiedPath ? "Programmation vérifiée. Mémoire relue."
                               : "Chargement du fichier dans l'Eeprom terminé... Écho seul contrôlé, mémoire non relue.");
    }
}

namespace {

// A port between the host and the board that does not carry one speed: it refuses to
// open at it, or opens and goes on at 9600 baud on the wire (an adapter that ignores a
// rate it lacks).
enum class Carries { Yes, Refuses, Ignores };

class SpeedLimitedLink : public ByteLink {
public:
    SpeedLimitedLink(std::unique_ptr<ByteLink> inner, int speed, Carries carries)
        : inner_(std::move(inner)), speed_(speed), carries_(carries) {}
    bool open(int baud, std::string& error) override
    {
        if (baud == speed_ && carries_ == Carries::Refuses) {
            error = "vitesse refusée";
            return false;
        }
        return inner_->open(baud == speed_ && carries_ == Carries::Ignores ? kTalkerBaud : baud, error);
    }
    void close() override { inner_->close(); }
    bool isOpen() const override { return inner_->isOpen(); }
    std::size_t write(const std::uint8_t* data, std::size_t size) override { return inner_->write(data, size); }
    bool drain() override { return inner_->drain(); }
    std::size_t available() override { return inner_->available(); }
    std::size_t read(std::uint8_t* buffer, std::size_t max, std::chrono::milliseconds timeout) override
    {
        return inner_->read(buffer, max, timeout);
    }
    void pause(std::chrono::microseconds duration) override { inner_->pause(duration); }
    void discardInput() override { inner_->discardInput(); }
    bool setDtr(bool on) override { return inner_->setDtr(on); }
    bool setRts(bool on) override { return inner_->setRts(on); }
    bool takeBreak() override { return inner_->takeBreak(); }
    bool failed() const override { return inner_->failed(); }
    std::string description() const override { return inner_->description(); }

private:
    std::unique_ptr<ByteLink> inner_;
    int speed_;
    Carries carries_;
};

class SpeedLimitedPorts : public LinkProvider {
public:
    SpeedLimitedPorts(sim::SimulatedPorts& board, int speed, Carries carries)
        : board_(board), speed_(speed), carries_(carries) {}
    std::unique_ptr<ByteLink> linkForPort(int port) override
    {
        return std::make_unique<SpeedLimitedLink>(board_.linkForPort(port), speed_, carries_);
    }

private:
    sim::SimulatedPorts& board_;
    int speed_;
    Carries carries_;
};

} // namespace

// The streamed talker, loaded for 125000 baud on a line that does not carry it, on a board
// that DTR resets: the board is reset again for the chunked talker at 9600 baud, which
// takes the 128 cells in one frame, not one cell a frame.
TEST_F(VerifiedProgram, BoardThatResetsByItselfGetsTheTalkerFor9600Back)
{
    std::string error;
    sim::SimulatedPorts board(externalBoard(ExternalDevice{}, 10000),
                              sim::BoardSetup{*sim::parseWiring("dtr-reset", error)});
    VerifiedRequest request;
    request.talkerBaud = 125000;
    request.reset = {ResetMethod::Dtr};
    request.target.device = ExternalDevice{};
    request.image = countingImage(0x8000, 128);
    SpeedLimitedPorts ports(board, 125000, Carries::Ignores);
    sink = RecordingSink{};
    const RunResult result = runVerified(request, ports, prompter, sink);
    ASSERT_EQ(result.outcome, RunOutcome::Verified) << result.message;
    EXPECT_TRUE(sink.logged("Rechargement du talker de l'EEPROM externe pour 9600 bauds."));
    EXPECT_EQ(board.wiring().resets(), 2);
    EXPECT_EQ(result.blocksWritten, 1u);
    for (const auto& [address, value] : request.image)
        ASSERT_EQ(board.mcu().externalEeprom()->peek(address), value) << std::hex << address;
}

// After the download the talker takes the speed asked for; when the line does not carry
// it, both ends go back to 9600 baud, the log says so, and the run ends as any other: the
// memory equals the file, on-chip and on an external device alike.
TEST_F(VerifiedProgram, FasterLineAfterTheDownloadOrBackTo9600)
{
    struct Case {
        const char* name;
        int baud;
        Carries carries;
        bool external;
    };
    const Case cases[] = {
        {"125000 carried", 125000, Carries::Yes, false},
        {"62500 carried, external", 62500, Carries::Yes, true},
        {"31250 carried", 31250, Carries::Yes, false},
        {"15625 carried", 15625, Carries::Yes, false},
        {"125000 refused by the port", 125000, Carries::Refuses, false},
        {"125000 not carried by the line", 125000, Carries::Ignores, false},
        {"62500 not carried, external", 62500, Carries::Ignores, true},
        {"125000 carried, external", 125000, Carries::Yes, true},
        {"125000 not carried, external", 125000, Carries::Ignores, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim::SimulatedPorts board(c.external ? externalBoard(ExternalDevice{}, 10000)
                                             : strictBoard(McuVariant::MC68HC11A1));
        VerifiedRequest request;
        request.talkerBaud = c.baud;
        if (c.external)
            request.target.device = ExternalDevice{};
        request.image = countingImage(c.external ? 0x8000 : 0xB600, 300);
        SpeedLimitedPorts ports(board, c.baud, c.carries);
        board.resetTarget();
        sink = RecordingSink{};
        const RunResult result = runVerified(request, ports, prompter, sink);
        ASSERT_EQ(result.outcome, RunOutcome::Verified) << result.message;
        for (const auto& [address, value] : request.image) {
            const std::uint8_t held =
                c.external ? board.mcu().externalEeprom()->peek(address) : board.mcu().peek(address);
            ASSERT_EQ(held, value) << std::hex << address;
        }
        const std::string speed = std::to_string(c.baud);
        EXPECT_EQ(sink.logged("Talker à " + speed + " bauds."), c.carries == Carries::Yes);
        EXPECT_EQ(sink.logged("ATTENTION : la ligne ne passe pas " + speed + " bauds : retour à 9600 bauds."),
                  c.carries != Carries::Yes);
        // The streamed talker, loaded for 125000 baud, writes a cell a frame at 9600.
        const bool cellByCell = c.external && c.baud == 125000 && c.carries != Carries::Yes;
        EXPECT_EQ(sink.logged("ATTENTION : le talker chargé pour 125000 bauds écrit l'EEPROM externe octet par "
                              "octet à 9600 bauds, un cycle d'écriture chacun."),
                  cellByCell);
        if (cellByCell)
            EXPECT_EQ(result.blocksWritten, request.image.size());
        EXPECT_EQ(board.mcu().stats().overruns, 0u);
    }
}

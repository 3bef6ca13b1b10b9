// Reading a target's EEPROM into an S19 file and comparing the target with the loaded file,
// as the window asks for them, on the in-process simulator: what is read, what is said, and
// that neither writes the target.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "core/programming/memory_commands.h"
#include "core/s19/loader.h"
#include "sim/simulated_ports.h"
#include "tests/programming/scripted_target.h"
#include "tests/support/s19_builder.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/temp_dir.h"

using namespace talvero;
using namespace talvero::test;

namespace {

class MemoryCommands : public ::testing::Test {
protected:
    // The window's state once `contents` is loaded.
    Session loaded(const std::string& contents)
    {
        Session session;
        session.startUp({});
        const std::string path = dir.write("prog.s19", contents);
        session.loaded.CurrentFileName = path;
        Init_File(session, path, prompter);
        return session;
    }

    talvero::testing::TempDir dir;
    talvero::testing::ScriptedPrompter prompter;
    RecordingSink sink;
};

TEST(EepromReadRequest, EveryAddressAFileMayProgramAndNoOther)
{
    struct Case {
        const char* name;
        TargetMemory target;
        std::uint16_t first, last;
        std::size_t size;
    };
    const Case cases[] = {
        {"A1", {McuVariant::MC68HC11A1, {}}, 0xB600, 0xB7FF, 512},
        {"E2", {McuVariant::MC68HC811E2, {}}, 0xF800, 0xFFFF, 2048},
        {"F1", {McuVariant::MC68HC11F1, {}}, 0xFE00, 0xFFFF, 512},
        // 32 KB on the bus from $1000, less the A1's registers; from $8000, less its EEPROM.
        {"32 KB from $1000", {McuVariant::MC68HC11A1, ExternalDevice{.size = 32768, .base = 0x1000}}, 0x1040, 0x8FFF,
         32768 - 64},
        {"32 KB from $8000", {McuVariant::MC68HC11A1, ExternalDevice{.size = 32768, .base = 0x8000}}, 0x8000, 0xFFFF,
         32768 - 512},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const VerifiedRequest request = eepromReadRequest(c.target);
        EXPECT_EQ(request.action, VerifiedAction::Read);
        EXPECT_EQ(request.image.size(), c.size);
        EXPECT_EQ(request.image.begin()->first, c.first);
        EXPECT_EQ(request.image.rbegin()->first, c.last);
        EXPECT_EQ(refusedAddress(request.image, c.target), std::nullopt);
    }
}

TEST_F(MemoryCommands, ReadSavesTheWholeEepromOfTheLoadedFilesTarget)
{
    struct Case {
        const char* name;
        sim::McuConfig board;
        std::uint16_t fileAddress;
        std::uint16_t first;
        std::size_t size;
    };
    sim::McuConfig e2;
    e2.variant = McuVariant::MC68HC811E2;
    sim::McuConfig external;
    external.externalEeprom = ExternalDevice{.size = 8192, .base = 0xE000};
    const Case cases[] = {
        {"A1", {}, 0xB600, 0xB600, 512},
        {"E2", e2, 0xF800, 0xF800, 2048},
        {"8K on the bus", external, 0xE000, 0xE000, 8192},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim::SimulatedPorts board(c.board);
        // The device on the bus is off the MCU's map in bootstrap mode: loaded directly.
        sim::JedecEeprom* device = board.mcu().externalEeprom();
        for (std::size_t i = 0; i < c.size; ++i) {
            const auto address = static_cast<std::uint16_t>(c.first + i);
            const auto value = static_cast<std::uint8_t>(i * 7);
            if (device)
                device->cells()[device->deviceAddress(address)] = value;
            else
                board.mcu().poke(address, value);
        }
        const Session session = loaded(talvero::testing::countingRecords(16, c.fileAddress));
        const std::string path = (dir.path() / "lu.s19").string();

        ASSERT_TRUE(ReadEepromClick(session, path, board, prompter, sink)) << sink.statusText;
        std::string error;
        const auto saved = memoryImageFromFile(path, error);
        ASSERT_TRUE(saved) << error;
        ASSERT_EQ(saved->size(), c.size);
        for (std::size_t i = 0; i < c.size; ++i)
            ASSERT_EQ(saved->at(static_cast<std::uint16_t>(c.first + i)), static_cast<std::uint8_t>(i * 7)) << i;
        const std::string said = "Mémoire enregistrée dans " + path + " (" + std::to_string(c.size) + " octet(s)).";
        EXPECT_EQ(sink.lines.back(), said);
        EXPECT_EQ(sink.statusText, said);
        EXPECT_EQ(board.mcu().stats().eepromBytesWritten + board.mcu().stats().externalBytesWritten, 0u);
    }
}

TEST_F(MemoryCommands, ReadRefusesBeforeSpeakingToTheTarget)
{
    struct Case {
        const char* name;
        std::string file;
        std::string output;
        std::string box;
        const char* status;
    };
    const std::string nowhere = (dir.path() / "absent" / "lu.s19").string();
    const Case cases[] = {
        {"a RAM file names no EEPROM", talvero::testing::countingRecords(256, 0x0000), (dir.path() / "lu.s19").string(),
         "Chargez d'abord un fichier pour une EEPROM : il dit quelle mémoire lire. Rien n'a été lu.",
         "Échec : aucun fichier pour une EEPROM."},
        {"the output's directory is missing", talvero::testing::countingRecords(16, 0xB600), nowhere,
         "Ne peut écrire dans " + nowhere + " (dossier absent ou protégé, ou pas un fichier ordinaire) : rien n'a été lu.",
         "Échec : fichier de sortie refusé."},
        {"the output is a directory", talvero::testing::countingRecords(16, 0xB600), dir.path().string(),
         "Ne peut écrire dans " + dir.path().string() +
             " (dossier absent ou protégé, ou pas un fichier ordinaire) : rien n'a été lu.",
         "Échec : fichier de sortie refusé."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim::SimulatedPorts board;
        const Session session = loaded(c.file);
        prompter.boxes.clear();
        EXPECT_FALSE(ReadEepromClick(session, c.output, board, prompter, sink));
        EXPECT_EQ(prompter.texts("error"), std::vector<std::string>{c.box});
        EXPECT_TRUE(sink.logged("ERREUR : " + c.box));
        EXPECT_EQ(sink.statusText, c.status);
        EXPECT_EQ(board.mcu().stats().charsReceived, 0u);
    }
    EXPECT_FALSE(std::filesystem::exists(nowhere));
}

// The device the settings name for an external board is the one read and compared; a
// name that names none stops both before the target is spoken to.
TEST_F(MemoryCommands, BothTakeTheSettingsDeviceForAnExternalFile)
{
    const Session file = loaded(talvero::testing::countingRecords(16, 0xE000, 1));
    const std::string path = (dir.path() / "lu.s19").string();
    sim::McuConfig external;
    external.externalEeprom = ExternalDevice{.size = 8192, .base = 0xE000};
    for (const bool readCommand : {true, false}) {
        SCOPED_TRACE(readCommand ? "read" : "compare");
        Session session = file;
        session.settings.externalEeprom = "12k";
        sim::SimulatedPorts board(external);
        EXPECT_FALSE(readCommand ? ReadEepromClick(session, path, board, prompter, sink)
                                 : CompareClick(session, board, prompter, sink));
        EXPECT_EQ(sink.statusText, "Échec : réglage EEPROM_EXTERNE incorrect.");
        EXPECT_EQ(board.mcu().stats().charsReceived, 0u);

        // 8 KB from $E000 without software data protection, as the board has it.
        session.settings.externalEeprom = "8k@E000,nosdp";
        sink = RecordingSink{};
        EXPECT_EQ(readCommand ? ReadEepromClick(session, path, board, prompter, sink)
                              : CompareClick(session, board, prompter, sink),
                  readCommand);  // the blank device differs from the file
        EXPECT_TRUE(std::any_of(sink.lines.begin(), sink.lines.end(), [](const std::string& line) {
            return line.find("sans protection logicielle") != std::string::npos;
        })) << ::testing::PrintToString(sink.lines);
    }
}

TEST_F(MemoryCommands, CompareSaysEqualOrTheFirstDifferenceAndHowManyWithoutWriting)
{
    const Session session = loaded(talvero::testing::countingRecords(64, 0xB600, 1));
    sim::SimulatedPorts board;
    for (int i = 0; i < 64; ++i)
        board.mcu().poke(static_cast<std::uint16_t>(0xB600 + i), static_cast<std::uint8_t>(i + 1));

    EXPECT_TRUE(CompareClick(session, board, prompter, sink));
    EXPECT_EQ(sink.statusText, "Mémoire égale au fichier");
    EXPECT_EQ(sink.lines.back(), "Résultat : Mémoire égale au fichier");

    for (const std::uint16_t address : {0xB611, 0xB620})
        board.mcu().poke(address, 0xEE);
    board.resetTarget();
    EXPECT_FALSE(CompareClick(session, board, prompter, sink));
    const std::string difference = "Mémoire différente du fichier : première différence à $B611, 2 octet(s) différent(s).";
    EXPECT_EQ(sink.statusText, difference);
    EXPECT_EQ(sink.lines.back(), "Résultat : " + difference);
    EXPECT_EQ(board.mcu().stats().eepromBytesWritten, 0u);

    // A target that does not answer: the run's own failure stays on show.
    sim::McuConfig silent;
    silent.resetMode = sim::ResetMode::SingleChip;
    sim::SimulatedPorts away(silent);
    const std::size_t before = sink.lines.size();
    EXPECT_FALSE(CompareClick(session, away, prompter, sink));
    EXPECT_TRUE(sink.statusText.starts_with("Échec")) << sink.statusText;
    EXPECT_TRUE(std::none_of(sink.lines.begin() + static_cast<std::ptrdiff_t>(before), sink.lines.end(),
                             [](const std::string& line) { return line.starts_with("Résultat"); }));
}

} // namespace

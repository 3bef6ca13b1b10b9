#include "core/s19/loader.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "core/s19/convert.h"
#include "core/s19/load_path.h"
#include "core/s19/mcu_models.h"
#include "tests/support/s19_builder.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/temp_dir.h"

namespace talvero {
namespace {

using testing::s19Image;
using testing::ScriptedPrompter;
using testing::TempDir;

const std::string kRamWarning =
    "ATTENTION, vous allez charger un programme directement dans la RAM du MCU.\r\r"
    " Votre programme doit contenir 256 Octets au MINIMUM pour pouvoir être éxecuter.";
const std::string kLoaded = "Chargement du fichier terminé.";
// An assembler's header record: its address field, $0000, says nothing of where the data go.
const std::string kHeader = "S00600004844521B\r\n";

std::string junk(std::size_t size)
{
    std::mt19937 random(1234);
    std::string bytes(size, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random());
    return bytes;
}

struct LoadCase {
    const char* name;
    std::string contents;
    bool externalTalker = false;
    // What the window shows afterwards.
    std::string tailleFile;
    std::string adresseStartEnd;
    std::string mcuSelect;
    std::string sizeEeprom;
    std::string sizeRam;
    std::string label11;  // "000000": kept from before the load
    std::string label13;
    TargetMode mode;
    int talkerLength;
    bool ramWarning;
    std::string status;
    bool transferEnabled;
};

class LoadFile : public ::testing::TestWithParam<LoadCase> {};

TEST_P(LoadFile, ShowsWhatTheFileIsMeantFor)
{
    const LoadCase& c = GetParam();
    TempDir dir;
    const std::string path = dir.write("prog.s19", c.contents);
    Session session;
    session.settings.externalTalkerActive = c.externalTalker;
    ScriptedPrompter prompter;

    Init_File(session, path, prompter);

    const MainDisplay& shown = session.display;
    EXPECT_EQ(shown.tailleFile, c.tailleFile);
    EXPECT_EQ(shown.adresseStartEnd, c.adresseStartEnd);
    EXPECT_EQ(shown.mcuSelect, c.mcuSelect);
    EXPECT_EQ(shown.sizeEeprom, c.sizeEeprom);
    EXPECT_EQ(shown.sizeRam, c.sizeRam);
    EXPECT_EQ(shown.label11, c.label11);
    EXPECT_EQ(shown.label13, c.label13);
    EXPECT_EQ(session.loaded.Mode, c.mode);
    EXPECT_EQ(session.loaded.TalkerLength, c.talkerLength);
    EXPECT_EQ(shown.status, c.status);
    EXPECT_EQ(shown.transferEnabled, c.transferEnabled);
    EXPECT_EQ(shown.caption, "TALVERO V 1.21 - prog");
    if (c.ramWarning) {
        ASSERT_EQ(prompter.boxes.size(), 1u);
        EXPECT_EQ(prompter.boxes[0].kind, "message");
        EXPECT_EQ(prompter.boxes[0].title, "Talvero V 1.201");
        EXPECT_EQ(prompter.boxes[0].text, kRamWarning);
    } else {
        EXPECT_TRUE(prompter.boxes.empty());
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, LoadFile, ::testing::Values(
    LoadCase{"InternalEeprom512BytesCrLf", s19Image(0xB600, 512), false,
        "   512", "DE ($B600) A ($B800)", "MC68HC11A1 ($B600)", "000512", "000256", "   512", "     0",
        InternalEeprom, 256, false, kLoaded, true},
    LoadCase{"InternalEeprom512BytesCrOnly", s19Image(0xB600, 512, "\r"), false,
        "   512", "DE ($B600) A ($B800)", "MC68HC11A1 ($B600)", "000512", "000256", "   512", "     0",
        InternalEeprom, 256, false, kLoaded, true},
    // Unix line ends read like the others.
    LoadCase{"InternalEeprom512BytesLfOnly", s19Image(0xB600, 512, "\n"), false,
        "   512", "DE ($B600) A ($B800)", "MC68HC11A1 ($B600)", "000512", "000256", "   512", "     0",
        InternalEeprom, 256, false, kLoaded, true},
    LoadCase{"RamImage200BytesLfOnly", s19Image(0x0000, 200, "\n"), false,
        "   200", "DE ($0000) A ($00C8)", "Chargement en RAM ($0000)", "??????", "??????", "000000", "000000",
        RamLoad, 200, true, kLoaded, true},
    LoadCase{"ExternalTalkerTakesTheEepromFile", s19Image(0xB600, 512), true,
        "   512", "DE ($B600) A ($B800)", "MC68HC11A1 ($B600)", "000512", "000256", "   512", "     0",
        ExternalTalker, 512, false, kLoaded, true},
    LoadCase{"RamImageKeepsUsedAndFree", s19Image(0x0000, 200), true,
        "   200", "DE ($0000) A ($00C8)", "Chargement en RAM ($0000)", "??????", "??????", "000000", "000000",
        RamLoad, 200, true, kLoaded, true},
    LoadCase{"EndAboveFFFFHasFiveDigits", s19Image(0xE000, 8192), false,
        "  8192", "DE ($E000) A ($10000)", "MCU+EEPROM EXTERNE 8K ($E000)", "008192", "??????", "  8192", "     0",
        ExternalEeprom, 256, false, kLoaded, true},
    // Only S1 records place a file: a header is neither counted nor looked up.
    LoadCase{"HeaderRecordIsSkipped", kHeader + s19Image(0xB600, 64), false,
        "    64", "DE ($B600) A ($B640)", "MC68HC11A1 ($B600)", "000512", "000256", "    64", "   448",
        InternalEeprom, 256, false, kLoaded, true},
    LoadCase{"RamImageAfterAHeader", kHeader + s19Image(0x0000, 200), false,
        "   200", "DE ($0000) A ($00C8)", "Chargement en RAM ($0000)", "??????", "??????", "000000", "000000",
        RamLoad, 200, true, kLoaded, true},
    // Blank lines before the records are skipped with the header.
    LoadCase{"BlankFirstLine", "\r\n" + s19Image(0xB600, 64), false,
        "    64", "DE ($B600) A ($B640)", "MC68HC11A1 ($B600)", "000512", "000256", "    64", "   448",
        InternalEeprom, 256, false, kLoaded, true},
    // Records anywhere in one MCU's EEPROM make it that MCU's file, with that MCU's row.
    LoadCase{"InsideTheA1Eeprom", kHeader + s19Image(0xB640, 200), false,
        "   200", "DE ($B640) A ($B708)", "MC68HC11A1 ($B600)", "000512", "000256", "   200", "   312",
        InternalEeprom, 256, false, kLoaded, true},
    LoadCase{"OneRecordAtB700", s19Image(0xB700, 8), false,
        "     8", "DE ($B700) A ($B708)", "MC68HC11A1 ($B600)", "000512", "000256", "     8", "   504",
        InternalEeprom, 256, false, kLoaded, true},
    LoadCase{"Inside811E2Eeprom", kHeader + s19Image(0xF900, 64), false,
        "    64", "DE ($F900) A ($F940)", "MC68HC811E2 ($F800)", "002048", "000256", "    64", "  1984",
        InternalEeprom, 256, false, kLoaded, true},
    // The F1's EEPROM lies inside the 811E2's: the smaller one is the file's, as its key says.
    LoadCase{"F1RangeAndBelowItIsAn811E2File", s19Image(0xF800, 16, "\r\n", "") + s19Image(0xFE00, 16), false,
        "    32", "DE ($F800) A ($F820)", "MC68HC811E2 ($F800)", "002048", "000256", "    32", "  2016",
        InternalEeprom, 256, false, kLoaded, true},
    LoadCase{"InsideBothTheF1AndThe811E2Eeprom", kHeader + s19Image(0xFF00, 64), false,
        "    64", "DE ($FF00) A ($FF40)", "MC68HC11F1 ($FE00)", "000512", "001024", "    64", "   448",
        InternalEeprom, 256, false, kLoaded, true},
    // "1b" reads as 16 + 0 - 3: the lower-case b counts as 0.
    LoadCase{"LowerCaseCountDigitCountsAsZero", "S11bB600\r\nS9030000FC\r\n", false,
        "    13", "DE ($B600) A ($B60D)", "MC68HC11A1 ($B600)", "000512", "000256", "    13", "   499",
        InternalEeprom, 256, false, kLoaded, true},
    LoadCase{"CtrlZEndsTheFileBeforeItsEndRecord",
        s19Image(0xF800, 256, "\r\n", "") + "\x1A" + s19Image(0xF900, 256), false,
        "   253", "DE ($F800) A ($F8FD)", "MC68HC811E2 ($F800)", "002048", "000256", "   253", "  1795",
        InternalEeprom, 256, false, kLoaded, true},
    LoadCase{"EepromTooSmallForTheFile", s19Image(0xB600, 612), false,
        "   612", "DE ($B600) A ($B864)", "MC68HC11A1 ($B600)", "000512", "000256", "   612", "  -100",
        InternalEeprom, 256, false,
        "Fichier trop grand pour l'EEPROM : 612 octets pour 512 disponibles. Programmation impossible.", false},
    LoadCase{"RamImageOfTheLargestDownload", s19Image(0x0000, 1024), false,
        "  1024", "DE ($0000) A ($0400)", "Chargement en RAM ($0000)", "??????", "??????", "000000", "000000",
        RamLoad, 1024, true, kLoaded, true},
    LoadCase{"RamImageLargerThanTheDownload", s19Image(0x0000, 1500), false,
        "  1500", "DE ($0000) A ($05DC)", "Chargement en RAM ($0000)", "??????", "??????", "000000", "000000",
        RamLoad, 1500, true,
        "Fichier trop grand pour la RAM : 1500 octets pour 1024 au plus. Programmation impossible.", false},
    LoadCase{"ByteCountAbove65535ShowsTheRealNumber", s19Image(0x1000, 70000), false,
        " 70000", "DE ($1000) A ($12170)", "MCU+EEPROM EXTERNE 64K ($1000)", "061440", "??????", " 70000", " -8560",
        ExternalEeprom, 256, false,
        "Fichier trop grand pour l'EEPROM : 70000 octets pour 61440 disponibles. Programmation impossible.", false},
    // About 1 MiB of records: counted to the end, refused for every memory.
    LoadCase{"OneMebibyteFile", s19Image(0x2000, 14500 * 32), false,
        "464000", "DE ($2000) A ($73480)", "MCU+EEPROM EXTERNE 56K ($2000)", "057344", "??????", "464000", "-406656",
        ExternalEeprom, 256, false,
        "Fichier trop grand pour l'EEPROM : 464000 octets pour 57344 disponibles. Programmation impossible.", false}),
    [](const auto& info) { return info.param.name; });
// clang-format on

// The labels each row shows, as the window has always shown them; the sizes are worked
// out from the target model.
TEST(LoadFile, EveryModelRowIsFoundByItsAddressAndShowsItsLabels)
{
    struct Row { const char* key; const char* name; const char* sizeEeprom; const char* sizeRam; TargetMode mode; };
    const Row rows[] = {
        {"0000", "Chargement en RAM ($0000)", "??????", "??????", RamLoad},
        {"B600", "MC68HC11A1 ($B600)", "000512", "000256", InternalEeprom},
        {"F800", "MC68HC811E2 ($F800)", "002048", "000256", InternalEeprom},
        {"FE00", "MC68HC11F1 ($FE00)", "000512", "001024", InternalEeprom},
        {"1000", "MCU+EEPROM EXTERNE 64K ($1000)", "061440", "??????", ExternalEeprom},
        {"2000", "MCU+EEPROM EXTERNE 56K ($2000)", "057344", "??????", ExternalEeprom},
        {"3000", "MCU+EEPROM EXTERNE 52K ($3000)", "053248", "??????", ExternalEeprom},
        {"4000", "MCU+EEPROM EXTERNE 48K ($4000)", "049152", "??????", ExternalEeprom},
        {"5000", "MCU+EEPROM EXTERNE 44K ($5000)", "045056", "??????", ExternalEeprom},
        {"6000", "MCU+EEPROM EXTERNE 40K ($6000)", "040960", "??????", ExternalEeprom},
        {"7000", "MCU+EEPROM EXTERNE 36K ($7000)", "036864", "??????", ExternalEeprom},
        {"8000", "MCU+EEPROM EXTERNE 32K ($8000)", "032768", "??????", ExternalEeprom},
        {"9000", "MCU+EEPROM EXTERNE 28K ($9000)", "028672", "??????", ExternalEeprom},
        {"A000", "MCU+EEPROM EXTERNE 24K ($A000)", "024576", "??????", ExternalEeprom},
        {"B000", "MCU+EEPROM EXTERNE 20K ($B000)", "020480", "??????", ExternalEeprom},
        {"C000", "MCU+EEPROM EXTERNE 16K ($C000)", "016384", "??????", ExternalEeprom},
        {"D000", "MCU+EEPROM EXTERNE 12K ($D000)", "012288", "??????", ExternalEeprom},
        {"E000", "MCU+EEPROM EXTERNE 8K ($E000)", "008192", "??????", ExternalEeprom},
        {"F000", "MCU+EEPROM EXTERNE 4K ($F000)", "004096", "??????", ExternalEeprom},
    };
    ASSERT_EQ(mcuModels().size(), std::size(rows));
    TempDir dir;
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Row& row = rows[i];
        SCOPED_TRACE(row.key);
        EXPECT_EQ(mcuModels()[i].key, row.key);
        const unsigned address = static_cast<unsigned>(std::stoul(row.key, nullptr, 16));
        Session session;
        ScriptedPrompter prompter;
        Init_File(session, dir.write("m.s19", s19Image(address, 96, "\r\n", "S903FFFFFE")), prompter);
        EXPECT_EQ(session.loaded.Model, &mcuModels()[i]);
        EXPECT_EQ(session.display.mcuSelect, row.name);
        EXPECT_EQ(session.display.sizeEeprom, row.sizeEeprom);
        EXPECT_EQ(session.display.sizeRam, row.sizeRam);
        EXPECT_EQ(session.loaded.Mode, row.mode);
        EXPECT_TRUE(session.display.transferEnabled);
    }
    EXPECT_EQ(findMcuModel("b600"), nullptr);
    EXPECT_EQ(findMcuModel("B60"), nullptr);
}

struct NoModelCase {
    const char* name;
    std::string contents;
    std::string tailleFile;
};

class LoadFileWithoutModel : public ::testing::TestWithParam<NoModelCase> {};

// No line's address field is in the table: the load ends with a message instead of
// reading empty lines for ever.
TEST_P(LoadFileWithoutModel, EndsWithAMessageAndTransferDisabled)
{
    const NoModelCase& c = GetParam();
    TempDir dir;
    const std::string path = dir.write("prog.s19", c.contents);
    Session session;
    ScriptedPrompter prompter;
    Init_File(session, dir.write("old.s19", s19Image(0xB600, 100)), prompter);
    ASSERT_TRUE(session.display.transferEnabled);

    Init_File(session, path, prompter);

    const MainDisplay initial;
    EXPECT_EQ(session.display.tailleFile, c.tailleFile);
    EXPECT_EQ(session.display.mcuSelect, initial.mcuSelect);
    EXPECT_EQ(session.loaded.Model, nullptr);
    EXPECT_EQ(session.display.adresseStartEnd, initial.adresseStartEnd);
    EXPECT_EQ(session.display.sizeEeprom, "??????");
    EXPECT_EQ(session.display.label11, initial.label11);
    EXPECT_EQ(session.display.label13, initial.label13);
    EXPECT_EQ(session.display.status, "Aucun MCU reconnu : programmation impossible.");
    EXPECT_FALSE(session.display.transferEnabled);
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].kind, "error");
    EXPECT_EQ(prompter.boxes[0].title, "Erreur");
    EXPECT_EQ(prompter.boxes[0].text,
        "ATTENTION !!! ADRESSE DE DEPART INCONNUE !!!\r\rAucune ligne de " + path
            + " ne commence à une adresse connue.\r\rVérifiez que le fichier commence en $0000, "
              "$B600, $F800, $FE00, ou de $1000 à $F000 par pas de $1000.");
}

INSTANTIATE_TEST_SUITE_P(Cases, LoadFileWithoutModel,
    ::testing::Values(
        NoModelCase{"EndRecordOutsideTheTable", s19Image(0xC100, 64, "\r\n", "S903C1003B"), "    64"},
        // An end record at $0000 no longer makes such a file a RAM image.
        NoModelCase{"EndRecordAtZero", s19Image(0xC100, 64), "    64"},
        NoModelCase{"LowerCaseAddressesDoNotMatch",
            "S113b6005A5A5A5A5A5A5A5A5A5A5A5A5A5A5A5A2F\r\nS9030000FC\r\n", "    16"}),
    [](const auto& info) { return info.param.name; });

struct StrayCase {
    const char* name;
    std::string contents;
    std::uint16_t stray;
    std::string memory;
};

class LoadFileInTwoMemories : public ::testing::TestWithParam<StrayCase> {};

// Every address must lie in the memory the file starts in: the first that does not is
// named, and nothing can be sent.
TEST_P(LoadFileInTwoMemories, IsRefusedNamingTheFirstStrayAddress)
{
    const StrayCase& c = GetParam();
    TempDir dir;
    const std::string path = dir.write("prog.s19", c.contents);
    Session session;
    ScriptedPrompter prompter;

    Init_File(session, path, prompter);

    const std::string address = hex4(c.stray);
    EXPECT_EQ(session.loaded.StrayAddress, c.stray);
    EXPECT_FALSE(session.display.transferEnabled);
    EXPECT_EQ(session.display.status, "Adresse " + address + " hors de " + c.memory + " : programmation impossible.");
    ASSERT_EQ(prompter.boxes.size(), 1u);  // no RAM warning for a file that is refused
    EXPECT_EQ(prompter.boxes[0].kind, "error");
    EXPECT_EQ(prompter.boxes[0].title, "Erreur");
    EXPECT_EQ(prompter.boxes[0].text,
        "ATTENTION !!! ADRESSE HORS MEMOIRE !!!\r\rL'adresse " + address + " de " + path + " n'est pas dans "
            + c.memory + ", la mémoire du début du fichier.\r\rUn fichier ne vise qu'une mémoire : rien ne sera "
              "envoyé.");

    Init_File(session, dir.write("good.s19", s19Image(0xB600, 16)), prompter);
    EXPECT_FALSE(session.loaded.StrayAddress);
    EXPECT_TRUE(session.display.transferEnabled);
}

INSTANTIATE_TEST_SUITE_P(Cases, LoadFileInTwoMemories,
    ::testing::Values(
        StrayCase{"EepromThenRam", kHeader + s19Image(0xB600, 16, "\r\n", "") + s19Image(0x0000, 16), 0x0000,
            "l'EEPROM interne du MC68HC11A1 ($B600-$B7FF)"},
        StrayCase{"RamThenEeprom", s19Image(0x0000, 64, "\r\n", "") + s19Image(0xB600, 16), 0xB600,
            "la RAM du chargement ($0000-$03FF)"},
        StrayCase{"RecordAcrossTheEepromsEnd", s19Image(0xB7F0, 32), 0xB800,
            "l'EEPROM interne du MC68HC11A1 ($B600-$B7FF)"},
        StrayCase{"A1Then811E2", s19Image(0xB600, 16, "\r\n", "") + s19Image(0xF800, 16), 0xF800,
            "l'EEPROM interne du MC68HC11A1 ($B600-$B7FF)"},
        StrayCase{"ExternalThenBelowIt", s19Image(0x8000, 16, "\r\n", "") + s19Image(0x7FF0, 16), 0x7FF0,
            "l'EEPROM externe ($8000-$FFFF)"}),
    [](const auto& info) { return info.param.name; });

struct NotS19Case {
    const char* name;
    std::string contents;
    std::string reason;
};

class LoadFileNotS19 : public ::testing::TestWithParam<NotS19Case> {};

// A file that is no S19 is refused at load, with the line at fault, and no figure of it
// is shown: its count would be negative (every line that is no record counts -3).
TEST_P(LoadFileNotS19, IsRefusedWithoutFigures)
{
    const NotS19Case& c = GetParam();
    TempDir dir;
    Session session;
    ScriptedPrompter prompter;
    Init_File(session, dir.write("old.s19", s19Image(0xB600, 100)), prompter);
    const std::string path = dir.write("odd.s19", c.contents);

    Init_File(session, path, prompter);

    const MainDisplay initial;
    EXPECT_EQ(session.display.tailleFile, initial.tailleFile);
    EXPECT_EQ(session.display.mcuSelect, initial.mcuSelect);
    EXPECT_EQ(session.display.adresseStartEnd, initial.adresseStartEnd);
    EXPECT_EQ(session.display.label11, initial.label11);
    EXPECT_EQ(session.display.label13, initial.label13);
    EXPECT_EQ(session.loaded.FileByteCount, 0);
    EXPECT_EQ(session.display.status, "Fichier non S19 : " + c.reason);
    EXPECT_FALSE(session.display.transferEnabled);
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].kind, "error");
    EXPECT_EQ(prompter.boxes[0].title, "Erreur");
    EXPECT_EQ(prompter.boxes[0].text, "ATTENTION !!! FICHIER NON S19 !!!\r\r" + path + " n'est pas un fichier S19 : "
                                          + c.reason + "\r\rVérifiez que vous avez choisi le bon fichier.");
}

TEST(LoadFile, BinaryJunkIsNoS19)
{
    TempDir dir;
    Session session;
    ScriptedPrompter prompter;
    Init_File(session, dir.write("junk.s19", junk(4096)), prompter);
    EXPECT_TRUE(session.display.status.starts_with("Fichier non S19 : la ligne 1 n'est pas")) << session.display.status;
    EXPECT_EQ(session.display.tailleFile, MainDisplay().tailleFile);
    EXPECT_FALSE(session.display.transferEnabled);
}

const std::string kNoS1 = "il ne contient aucun enregistrement S1.";
const std::string kNoBytes = "ses premières lignes ne comptent aucun octet (ligne vide, fin du fichier ou compte trop "
                             "petit avant les données).";

INSTANTIATE_TEST_SUITE_P(Cases, LoadFileNotS19,
    ::testing::Values(
        NotS19Case{"EmptyFile", "", kNoS1},
        NotS19Case{"OnlyLineFeeds", "\n\n\n", kNoS1},
        NotS19Case{"HeaderAndEndOnly", "S00600004844521B\r\nS9030000FC\r\n", kNoS1},
        NotS19Case{"Text", "Bonjour,\nceci est une lettre.\n",
            "la ligne 1 n'est pas un enregistrement S19 : « Bonjour, »."},
        NotS19Case{"IntelHex", ":10010000214601360121470136007EFE09D2190140\n:00000001FF\n",
            "la ligne 1 n'est pas un enregistrement S19 : « :10010000214601360121470136007EFE09D2190... »."},
        NotS19Case{"ByteOrderMark", "\xEF\xBB\xBF" + s19Image(0xB600, 64),
            "la ligne 1 commence par une marque d'ordre des octets UTF-8 (BOM) ; enregistrez le fichier sans BOM."},
        NotS19Case{"TextAmongTheRecords", s19Image(0xB600, 32, "\n", "") + "fin du fichier\n",
            "la ligne 2 n'est pas un enregistrement S19 : « fin du fichier »."},
        NotS19Case{"CountBelowThree", "S1010000FE\r\nS9030000FC\r\n", kNoBytes}),
    [](const auto& info) { return info.param.name; });

TEST(LoadFile, MissingFileChangesNothingButTransfer)
{
    TempDir dir;
    Session session;
    ScriptedPrompter prompter;
    Init_File(session, dir.write("old.s19", s19Image(0xB600, 100)), prompter);
    const MainDisplay before = session.display;
    const LoadedFile loadedBefore = session.loaded;
    const std::string lastDirectory = session.settings.lastDirectory;

    for (const std::string& path : {(dir.path() / "none.s19").string(), std::string()}) {
        prompter.boxes.clear();
        Init_File(session, path, prompter);
        EXPECT_FALSE(session.display.transferEnabled);
        EXPECT_EQ(session.display.caption, before.caption);
        EXPECT_EQ(session.display.edit2, before.edit2);
        EXPECT_EQ(session.display.tailleFile, before.tailleFile);
        EXPECT_EQ(session.display.status, before.status);
        EXPECT_EQ(session.loaded.FileByteCount, loadedBefore.FileByteCount);
        EXPECT_EQ(session.settings.lastDirectory, lastDirectory);
        ASSERT_EQ(prompter.boxes.size(), 1u);
        EXPECT_EQ(prompter.boxes[0].kind, "error");
        EXPECT_EQ(prompter.boxes[0].title, "Erreur");
        EXPECT_EQ(prompter.boxes[0].text, "ATTENTION !!! FICHIER INEXISTANT !!!\r\rNe peut ouvrir " + path
                + "\r\rVérifiez que le nom ou le chemin est correct.");
    }
}

TEST(LoadFile, UnreadableFileShowsWhyAndLeavesTransferDisabled)
{
    TempDir dir;
    Session session;
    ScriptedPrompter prompter;
    Init_File(session, dir.write("old.s19", s19Image(0xB600, 100)), prompter);
    ASSERT_TRUE(session.display.transferEnabled);
    const std::string path = (dir.path() / "folder.s19").string();
    std::filesystem::create_directory(path);
    prompter.boxes.clear();

    Init_File(session, path, prompter);

    EXPECT_FALSE(session.display.transferEnabled);
    EXPECT_EQ(session.display.edit2, "folder.s19");
    EXPECT_EQ(session.display.caption, "TALVERO V 1.21 - folder");
    EXPECT_EQ(session.loaded.FileByteCount, 0);
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].title, "Erreur");
    EXPECT_EQ(prompter.boxes[0].text,
        "ATTENTION !!! FICHIER ILLISIBLE !!!\r\rNe peut lire " + path + "\r\rC'est un répertoire, pas un fichier.");
}

TEST(LoadFile, TextAlreadyReadLoadsLikeTheFile)
{
    Session fromText;
    ScriptedPrompter prompter;
    Init_File(fromText, "/nowhere/prog.s19", s19Image(0xB600, 512), prompter);
    EXPECT_EQ(fromText.display.mcuSelect, "MC68HC11A1 ($B600)");
    EXPECT_EQ(fromText.display.tailleFile, "   512");
    EXPECT_EQ(fromText.display.edit1, "/nowhere/");
    EXPECT_TRUE(fromText.display.transferEnabled);
    EXPECT_TRUE(prompter.boxes.empty());
}

struct PathCase {
    const char* name;
    std::string path;
    std::string fileName;
    std::string baseName;
    std::string directory;
};

class SplitPath : public ::testing::TestWithParam<PathCase> {};

TEST_P(SplitPath, GivesNameCaptionAndDirectory)
{
    const PathCase& c = GetParam();
    const LoadPath parts = splitLoadPath(c.path);
    EXPECT_EQ(parts.fileName, c.fileName);
    EXPECT_EQ(parts.baseName, c.baseName);
    EXPECT_EQ(parts.directory, c.directory);
}

INSTANTIATE_TEST_SUITE_P(Cases, SplitPath,
    ::testing::Values(
        PathCase{"Posix", "/home/user/prog.s19", "prog.s19", "prog", "/home/user/"},
        PathCase{"Windows", "C:\\Mes Fichiers\\test.s19", "test.s19", "test", "C:\\Mes Fichiers\\"},
        PathCase{"DriveOnly", "C:prog.s19", "prog.s19", "prog", "C:"},
        PathCase{"BareName", "PROG.S19", "PROG.S19", "PROG", ""},
        PathCase{"NameWithoutExtension", "/data/PROGRAM", "PROGRAM", "PRO", "/data/"},
        PathCase{"ShortNameCutsTheSeparator", "C:\\dir\\A.S", "A.S", "", "C:\\dir"},
        PathCase{"EmptyPath", "", "", "", ""}),
    [](const auto& info) { return info.param.name; });

TEST(LoadFile, PosixPathFillsCaptionEditsAndLastDirectory)
{
    TempDir dir;
    const std::string path = dir.write("prog.s19", s19Image(0xB600, 32));
    const std::string directory = dir.path().string() + "/";
    Session session;
    session.settings.lastDirectory = "c:\\windows";
    ScriptedPrompter prompter;
    Init_File(session, path, prompter);
    EXPECT_EQ(session.display.caption, "TALVERO V 1.21 - prog");
    EXPECT_EQ(session.display.edit2, "prog.s19");
    EXPECT_EQ(session.display.edit2Hint, "prog.s19");
    EXPECT_EQ(session.display.edit1, directory);
    EXPECT_EQ(session.display.edit1Hint, directory);
    EXPECT_EQ(session.settings.lastDirectory, directory);
}

} // namespace
} // namespace talvero

#include <climits>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "core/settings/settings_file.h"
#include "settings_test_support.h"

namespace talvero {
namespace {

using testing::readText;
using testing::SettingsDirectory;
using testing::writeText;

// What the window does: read, then apply the two defaults.
Settings loadedFrom(const std::filesystem::path& path)
{
    Settings settings;
    SettingsFile(path).load(settings);
    settings.applyDefaults();
    return settings;
}

void saveOrFail(const std::filesystem::path& path, const Settings& settings)
{
    std::string error;
    ASSERT_TRUE(SettingsFile(path).save(settings, error)) << error;
    EXPECT_EQ(error, "");
}

const char* const kDefaultFile =
    "[COMMUNICATION]\n"
    "PORT=2\n"
    "\n"
    "[PATH]\n"
    "PATH1=c:\\windows\n"
    "\n"
    "[DIVERS]\n"
    "MONITEUR=0\n"
    "OPENFILE=0\n"
    "\n"
    "[TALKER]\n"
    "PATH=\n"
    "ACTIVE=0\n"
    "\n"
    "[USER]\n"
    "NAME=\n"
    "ADRESS=\n";

TEST(SettingsFile, NoFileGivesTheDefaultsAndCloseCreatesTheEightKeys)
{
    SettingsDirectory directory;
    const auto path = directory.path() / "talvero" / "KOVALINE.INI";  // directory missing too

    const Settings settings = loadedFrom(path);
    EXPECT_EQ(settings.comPort, 2);
    EXPECT_FALSE(settings.monitorVisible);
    EXPECT_FALSE(settings.openAtStart);
    EXPECT_EQ(settings.externalTalkerPath, "");
    EXPECT_FALSE(settings.externalTalkerActive);
    EXPECT_EQ(settings.lastDirectory, "c:\\windows");
    EXPECT_TRUE(settings.portMap.empty());

    saveOrFail(path, settings);
    EXPECT_EQ(readText(path), kDefaultFile);
}

struct IntegerCase {
    const char* file;
    int comPort;
    const char* writtenLine;
};

class PortValue : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(PortValue, IsReadByTheIntegerRuleAndWrittenInDecimal)
{
    SettingsDirectory directory;
    writeText(directory.file(), GetParam().file);

    const Settings settings = loadedFrom(directory.file());
    EXPECT_EQ(settings.comPort, GetParam().comPort);

    saveOrFail(directory.file(), settings);
    EXPECT_NE(readText(directory.file()).find(GetParam().writtenLine), std::string::npos)
        << readText(directory.file());
}

INSTANTIATE_TEST_SUITE_P(
    SettingsFile, PortValue,
    ::testing::Values(IntegerCase{"[COMMUNICATION]\nPORT=0\n", 2, "\nPORT=2\n"},
                      IntegerCase{"[COMMUNICATION]\nPORT=\n", 2, "\nPORT=2\n"},
                      IntegerCase{"[COMMUNICATION]\nPORT=abc\n", 2, "\nPORT=2\n"},
                      IntegerCase{"[COMMUNICATION]\nPORT=0x3\n", 3, "\nPORT=3\n"},
                      IntegerCase{"[COMMUNICATION]\nPORT=0X1f\n", 31, "\nPORT=31\n"},
                      IntegerCase{"[COMMUNICATION]\nPORT=7\n", 7, "\nPORT=7\n"},
                      IntegerCase{"[COMMUNICATION]\nPORT=-1\n", -1, "\nPORT=-1\n"},
                      IntegerCase{"[COMMUNICATION]\nPORT=+4\n", 4, "\nPORT=4\n"},
                      IntegerCase{"[COMMUNICATION]\nPORT = 5 \n", 5, "\nPORT=5\n"},
                      IntegerCase{"[COMMUNICATION]\nPORT=0x\n", 2, "\nPORT=2\n"},
                      IntegerCase{"[COMMUNICATION]\nPORT=3abc\n", 2, "\nPORT=2\n"},
                      IntegerCase{"[COMMUNICATION]\nPORT=0x-3\n", 2, "\nPORT=2\n"},
                      IntegerCase{"[COMMUNICATION]\nPORT=--3\n", 2, "\nPORT=2\n"},
                      IntegerCase{"[COMMUNICATION]\nPORT=2147483648\n", 2, "\nPORT=2\n"},
                      IntegerCase{"[COMMUNICATION]\nPORT=-2147483648\n", INT_MIN,
                                  "\nPORT=-2147483648\n"},
                      IntegerCase{"[communication]\nport=3\n", 3, "\nport=3\n"},
                      IntegerCase{"[Communication]\nPort=4\n", 4, "\nPort=4\n"},
                      IntegerCase{"[OTHER]\nPORT=4\n", 2, "\nPORT=2\n"},
                      IntegerCase{"", 2, "[COMMUNICATION]\nPORT=2\n"}));

struct FlagCase {
    const char* line;
    bool monitorVisible;
    const char* writtenLine;
};

class MonitorFlag : public ::testing::TestWithParam<FlagCase> {};

TEST_P(MonitorFlag, IsTrueWhenNonZeroAndWrittenAsZeroOrOne)
{
    SettingsDirectory directory;
    writeText(directory.file(), std::string("[DIVERS]\n") + GetParam().line + "\n");

    const Settings settings = loadedFrom(directory.file());
    EXPECT_EQ(settings.monitorVisible, GetParam().monitorVisible);

    saveOrFail(directory.file(), settings);
    EXPECT_NE(readText(directory.file()).find(GetParam().writtenLine), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(SettingsFile, MonitorFlag,
                         ::testing::Values(FlagCase{"MONITEUR=2", true, "\nMONITEUR=1\n"},
                                           FlagCase{"MONITEUR=1", true, "\nMONITEUR=1\n"},
                                           FlagCase{"MONITEUR=-1", true, "\nMONITEUR=1\n"},
                                           FlagCase{"MONITEUR=0x10", true, "\nMONITEUR=1\n"},
                                           FlagCase{"MONITEUR=0", false, "\nMONITEUR=0\n"},
                                           FlagCase{"MONITEUR=yes", false, "\nMONITEUR=0\n"},
                                           FlagCase{"MONITEUR=", false, "\nMONITEUR=0\n"}));

TEST(SettingsFile, MissingKeysAndBadNumbersLeaveTheFieldsAsTheyWere)
{
    SettingsDirectory directory;
    writeText(directory.file(), "[COMMUNICATION]\nPORT=x\n[DIVERS]\nMONITEUR=?\n");

    Settings settings;
    settings.comPort = 3;
    settings.monitorVisible = true;
    settings.openAtStart = true;
    settings.externalTalkerPath = "talker.s19";
    settings.externalTalkerActive = true;
    settings.lastDirectory = "/home/me/";
    settings.portMap = {{2, "/dev/ttyUSB0"}};
    const Settings before = settings;

    SettingsFile(directory.file()).load(settings);
    EXPECT_EQ(settings.comPort, before.comPort);
    EXPECT_EQ(settings.monitorVisible, before.monitorVisible);
    EXPECT_EQ(settings.openAtStart, before.openAtStart);
    EXPECT_EQ(settings.externalTalkerPath, before.externalTalkerPath);
    EXPECT_EQ(settings.externalTalkerActive, before.externalTalkerActive);
    EXPECT_EQ(settings.lastDirectory, before.lastDirectory);
    EXPECT_EQ(settings.portMap, before.portMap);
}

TEST(SettingsFile, EmptyLastDirectoryBecomesTheWindowsDirectoryAndIsWrittenBack)
{
    SettingsDirectory directory;
    writeText(directory.file(), "[PATH]\nPATH1=\n");

    const Settings settings = loadedFrom(directory.file());
    EXPECT_EQ(settings.lastDirectory, "c:\\windows");

    saveOrFail(directory.file(), settings);
    EXPECT_EQ(readText(directory.file()).find("[PATH]\nPATH1=c:\\windows\n"), 0u);
}

TEST(SettingsFile, LongValuesAreReadAsTheirFirst1023Characters)
{
    SettingsDirectory directory;
    const std::string talker(2000, 't');
    const std::string folder = std::string(1023, 'd') + "ignored";
    writeText(directory.file(), "[TALKER]\nPATH=" + talker + "\n[PATH]\nPATH1=" + folder + "\n");

    const Settings settings = loadedFrom(directory.file());
    EXPECT_EQ(settings.externalTalkerPath, std::string(1023, 't'));
    EXPECT_EQ(settings.lastDirectory, std::string(1023, 'd'));
}

TEST(SettingsFile, CloseEmptiesTheUserSectionAndKeepsEverythingElse)
{
    SettingsDirectory directory;
    writeText(directory.file(),
              "; Talvero settings\n"
              "[Communication]\n"
              "; the port of the board\n"
              "port=3\n"
              "BAUD=9600\n"
              "\n"
              "[Extra]\n"
              "Colour=blue\n"
              "  odd line without equals\n"
              "\n"
              "[user]\n"
              "NAME=somebody\n"
              "; trailing comment");

    saveOrFail(directory.file(), loadedFrom(directory.file()));

    EXPECT_EQ(readText(directory.file()),
              "; Talvero settings\n"
              "[Communication]\n"
              "; the port of the board\n"
              "port=3\n"
              "BAUD=9600\n"
              "\n"
              "[Extra]\n"
              "Colour=blue\n"
              "  odd line without equals\n"
              "\n"
              "[user]\n"
              "NAME=\n"
              "ADRESS=\n"
              "; trailing comment\n"
              "\n"
              "[PATH]\n"
              "PATH1=c:\\windows\n"
              "\n"
              "[DIVERS]\n"
              "MONITEUR=0\n"
              "OPENFILE=0\n"
              "\n"
              "[TALKER]\n"
              "PATH=\n"
              "ACTIVE=0\n");
}

TEST(SettingsFile, WindowsLineEndingsStayWindowsLineEndings)
{
    SettingsDirectory directory;
    writeText(directory.file(), "[COMMUNICATION]\r\nPORT=1\r\n[OLD]\r\nX=1\r\n");

    Settings settings = loadedFrom(directory.file());
    settings.comPort = 4;
    saveOrFail(directory.file(), settings);

    const std::string text = readText(directory.file());
    EXPECT_EQ(text.find("[COMMUNICATION]\r\nPORT=4\r\n[OLD]\r\nX=1\r\n\r\n[PATH]\r\n"), 0u) << text;
    EXPECT_EQ(text.find("\n\n"), std::string::npos);
}

TEST(SettingsFile, EverySettingSurvivesASaveAndALoad)
{
    SettingsDirectory directory;
    Settings saved;
    saved.comPort = 4;
    saved.monitorVisible = true;
    saved.openAtStart = true;
    saved.externalTalkerPath = " C:\\talkers\\my talker.s19 ";  // blanks at both ends
    saved.externalTalkerActive = true;
    saved.lastDirectory = "\"quoted\"";
    saved.portMap = {{1, "/dev/ttyUSB0"}, {3, "/dev/pts/7"}};
    saveOrFail(directory.file(), saved);

    const Settings loaded = loadedFrom(directory.file());
    EXPECT_EQ(loaded.comPort, saved.comPort);
    EXPECT_EQ(loaded.monitorVisible, saved.monitorVisible);
    EXPECT_EQ(loaded.openAtStart, saved.openAtStart);
    EXPECT_EQ(loaded.externalTalkerPath, saved.externalTalkerPath);
    EXPECT_EQ(loaded.externalTalkerActive, saved.externalTalkerActive);
    EXPECT_EQ(loaded.lastDirectory, saved.lastDirectory);
    EXPECT_EQ(loaded.portMap, saved.portMap);
}

TEST(SettingsFile, ALineBreakInAValueCannotAddKeys)
{
    SettingsDirectory directory;
    Settings saved;
    saved.comPort = 1;
    saved.lastDirectory = "/tmp/a\n[COMMUNICATION]\nPORT=9";
    saveOrFail(directory.file(), saved);

    const Settings loaded = loadedFrom(directory.file());
    EXPECT_EQ(loaded.lastDirectory, "/tmp/a");
    EXPECT_EQ(loaded.comPort, 1);
}

TEST(SettingsFile, MappedPortsAreReadFromThePortsSection)
{
    SettingsDirectory directory;
    writeText(directory.file(),
              "[ports]\ncom1=/dev/ttyUSB0\nCOM2=\nCOM3 = /tmp/talvero-pty \nCOM5=/dev/ttyS9\n");

    const Settings settings = loadedFrom(directory.file());
    const std::map<int, std::string> expected{{1, "/dev/ttyUSB0"}, {3, "/tmp/talvero-pty"}};
    EXPECT_EQ(settings.portMap, expected);
}

TEST(SettingsFile, ARemovedPortMappingStaysRemoved)
{
    SettingsDirectory directory;
    writeText(directory.file(), "[PORTS]\nCOM1=/dev/ttyUSB0\nCOM2=/dev/ttyUSB1\n");

    Settings settings = loadedFrom(directory.file());
    settings.portMap.erase(1);
    saveOrFail(directory.file(), settings);

    const std::map<int, std::string> expected{{2, "/dev/ttyUSB1"}};
    EXPECT_EQ(loadedFrom(directory.file()).portMap, expected);
    EXPECT_EQ(readText(directory.file()).find("[PORTS]\nCOM1=\nCOM2=/dev/ttyUSB1\n"), 0u);
}

TEST(SettingsFile, ALinkedFileStaysLinkedAndKeepsItsPermissions)
{
    SettingsDirectory directory;
    const auto real = directory.path() / "dotfiles" / "KOVALINE.INI";
    std::filesystem::create_directories(real.parent_path());
    writeText(real, "[COMMUNICATION]\nPORT=3\n");
    std::filesystem::permissions(real, std::filesystem::perms::owner_read
                                           | std::filesystem::perms::owner_write
                                           | std::filesystem::perms::group_read);
    std::filesystem::create_symlink(real, directory.file());

    Settings settings = loadedFrom(directory.file());
    EXPECT_EQ(settings.comPort, 3);
    settings.comPort = 1;
    saveOrFail(directory.file(), settings);

    EXPECT_TRUE(std::filesystem::is_symlink(directory.file()));
    EXPECT_EQ(readText(real).find("[COMMUNICATION]\nPORT=1\n"), 0u);
    EXPECT_EQ(std::filesystem::status(real).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write
                  | std::filesystem::perms::group_read);
}

TEST(SettingsFile, SavedThroughAnyLinkTheLinksStay)
{
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> links;  // link, what it names
        std::string real;  // the file that holds the settings, from the directory
        bool realExists;
    };
    const Case cases[] = {
        {"relative link", {{"KOVALINE.INI", "dotfiles/KOVALINE.INI"}}, "dotfiles/KOVALINE.INI", true},
        {"chain of links", {{"KOVALINE.INI", "middle.ini"}, {"middle.ini", "dotfiles/KOVALINE.INI"}},
         "dotfiles/KOVALINE.INI", true},
        {"link to a file not made yet", {{"KOVALINE.INI", "dotfiles/KOVALINE.INI"}}, "dotfiles/KOVALINE.INI", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsDirectory directory;
        const auto real = directory.path() / c.real;
        std::filesystem::create_directories(real.parent_path());
        if (c.realExists)
            writeText(real, "[COMMUNICATION]\nPORT=3\n");
        for (const auto& [link, named] : c.links)
            std::filesystem::create_symlink(named, directory.path() / link);

        Settings settings = loadedFrom(directory.file());
        settings.comPort = 1;
        saveOrFail(directory.file(), settings);

        for (const auto& [link, named] : c.links)
            EXPECT_TRUE(std::filesystem::is_symlink(directory.path() / link)) << link;
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(real)));
        EXPECT_EQ(loadedFrom(directory.file()).comPort, 1);
    }
}

// Saved by another user (root, through sudo), the file stays its owner's.
TEST(SettingsFile, SavingKeepsTheFilesOwnerAndGroup)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root may give a file to another user";
    SettingsDirectory directory;
    writeText(directory.file(), "[COMMUNICATION]\nPORT=3\n");
    ASSERT_EQ(::chown(directory.file().c_str(), 4242, 4343), 0);

    Settings settings = loadedFrom(directory.file());
    settings.comPort = 1;
    saveOrFail(directory.file(), settings);

    struct stat status {};
    ASSERT_EQ(::stat(directory.file().c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, 4242u);
    EXPECT_EQ(status.st_gid, 4343u);
    EXPECT_EQ(loadedFrom(directory.file()).comPort, 1);
}

TEST(SettingsFile, VerifiedPathKeyIsOffUnlessTheFileTurnsItOnAndSurvivesAClose)
{
    SettingsDirectory directory;
    EXPECT_FALSE(loadedFrom(directory.file()).verifiedPath);

    writeText(directory.file(), "[Programmation]\nverifiee=1\n");
    const Settings settings = loadedFrom(directory.file());
    EXPECT_TRUE(settings.verifiedPath);
    saveOrFail(directory.file(), settings);
    EXPECT_NE(readText(directory.file()).find("verifiee=1"), std::string::npos);  // the user's line, kept
    EXPECT_TRUE(loadedFrom(directory.file()).verifiedPath);
}

// Keys the program reads and never writes: empty without the key, read as written, and
// kept by a close (a default file never gets them: see the eight keys above).
TEST(SettingsFile, ReadOnlyKeysAreReadAsWrittenAndKept)
{
    struct Case {
        const char* file;
        std::string Settings::*field;
        const char* value;
    };
    const Case cases[] = {
        {"[PROGRAMMATION]\nEEPROM_EXTERNE=8k@E000,nosdp\n", &Settings::externalEeprom, "8k@E000,nosdp"},
        {"[DIVERS]\nLANGUE=en\n", &Settings::windowLanguage, "en"},
        {"[divers]\nlangue=fr\n", &Settings::windowLanguage, "fr"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        SettingsDirectory directory;
        EXPECT_EQ(loadedFrom(directory.file()).*c.field, "");

        writeText(directory.file(), c.file);
        const Settings settings = loadedFrom(directory.file());
        EXPECT_EQ(settings.*c.field, c.value);
        saveOrFail(directory.file(), settings);
        EXPECT_EQ(loadedFrom(directory.file()).*c.field, c.value);
        EXPECT_NE(readText(directory.file()).find(c.file), std::string::npos);
    }
}

TEST(SettingsFile, VerifiedPathKeyIsWrittenOnceChosenAndNeverAddedForTheStreamPath)
{
    SettingsDirectory directory;
    Settings settings = loadedFrom(directory.file());
    saveOrFail(directory.file(), settings);
    EXPECT_EQ(readText(directory.file()).find("PROGRAMMATION"), std::string::npos);

    settings.verifiedPath = true;
    saveOrFail(directory.file(), settings);
    EXPECT_NE(readText(directory.file()).find("[PROGRAMMATION]\nVERIFIEE=1"), std::string::npos);
    EXPECT_TRUE(loadedFrom(directory.file()).verifiedPath);

    settings.verifiedPath = false;
    saveOrFail(directory.file(), settings);
    EXPECT_NE(readText(directory.file()).find("VERIFIEE=0"), std::string::npos);
    EXPECT_FALSE(loadedFrom(directory.file()).verifiedPath);
}

TEST(SettingsFile, ResetKeysAreReadKeptAsWrittenAndAWrongOneRefusesTheRuns)
{
    struct Case {
        const char* text;
        BoardReset expected;
        bool refused;
    };
    const auto resetBy = [](ResetMethod method, bool invertDtr = false, bool invertRts = false) {
        BoardReset reset;
        reset.method = method;
        reset.invertDtr = invertDtr;
        reset.invertRts = invertRts;
        return reset;
    };
    const Case cases[] = {
        {"", {}, false},
        {"[PROGRAMMATION]\nRESET=dtr\n", resetBy(ResetMethod::Dtr), false},
        {"[PROGRAMMATION]\nRESET=rts\n", resetBy(ResetMethod::Rts), false},
        {"[PROGRAMMATION]\nRESET=dtr-rts\nRESET_INVERSE=rts,dtr\n", resetBy(ResetMethod::DtrRts, true, true), false},
        {"[PROGRAMMATION]\nRESET=prompt\nRESET_INVERSE=\n", resetBy(ResetMethod::Prompt), false},
        {"[PROGRAMMATION]\nRESET=dtr\nRESET_INVERSE=dtr\n", resetBy(ResetMethod::Dtr, true, false), false},
        {"[PROGRAMMATION]\nRESET=dtx\n", {}, true},
        {"[PROGRAMMATION]\nRESET=dtr\nRESET_INVERSE=cts\n", resetBy(ResetMethod::Dtr), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SettingsDirectory directory;
        writeText(directory.file(), c.text);
        const Settings settings = loadedFrom(directory.file());
        EXPECT_EQ(settings.reset.method, c.expected.method);
        EXPECT_EQ(settings.reset.invertDtr, c.expected.invertDtr);
        EXPECT_EQ(settings.reset.invertRts, c.expected.invertRts);
        EXPECT_EQ(!settings.reset.refusal.empty(), c.refused) << settings.reset.refusal;
        saveOrFail(directory.file(), settings);
        const std::string saved = readText(directory.file());
        // Never written: the file keeps the user's lines as they are, and one without them gets none.
        EXPECT_NE(saved.find(c.text), std::string::npos) << saved;
        if (std::string(c.text).empty()) {
            EXPECT_EQ(saved.find("RESET"), std::string::npos) << saved;
        }
        EXPECT_EQ(loadedFrom(directory.file()).reset, settings.reset);
    }
}

} // namespace
} // namespace talvero

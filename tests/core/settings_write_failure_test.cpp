// A refused write changes nothing on disk, gives the user's message, and a later close
// tries again. Runs as root too: there the cases that rely on permissions are skipped and
// the others still make the write fail.

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "core/settings/settings_file.h"
#include "settings_test_support.h"

namespace talvero {
namespace {

namespace fs = std::filesystem;
using testing::readText;
using testing::SettingsDirectory;
using testing::writeText;

const std::string kOldFile = "; mine\n[COMMUNICATION]\nPORT=3\n[KEEP]\nA=1\n";

std::vector<std::string> namesIn(const fs::path& directory)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

Settings changedSettings()
{
    Settings settings;
    settings.comPort = 4;
    settings.lastDirectory = "/home/me/";
    return settings;
}

// Permissions do not stop root (or a process with the matching capability): probe once.
bool permissionsAreIgnored()
{
    static const bool ignored = [] {
        SettingsDirectory probe;
        fs::permissions(probe.path(), fs::perms::owner_read | fs::perms::owner_exec);
        const int fd = ::open((probe.path() / "probe").c_str(), O_WRONLY | O_CREAT, 0644);
        if (fd >= 0)
            ::close(fd);
        return fd >= 0;
    }();
    return ignored;
}

class RefusedWrite : public ::testing::Test {
protected:
    void SetUp() override { writeText(directory.file(), kOldFile); }

    // The save fails with the message, and the directory holds exactly the old file.
    void expectRefused(const fs::path& path)
    {
        std::string error;
        EXPECT_FALSE(SettingsFile(path).save(changedSettings(), error));
        EXPECT_EQ(error, "Ne peut écrire dans " + path.string());
    }
    void expectOldFileAlone()
    {
        EXPECT_EQ(readText(directory.file()), kOldFile);
        EXPECT_EQ(namesIn(directory.path()), std::vector<std::string>{"KOVALINE.INI"});
    }
    void expectLaterSaveWorks()
    {
        std::string error;
        ASSERT_TRUE(SettingsFile(directory.file()).save(changedSettings(), error)) << error;
        EXPECT_EQ(readText(directory.file()).find("; mine\n[COMMUNICATION]\nPORT=4\n[KEEP]\nA=1\n"), 0u);
        EXPECT_EQ(namesIn(directory.path()), std::vector<std::string>{"KOVALINE.INI"});
    }

    SettingsDirectory directory;
};

TEST_F(RefusedWrite, ReadOnlyDirectory)
{
    if (permissionsAreIgnored())
        GTEST_SKIP() << "permissions do not stop this user's writes";
    fs::permissions(directory.path(), fs::perms::owner_read | fs::perms::owner_exec);
    expectRefused(directory.file());
    fs::permissions(directory.path(), fs::perms::owner_all);
    expectOldFileAlone();
    expectLaterSaveWorks();
}

TEST_F(RefusedWrite, ReadOnlyFile)
{
    if (permissionsAreIgnored())
        GTEST_SKIP() << "permissions do not stop this user's writes";
    fs::permissions(directory.file(), fs::perms::owner_read);
    expectRefused(directory.file());
    fs::permissions(directory.file(), fs::perms::owner_read | fs::perms::owner_write);
    expectOldFileAlone();
    expectLaterSaveWorks();
}

// The disk fills up half-way through: the new file cannot be completed.
TEST_F(RefusedWrite, FullDisk)
{
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 16;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);

    expectRefused(directory.file());

    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldSignal);
    expectOldFileAlone();
    expectLaterSaveWorks();
}

TEST_F(RefusedWrite, DirectoryThatIsAFile)
{
    const fs::path blocker = directory.path() / "talvero";
    writeText(blocker, "not a directory");

    expectRefused(blocker / "KOVALINE.INI");
    EXPECT_EQ(readText(blocker), "not a directory");

    fs::remove(blocker);
    expectOldFileAlone();
}

TEST_F(RefusedWrite, SettingsPathThatIsADirectory)
{
    const fs::path folder = directory.path() / "folder";
    fs::create_directory(folder);

    Settings settings;
    SettingsFile(folder).load(settings);
    EXPECT_EQ(settings.comPort, 0);

    expectRefused(folder);
    EXPECT_TRUE(fs::is_empty(folder));
    fs::remove(folder);
    expectOldFileAlone();
}

// Reading a pipe would wait for a writer that never comes.
TEST_F(RefusedWrite, SettingsPathThatIsAPipe)
{
    const fs::path pipe = directory.path() / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);

    Settings settings;
    SettingsFile(pipe).load(settings);
    EXPECT_EQ(settings.comPort, 0);

    expectRefused(pipe);
    EXPECT_TRUE(fs::is_fifo(pipe));
    fs::remove(pipe);
    expectOldFileAlone();
}

// A file of megabytes is no settings file: it is neither read nor written over, as an
// unreadable one.
TEST_F(RefusedWrite, OversizedFile)
{
    const std::string huge = kOldFile + "; " + std::string(5u << 20, 'x') + "\n";
    writeText(directory.file(), huge);
    Settings settings;
    SettingsFile(directory.file()).load(settings);
    EXPECT_EQ(settings.comPort, 0) << "nothing of it is read";

    expectRefused(directory.file());
    EXPECT_TRUE(readText(directory.file()) == huge) << "the file is kept as it was";
    EXPECT_EQ(namesIn(directory.path()), std::vector<std::string>{"KOVALINE.INI"});
}

// A file that cannot be read would lose its other keys if it were written over.
TEST_F(RefusedWrite, UnreadableFile)
{
    if (permissionsAreIgnored())
        GTEST_SKIP() << "permissions do not stop this user's reads";
    fs::permissions(directory.file(), fs::perms::none);
    Settings settings;
    SettingsFile(directory.file()).load(settings);
    EXPECT_EQ(settings.comPort, 0);

    expectRefused(directory.file());
    fs::permissions(directory.file(), fs::perms::owner_read | fs::perms::owner_write);
    expectOldFileAlone();
    expectLaterSaveWorks();
}

} // namespace
} // namespace talvero

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

struct Shell {
    int status;
    std::string out;  // standard output and error together
};

std::string fileText(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

Shell shell(const std::string& command, const fs::path& scratch)
{
    const fs::path log = scratch / "shell.log";
    const int raw = std::system((command + " >" + log.string() + " 2>&1").c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, fileText(log)};
}

class DebianPackage : public ::testing::Test {
protected:
    // Built once for the tests here (CTest runs them in one process): CPack takes a few seconds.
    static void SetUpTestSuite()
    {
        work = new talvero::testing::TempDir;
        const fs::path out = work->path() / "cpack";
        const Shell cpack = shell(std::string(CPACK_COMMAND) + " -G DEB --config " + CPACK_CONFIG + " -B " +
                                      out.string(), work->path());
        ASSERT_EQ(cpack.status, 0) << cpack.out;
        deb = out / ("talvero_" TALVERO_VERSION "_amd64.deb");
        if (!fs::exists(deb))  // another architecture
            for (const auto& entry : fs::directory_iterator(out))
                if (entry.path().extension() == ".deb")
                    deb = entry.path();
        root = work->path() / "root";
        const Shell unpack = shell("dpkg -x " + deb.string() + " " + root.string(), work->path());
        ASSERT_EQ(unpack.status, 0) << unpack.out;
    }
    static void TearDownTestSuite()
    {
        delete work;
        work = nullptr;
    }

    static inline talvero::testing::TempDir* work = nullptr;
    static inline fs::path deb;
    static inline fs::path root;
};

TEST_F(DebianPackage, HoldsTheProgramsAndWhatTheDesktopNeeds)
{
    ASSERT_TRUE(fs::exists(deb));
    for (const char* program : {"talvero", "talvero-cli", "talvero-sim"}) {
        const fs::path path = root / "usr/bin" / program;
        ASSERT_TRUE(fs::exists(path)) << path;
        EXPECT_NE(fs::status(path).permissions() & fs::perms::others_exec, fs::perms::none) << path;
    }
    for (const char* file :
         {"usr/share/man/man1/talvero.1.gz", "usr/share/man/man1/talvero-cli.1.gz",
          "usr/share/man/man1/talvero-sim.1.gz", "usr/share/man/fr/man1/talvero.1.gz",
          "usr/share/man/fr/man1/talvero-cli.1.gz", "usr/share/man/fr/man1/talvero-sim.1.gz",
          "usr/share/applications/org.talvero.Talvero.desktop", "usr/share/icons/hicolor/32x32/apps/talvero.png",
          "usr/share/metainfo/org.talvero.Talvero.metainfo.xml"})
        EXPECT_TRUE(fs::is_regular_file(root / file)) << file;

    // The programs of the package run, and are the version built.
    const Shell version = shell((root / "usr/bin/talvero-cli").string() + " --version", work->path());
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "talvero-cli " TALVERO_VERSION "\n");
}

TEST_F(DebianPackage, DependsOnTheQtRuntimeItNeeds)
{
    const Shell fields = shell("dpkg-deb -f " + deb.string() + " Package Version Depends", work->path());
    ASSERT_EQ(fields.status, 0) << fields.out;
    EXPECT_NE(fields.out.find("Package: talvero\n"), std::string::npos) << fields.out;
    EXPECT_NE(fields.out.find("Version: " TALVERO_VERSION "\n"), std::string::npos) << fields.out;
    for (const char* package : {"libqt6core6", "libqt6gui6", "libqt6widgets6", "libqt6serialport6", "libqt6network6",
                                "qt6-qpa-plugins"})
        EXPECT_NE(fields.out.find(package), std::string::npos) << package << "\n" << fields.out;
}

TEST_F(DebianPackage, DesktopEntryAndMetainfoPassTheirValidators)
{
    const Shell desktop =
        shell("desktop-file-validate " + (root / "usr/share/applications/org.talvero.Talvero.desktop").string(),
              work->path());
    EXPECT_EQ(desktop.status, 0) << desktop.out;
    EXPECT_EQ(desktop.out, "");  // not even a hint
    const Shell metainfo = shell(
        "appstreamcli validate --no-net " + (root / "usr/share/metainfo/org.talvero.Talvero.metainfo.xml").string(),
        work->path());
    EXPECT_EQ(metainfo.status, 0) << metainfo.out;
    const std::string text = fileText(root / "usr/share/metainfo/org.talvero.Talvero.metainfo.xml");
    EXPECT_NE(text.find("<release version=\"" TALVERO_VERSION "\""), std::string::npos) << text;
}

// English for every system, French where the user's language is French.
TEST_F(DebianPackage, DesktopEntryAndMetainfoSpeakEnglishAndFrench)
{
    const std::string desktop = fileText(root / "usr/share/applications/org.talvero.Talvero.desktop");
    for (const char* line : {"\nName=Talvero\n", "\nName[fr]=Talvero\n", "\nComment=Programs 68HC11",
                             "\nComment[fr]=Programme les microcontrôleurs 68HC11"})
        EXPECT_NE(desktop.find(line), std::string::npos) << line << "\n" << desktop;
    const std::string metainfo = fileText(root / "usr/share/metainfo/org.talvero.Talvero.metainfo.xml");
    for (const char* element : {"<name>Talvero</name>", "<name xml:lang=\"fr\">Talvero</name>",
                                "<summary>Programmer for 68HC11", "<summary xml:lang=\"fr\">Programmateur",
                                "<p xml:lang=\"fr\">"})
        EXPECT_NE(metainfo.find(element), std::string::npos) << element << "\n" << metainfo;
}

TEST_F(DebianPackage, ManPagesRenderInBothLanguages)
{
    const struct {
        const char* directory;
        const char* seeAlso; // the last section's title
        const char* foreign; // a word of the other language's pages
    } languages[] = {
        {"usr/share/man/man1", "SEE ALSO", "utilisateur"},
        {"usr/share/man/fr/man1", "VOIR AUSSI", "User Commands"},
    };
    for (const auto& language : languages)
        for (const char* page : {"talvero", "talvero-cli", "talvero-sim"}) {
            const fs::path path = root / language.directory / (std::string(page) + ".1.gz");
            // Standard output is a file: man writes the page there as plain text, with no pager.
            const Shell man = shell("LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l " + path.string(), work->path());
            EXPECT_EQ(man.status, 0) << path << "\n" << man.out;
            EXPECT_EQ(man.out.find("warning"), std::string::npos) << path << "\n" << man.out;
            EXPECT_NE(man.out.find("SYNOPSIS"), std::string::npos) << path << "\n" << man.out;
            EXPECT_NE(man.out.find(language.seeAlso), std::string::npos) << path << "\n" << man.out;
            EXPECT_EQ(man.out.find(language.foreign), std::string::npos) << path << "\n" << man.out;
            EXPECT_NE(man.out.find(page), std::string::npos) << path;
        }
}

} // namespace

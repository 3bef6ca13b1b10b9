// Which device a port number opens, the port map, the reasons given for a failed open
// and the list of ports present.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "port/open_failure.h"
#include "port/port_list.h"
#include "port/port_map.h"
#include "port/serial_link.h"
#include "port/serial_link_provider.h"
#include "tests/support/temp_dir.h"

namespace talvero::testing {
namespace {

TEST(PortMap, ReadsEntriesAndNamesWhatItCannotRead)
{
    struct Case {
        const char* name;
        const char* text;
        PortMap expected;
        const char* problem;
    };
    const Case cases[] = {
        {"empty", "", {}, ""},
        {"two entries", "1=/dev/ttyUSB0,2=/dev/pts/4", {{1, "/dev/ttyUSB0"}, {2, "/dev/pts/4"}}, ""},
        {"blanks and a trailing comma", " 3 = /dev/ttyACM0 ,", {{3, "/dev/ttyACM0"}}, ""},
        {"last one wins", "1=/dev/a,1=/dev/b", {{1, "/dev/b"}}, ""},
        {"bad entries are left out", "x=/dev/a,4=,5,2=/dev/ttyS9",
         {{2, "/dev/ttyS9"}},
         "Correspondance de port illisible, ignorée (forme attendue : 1=/dev/ttyUSB0) : « x=/dev/a » « 4= » « 5 »"},
        {"network boards in their one spelling", "1=rfc2217://Rack2:03001,2=rfc2217://[::1]:4000",
         {{1, "rfc2217://rack2:3001"}, {2, "rfc2217://[::1]:4000"}}, ""},
        {"a network address that is not only HOST:PORT is left out",
         "1=rfc2217://rack2:3001/x,2=rfc2217://a b:1,3=rfc2217://rack2:0,4=rfc2217://rack3:4001",
         {{4, "rfc2217://rack3:4001"}},
         "Correspondance de port illisible, ignorée (forme attendue : 1=/dev/ttyUSB0) : « 1=rfc2217://rack2:3001/x » "
         "« 2=rfc2217://a b:1 » « 3=rfc2217://rack2:0 »"},
    };
    for (const Case& c : cases) {
        std::string problem = "old";
        EXPECT_EQ(parsePortMap(c.text, problem), c.expected) << c.name;
        EXPECT_EQ(problem, c.problem) << c.name;
    }
}

class ProviderTest : public ::testing::Test {
protected:
    void SetUp() override { unsetenv(kPortMapVariable); }
    void TearDown() override { unsetenv(kPortMapVariable); }
};

TEST_F(ProviderTest, NumbersOneToFourAreTheFirstFourSerialDevices)
{
    SerialLinkProvider links;
    for (int port = 1; port <= 4; ++port)
        EXPECT_EQ(links.devicePath(port), "/dev/ttyS" + std::to_string(port - 1));
    EXPECT_EQ(links.devicePath(0), "");
    EXPECT_EQ(links.linkForPort(0), nullptr);
    EXPECT_EQ(links.linkForPort(2)->description(), "COM2 (/dev/ttyS1)");
}

TEST_F(ProviderTest, EnvironmentOverridesTheSettingsMap)
{
    setenv(kPortMapVariable, "2=/dev/pts/7,bad", 1);
    SerialLinkProvider links(PortMap{{1, "/dev/ttyUSB0"}, {2, "/dev/ttyUSB1"}});
    EXPECT_EQ(links.devicePath(1), "/dev/ttyUSB0");
    EXPECT_EQ(links.devicePath(2), "/dev/pts/7");
    EXPECT_EQ(links.devicePath(3), "/dev/ttyS2");
    EXPECT_EQ(links.mapProblem(),
              "TALVERO_PORT_MAP : Correspondance de port illisible, ignorée (forme attendue : 1=/dev/ttyUSB0) : « bad »");
}

// A path given by the user is that path, from the current directory, and is called by it.
TEST_F(ProviderTest, ANamedDeviceIsThatPathCalledByItsPath)
{
    TempDir dir;
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    SerialLinkProvider links = SerialLinkProvider::forNamedDevice("tty1");
    std::filesystem::current_path(before);

    const std::string expected = (dir.path() / "tty1").string();
    for (int port : {1, 3}) {
        EXPECT_EQ(links.devicePath(port), expected);
        EXPECT_EQ(links.portLabel(port), expected);
        EXPECT_EQ(links.linkForPort(port)->description(), expected);
    }
    EXPECT_EQ(SerialLinkProvider().portLabel(2), "COM2");
}

// An rfc2217:// address opens a network link, by that address, whether named or mapped; one
// that is not strictly HOST:PORT (a settings file's) opens nothing and says why.
TEST_F(ProviderTest, ANetworkAddressOpensANetworkLinkAndNothingElse)
{
    SerialLinkProvider named = SerialLinkProvider::forNamedDevice("rfc2217://127.0.0.1:1");
    EXPECT_EQ(named.devicePath(2), "rfc2217://127.0.0.1:1");
    EXPECT_EQ(named.linkForPort(2)->description(), "rfc2217://127.0.0.1:1");
    SerialLinkProvider mapped(PortMap{{1, "rfc2217://127.0.0.1:1"}, {2, "rfc2217://127.0.0.1:1/../../dev/ttyS0"}});
    EXPECT_EQ(mapped.linkForPort(1)->description(), "COM1 (rfc2217://127.0.0.1:1)");
    std::string error;
    EXPECT_FALSE(mapped.linkForPort(2)->open(1200, error));
    EXPECT_EQ(error, "Port réseau incorrect dans « rfc2217://127.0.0.1:1/../../dev/ttyS0 » (un nombre de 1 à 65535).");
}

// Something at the path that cannot be a serial port is named for what it is.
TEST(OpenFailure, SaysWhatAPathThatIsNoSerialDeviceIs)
{
    TempDir dir;
    const std::string fifo = (dir.path() / "fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        std::string path;
        std::string kind;
    };
    const Case cases[] = {
        {dir.write("plain", "S9030000FC\r\n"), "un fichier ordinaire"},
        {dir.path().string(), "un répertoire"},
        {fifo, "un tube nommé (FIFO)"},
    };
    for (const Case& c : cases) {
        SerialLink link("COM1", c.path);
        std::string error;
        EXPECT_FALSE(link.open(1200, error));
        EXPECT_EQ(error, "Le chemin " + c.path + " n'est pas un port série (périphérique de type terminal) : c'est "
                             + c.kind + ".");
    }
    SerialLink missing("COM1", (dir.path() / "none").string());
    std::string error;
    EXPECT_FALSE(missing.open(1200, error));
    EXPECT_NE(error.find("n'existe pas"), std::string::npos) << error;
}

TEST(OpenFailure, TellsTheUserWhy)
{
    struct Case {
        OpenFailure failure;
        const char* detail;
        const char* text;
    };
    const Case cases[] = {
        {OpenFailure::NoSuchDevice, "",
         "Le périphérique /dev/ttyUSB0 n'existe pas (adaptateur débranché ou mauvais numéro de port ?)."},
        {OpenFailure::Busy, "", "Le port /dev/ttyUSB0 est déjà utilisé par un autre programme."},
        {OpenFailure::AccessRefused, "dialout",
         "Accès refusé à /dev/ttyUSB0 : l'utilisateur doit faire partie du groupe « dialout » qui possède ce "
         "périphérique (sudo usermod -a -G dialout $USER, puis rouvrir la session)."},
        {OpenFailure::AccessRefused, "",
         "Accès refusé à /dev/ttyUSB0 : l'utilisateur n'a pas le droit de lire et d'écrire sur ce périphérique, et "
         "aucun groupe n'y a accès en lecture et écriture. Il faut une règle udev, par exemple dans "
         "/etc/udev/rules.d/99-talvero.rules : KERNEL==\"ttyUSB0\", GROUP=\"dialout\", MODE=\"0660\" (puis sudo "
         "udevadm control --reload && sudo udevadm trigger, et faire partie du groupe dialout), ou lancer le "
         "programme en root."},
        {OpenFailure::Other, "Input/output error", "Erreur système sur /dev/ttyUSB0 : Input/output error"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(openFailureText(c.failure, "/dev/ttyUSB0", c.detail), c.text);
}

TEST(OpenFailure, RefusedAccessNamesTheGroupThatOwnsTheDevice)
{
    const group* dialout = getgrnam("dialout");
    const passwd* nobody = getpwnam("nobody");
    if (geteuid() != 0 || !dialout || !nobody)
        GTEST_SKIP() << "needs root, the dialout group and the nobody user";
    char path[] = "/tmp/talvero-device-XXXXXX";
    const int file = mkstemp(path);
    ASSERT_GE(file, 0);
    ASSERT_EQ(fchown(file, 0, dialout->gr_gid), 0);
    ASSERT_EQ(fchmod(file, 0660), 0);
    close(file);
    const std::string expected = openFailureText(OpenFailure::AccessRefused, path, "dialout");

    // A user outside the group meets the device, as a new user meets /dev/ttyUSB0.
    const pid_t child = fork();
    if (child == 0) {
        const bool asExpected = setgroups(0, nullptr) == 0 && setgid(nobody->pw_gid) == 0
            && setuid(nobody->pw_uid) == 0
            && describeOpenFailure(QSerialPort::PermissionError, path, "Permission denied") == expected;
        _exit(asExpected ? 0 : 1);
    }
    int status = -1;
    waitpid(child, &status, 0);
    unlink(path);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // A device of root:root, mode 600 (as without a udev rule): joining "root" would not help.
    const std::string rootOnly = (std::filesystem::temp_directory_path() / "talvero-root-only").string();
    {
        const int device = ::open(rootOnly.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0600);
        ASSERT_GE(device, 0);
        ASSERT_EQ(fchown(device, 0, 0), 0);
        close(device);
    }
    const std::string noGroup = openFailureText(OpenFailure::AccessRefused, rootOnly, "");
    const pid_t stranger = fork();
    if (stranger == 0) {
        const bool asExpected = setgroups(0, nullptr) == 0 && setgid(nobody->pw_gid) == 0
            && setuid(nobody->pw_uid) == 0
            && describeOpenFailure(QSerialPort::PermissionError, rootOnly, "Permission denied") == noGroup;
        _exit(asExpected ? 0 : 1);
    }
    status = -1;
    waitpid(stranger, &status, 0);
    unlink(rootOnly.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(noGroup.find("groupe « root »"), std::string::npos);
    EXPECT_NE(noGroup.find("règle udev"), std::string::npos);

    // With the rights there, Qt's "permission" error means that another program holds it.
    EXPECT_EQ(describeOpenFailure(QSerialPort::PermissionError, "/dev/null", "Permission denied"),
              openFailureText(OpenFailure::Busy, "/dev/null", ""));
}

TEST(PortList, NamesEveryPortPresentInOrder)
{
    const std::vector<PortInfo> ports = availablePorts();
    for (std::size_t i = 0; i < ports.size(); ++i) {
        EXPECT_FALSE(ports[i].name.empty());
        if (i > 0) {
            EXPECT_LE(ports[i - 1].name, ports[i].name);
        }
    }
}

} // namespace
} // namespace talvero::testing

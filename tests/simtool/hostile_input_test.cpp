// talvero-sim given what a careless or hostile user might give it: directories, devices,
// pipes and huge files where files are expected, ranges that wrap, images it could not
// save, a full disk. Each is refused or reported with a clear message and its exit status,
// soon after the cause, and no file of the user's changes.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "sim_process.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string program(const std::string& name)
{
    return std::string(SIMTOOL_PROGRAMS_DIR) + "/simtool_" + name + ".s19";
}

void writeFile(const fs::path& path, const std::string& contents)
{
    std::ofstream(path, std::ios::binary) << contents;
}

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A directory of the user's files, and what they are: kind, permissions, link target,
// and the contents of the small ones.
class UserDirectory {
public:
    UserDirectory()
    {
        path_ = fs::temp_directory_path() / ("simtool-hostile-" + std::to_string(::getpid()) + "-" + std::to_string(next_++));
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~UserDirectory()
    {
        std::error_code ignored;
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(path_, ignored);
    }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }

    std::map<std::string, std::string> snapshot() const
    {
        std::map<std::string, std::string> state;
        for (const auto& entry : fs::directory_iterator(path_)) {
            const fs::file_status status = entry.symlink_status();
            std::string what = std::to_string(static_cast<int>(status.type())) + " " +
                               std::to_string(static_cast<int>(status.permissions()));
            if (fs::is_symlink(status))
                what += " -> " + fs::read_symlink(entry.path()).string();
            else if (fs::is_regular_file(status) && fs::file_size(entry.path()) < 65536)
                what += " " + readFile(entry.path());
            else if (fs::is_regular_file(status))
                what += " size " + std::to_string(fs::file_size(entry.path()));
            state[entry.path().filename().string()] = what;
        }
        return state;
    }

private:
    static inline int next_ = 0;
    fs::path path_;
};

bool runningAsRoot() { return ::geteuid() == 0; }

struct Outcome {
    int status = -1;
    std::string output;
    std::string errors;
    std::chrono::steady_clock::duration took{};
};

Outcome runSim(const std::vector<std::string>& arguments)
{
    Outcome outcome;
    const auto start = std::chrono::steady_clock::now();
    outcome.status = simtool_test::runSim(arguments, outcome.output, outcome.errors);
    outcome.took = std::chrono::steady_clock::now() - start;
    return outcome;
}

// Without the checks these run for minutes (or for ever): any end within this bound is
// "at once", however busy the machine.
constexpr auto AtOnce = 20s;

TEST(HostileInput, IsRefusedAtOnceWithAClearMessageAndNoFileChanged)
{
    const std::string image = std::string(512, '\x5A') + '\x0F';
    const struct Case {
        const char* what;
        std::function<std::vector<std::string>(const UserDirectory&)> setUp;
        int status;
        const char* message;
        bool needsPermissions = false;
    } cases[] = {
        {"an image that is a directory",
         [](const UserDirectory& dir) {
             fs::create_directory(dir / "image.bin");
             return std::vector<std::string>{"--eeprom-image", dir / "image.bin", "--seconds", "30"};
         },
         2, "ce n'est pas un fichier ordinaire"},
        {"/dev/zero as an image",
         [](const UserDirectory&) {
             return std::vector<std::string>{"--eeprom-image", "/dev/zero", "--seconds", "30"};
         },
         2, "Impossible de lire l'image EEPROM /dev/zero : ce n'est pas un fichier ordinaire"},
        {"/dev/full as an external image",
         [](const UserDirectory&) {
             return std::vector<std::string>{"--external-eeprom", "8k", "--external-image", "/dev/full",
                                             "--seconds", "30"};
         },
         2, "Impossible de lire l'image EEPROM /dev/full : ce n'est pas un fichier ordinaire"},
        {"a pipe as an image",
         [](const UserDirectory& dir) {
             ::mkfifo((dir / "image.bin").c_str(), 0600);
             return std::vector<std::string>{"--eeprom-image", dir / "image.bin", "--seconds", "30"};
         },
         2, "ce n'est pas un fichier ordinaire"},
        {"a pipe as the program",
         [](const UserDirectory& dir) {
             ::mkfifo((dir / "p.s19").c_str(), 0600);
             return std::vector<std::string>{"--run", dir / "p.s19", "--start", "B600"};
         },
         2, "p.s19 : ce n'est pas un fichier ordinaire"},
        {"/dev/zero as the program",
         [](const UserDirectory&) { return std::vector<std::string>{"--run", "/dev/zero", "--start", "B600"}; },
         2, "Impossible de lire /dev/zero : ce n'est pas un fichier ordinaire"},
        {"a program of a gigabyte",
         [](const UserDirectory& dir) {
             writeFile(dir / "p.s19", "");
             fs::resize_file(dir / "p.s19", 1u << 30);
             return std::vector<std::string>{"--run", dir / "p.s19", "--start", "B600"};
         },
         2, "fichier trop gros pour un programme S19"},
        {"an image of a gigabyte",
         [](const UserDirectory& dir) {
             writeFile(dir / "image.bin", "");
             fs::resize_file(dir / "image.bin", 1u << 30);
             return std::vector<std::string>{"--eeprom-image", dir / "image.bin", "--seconds", "30"};
         },
         2, "1073741824 octets au lieu de 513"},
        {"a dump whose end wraps around",
         [](const UserDirectory&) {
             return std::vector<std::string>{"--run", program("sum_mul"), "--start", "B600", "--dump",
                                             "10,FFFFFFFFFFFFFFF0"};
         },
         1, "Valeur incorrecte pour --dump"},
        {"an image in a directory that does not exist",
         [](const UserDirectory& dir) {
             return std::vector<std::string>{"--eeprom-image", dir / "missing/x.bin", "--seconds", "30"};
         },
         2, "missing/x.bin : dossier absent"},
        {"a read-only image",
         [&image](const UserDirectory& dir) {
             writeFile(dir / "image.bin", image);
             fs::permissions(dir / "image.bin", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
             return std::vector<std::string>{"--eeprom-image", dir / "image.bin", "--seconds", "30"};
         },
         2, "image.bin : dossier absent, fichier protégé en écriture", true},
        {"a trace on a full disk",
         [](const UserDirectory&) {
             return std::vector<std::string>{"--run", program("spin"), "--start", "B600", "--max-cycles",
                                             "1000000000000", "--trace=/dev/full"};
         },
         2, "Impossible d'écrire la trace /dev/full : "},
        {"a chronogram on a full disk",
         [](const UserDirectory&) {
             return std::vector<std::string>{"--run", program("spin"), "--start", "B600", "--max-cycles",
                                             "1000000000000", "--vcd", "/dev/full"};
         },
         2, "Impossible d'écrire le fichier VCD /dev/full"},
        {"a chronogram on a full disk, on the port",
         [](const UserDirectory&) {
             return std::vector<std::string>{"--vcd", "/dev/full", "--seconds", "30"};
         },
         2, "Impossible d'écrire le fichier VCD /dev/full"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsPermissions && runningAsRoot()) {
            std::cout << "Cas non joué (" << c.what << ") : les permissions n'arrêtent pas root.\n";
            continue;
        }
        UserDirectory dir;
        const std::vector<std::string> arguments = c.setUp(dir);
        const auto before = dir.snapshot();
        const Outcome outcome = runSim(arguments);
        EXPECT_EQ(outcome.status, c.status) << outcome.errors;
        EXPECT_NE(outcome.errors.find(c.message), std::string::npos) << outcome.errors;
        EXPECT_LT(outcome.took, AtOnce);
        EXPECT_EQ(dir.snapshot(), before);
    }
}

// The image is replaced whole, through a temporary file of its own beside it: a link is
// written through, the permissions stay, a planted "image.tmp" is left alone, and no
// temporary file remains.
TEST(HostileInput, ImagesAreWrittenSafely)
{
    // 512 bytes of the array and CONFIG $0F: the EEPROM on, for the program to be stored in.
    const std::string old = std::string(512, '\x5A') + '\x0F';
    const struct Case {
        const char* what;
        std::function<void(const UserDirectory&)> setUp;
        std::function<void(const UserDirectory&)> check;
    } cases[] = {
        {"a link to the image",
         [&old](const UserDirectory& dir) {
             writeFile(dir / "target.bin", old);
             fs::create_symlink(dir / "target.bin", dir / "image.bin");
         },
         [&old](const UserDirectory& dir) {
             EXPECT_TRUE(fs::is_symlink(dir / "image.bin"));
             EXPECT_EQ(fs::read_symlink(dir / "image.bin"), dir / "target.bin");
             EXPECT_EQ(fs::file_size(dir / "target.bin"), 513u);
             EXPECT_NE(readFile(dir / "target.bin"), old) << "the program's bytes are in the target";
         }},
        {"a link planted at image.bin.tmp",
         [&old](const UserDirectory& dir) {
             writeFile(dir / "victim", "precious");
             fs::create_symlink(dir / "victim", dir / "image.bin.tmp");
             writeFile(dir / "image.bin", old);
         },
         [](const UserDirectory& dir) {
             EXPECT_EQ(readFile(dir / "victim"), "precious");
             EXPECT_TRUE(fs::is_symlink(dir / "image.bin.tmp"));
             EXPECT_EQ(fs::file_size(dir / "image.bin"), 513u);
         }},
        {"an image only its owner may read",
         [&old](const UserDirectory& dir) {
             writeFile(dir / "image.bin", old);
             fs::permissions(dir / "image.bin", fs::perms::owner_read | fs::perms::owner_write);
         },
         [&old](const UserDirectory& dir) {
             EXPECT_EQ(fs::status(dir / "image.bin").permissions(), fs::perms::owner_read | fs::perms::owner_write);
             EXPECT_NE(readFile(dir / "image.bin"), old);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UserDirectory dir;
        c.setUp(dir);
        const auto before = dir.snapshot();
        // The program stores into the EEPROM at $B600 in bootstrap mode.
        const Outcome outcome = runSim({"--run", program("sum_mul"), "--mode", "bootstrap", "--eeprom-image",
                                        dir / "image.bin"});
        EXPECT_EQ(outcome.status, 0) << outcome.errors;
        c.check(dir);
        auto after = dir.snapshot();
        EXPECT_EQ(after.size(), before.size()) << "a temporary file was left behind";
    }
}

} // namespace

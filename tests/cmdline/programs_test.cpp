// Both programs run as processes: what a user or a script sees for --help, --version and a
// command line that cannot work.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/s19_builder.h"
#include "tests/support/temp_dir.h"

namespace {

struct ProcessRun {
    int status;
    std::string out;
    std::string err;
};

std::string slurp(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

ProcessRun runProgram(const std::string& program, const std::string& arguments)
{
    talvero::testing::TempDir dir;
    const std::string command = program + " " + arguments + " >" + (dir.path() / "out").string() + " 2>" +
                                (dir.path() / "err").string() + " </dev/null";
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(dir.path() / "out"), slurp(dir.path() / "err")};
}

TEST(Programs, HelpVersionAndUsageErrors)
{
    const std::string cli = TALVERO_CLI_PATH;
    const std::string sim = TALVERO_SIM_PATH;
    const struct {
        std::string program;
        std::string arguments;
        int status;
        std::string out;  // expected at the start of standard output
        std::string err;  // expected on the error stream; empty: nothing at all
    } cases[] = {
        {cli, "--help", 0, "Programmation des 68HC11", ""},
        {cli, "-h", 0, "Programmation des 68HC11", ""},
        {cli, "program --help", 0, "programme le MCU", ""},
        {cli, "info --help", 0, "ce que la fenêtre montrerait", ""},
        {cli, "ports --help", 0, "les ports série présents", ""},
        {cli, "--version", 0, "talvero-cli " TALVERO_VERSION "\n", ""},
        {cli, "", 2, "", "Aucune commande donnée.\nVoir « talvero-cli --help ».\n"},
        {cli, "--fast", 2, "", "Option inconnue : --fast\n"},
        {cli, "flash a.s19", 2, "", "Commande inconnue : flash\n"},
        {cli, "program a.s19 --dump", 2, "", "L'option --dump attend une valeur.\nVoir « talvero-cli program --help ».\n"},
        {cli, "program a.s19 --port", 2, "", "L'option --port attend une valeur.\n"},
        {cli, "info", 2, "", "Argument obligatoire absent : FICHIER.\nVoir « talvero-cli info --help ».\n"},
        {sim, "--help", 0, "68HC11 simulé", ""},
        {sim, "--version", 0, "talvero-sim " TALVERO_VERSION "\n", ""},
        {sim, "--fast", 1, "", "talvero-sim: Option inconnue : --fast\ntalvero-sim: Voir « talvero-sim --help ».\n"},
        {sim, "--seconds", 1, "", "talvero-sim: L'option --seconds attend une valeur.\n"},
        {sim, "--link", 1, "", "talvero-sim: L'option --link attend une valeur.\n"},
        {sim, "--mode turbo", 1, "", "talvero-sim: Valeur incorrecte pour --mode : « turbo » (bootstrap ou normal).\n"},
    };
    for (const auto& c : cases) {
        const ProcessRun got = runProgram(c.program, c.arguments);
        const std::string name = c.program.substr(c.program.rfind('/') + 1) + " " + c.arguments;
        EXPECT_EQ(got.status, c.status) << name << "\n" << got.err;
        EXPECT_TRUE(got.out.starts_with(c.out)) << name << "\n" << got.out;
        if (c.status == 0) {
            EXPECT_EQ(got.err, "") << name;
        } else {
            EXPECT_EQ(got.out, "") << name;
            EXPECT_TRUE(got.err.starts_with(c.err)) << name << "\n" << got.err;
        }
    }
}

// Runs talvero-cli with its error stream on a pseudo-terminal or on a pipe, standard
// output thrown away; returns what reached the error stream.
std::string errorStreamOf(bool terminal, const std::vector<std::string>& arguments)
{
    int readEnd = -1, writeEnd = -1;
    if (terminal) {
        EXPECT_EQ(::openpty(&readEnd, &writeEnd, nullptr, nullptr, nullptr), 0);
    } else {
        int ends[2];
        EXPECT_EQ(::pipe(ends), 0);
        readEnd = ends[0];
        writeEnd = ends[1];
    }
    std::vector<char*> argv = {const_cast<char*>(TALVERO_CLI_PATH)};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        const int nothing = ::open("/dev/null", O_RDWR);
        ::dup2(nothing, STDIN_FILENO);
        ::dup2(nothing, STDOUT_FILENO);
        ::dup2(writeEnd, STDERR_FILENO);
        ::close(readEnd);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(writeEnd);
    std::string text;
    char buffer[4096];
    // A pty's master reads EIO once the child has gone: that ends it as EOF ends a pipe.
    for (ssize_t got; (got = ::read(readEnd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(got));
    ::close(readEnd);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << text;
    return text;
}

TEST(Programs, ProgressBarOnATerminalOnly)
{
    talvero::testing::TempDir dir;
    ::setenv("TALVERO_SETTINGS", (dir.path() / "KOVALINE.INI").c_str(), 1);
    const std::string file = dir.write("a1.s19", talvero::testing::countingRecords(64, 0xB600));
    const std::vector<std::string> arguments = {"program", file, "--port", "sim"};

    const std::string terminal = errorStreamOf(true, arguments);
    EXPECT_NE(terminal.find("\rRAM 1200 bauds ["), std::string::npos) << terminal;
    EXPECT_NE(terminal.find("\rEEPROM 9600 bauds ["), std::string::npos) << terminal;
    EXPECT_NE(terminal.find("] 100 %  256/256 o  "), std::string::npos) << terminal;  // the verifying talker
    EXPECT_NE(terminal.find("] 100 %  64/64 o  "), std::string::npos) << terminal;    // the file's cells
    EXPECT_NE(terminal.find("\x1b[K"), std::string::npos) << terminal;

    const std::string pipe = errorStreamOf(false, arguments);
    EXPECT_EQ(pipe.find("bauds ["), std::string::npos) << pipe;
    EXPECT_EQ(pipe.find('\x1b'), std::string::npos) << pipe;
    EXPECT_NE(pipe.find("Chargement du fichier dans l'Eeprom..."), std::string::npos) << pipe;  // statuses, one a line

    EXPECT_EQ(errorStreamOf(true, {"program", file, "--port", "sim", "-q"}).find("bauds ["), std::string::npos);

    // verify and read draw it too, -q leaves it out. A blank board holds $FF.
    using talvero::testing::s1Record;
    const std::string blank =
        dir.write("blank.s19", s1Record(0xB600, 32, 0xFF) + "\r\n" + s1Record(0xB620, 32, 0xFF) + "\r\nS9030000FC\r\n");
    for (std::vector<std::string> command : {std::vector<std::string>{"verify", blank}, {"read", "--range", "B600,40"}}) {
        command.insert(command.end(), {"--port", "sim"});
        const std::string shown = errorStreamOf(true, command);
        EXPECT_NE(shown.find("] 100 %  64/64 o  "), std::string::npos) << shown;
        command.push_back("-q");
        const std::string quiet = errorStreamOf(true, command);
        EXPECT_EQ(quiet.find("bauds ["), std::string::npos) << quiet;
        EXPECT_EQ(quiet.find("Lecture de la mémoire..."), std::string::npos) << quiet;
    }
    ::unsetenv("TALVERO_SETTINGS");
}


// Two runs started together on one state file, many times over: every number is handed out once.
TEST(Programs, TwoRunsOnOneSerialStateNeverShareANumber)
{
    talvero::testing::TempDir dir;
    const std::string file = dir.write("a1.s19", talvero::testing::countingRecords(64, 0xB600) + "S9030000FC\r\n");
    const std::string state = (dir.path() / "serial.state").string();
    const auto runOf = [&](int process) {
        return std::string(TALVERO_CLI_PATH) + " program " + file + " --port sim --serial B600 --serial-state " +
               state + " --record " + (dir.path() / ("run" + std::to_string(process) + ".jsonl")).string() +
               " -q >/dev/null 2>&1";
    };
    constexpr int kRounds = 25;
    for (int round = 0; round < kRounds; ++round) {
        const std::string both = "(" + runOf(1) + " & " + runOf(2) + " & wait)";
        ASSERT_EQ(std::system(both.c_str()), 0) << round;
    }
    std::multiset<int> numbers;
    for (int process : {1, 2}) {
        std::ifstream record(dir.path() / ("run" + std::to_string(process) + ".jsonl"));
        for (std::string line; std::getline(record, line);) {
            const auto at = line.find("\"numero_serie\":");
            ASSERT_NE(at, std::string::npos) << line;
            numbers.insert(std::stoi(line.substr(at + 15)));
        }
    }
    ASSERT_EQ(numbers.size(), 2u * kRounds);
    EXPECT_EQ(std::set<int>(numbers.begin(), numbers.end()).size(), numbers.size()) << "a number was given twice";
    EXPECT_EQ(*numbers.begin(), 1);
    EXPECT_EQ(*numbers.rbegin(), 2 * kRounds);
    EXPECT_EQ(slurp(state), std::to_string(2 * kRounds + 1) + "\n");
}

} // namespace

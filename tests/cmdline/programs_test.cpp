// Both programs run as processes: what a user or a script sees for --help, --version and a
// command line that cannot work.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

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

} // namespace

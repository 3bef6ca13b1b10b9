// Files that are not good S19: `info`, the stream path and the verified path take or refuse
// each of them alike, with the same exit status, and never show a negative size.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "cli/command_support.h"
#include "tests/support/cli_run.h"
#include "tests/support/s19_builder.h"

namespace talvero {
namespace {

using testing::CliRun;
using testing::CliTest;
using testing::s19Image;

class CliOddFiles : public CliTest {};

TEST_F(CliOddFiles, InfoAndBothPathsAgree)
{
    const std::string valid = s19Image(0xB600, 64);
    const struct {
        const char* name;
        std::string contents;
        int code;
        std::string infoSays;  // on the error stream, for a refused file
    } cases[] = {
        {"text", "Bonjour,\nceci n'est pas un fichier S19.\n", cli::ProgramFileError,
         "n'est pas un fichier S19 : la ligne 1 n'est pas un enregistrement S19"},
        {"empty", "", cli::ProgramFileError, "il ne contient aucun enregistrement S1."},
        {"byte order mark", "\xEF\xBB\xBF" + valid, cli::ProgramFileError, "marque d'ordre des octets UTF-8 (BOM)"},
        {"Intel HEX", ":10B60000214601360121470136007EFE09D2190140\n:00000001FF\n", cli::ProgramFileError,
         "la ligne 1 n'est pas un enregistrement S19 : « :10B6"},
        {"truncated record", valid + "S113B640AABB\r\n", cli::ProgramFileError,
         "Programmable : non"},
        {"bad checksum", valid + "S104B6405A00\r\n", cli::ProgramFileError, "somme de contrôle $00 au lieu de"},
        {"valid", valid, cli::ProgramVerified, ""},
    };
    const std::regex negativeSize(R"((^|[ (:])-[0-9])");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = dir.write("odd.s19", c.contents);
        const CliRun info = command("info", {file});
        const CliRun stream = command("program", {file, "--port", "sim", "--stream"});
        const CliRun verified = command("program", {file, "--port", "sim"});
        EXPECT_EQ(info.code, c.code) << info.out << info.err;
        EXPECT_EQ(stream.code, c.code) << stream.out << stream.err;
        EXPECT_EQ(verified.code, c.code) << verified.out << verified.err;
        if (c.code != cli::ProgramVerified) {
            EXPECT_NE((info.out + info.err).find(c.infoSays), std::string::npos) << info.out << info.err;
            EXPECT_NE(info.err.find("Fichier non programmable : "), std::string::npos) << info.err;
            for (const CliRun* run : {&stream, &verified})
                EXPECT_EQ(run->out.find("Résultat : "), std::string::npos) << run->out;  // failures: error stream
        }
        for (const CliRun* run : {&info, &stream, &verified}) {
            const std::string all = run->out + run->err;
            EXPECT_EQ(all.find("négatif"), std::string::npos) << all;
            EXPECT_FALSE(std::regex_search(all, negativeSize)) << all;
        }
    }
}

TEST_F(CliOddFiles, InfoSaysWhatProgramWouldRefuseAndTheModeInWords)
{
    const std::string file = dir.write("sum.s19", s19Image(0xB600, 32) + "S104B6205A00\r\n");
    const CliRun run = command("info", {file});
    EXPECT_EQ(run.code, cli::ProgramFileError);
    EXPECT_NE(run.out.find("Mode cible   : EEPROM interne, talker intégré\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Programmable : non\n"
                           "État         : ligne 3 : somme de contrôle $00 au lieu de $CB.\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.err.find("Fichier non programmable : ligne 3 : somme de contrôle"),
              std::string::npos)
        << run.err;
}

} // namespace
} // namespace talvero

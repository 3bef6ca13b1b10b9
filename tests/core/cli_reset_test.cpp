// --reset and --reset-invert on talvero-cli's commands, and the settings' choice they win over:
// each command resets a simulated board left running (--running) through its wiring, a board
// that never resets ends as a silent target, and what cannot be read is a usage error.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "cli/command_support.h"
#include "tests/support/cli_run.h"
#include "tests/support/s19_builder.h"

namespace talvero {
namespace {

using testing::CliRun;
using testing::CliTest;
using testing::countingRecords;

// An A1 EEPROM image whose program, at $B600, sets the SCI to 9600 baud and sends $55 for
// ever: the board --running keeps talking on the line.
std::string chatterImage()
{
    // A list of characters keeps the zero byte that stands third; built from a plain C string, the
    // image would end there after two bytes. The list gives 21 bytes.
    std::string image = {'\xCE', '\x10', '\x00', '\x86', '\x30', '\xA7', '\x2B', '\x86', '\x0C', '\xA7', '\x2D',
                         '\x1F', '\x2E', '\x80', '\xFC', '\x86', '\x55', '\xA7', '\x2F', '\x20', '\xF6'};
    // Fills from byte 21 up to 512 with $FF and leaves the program in front alone. The verify case
    // below counts on this fill.
    image.resize(512, '\xFF');
    return image;
}

// Joins the two places a reset choice can come from: options, which runningBoard prepares for a
// board that suits them, and the settings file, which writeSettings puts in the test's own
// directory.
class CliReset : public CliTest {
protected:
    // The board options of a simulated A1 left running its program, wired as `wiring`.
    std::vector<std::string> runningBoard(const std::string& wiring)
    {
        // Each call writes the same file name, so boards asked for within one test share one image
        // and the last write counts.
        const std::string image = dir.write("chatter.bin", chatterImage());
        std::vector<std::string> options = {"--port", "sim", "--variant", "A1", "--eeprom-image", image, "--running"};
        // Without a wiring the option is left out altogether rather than passed empty; the cases
        // use this for a board that --reset dtr cannot reach.
        if (!wiring.empty()) {
            options.push_back("--wiring");
            options.push_back(wiring);
        }
        return options;
    }

    void writeSettings(const std::string& text)
    {
        // The unnamed stream closes at the end of the statement, so the text is on disk before the
        // next command runs. Opening also empties the file: a second call replaces the first
        // choice instead of adding to it.
        std::ofstream(dir.path() / "KOVALINE.INI", std::ios::binary) << text;
    }
};

// Runs one table of full command lines. A method whose line matches the wiring must reach the
// board and finish; a method on another line, or one waiting for a person, must end as a silent
// target.
TEST_F(CliReset, EachCommandResetsABoardLeftRunningOrSaysItDidNotReset)
{
    // The closing S9 record has count 03, for two address bytes and the checksum; 03+00+00 is 03,
    // whose complement is FC.
    const std::string file = dir.write("a1.s19", countingRecords(32, 0xB700, 0x40) + "S9030000FC\r\n");
    const std::string ready = "cible réinitialisée en mode bootstrap";
    const std::string notReset = "la carte ne s'est pas réinitialisée en mode bootstrap";
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        int code;
        std::string said;  // in what the command wrote, either stream
    };
    // Takes the command's own words by value, since it appends the board options to that copy and
    // returns it.
    const auto with = [](std::vector<std::string> arguments, const std::vector<std::string>& more) {
        arguments.insert(arguments.end(), more.begin(), more.end());
        return arguments;
    };
    // Sixteen $FF at $B700, which is byte 256 of the image and so inside its fill: verify matches
    // without anything being programmed first. Checksum: 13+B7+00 is CA, sixteen FF bring it to
    // 10BA, and the complement of BA is 45.
    const std::string blank = dir.write("blank.s19", "S113B700FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF45\r\n");
    // The gang rows spell out their options because runningBoard names a single simulated port.
    // With --no-readback the outcome depends on the method: dtr can still be driven, so the run
    // ends as sent but unchecked, while prompt is refused for want of a receive wire. The last
    // three rows are words the parser must turn down, each with its option named in the message.
    const std::vector<Case> cases = {
        {"program, dtr", with({"program", file, "--reset", "dtr"}, runningBoard("dtr-reset")), cli::ProgramVerified,
         ready},
        {"program, inverted dtr",
         with({"program", file, "--reset", "dtr", "--reset-invert", "dtr"}, runningBoard("dtr-reset-inverse")),
         cli::ProgramVerified, ready},
        {"program, stream path, rts", with({"program", file, "--stream", "--reset", "rts"}, runningBoard("rts-reset")),
         cli::ProgramVerified, ready},
        {"gang of two, dtr-rts",
         {"program", file, "--port", "sim:2", "--running", "--wiring", "dtr-reset,rts-mode", "--reset", "dtr-rts"},
         cli::ProgramVerified, ready},
        {"read, dtr", with({"read", "--range", "B600,10", "--reset", "dtr"}, runningBoard("dtr-reset")),
         cli::ProgramVerified, ready},
        {"verify, dtr", with({"verify", blank, "--reset", "dtr"}, runningBoard("dtr-reset")), cli::ProgramVerified,
         ready},
        {"program, no wiring", with({"program", file, "--reset", "dtr"}, runningBoard("")), cli::ProgramTargetSilent,
         notReset},
        {"program, the wrong line", with({"program", file, "--reset", "dtr"}, runningBoard("rts-reset")),
         cli::ProgramTargetSilent, notReset},
        {"program, nobody at the board", with({"program", file, "--reset", "prompt"}, runningBoard("")),
         cli::ProgramTargetSilent, "Réinitialisez la carte en mode bootstrap"},
        {"gang of two, nobody at the boards", {"program", file, "--port", "sim:2", "--reset", "prompt"},
         cli::ProgramTargetSilent, "Attente : Réinitialisez la carte en mode bootstrap"},
        {"no receive wire, dtr", with({"program", file, "--no-readback", "--reset", "dtr"}, runningBoard("dtr-reset")),
         cli::ProgramSentUnchecked, "le break de la cible n'est pas contrôlé"},
        {"no receive wire, prompt", with({"program", file, "--no-readback", "--reset", "prompt"}, runningBoard("")),
         cli::ProgramRefused, "impossible sur une ligne sans fil de réception"},
        {"unknown strategy", {"program", file, "--port", "sim", "--reset", "dsr"}, cli::ProgramUsage,
         "Valeur incorrecte pour --reset : « dsr » (none, dtr, rts, dtr-rts ou prompt)."},
        {"unknown line", {"program", file, "--port", "sim", "--reset", "dtr", "--reset-invert", "cts"}, cli::ProgramUsage,
         "Valeur incorrecte pour --reset-invert : « cts » (dtr, rts ou dtr,rts)."},
        {"unknown wiring", {"program", file, "--port", "sim", "--wiring", "dtr-reset,dtr-mode"}, cli::ProgramUsage,
         "Valeur incorrecte pour --wiring"},
    };
    for (const Case& c : cases) {
        // The checks below do not stop the loop, so the name tells which row failed.
        SCOPED_TRACE(c.name);
        dir.write("chatter.bin", chatterImage());  // a run saves the board's EEPROM into it
        const CliRun run = testing::runCli(c.arguments);
        EXPECT_EQ(run.code, c.code) << run.out << run.err;
        EXPECT_NE((run.out + run.err).find(c.said), std::string::npos) << run.out << run.err;
    }
}

// Goes through a valid choice in the file, an option over it, a misspelt choice, then an option
// over that. The order matters, as the second run still reads the RESET=dtr written for the first.
TEST_F(CliReset, TheSettingsChoiceHoldsUnlessAnOptionSaysOtherwise)
{
    const std::string file = dir.write("a1.s19", countingRecords(32, 0xB700, 0x40) + "S9030000FC\r\n");
    writeSettings("[PROGRAMMATION]\nRESET=dtr\n");
    std::vector<std::string> arguments = runningBoard("dtr-reset");
    // The file goes in front of the board options; the command's name is passed apart here, unlike
    // in the table above.
    arguments.insert(arguments.begin(), file);
    CliRun run = command("program", arguments);
    EXPECT_EQ(run.code, cli::ProgramVerified) << run.out << run.err;
    EXPECT_NE(run.out.find("Réinitialisation par DTR : cible réinitialisée en mode bootstrap."), std::string::npos);
    // This board is not left running, so it can be programmed without a reset. The word searched
    // for opens the message of the run before, and its absence shows that RESET=dtr was not acted
    // on.
    run = command("program", {file, "--port", "sim", "--reset", "none"});
    EXPECT_EQ(run.code, cli::ProgramVerified) << run.out << run.err;
    EXPECT_EQ(run.out.find("Réinitialisation"), std::string::npos);

    // A wrong word in the file is a refusal, where the same kind of mistake after --reset is a
    // usage error.
    writeSettings("[PROGRAMMATION]\nRESET=dtx\n");
    run = command("program", {file, "--port", "sim"});
    EXPECT_EQ(run.code, cli::ProgramRefused) << run.out << run.err;
    EXPECT_NE((run.out + run.err).find("réglage [PROGRAMMATION] RESET=dtx incorrect"), std::string::npos);
    run = command("program", {file, "--port", "sim", "--reset", "none"});
    EXPECT_EQ(run.code, cli::ProgramVerified) << "the option wins over what the file could not say";
}

TEST_F(CliReset, OptionsOfTheSimulatedBoardAreRefusedForARealPort)
{
    const std::string file = dir.write("a1.s19", countingRecords(32, 0xB700, 0x40) + "S9030000FC\r\n");
    // The message must name both options though only --wiring is given.
    const CliRun run = command("program", {file, "--port", "/dev/null", "--wiring", "dtr-reset"});
    EXPECT_EQ(run.code, cli::ProgramUsage);
    EXPECT_NE(run.err.find("--wiring et --running ne servent qu'avec le 68HC11 simulé"), std::string::npos) << run.err;
}

} // namespace
} // namespace talvero

// How talvero-cli behaves on a terminal: which stream each line goes to, the words it uses,
// its help and its exit statuses. One row per behaviour.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "cli/command_support.h"
#include "tests/support/cli_run.h"
#include "tests/support/s19_builder.h"
#ifdef TALVERO_HAVE_SERIAL_PORTS
#include "tests/port/pty_pair.h"
#endif

namespace talvero {
namespace {

using testing::CliRun;
using testing::CliTest;
using testing::countingRecords;

enum class Stream { Out, Err };

struct Row {
    const char* name;
    std::vector<std::string> arguments;
    int code;
    Stream stream;       // where `text` must be
    std::string text;
    std::string absent;  // found in neither stream (empty: nothing checked)
    bool alone = false;  // `text` is all that stream holds
};

class CliManners : public CliTest {
protected:
    // Help wide enough that no text the rows look for is wrapped.
    void SetUp() override
    {
        CliTest::SetUp();
        ::setenv("COLUMNS", "250", 1);
    }
    void TearDown() override
    {
        ::unsetenv("COLUMNS");
        CliTest::TearDown();
    }

    // Words carried over from the window's boxes that mean nothing on a terminal.
    static void expectTerminalWords(const CliRun& run)
    {
        for (const char* word : {"(réponse automatique", "Charger un fichier...", "Talvero V 1.201 :", "Cible :  —"})
            EXPECT_EQ((run.out + run.err).find(word), std::string::npos) << word << "\n" << run.out << run.err;
    }
};

TEST_F(CliManners, EachLineGoesWhereItBelongsInTerminalWords)
{
    const std::string good = dir.write("a1.s19", countingRecords(16, 0xB600) + "S9030000FC\r\n");
    const std::string badSum = dir.write("sum.s19", countingRecords(16, 0xB600) + "S104B6105A00\r\n");
    const std::string missing = (dir.path() / "absent.s19").string();
    const std::string ram = dir.write("ram.s19", countingRecords(16, 0x0000) + "S9030000FC\r\n");
    const Row rows[] = {
        {"an error line goes to the error stream, worded for a terminal", {"program", missing, "--port", "sim"},
         cli::ProgramFileError, Stream::Err, "Fichier non programmable : le fichier n'a pas pu être lu", ""},
        {"a failing result goes to the error stream", {"program", good, "--port", "sim", "--stuck-cell", "B603:04"},
         cli::ProgramVerifyFailed, Stream::Err, "Résultat : ÉCHEC. ERREUR : la mémoire diffère du fichier à $B603", ""},
        {"a successful result goes to standard output", {"program", good, "--port", "sim"}, cli::ProgramVerified,
         Stream::Out, "Résultat : programmation vérifiée", ""},
        {"-q prints the result line alone", {"program", good, "--port", "sim", "-q"}, cli::ProgramVerified, Stream::Out,
         "Résultat : programmation vérifiée : la mémoire relue est égale au fichier (16 octet(s) écrits).\n", "", true},
        {"-q prints nothing else on the error stream", {"program", ram, "--port", "sim", "-q"}, cli::ProgramVerified,
         Stream::Err, "", "ATTENTION", true},
        {"-q still gives the failure", {"verify", good, "--port", "sim", "-q"}, cli::ProgramVerifyFailed, Stream::Err,
         "Résultat : ÉCHEC. ERREUR : la mémoire diffère du fichier à $B600 : attendu $00, lu $FF ; 16 octet(s) "
         "différent(s) en tout.\n",
         "", true},
        {"verify gives the first difference and how many bytes differ", {"verify", good, "--port", "sim"},
         cli::ProgramVerifyFailed, Stream::Err, "; 16 octet(s) différent(s) en tout.", ""},
        {"a refused file reads as an error, not as the window's title", {"program", badSum, "--port", "sim", "--stream"},
         cli::ProgramFileError, Stream::Err, "Erreur : fichier refusé, ligne 2 :", "Cible :"},
        {"the verified path words a refused file on one line, as the stream path does", {"program", badSum, "--port", "sim"},
         cli::ProgramFileError, Stream::Err,
         "Résultat : ÉCHEC. ERREUR : Ligne 2 : somme de contrôle fausse : S104B6105A00. Rien n'a été envoyé.\n", ""},
        {"a file refused before sending erases nothing and says nothing of it",
         {"program", badSum, "--port", "sim", "--stream"}, cli::ProgramFileError, Stream::Err,
         "Rien n'a été envoyé.", "efface toute l'EEPROM"},
        {"a board of several reads a refused file as an error too", {"program", badSum, "--port", "sim:2", "--stream"},
         cli::ProgramFileError, Stream::Out, "Erreur : fichier refusé, ligne 2 :", ""},
        {"the talker stays in RAM only after its download", {"verify", good, "--port", "sim"},
         cli::ProgramVerifyFailed, Stream::Out, "Le talker reste en Ram", ""},
        {"the stream path says what it checked", {"program", good, "--port", "sim", "--stream"}, cli::ProgramVerified,
         Stream::Out, "Résultat : fichier envoyé, écho conforme", "vérifiée"},
        {"the stream path says it in JSON", {"program", good, "--port", "sim", "--stream", "--json"},
         cli::ProgramVerified, Stream::Out, "\"outcome\": \"echo_matched\"", "\"verified\""},
        {"the stream path warns that the whole EEPROM is erased", {"program", good, "--port", "sim", "--stream"},
         cli::ProgramVerified, Stream::Out,
         "ATTENTION : le talker du chemin par flux efface toute l'EEPROM interne avant d'écrire, CONFIG compris", ""},
        {"read -o checks its file before it speaks to the target",
         {"read", "--range", "B600,10", "--port", "sim", "-o", (dir.path() / "none" / "x.s19").string()},
         cli::ProgramFileError, Stream::Err, "Ne peut écrire dans " + (dir.path() / "none" / "x.s19").string(),
         "Chargement du talker"},
        {"program --help sorts its options in groups", {"program", "--help"}, 0, Stream::Out,
         "Carte simulée (--port sim) :", ""},
        {"program --help has a production group", {"program", "--help"}, 0, Stream::Out,
         "Production : plusieurs cartes :", ""},
        {"program --help has an output group", {"program", "--help"}, 0, Stream::Out, "Sortie :", ""},
        {"program --help gives the exit codes", {"program", "--help"}, 0, Stream::Out,
         "9 interrompue (Ctrl-C ou SIGTERM)", ""},
        {"program --help says the stream path erases the EEPROM", {"program", "--help"}, 0, Stream::Out,
         "efface toute l'EEPROM et CONFIG avant d'écrire", ""},
        {"program --help gives examples", {"program", "--help"}, 0, Stream::Out,
         "  talvero-cli program prog.s19 --port /dev/ttyUSB0\n", ""},
        {"verify --help gives examples", {"verify", "--help"}, 0, Stream::Out,
         "  talvero-cli verify prog.s19 --port /dev/ttyUSB0\n", ""},
        {"read --help says the range is hexadecimal", {"read", "--help"}, 0, Stream::Out,
         "adresse et longueur en hexadécimal", ""},
        {"info --help gives the exit codes", {"info", "--help"}, 0, Stream::Out, "3 fichier illisible, non S19", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const CliRun run = testing::runCli(row.arguments);
        EXPECT_EQ(run.code, row.code) << run.out << run.err;
        const std::string& stream = row.stream == Stream::Out ? run.out : run.err;
        if (row.alone) {
            EXPECT_EQ(stream, row.text);
        } else {
            EXPECT_NE(stream.find(row.text), std::string::npos) << stream;
        }
        if (!row.absent.empty()) {
            EXPECT_EQ((run.out + run.err).find(row.absent), std::string::npos) << run.out << run.err;
        }
        expectTerminalWords(run);
    }
}

TEST_F(CliManners, HelpIsWrappedToTheTerminal)
{
    ::setenv("COLUMNS", "60", 1);
    const CliRun run = testing::runCli({"program", "--help"});
    ASSERT_EQ(run.code, 0);
    std::size_t start = 0;
    for (std::size_t end = run.out.find('\n'); end != std::string::npos; start = end + 1, end = run.out.find('\n', start)) {
        const std::string line = run.out.substr(start, end - start);
        if (line.starts_with("  talvero-cli "))
            continue;  // an example is a command to copy whole
        std::size_t columns = 0;
        for (const char c : line)
            columns += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        EXPECT_LE(columns, 60u) << line;
    }
}

#ifdef TALVERO_HAVE_SERIAL_PORTS
// Each run says where its port came from; a device that is not there ends the run at once.
TEST_F(CliManners, EachRunSaysWhereItsPortCameFrom)
{
    const std::string good = dir.write("a1.s19", countingRecords(16, 0xB600) + "S9030000FC\r\n");
    const std::string absent = (dir.path() / "ttyNONE").string();
    struct PortRow {
        const char* name;
        std::string settings;  // the settings file, empty for none
        std::vector<std::string> port;
        std::string line;
    };
    const PortRow rows[] = {
        {"the command line", "", {"--port", absent}, "Port : COM1 (" + absent + "), l'option --port.\n"},
        {"the settings file", "[COMMUNICATION]\r\nPORT=3\r\n[PORTS]\r\nCOM3=" + absent + "\r\n", {},
         "Port : COM3 (" + absent + "), les réglages.\n"},
        {"the default COM2", "[PORTS]\r\nCOM2=" + absent + "\r\n", {},
         "Port : COM2 (" + absent + "), par défaut, aucun port dans les réglages.\n"},
    };
    for (const PortRow& row : rows) {
        SCOPED_TRACE(row.name);
        std::filesystem::remove(dir.path() / "KOVALINE.INI");
        if (!row.settings.empty())
            dir.write("KOVALINE.INI", row.settings);
        std::vector<std::string> arguments{"program", good};
        arguments.insert(arguments.end(), row.port.begin(), row.port.end());
        const CliRun run = testing::runCli(arguments);
        EXPECT_EQ(run.code, cli::ProgramPortError) << run.out << run.err;
        EXPECT_NE(run.out.find(row.line), std::string::npos) << run.out << run.err;
    }
}

// Ctrl-C on one board: the run ends its line, says "interrompue" and how far it had gone,
// closes the port and exits 9, as several boards do.
TEST_F(CliManners, InterruptingOneBoardEndsTheRunCleanly)
{
    const std::string good = dir.write("a1.s19", countingRecords(16, 0xB600) + "S9030000FC\r\n");
    testing::PtyPair line;  // a board that never answers: the run waits for its echo
    std::thread interrupter([&line] {
        // The run is under way (its handlers set) once its first bytes come down the line.
        if (!line.read(1, std::chrono::seconds(20)).empty())
            ::kill(::getpid(), SIGINT);
    });
    const CliRun run = testing::runCli({"program", good, "--stream", "--port", line.slavePath()});
    interrupter.join();
    EXPECT_EQ(run.code, cli::ProgramInterrupted) << run.out << run.err;
    EXPECT_NE(run.err.find("Résultat : interrompue (Ctrl-C ou SIGTERM) ; déjà fait : RAM"), std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("Le port est fermé."), std::string::npos) << run.err;
    EXPECT_EQ(run.out.find("Résultat"), std::string::npos) << run.out;
}
#endif

} // namespace
} // namespace talvero

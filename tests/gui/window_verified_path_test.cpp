// The verified path from the window, on the simulated 68HC11: the path chosen in the
// configuration dialog and kept in the settings file, what the end of a run says it
// checked, and the MCU information dialog's commands that read the EEPROM into a file and
// compare the target with the loaded file.

#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>

#include <filesystem>

#include "core/programming/memory_image.h"
#include "core/settings/settings_file.h"
#include "gui/dialogs/configuration.h"
#include "gui/dialogs/infos_mcu.h"
#include "gui/dialogs/radio_group.h"
#include "gui/main/settings_file_hooks.h"
#include "gui/widgets/speed_button.h"
#include "sim/simulated_ports.h"
#include "tests/core/settings_test_support.h"
#include "tests/support/s19_builder.h"
#include "tests/support/temp_dir.h"
#include "dialogs_modal.h"
#include "window_fixture.h"

namespace talvero::gui::testing {
namespace {

constexpr std::uint16_t kEeprom = 0xB600;  // the MC68HC11A1's, 512 bytes
constexpr int kFileBytes = 64;
constexpr std::uint16_t kOutsideFile = 0xB7F0;

QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

class WindowVerifiedPathTest : public WindowTest {
protected:
    // The window on the simulated board, with its settings file in the temporary
    // directory and an A1 file of 64 bytes loaded from the command line.
    void start(sim::SimulatedPorts& board)
    {
        Form1Hooks hooks;
        connectSettingsFile(hooks, SettingsFile(settingsFile()));
        hooks.onLine = [&board](Session&, RunSink&, const std::function<void(LinkProvider&)>& run) {
            board.resetTarget();  // as the user does before every run
            run(board);
        };
        createWindows({loadedFile}, std::move(hooks));
        showMainWindow();
    }

    std::filesystem::path settingsFile() const { return directory.path() / "KOVALINE.INI"; }

    static QString log() { return Form1->Viewer->toPlainText(); }
    static QString status() { return Form1->StatusBar->currentMessage(); }

    // `command` runs with the MCU information dialog up, which "Ok" then closes.
    static void inInfos(const std::function<void()>& command)
    {
        whileModal([] { Form1->SpeedButton7->click(); },
                   [command] {
                       command();
                       McuInfos->BitBtn1->click();
                   });
    }

    talvero::testing::TempDir directory;
    const std::string loadedFile =
        directory.write("prog.s19", talvero::testing::countingRecords(kFileBytes, kEeprom, 1) + "S9030000FC\r\n");
};

// The stream path's talker erases the whole EEPROM; the verified one writes only the file's
// cells. The choice is kept in the settings file when the window closes.
TEST_F(WindowVerifiedPathTest, ThePathChosenInTheDialogProgramsTheBoardAndIsKeptInTheSettingsFile)
{
    struct Case {
        const char* name;
        const char* settingsBefore;
        int shownItem, chosenItem;
        const char* pathLine;
        const char* checkLine;
        const char* status;
        std::uint8_t outsideAfter;
        const char* keyAfter;
    };
    // clang-format off
    const Case cases[] = {
        {"verified, from a file without the key", "", Tconfig::kStreamPathItem, Tconfig::kVerifiedPathItem,
         "Chemin de programmation : vérifié (talker de vérification, relecture de la mémoire).",
         "Contrôle : la mémoire a été relue, elle est égale au fichier.",
         "Programmation vérifiée. Mémoire relue.", 0x5A, "VERIFIEE=1"},
        {"stream, from a file with the verified path", "[PROGRAMMATION]\nVERIFIEE=1\n",
         Tconfig::kVerifiedPathItem, Tconfig::kStreamPathItem,
         "Chemin de programmation : flux (talker d'origine, écho contrôlé).",
         "Contrôle : l'écho seul ; la mémoire n'a pas été relue.",
         "Chargement du fichier dans l'Eeprom terminé... Écho seul contrôlé, mémoire non relue.", 0xFF, "VERIFIEE=0"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        directory.write("KOVALINE.INI", c.settingsBefore);
        sim::SimulatedPorts board;
        board.mcu().poke(kOutsideFile, 0x5A);
        start(board);

        int shown = -2;
        whileModal([] { Form1->SpeedButton4->click(); },
                   [&] {
                       shown = config->Chemin->itemIndex();
                       config->Chemin->item(c.chosenItem)->click();
                       config->BitBtn1->click();
                   });
        EXPECT_EQ(shown, c.shownItem);
        Form1->Transfer->click();

        EXPECT_TRUE(log().contains(text(c.pathLine))) << log().toStdString();
        EXPECT_TRUE(log().endsWith(text(c.checkLine))) << log().toStdString();
        EXPECT_EQ(status(), text(c.status));
        for (int i = 0; i < kFileBytes; ++i)
            ASSERT_EQ(board.mcu().peek(static_cast<std::uint16_t>(kEeprom + i)), i + 1) << i;
        EXPECT_EQ(board.mcu().peek(kOutsideFile), c.outsideAfter);

        ASSERT_TRUE(Form1->close());
        const std::string settings = talvero::testing::readText(settingsFile());
        EXPECT_NE(settings.find(std::string("[PROGRAMMATION]\n") + c.keyAfter), std::string::npos) << settings;
        EXPECT_TRUE(prompter.errors.empty());
        windows_.reset();
    }
}

// [PROGRAMMATION] RESET: "Programmer mcu" resets a board left running through its DTR line,
// on both paths, and the key stays in the file as the user wrote it.
TEST_F(WindowVerifiedPathTest, TheSettingsResetStrategyResetsABoardLeftRunning)
{
    for (const char* path : {"VERIFIEE=1\n", "VERIFIEE=0\n"}) {
        SCOPED_TRACE(path);
        const std::string settingsBefore = std::string("[PROGRAMMATION]\n") + path + "RESET=dtr\n";
        directory.write("KOVALINE.INI", settingsBefore);
        std::string error;
        sim::SimulatedPorts board(sim::McuConfig{},
                                  sim::BoardSetup{*sim::parseWiring("dtr-reset", error), sim::BoardStart::LeftRunning});
        start(board);
        Form1->Transfer->click();

        EXPECT_TRUE(log().contains(text("Réinitialisation par DTR : cible réinitialisée en mode bootstrap.")))
            << log().toStdString();
        EXPECT_EQ(board.wiring().resets(), 1);
        for (int i = 0; i < kFileBytes; ++i)
            ASSERT_EQ(board.mcu().peek(static_cast<std::uint16_t>(kEeprom + i)), i + 1) << i;
        ASSERT_TRUE(Form1->close());
        EXPECT_NE(talvero::testing::readText(settingsFile()).find(settingsBefore), std::string::npos);
        EXPECT_TRUE(prompter.errors.empty());
        windows_.reset();
    }
}

TEST_F(WindowVerifiedPathTest, TheMemoryCommandsReadTheEepromIntoAFileAndCompareTheBoardWithTheLoadedFile)
{
    sim::SimulatedPorts board;
    for (int i = 0; i < kFileBytes; ++i)
        board.mcu().poke(static_cast<std::uint16_t>(kEeprom + i), static_cast<std::uint8_t>(i + 1));
    board.mcu().poke(kOutsideFile, 0x5A);
    start(board);

    // Read: the whole EEPROM of the file's MCU, into the file chosen in the save dialog.
    const std::string saved = (directory.path() / "lu.s19").string();
    prompter.savedFile = saved;
    bool enabled = false;
    inInfos([&] {
        enabled = McuInfos->LireEeprom->isEnabled() && McuInfos->Comparer->isEnabled();
        McuInfos->LireEeprom->click();
    });
    EXPECT_TRUE(enabled);
    ASSERT_EQ(prompter.saveRequests.size(), 1u);
    EXPECT_EQ(prompter.saveRequests[0].title, "Enregistrer l'EEPROM lue");
    EXPECT_EQ(prompter.saveRequests[0].filter, "Fichier S19|*.s19|Tous les fichiers|*.*");
    std::string error;
    const auto read = memoryImageFromFile(saved, error);
    ASSERT_TRUE(read) << error;
    ASSERT_EQ(read->size(), 512u);
    for (const auto& [address, value] : *read)
        ASSERT_EQ(value, board.mcu().peek(address)) << address;
    EXPECT_EQ(read->at(kOutsideFile), 0x5A);
    const QString savedLine = text(("Mémoire enregistrée dans " + saved + " (512 octet(s)).").c_str());
    EXPECT_EQ(status(), savedLine);
    EXPECT_TRUE(log().endsWith(savedLine));

    // Compare: equal, then three cells changed on the board.
    inInfos([] { McuInfos->Comparer->click(); });
    EXPECT_EQ(status(), text("Mémoire égale au fichier"));
    EXPECT_TRUE(log().endsWith(text("Résultat : Mémoire égale au fichier")));
    for (const std::uint16_t address : {0xB604, 0xB610, 0xB63F})
        board.mcu().poke(address, 0x00);
    inInfos([] { McuInfos->Comparer->click(); });
    EXPECT_EQ(status(), text("Mémoire différente du fichier : première différence à $B604, 3 octet(s) différent(s)."));

    EXPECT_EQ(board.mcu().stats().eepromBytesWritten, 0u);  // neither command writes
    EXPECT_TRUE(prompter.errors.empty());
}

TEST_F(WindowVerifiedPathTest, TheMemoryCommandsWaitForAnEepromFileAndAReadNeedsAFileItCanWrite)
{
    sim::SimulatedPorts board;
    // A RAM image says no EEPROM: both commands are off.
    const std::string ramFile =
        directory.write("ram.s19", talvero::testing::countingRecords(256, 0x0000) + "S9030000FC\r\n");
    Form1Hooks hooks;
    hooks.onLine = [&board](Session&, RunSink&, const std::function<void(LinkProvider&)>& run) { run(board); };
    createWindows({ramFile}, hooks);
    showMainWindow();
    bool enabled = true;
    inInfos([&] { enabled = McuInfos->LireEeprom->isEnabled() || McuInfos->Comparer->isEnabled(); });
    EXPECT_FALSE(enabled);
    windows_.reset();

    // A save file in a missing directory is refused before the target is spoken to.
    start(board);
    const std::string nowhere = (directory.path() / "absent" / "lu.s19").string();
    prompter.savedFile = nowhere;
    inInfos([] { McuInfos->LireEeprom->click(); });
    const std::string refusal =
        "Ne peut écrire dans " + nowhere + " (dossier absent ou protégé, ou pas un fichier ordinaire) : rien n'a été lu.";
    ASSERT_EQ(prompter.errors.size(), 1u);
    EXPECT_EQ(prompter.errors[0].text, refusal);
    EXPECT_TRUE(log().contains(text(("ERREUR : " + refusal).c_str())));
    EXPECT_EQ(status(), text("Échec : fichier de sortie refusé."));
    EXPECT_EQ(board.mcu().stats().charsReceived, 0u);
    EXPECT_FALSE(std::filesystem::exists(nowhere));

    // Cancelled: nothing happens.
    prompter.savedFile.reset();
    const QString before = log();
    inInfos([] { McuInfos->LireEeprom->click(); });
    EXPECT_EQ(log(), before);
    EXPECT_EQ(board.mcu().stats().charsReceived, 0u);
}

} // namespace
} // namespace talvero::gui::testing

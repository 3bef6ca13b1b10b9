// "Programmer mcu" in the window, on the simulated 68HC11: the click runs the whole
// programming command, the log and the status bar show it, and the EEPROM holds the file.

#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <fstream>

#include "gui/widgets/speed_button.h"
#include "sim/simulated_ports.h"
#include "tests/support/s19_builder.h"
#include "window_fixture.h"

namespace talvero::gui::testing {
namespace {

class TransferButtonTest : public WindowTest {
protected:
    Form1Hooks onBoard(sim::SimulatedPorts& board)
    {
        Form1Hooks hooks = withSettings(true);
        hooks.onLine = [&board](Session&, RunSink&, const std::function<void(LinkProvider&)>& run) { run(board); };
        return hooks;
    }
};

TEST_F(TransferButtonTest, ClickProgramsTheSimulatedBoardAndShowsTheRun)
{
    QTemporaryDir directory;
    const std::string path = directory.filePath("prog.s19").toStdString();
    std::ofstream(path, std::ios::binary) << talvero::testing::countingRecords(512, 0xB600, 0x33) << "S9030000FC\r\n";

    sim::SimulatedPorts board;
    createWindows({path}, onBoard(board));
    showMainWindow();
    ASSERT_TRUE(Form1->Transfer->isEnabled());

    QTest::mouseClick(Form1->Transfer, Qt::LeftButton);

    const QString log = Form1->Viewer->toPlainText();
    EXPECT_TRUE(log.contains(QString::fromUtf8("Chargement du TALKER TALVERO en Ram en cour...")));
    EXPECT_TRUE(log.contains(QString::fromUtf8("Programmation terminée...")));
    // The stream path's talker only echoes: the end says the memory was not read back.
    EXPECT_TRUE(log.endsWith(QString::fromUtf8("Contrôle : l'écho seul ; la mémoire n'a pas été relue.")));
    EXPECT_EQ(Form1->StatusBar->currentMessage(), QString::fromUtf8("Chargement du fichier dans l'Eeprom terminé... "
                                                                    "Écho seul contrôlé, mémoire non relue."));
    for (int i = 0; i < 512; ++i)
        ASSERT_EQ(board.mcu().peek(static_cast<std::uint16_t>(0xB600 + i)), (0x33 + i) & 0xFF) << i;
}

TEST_F(TransferButtonTest, ABoardLeftOutOfBootstrapModeShowsAFailureNotASuccess)
{
    QTemporaryDir directory;
    const std::string path = directory.filePath("prog.s19").toStdString();
    std::ofstream(path, std::ios::binary) << talvero::testing::countingRecords(64, 0xB600) << "S9030000FC\r\n";

    sim::McuConfig config;
    config.resetMode = sim::ResetMode::SingleChip;
    sim::SimulatedPorts board(config);
    createWindows({path}, onBoard(board));
    showMainWindow();
    QTest::mouseClick(Form1->Transfer, Qt::LeftButton);

    EXPECT_FALSE(Form1->Viewer->toPlainText().contains(QString::fromUtf8("Programmation terminée...")));
    EXPECT_FALSE(Form1->Viewer->toPlainText().contains(QString::fromUtf8("Contrôle :")));
    EXPECT_TRUE(Form1->StatusBar->currentMessage().startsWith(QString::fromUtf8("Échec")));
}

} // namespace
} // namespace talvero::gui::testing

// Loading an S19 file through the window: the command line at the first showing and the
// "Charger Fichier $19" button, with the results shown in the controls.

#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTemporaryDir>

#include <fstream>

#include "gui/widgets/speed_button.h"
#include "window_fixture.h"

namespace talvero::gui::testing {
namespace {

// 512 data bytes from $B600 in 32 records, then the end record.
std::string fileOf512BytesFromB600()
{
    std::string text;
    char line[64];
    for (int i = 0; i < 32; ++i) {
        std::snprintf(line, sizeof line, "S113%04X00112233445566778899AABBCCDDEEFF00\r\n", 0xB600 + 16 * i);
        text += line;
    }
    return text + "S9030000FC\r\n";
}

class LoadingTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ASSERT_TRUE(directory.isValid());
        path = directory.filePath("prog.s19").toStdString();
        std::ofstream(path, std::ios::binary) << fileOf512BytesFromB600();
    }

    void expectLoaded()
    {
        EXPECT_EQ(Form1->windowTitle(), "TALVERO V 1.21 - prog");
        EXPECT_EQ(Form1->Edit2->text(), "prog.s19");
        EXPECT_EQ(Form1->Edit2->toolTip(), "prog.s19");
        EXPECT_EQ(Form1->Edit1->text(), directory.path() + "/");
        EXPECT_EQ(Form1->Taille_file->text(), "   512");
        EXPECT_EQ(Form1->Adresse_Start_End->text(), "DE ($B600) A ($B800)");
        EXPECT_EQ(Form1->mcu_select->text(), "MC68HC11A1 ($B600)");
        EXPECT_EQ(Form1->Size_Eeprom->text(), "000512");
        EXPECT_EQ(Form1->Size_Ram->text(), "000256");
        EXPECT_EQ(Form1->Label11->text(), "   512");
        EXPECT_EQ(Form1->Label13->text(), "     0");
        EXPECT_EQ(Form1->StatusBar->currentMessage(), "Chargement du fichier terminé.");
        EXPECT_TRUE(Form1->Transfer->isEnabled());
        // Labels grow with their text.
        EXPECT_GE(Form1->mcu_select->width(), Form1->mcu_select->sizeHint().width());
    }

    QTemporaryDir directory;
    std::string path;
};

TEST_F(LoadingTest, CommandLineLoadedAtTheFirstShowing)
{
    createWindows({path});
    EXPECT_FALSE(Form1->Transfer->isEnabled());
    showMainWindow();
    expectLoaded();
    EXPECT_TRUE(prompter.requests.empty());
}

TEST_F(LoadingTest, ButtonLoadsTheFileChosenInTheDialog)
{
    createWindows();
    showMainWindow();
    prompter.chosenFile = path;
    Form1->ChargerS19->click();
    ASSERT_EQ(prompter.requests.size(), 1u);
    expectLoaded();
    EXPECT_EQ(Form1->session().settings.lastDirectory, directory.path().toStdString() + "/");
}

TEST_F(LoadingTest, MissingFileIsReportedAndTransferDisabled)
{
    createWindows({path});
    showMainWindow();
    prompter.chosenFile = directory.filePath("absent.s19").toStdString();
    Form1->ChargerS19->click();
    ASSERT_EQ(prompter.errors.size(), 1u);
    EXPECT_EQ(prompter.errors[0].title, "Erreur");
    EXPECT_FALSE(Form1->Transfer->isEnabled());
    EXPECT_EQ(Form1->Edit2->text(), "prog.s19");  // the rest keeps the last load
}

// A file that is no S19 (here a text) is refused with a box, and no size of it is shown.
TEST_F(LoadingTest, FileThatIsNoS19IsRefusedWithABox)
{
    createWindows({path});
    showMainWindow();
    const std::string text = directory.filePath("lettre.s19").toStdString();
    std::ofstream(text, std::ios::binary) << "Bonjour,\nceci est une lettre.\n";
    prompter.chosenFile = text;
    Form1->ChargerS19->click();
    ASSERT_EQ(prompter.errors.size(), 1u);
    EXPECT_EQ(prompter.errors[0].title, "Erreur");
    EXPECT_NE(prompter.errors[0].text.find("ATTENTION !!! FICHIER NON S19 !!!"), std::string::npos);
    EXPECT_NE(prompter.errors[0].text.find("la ligne 1 n'est pas un enregistrement S19"), std::string::npos);
    EXPECT_EQ(Form1->Taille_file->text(), "     0");
    EXPECT_EQ(Form1->Label11->text(), Form1->Label13->text());
    EXPECT_FALSE(Form1->Taille_file->text().contains('-'));
    EXPECT_TRUE(Form1->StatusBar->currentMessage().startsWith("Fichier non S19 : "));
    EXPECT_FALSE(Form1->Transfer->isEnabled());
}

// A file with records in two memories is refused with a box naming the first stray
// address, and "Programmer mcu" stays off.
TEST_F(LoadingTest, FileInTwoMemoriesIsRefusedWithABox)
{
    createWindows({path});
    showMainWindow();
    const std::string twoMemories = directory.filePath("deux.s19").toStdString();
    std::ofstream(twoMemories, std::ios::binary)
        << "S00600004844521B\r\nS105B600010241\r\nS10500000102F7\r\nS9030000FC\r\n";
    prompter.chosenFile = twoMemories;
    Form1->ChargerS19->click();
    ASSERT_EQ(prompter.errors.size(), 1u);
    EXPECT_EQ(prompter.errors[0].title, "Erreur");
    EXPECT_NE(prompter.errors[0].text.find("ATTENTION !!! ADRESSE HORS MEMOIRE !!!"), std::string::npos);
    EXPECT_NE(prompter.errors[0].text.find("L'adresse $0000 de "), std::string::npos);
    EXPECT_EQ(Form1->mcu_select->text(), "MC68HC11A1 ($B600)");  // the row's labels, as for any A1 file
    EXPECT_TRUE(Form1->StatusBar->currentMessage().startsWith("Adresse $0000 hors de "));
    EXPECT_FALSE(Form1->Transfer->isEnabled());
}

TEST_F(LoadingTest, CancelledDialogChangesNothing)
{
    createWindows();
    showMainWindow();
    Form1->ChargerS19->click();
    EXPECT_EQ(prompter.requests.size(), 1u);
    EXPECT_EQ(Form1->windowTitle(), "Talvero V 1.2.0.1");
    EXPECT_FALSE(Form1->Transfer->isEnabled());
}

} // namespace
} // namespace talvero::gui::testing

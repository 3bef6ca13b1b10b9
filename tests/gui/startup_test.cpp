// The program's start: the windows created hidden, the settings defaults, the first
// showing and the heights chosen by MonitorVisible; and closing.

#include <QDir>
#include <QImage>
#include <QProgressBar>
#include <QStatusBar>

#include "gui/widgets/speed_button.h"

#include "gui/dialogs/a_propos.h"
#include "gui/dialogs/configuration.h"
#include "gui/dialogs/infos_mcu.h"
#include "gui/help/aide_commandes.h"
#include "gui/main/qt_prompter.h"
#include "gui/widgets/panel.h"
#include "window_fixture.h"

namespace talvero::gui::testing {
namespace {

class StartupTest : public WindowTest {};

TEST_F(StartupTest, FiveWindowsCreatedHiddenMainWindowFirst)
{
    bool othersExistedAtCreation = true;
    Form1Hooks hooks;
    hooks.readSettings = [&](Settings&) {
        othersExistedAtCreation = config || about || McuInfos || AideCommandes;
    };
    createWindows({}, hooks);
    EXPECT_FALSE(othersExistedAtCreation);
    const std::pair<QWidget*, const char*> windows[] = {
        {Form1, "Form1"}, {config, "config"}, {about, "about"}, {McuInfos, "McuInfos"},
        {AideCommandes, "AideCommandes"}};
    for (const auto& [window, name] : windows) {
        ASSERT_NE(window, nullptr) << name;
        EXPECT_EQ(window->objectName(), name);
        EXPECT_TRUE(window->isHidden()) << name;
    }
    EXPECT_EQ(config->windowTitle(), "Configuration");
    EXPECT_EQ(about->windowTitle(), "A propos...");
    EXPECT_EQ(McuInfos->windowTitle(), "Informations Mcu");
}

TEST_F(StartupTest, NoCommandLineNoSettingsFile)
{
    createWindows();
    showMainWindow();
    const Session& session = Form1->session();
    EXPECT_TRUE(prompter.requests.empty());
    EXPECT_TRUE(prompter.errors.empty());
    EXPECT_FALSE(Form1->Transfer->isEnabled());
    EXPECT_EQ(session.settings.comPort, 2);
    EXPECT_EQ(session.settings.lastDirectory, "c:\\windows");
    EXPECT_EQ(session.loaded.FileByteCount, 0);
    EXPECT_FALSE(session.CommandLinePending);
    EXPECT_TRUE(session.ShowOpenDialog);  // every later run of the command shows it
    EXPECT_EQ(Form1->StatusBar->currentMessage(), "Charger un fichier...");
}

TEST_F(StartupTest, OpenAtStartShowsTheDialogOnceShown)
{
    createWindows({}, withSettings(false, true));
    EXPECT_TRUE(prompter.requests.empty());  // nothing before the window shows
    showMainWindow();
    ASSERT_EQ(prompter.requests.size(), 1u);
    EXPECT_EQ(prompter.requests[0].title, "Charger un fichier S19");
    // "c:\windows" is kept but does not exist here: the dialog opens in the home directory.
    EXPECT_EQ(dialogStartDirectory(prompter.requests[0].initialDirectory), QDir::homePath());
    EXPECT_EQ(Form1->session().settings.lastDirectory, "c:\\windows");
    EXPECT_EQ(prompter.requests[0].filter, "Fichiers ascii S19|*.s19|Tous les fichiers|*.*");
}

TEST_F(StartupTest, HeightsByMonitorVisible)
{
    struct Case {
        bool monitorVisible;
        int panel9Height;
        int windowOuterHeight;
    };
    for (const Case& c : {Case{false, 230, 266}, Case{true, 436, 476}}) {
        SCOPED_TRACE(c.monitorVisible);
        createWindows({}, withSettings(c.monitorVisible));
        EXPECT_EQ(Form1->Panel10->isVisibleTo(Form1), c.monitorVisible);
        EXPECT_EQ(Form1->Panel9->height(), c.panel9Height);
        EXPECT_EQ(Form1->height() + 25, c.windowOuterHeight);
        EXPECT_EQ(Form1->width() + 6, 644);
        // The status bar sits right under the upper half either way.
        EXPECT_EQ(Form1->StatusBar->geometry().bottom() + 1, c.panel9Height);
        windows_.reset();
    }
}

TEST_F(StartupTest, ProgressBarsHaveTheGreyBackground)
{
    createWindows();
    for (QProgressBar* bar : {Form1->ProgressBar1, Form1->ProgressBar2}) {
        const QImage drawn = bar->grab().toImage();
        EXPECT_EQ(drawn.pixelColor(drawn.width() / 2, drawn.height() / 2), QColor(0x8F, 0x8F, 0x8F));
    }
}

TEST_F(StartupTest, ClosingAsksTheSettingsWriter)
{
    bool allowClose = false;
    int writes = 0;
    Form1Hooks hooks;
    hooks.writeSettings = [&](const Settings& settings, Prompter&) {
        ++writes;
        EXPECT_EQ(settings.comPort, 2);
        return allowClose;
    };
    createWindows({}, hooks);
    showMainWindow();
    EXPECT_FALSE(Form1->close());
    EXPECT_TRUE(Form1->isVisible());
    allowClose = true;
    Form1->SpeedButton6Click();  // "Quitter"
    EXPECT_FALSE(Form1->isVisible());
    EXPECT_EQ(writes, 2);
}

} // namespace
} // namespace talvero::gui::testing

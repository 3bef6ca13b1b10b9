// The configuration dialog: its controls as designed, the settings it takes in and gives
// back, the external talker, the log panel applied to the main window, the reload of the
// current file after it closes, and the devices behind the port numbers.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTemporaryDir>

#include <climits>
#include <cstdio>
#include <fstream>
#include <set>

#include "gui/dialogs/configuration.h"
#include "gui/dialogs/radio_group.h"
#include "gui/main/window_geometry.h"
#include "gui/widgets/group_box.h"
#include "gui/widgets/panel.h"
#include "gui/widgets/speed_button.h"
#include "dialogs_modal.h"
#include "dialogs_s19.h"
#include "control_walk.h"
#include "window_fixture.h"

namespace talvero::gui::testing {
namespace {

// The dialog is the designed 375 wide plus the column of port devices, and the designed
// 177 high plus the choice of programming path.
constexpr int kWidth = 515;
constexpr int kHeight = 177 + 58;

struct Control {
    const char* name;
    const char* kind;
    const char* parent;
    QRect place;
    const char* text;  // caption or text
    bool enabled;      // as created, parents included
};

// clang-format off
const Control kControls[] = {
    {"Panel2", "talvero::gui::Panel", "config", {0, 0, kWidth, 98}, "", true},
    {"Cfg_Port", "talvero::gui::RadioGroup", "Panel2", {0, 0, 72, 98}, "Port", true},
    {"PortDevices", "talvero::gui::Panel", "Panel2", {72, 0, 140, 98}, "", true},
    {"Divers", "talvero::gui::GroupBox", "Panel2", {212, 0, 303, 98}, "Options", true},
    {"Moniteur", "QCheckBox", "Divers", {8, 16, 97, 17}, "Moniteur", true},
    {"Talk_Ext", "QCheckBox", "Divers", {8, 35, 119, 17}, "Talker externe", true},
    {"OpenS19Start", "QCheckBox", "Divers", {8, 55, 163, 17}, "Ouvrir S19 au démarrage", true},
    {"Panel4", "talvero::gui::Panel", "config", {0, 98, kWidth, 43}, "", true},
    {"Talker_Box", "talvero::gui::GroupBox", "Panel4", {0, 0, kWidth, 40}, "Fichier talker", false},
    // Placed by the first FormResize: W - 35 wide, at W - 27.
    {"File_Talker", "QLineEdit", "Talker_Box", {4, 14, kWidth - 35, 20}, "", false},
    {"OpenTalker", "talvero::gui::SpeedButton", "Talker_Box", {kWidth - 27, 14, 22, 21}, "", false},
    {"Panel1", "talvero::gui::Panel", "config", {0, 141, kWidth, 36}, "", true},
    {"Panel3", "talvero::gui::Panel", "Panel1", {kWidth / 2 - 41, 2, 82, 32}, "", true},
    // At 0,0 within Panel3's single border.
    {"BitBtn1", "QPushButton", "Panel3", {2, 2, 78, 28}, "Ok", true},
    {"Chemin", "talvero::gui::RadioGroup", "config", {0, 177, kWidth, 58}, "Chemin de programmation", true},
};
// clang-format on

class ConfigurationTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ASSERT_TRUE(directory.isValid());
        qunsetenv("TALVERO_PORT_MAP");
    }

    void createWindowsWith(const std::vector<std::string>& parameters = {})
    {
        windows_.reset();  // the windows of an earlier case go before the new ones are named
        createWindows(parameters);
        config->setPrompter(prompter);
    }

    // "Configuration" clicked; `whileOpen` runs with the dialog up, then "Ok" closes it.
    void configure(const std::function<void()>& whileOpen = [] {})
    {
        whileModal([] { Form1->SpeedButton4->click(); },
                   [whileOpen] {
                       EXPECT_EQ(QApplication::activeModalWidget(), config);
                       whileOpen();
                       config->BitBtn1->click();
                   });
    }

    std::string writeFile(const char* name, const std::string& contents)
    {
        const std::string path = directory.filePath(name).toStdString();
        std::ofstream(path, std::ios::binary) << contents;
        return path;
    }

    Settings& settings() { return Form1->session().settings; }

    QTemporaryDir directory;
};

TEST_F(ConfigurationTest, EveryControlAsDesigned)
{
    createWindowsWith();
    std::set<QString> expectedNames = {"PortDevice1", "PortDevice2", "PortDevice3", "PortDevice4"};
    for (const Control& c : kControls) {
        SCOPED_TRACE(c.name);
        expectedNames.insert(c.name);
        auto* control = config->findChild<QWidget*>(c.name);
        ASSERT_NE(control, nullptr);
        EXPECT_STREQ(control->metaObject()->className(), c.kind);
        EXPECT_EQ(control->parentWidget()->objectName(), c.parent);
        EXPECT_EQ(control->geometry(), c.place);
        EXPECT_EQ(shownText(control), QString::fromUtf8(c.text));
        EXPECT_EQ(control->isEnabled(), c.enabled);
    }
    std::set<QString> actualNames;
    collectNamed(config, actualNames);
    EXPECT_EQ(actualNames, expectedNames);

    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(config->Cfg_Port->item(i)->text(), QString("COM %1").arg(i + 1));
    EXPECT_EQ(config->Chemin->item(Tconfig::kVerifiedPathItem)->text(),
              QString::fromUtf8("Programmation vérifiée (relecture de la mémoire)"));
    EXPECT_EQ(config->Chemin->item(Tconfig::kStreamPathItem)->text(),
              QString::fromUtf8("Par flux (le talker efface toute l'EEPROM interne ; seul l'écho est contrôlé)"));

    EXPECT_EQ(config->Cfg_Port->itemIndex(), -1);
    EXPECT_TRUE(config->File_Talker->isReadOnly());
    EXPECT_EQ(config->File_Talker->palette().color(QPalette::Base),
              config->File_Talker->palette().color(QPalette::Button));
    EXPECT_TRUE(config->BitBtn1->font().bold());
    EXPECT_EQ(config->BitBtn1->font().pixelSize(), 13);
    EXPECT_FALSE(config->BitBtn1->icon().isNull());
    EXPECT_NE(config->findChild<QWidget*>("OpenFileDial"), nullptr);
}

TEST_F(ConfigurationTest, WindowAsDesigned)
{
    createWindowsWith();
    EXPECT_EQ(config->windowTitle(), "Configuration");
    EXPECT_EQ(config->size(), QSize(kWidth, kHeight));
    EXPECT_EQ(config->minimumSize(), config->maximumSize());
    EXPECT_TRUE(config->isModal());
    EXPECT_EQ(config->font().pixelSize(), 11);
    EXPECT_TRUE(config->font().bold());
    EXPECT_FALSE(config->windowIcon().isNull());
    EXPECT_TRUE(config->windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_TRUE(config->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(config->windowFlags() & Qt::WindowMaximizeButtonHint);
    // Centred on the 1024 x 768 screen, frame included.
    QRect shown;
    configure([&] {
        shown = config->frameGeometry();
        // Nothing cut off: each path has the room its text asks for.
        for (int i : {Tconfig::kVerifiedPathItem, Tconfig::kStreamPathItem})
            EXPECT_GE(config->Chemin->item(i)->width(), config->Chemin->item(i)->sizeHint().width());
    });
    EXPECT_EQ(shown.topLeft(), QPoint(512 - shown.width() / 2, 384 - shown.height() / 2));
    EXPECT_GE(shown.width(), kWidth);
}

TEST_F(ConfigurationTest, ResizePlacesTheTalkerBoxAndOk)
{
    createWindowsWith();
    config->setMinimumSize(0, 0);
    config->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    struct Case {
        int width;
        int openTalkerLeft, fileTalkerWidth, okPanelLeft, widthAfter;
    };
    // The designed 375 gives 348, 340 and 146; 240 or less is widened to 240.
    for (const Case& c : {Case{375, 348, 340, 146, 375}, Case{800, 773, 765, 359, 800},
                          Case{240, 213, 205, 79, 240}, Case{200, 173, 165, 59, 240}}) {
        SCOPED_TRACE(c.width);
        config->resize(c.width, kHeight);
        config->FormResize();
        EXPECT_EQ(config->OpenTalker->x(), c.openTalkerLeft);
        EXPECT_EQ(config->File_Talker->width(), c.fileTalkerWidth);
        EXPECT_EQ(config->Panel3->x(), c.okPanelLeft);
        EXPECT_EQ(config->width(), c.widthAfter);
    }
}

TEST_F(ConfigurationTest, PortNumberInAndOut)
{
    struct Case {
        int comPort;
        int shownIndex;  // -1: no item chosen
        int stored;      // closed without choosing another
    };
    const Case cases[] = {{1, 0, 1}, {3, 2, 3}, {4, 3, 4}, {7, 3, 4}, {INT_MAX, 3, 4},
                          {0, -1, 0}, {-5, -1, 0}, {INT_MIN, -1, 0}};
    createWindowsWith();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.comPort);
        settings().comPort = c.comPort;
        int shown = -2;
        configure([&] { shown = config->Cfg_Port->itemIndex(); });
        EXPECT_EQ(shown, c.shownIndex);
        EXPECT_EQ(settings().comPort, c.stored);
    }
    settings().comPort = 3;
    configure([] { config->Cfg_Port->item(0)->click(); });
    EXPECT_EQ(settings().comPort, 1);
}

TEST_F(ConfigurationTest, OptionsInAndOut)
{
    createWindowsWith();
    const std::string talker = writeFile("talker.s19", "S9030000FC\r\n");
    struct Options {
        bool monitor, openAtStart, talkerActive;
        std::string talkerPath;
    };
    for (const Options& in : {Options{true, true, true, talker}, Options{false, false, false, ""},
                              Options{false, true, false, talker}}) {
        SCOPED_TRACE(in.talkerPath + (in.monitor ? " monitor" : "") + (in.openAtStart ? " open" : ""));
        settings().monitorVisible = in.monitor;
        settings().openAtStart = in.openAtStart;
        settings().externalTalkerActive = in.talkerActive;
        settings().externalTalkerPath = in.talkerPath;
        Options shown;
        bool talkerControlsEnabled = false;
        // Shown as they are, then every option turned over.
        configure([&] {
            shown = {config->Moniteur->isChecked(), config->OpenS19Start->isChecked(),
                     config->Talk_Ext->isChecked(), config->File_Talker->text().toStdString()};
            talkerControlsEnabled = config->File_Talker->isEnabled() && config->OpenTalker->isEnabled();
            config->Moniteur->click();
            config->OpenS19Start->click();
            config->Talk_Ext->click();
            if (in.talkerPath.empty())
                config->File_Talker->setText(QString::fromStdString(talker));
        });
        EXPECT_EQ(shown.monitor, in.monitor);
        EXPECT_EQ(shown.openAtStart, in.openAtStart);
        EXPECT_EQ(shown.talkerActive, in.talkerActive);
        EXPECT_EQ(shown.talkerPath, in.talkerPath);
        EXPECT_EQ(talkerControlsEnabled, in.talkerActive);
        EXPECT_EQ(settings().monitorVisible, !in.monitor);
        EXPECT_EQ(settings().openAtStart, !in.openAtStart);
        EXPECT_EQ(settings().externalTalkerActive, !in.talkerActive);
        EXPECT_EQ(settings().externalTalkerPath, talker);
    }
    EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(ConfigurationTest, TalkerControlsFollowTheCheckBoxWhenTheProgramChangesIt)
{
    createWindowsWith();
    for (bool on : {true, false, true}) {
        config->Talk_Ext->setChecked(on);
        EXPECT_EQ(config->OpenTalker->isEnabled(), on);
        EXPECT_EQ(config->Talker_Box->isEnabled(), on);
        EXPECT_EQ(config->File_Talker->isEnabled(), on);
    }
}

TEST_F(ConfigurationTest, TalkerTickedWithoutFileIsRefusedOnceHoweverClosed)
{
    createWindowsWith();
    settings().externalTalkerPath = "";
    const std::vector<std::pair<const char*, std::function<void()>>> closings = {
        {"Ok", [] { config->BitBtn1->click(); }},
        {"close box", [] { config->close(); }},
        {"Escape", [] { config->reject(); }},
    };
    for (const auto& [how, close] : closings) {
        SCOPED_TRACE(how);
        prompter.messages.clear();
        settings().externalTalkerActive = true;
        whileModal([] { Form1->SpeedButton4->click(); }, close);
        ASSERT_EQ(prompter.messages.size(), 1u);
        EXPECT_EQ(prompter.messages[0].text, "Vous n'avez pas sélectionner de Talker");
        EXPECT_FALSE(settings().externalTalkerActive);
        EXPECT_EQ(settings().externalTalkerPath, "");
        EXPECT_FALSE(config->isVisible());
    }
    // The next opening shows the box unticked and the talker controls disabled.
    bool ticked = true, enabled = true;
    configure([&] {
        ticked = config->Talk_Ext->isChecked();
        enabled = config->OpenTalker->isEnabled() || config->Talker_Box->isEnabled();
    });
    EXPECT_FALSE(ticked);
    EXPECT_FALSE(enabled);
}

TEST_F(ConfigurationTest, TalkerPathThatHasGonePasses)
{
    createWindowsWith();
    settings().externalTalkerActive = true;
    settings().externalTalkerPath = directory.filePath("gone.s19").toStdString();
    configure();
    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_TRUE(settings().externalTalkerActive);
}

TEST_F(ConfigurationTest, ChoosingTheTalkerFile)
{
    createWindowsWith();
    const std::string talker = writeFile("talker.s19", "S9030000FC\r\n");
    settings().externalTalkerPath = "old.s19";
    prompter.chosenFile = talker;
    std::string pathWhileOpen;
    configure([&] {
        config->Talk_Ext->setChecked(true);
        EXPECT_TRUE(config->File_Talker->toolTip().isEmpty());  // no tooltip until chosen
        config->OpenTalker->click();
        pathWhileOpen = settings().externalTalkerPath;
    });
    ASSERT_EQ(prompter.requests.size(), 1u);
    EXPECT_EQ(prompter.requests[0].title, "Charger un Talker");
    EXPECT_EQ(prompter.requests[0].filter, "Fichier S19|*.s19|Tous les fichiers|*.*");
    EXPECT_EQ(prompter.requests[0].initialDirectory, "");
    EXPECT_EQ(pathWhileOpen, talker);  // at once, before the dialog closes
    EXPECT_EQ(config->File_Talker->text().toStdString(), talker);
    EXPECT_EQ(config->File_Talker->toolTip().toStdString(), talker);
    EXPECT_EQ(settings().externalTalkerPath, talker);

    // Cancelled: nothing changes.
    prompter.chosenFile.reset();
    configure([] { config->OpenTalker->click(); });
    EXPECT_EQ(prompter.requests.size(), 2u);
    EXPECT_EQ(settings().externalTalkerPath, talker);

    // Unticking keeps the path.
    configure([] { config->Talk_Ext->setChecked(false); });
    EXPECT_FALSE(settings().externalTalkerActive);
    EXPECT_EQ(settings().externalTalkerPath, talker);
}

TEST_F(ConfigurationTest, LogPanelSwitchedAndWindowRecentred)
{
    createWindows({}, withSettings(true));
    config->setPrompter(prompter);
    showMainWindow();
    struct Case {
        bool monitor;
        int contentHeight, windowHeight;
        QPoint windowAt;
        int contentTop;
    };
    // On 1024 x 768: Left 512 - 322, Top 384 - half the outer height.
    for (const Case& c : {Case{false, 230, 266, {190, 251}, 7}, Case{true, 436, 476, {190, 146}, 9}}) {
        SCOPED_TRACE(c.monitor);
        configure([&] { config->Moniteur->setChecked(c.monitor); });
        EXPECT_EQ(Form1->Panel10->isVisible(), c.monitor);
        EXPECT_EQ(Form1->Panel9->height(), c.contentHeight);
        EXPECT_EQ(Form1->height() + kDesignFrame.height(), c.windowHeight);
        EXPECT_EQ(Form1->pos(), c.windowAt);
        EXPECT_EQ(Form1->Panel9->pos(), QPoint(6, c.contentTop));
    }
}

TEST_F(ConfigurationTest, ReloadMakesTheTargetModeFollowTheTalker)
{
    const std::string talker = writeFile("talker.s19", "S9030000FC\r\n");
    struct Case {
        const char* name;
        int address;
        TargetMode builtIn;
    };
    for (const Case& c : {Case{"a1.s19", 0xB600, InternalEeprom}, Case{"ext.s19", 0xE000, ExternalEeprom}}) {
        SCOPED_TRACE(c.name);
        const std::string path = writeFile(c.name, s19Bytes(c.address, 300));
        createWindowsWith({path});
        showMainWindow();
        ASSERT_EQ(Form1->session().loaded.Mode, c.builtIn);
        configure([&] {
            config->Talk_Ext->setChecked(true);
            config->File_Talker->setText(QString::fromStdString(talker));
        });
        EXPECT_EQ(Form1->session().loaded.Mode, ExternalTalker);
        EXPECT_EQ(Form1->session().loaded.TalkerLength, 300);
        configure([] { config->Talk_Ext->setChecked(false); });
        EXPECT_EQ(Form1->session().loaded.Mode, c.builtIn);
        EXPECT_EQ(Form1->session().loaded.TalkerLength, 256);
        EXPECT_TRUE(prompter.errors.empty());
    }
}

TEST_F(ConfigurationTest, NameFromTheCommandLineLoadedOrReportedOnClose)
{
    // Named on the command line without the .S19 ending: not loaded at start.
    const std::string path = directory.filePath("test.hex").toStdString();
    createWindowsWith({path});
    showMainWindow();
    EXPECT_EQ(Form1->Edit2->text(), "");

    configure();
    ASSERT_EQ(prompter.errors.size(), 1u);
    EXPECT_EQ(prompter.errors[0].text, "ATTENTION !!! FICHIER INEXISTANT !!!\r\rNe peut ouvrir " + path +
                                           "\r\rVérifiez que le nom ou le chemin est correct.");
    EXPECT_FALSE(Form1->Transfer->isEnabled());

    writeFile("test.hex", s19Bytes(0xB600, 100));
    configure();
    EXPECT_EQ(prompter.errors.size(), 1u);
    EXPECT_EQ(Form1->Edit2->text(), "test.hex");
    EXPECT_EQ(Form1->mcu_select->text(), "MC68HC11A1 ($B600)");
    EXPECT_TRUE(Form1->Transfer->isEnabled());
}

TEST_F(ConfigurationTest, FileThatHasGoneIsReportedOnClose)
{
    const std::string path = writeFile("prog.s19", s19Bytes(0xB600, 100));
    createWindowsWith({path});
    showMainWindow();
    std::remove(path.c_str());
    configure();
    ASSERT_EQ(prompter.errors.size(), 1u);
    EXPECT_FALSE(Form1->Transfer->isEnabled());
    EXPECT_EQ(Form1->Edit2->text(), "prog.s19");  // the rest keeps the last load
}

TEST_F(ConfigurationTest, NoFileEverNamedNothingToReload)
{
    createWindowsWith();
    showMainWindow();
    configure();
    EXPECT_TRUE(prompter.errors.empty());
    EXPECT_EQ(Form1->StatusBar->currentMessage(), "Charger un fichier...");
    EXPECT_EQ(Form1->mcu_select->text(), "NON SELECTIONNE");
}

TEST_F(ConfigurationTest, DevicesBesideThePortButtons)
{
    const std::string present = writeFile("pty", "");
    const std::string absent = directory.filePath("gone").toStdString();
    createWindowsWith();
    settings().portMap = {{1, present}, {2, absent}, {4, "rfc2217://rack2:3001"}};
    configure();
    // The whole text in the tooltip (a temporary path may be too long for the label).
    EXPECT_EQ(config->PortDeviceLabel[0]->toolTip().toStdString(), "→ " + present + " (présent)");
    EXPECT_EQ(config->PortDeviceLabel[1]->toolTip().toStdString(), "→ " + absent + " (absent)");
#ifndef Q_OS_WIN
    EXPECT_TRUE(config->PortDeviceLabel[2]->toolTip().startsWith("→ /dev/ttyS2 ("));
#endif
    // A board on the network: nothing to look for on this machine.
    EXPECT_EQ(config->PortDeviceLabel[3]->toolTip().toStdString(), "→ rfc2217://rack2:3001 (réseau)");
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        QLabel* label = config->PortDeviceLabel[i];
        // On the row of its button, between the port group and the options.
        const QRect row = config->Cfg_Port->itemGeometry(i);
        EXPECT_EQ(label->y() + label->height() / 2, row.y() + row.height() / 2);
        EXPECT_LE(label->x() + label->width(), config->PortDevices->width());
        EXPECT_GE(label->height(), label->fontMetrics().height());
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width());
    }
    // The usual names fit whole; a long one is cut in its middle and kept in the tooltip.
    QLabel* label = config->PortDeviceLabel[0];
    EXPECT_LE(label->fontMetrics().horizontalAdvance("→ /dev/ttyUSB0 (présent)"), label->width());
    const std::string longPath = "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0";
    settings().portMap = {{1, longPath}};
    configure();
    EXPECT_TRUE(label->text().contains(QChar(0x2026)));
    EXPECT_TRUE(label->toolTip().startsWith(QString::fromStdString("→ " + longPath)));
}

} // namespace
} // namespace talvero::gui::testing

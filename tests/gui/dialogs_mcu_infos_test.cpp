// The MCU information dialog: its controls as designed, and the figures it shows for the
// file loaded last, taken from the main window's texts as the loader leaves them.

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <set>

#include "core/s19/loader.h"
#include "gui/dialogs/infos_mcu.h"
#include "gui/widgets/panel.h"
#include "gui/widgets/speed_button.h"
#include "dialogs_modal.h"
#include "dialogs_s19.h"
#include "control_walk.h"
#include "window_fixture.h"

namespace talvero::gui::testing {
namespace {

constexpr int kSizesItself = -1;

struct Control {
    const char* name;
    const char* kind;
    const char* parent;
    int left, top, width, height;  // width and height kSizesItself for labels
    const char* text;
};

// clang-format off
const Control kControls[] = {
    {"Panel1", "talvero::gui::Panel", "McuInfos", 0, 0, 421, 121, ""},
    {"Panel2", "talvero::gui::Panel", "Panel1", 2, 2, 417, 55, ""},
    {"Panel3", "talvero::gui::Panel", "Panel2", 1, 1, 54, 53, ""},
    {"Image1", "QLabel", "Panel3", 2, 1, 50, 50, ""},
    {"Panel7", "talvero::gui::Panel", "Panel2", 55, 1, 361, 53, ""},
    {"Label4", "QLabel", "Panel7", 3, 4, kSizesItself, kSizesItself, "TYPE MCU.. :"},
    {"mcu_select", "QLabel", "Panel7", 107, 4, kSizesItself, kSizesItself, "NON SELECTIONNE"},
    {"Label5", "QLabel", "Panel7", 3, 18, kSizesItself, kSizesItself, "EEPROM.... :"},
    {"Size_Eeprom", "QLabel", "Panel7", 107, 18, kSizesItself, kSizesItself, "??????"},
    {"Label6", "QLabel", "Panel7", 162, 18, kSizesItself, kSizesItself, "Oct."},
    {"Label1", "QLabel", "Panel7", 203, 18, kSizesItself, kSizesItself, "RAM :"},
    {"Size_Ram", "QLabel", "Panel7", 252, 18, kSizesItself, kSizesItself, "??????"},
    {"Label9", "QLabel", "Panel7", 308, 18, kSizesItself, kSizesItself, "Oct."},
    {"Label8", "QLabel", "Panel7", 3, 33, kSizesItself, kSizesItself, "UTILISEE.. :"},
    {"Label11", "QLabel", "Panel7", 106, 33, kSizesItself, kSizesItself, "000000"},
    {"Label14", "QLabel", "Panel7", 162, 33, kSizesItself, kSizesItself, "Oct."},
    {"Label12", "QLabel", "Panel7", 203, 33, kSizesItself, kSizesItself, "Libre :"},
    {"Label13", "QLabel", "Panel7", 267, 33, kSizesItself, kSizesItself, "000000"},
    {"Label15", "QLabel", "Panel7", 325, 33, kSizesItself, kSizesItself, "Oct."},
    {"Panel5", "talvero::gui::Panel", "Panel1", 2, 57, 417, 27, ""},
    {"Panel8", "talvero::gui::Panel", "Panel5", 1, 1, 415, 25, ""},
    {"Label3", "QLabel", "Panel8", 6, 5, kSizesItself, kSizesItself, "0 %"},
    {"MemoryStat", "QProgressBar", "Panel8", 33, 4, 334, 17, "100"},
    {"Label10", "QLabel", "Panel8", 369, 5, kSizesItself, kSizesItself, "100 %"},
    {"Panel4", "talvero::gui::Panel", "Panel1", 2, 84, 417, 35, ""},
    // Centred by the first FormResize: 421 / 2 - 413 / 2.
    {"Panel6", "talvero::gui::Panel", "Panel4", 4, 2, 413, 32, ""},
    // At 0,0 within Panel6's single border.
    {"BitBtn1", "QPushButton", "Panel6", 2, 2, 408, 27, "Ok"},
    // Below the designed dialog.
    {"Memoire", "talvero::gui::GroupBox", "McuInfos", 0, 121, 421, 52,
     "Mémoire de la cible (talker de vérification, rien n'est écrit)"},
    {"LireEeprom", "QPushButton", "Memoire", 8, 18, 200, 26, "Lire l'EEPROM vers un fichier S19..."},
    {"Comparer", "QPushButton", "Memoire", 213, 18, 200, 26, "Comparer au fichier chargé"},
};
// clang-format on

class McuInfosTest : public WindowTest {
protected:
    // The chip button clicked; the dialog closed by "Ok" once it is up.
    void showInfos()
    {
        whileModal([] { Form1->SpeedButton7->click(); },
                   [] {
                       EXPECT_EQ(QApplication::activeModalWidget(), McuInfos);
                       McuInfos->BitBtn1->click();
                   });
    }
};

TEST_F(McuInfosTest, EveryControlAsDesigned)
{
    createWindows();
    std::set<QString> expectedNames;
    for (const Control& c : kControls) {
        SCOPED_TRACE(c.name);
        expectedNames.insert(c.name);
        auto* control = McuInfos->findChild<QWidget*>(c.name);
        ASSERT_NE(control, nullptr);
        EXPECT_STREQ(control->metaObject()->className(), c.kind);
        EXPECT_EQ(control->parentWidget()->objectName(), c.parent);
        EXPECT_EQ(control->pos(), QPoint(c.left, c.top));
        if (c.width == kSizesItself) {
            EXPECT_GE(control->width(), control->sizeHint().width());
            EXPECT_EQ(control->font().family(), "DejaVu Sans Mono");  // "Fixedsys"
        } else {
            EXPECT_EQ(control->size(), QSize(c.width, c.height));
            if (qobject_cast<QPushButton*>(control)) {  // nothing cut off
                EXPECT_GE(control->width(), control->sizeHint().width());
            }
        }
        EXPECT_EQ(shownText(control), QString::fromUtf8(c.text));
    }
    std::set<QString> actualNames;
    collectNamed(McuInfos, actualNames);
    EXPECT_EQ(actualNames, expectedNames);

    for (QLabel* figure : {McuInfos->mcu_select, McuInfos->Size_Eeprom, McuInfos->Size_Ram, McuInfos->Label11,
                           McuInfos->Label13})
        EXPECT_EQ(figure->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    EXPECT_EQ(McuInfos->MemoryStat->minimum(), 0);
    EXPECT_EQ(McuInfos->MemoryStat->maximum(), 100);
    EXPECT_FALSE(McuInfos->Image1->pixmap().isNull());
    EXPECT_FALSE(McuInfos->BitBtn1->icon().isNull());
    EXPECT_TRUE(McuInfos->BitBtn1->font().bold());
    EXPECT_EQ(McuInfos->BitBtn1->font().pixelSize(), 13);

    EXPECT_EQ(McuInfos->windowTitle(), "Informations Mcu");
    EXPECT_EQ(McuInfos->size(), QSize(421, 121 + 52));
    EXPECT_EQ(McuInfos->minimumSize(), McuInfos->maximumSize());
    EXPECT_EQ(McuInfos->font().pixelSize(), 11);
    EXPECT_TRUE(McuInfos->isModal());
}

TEST_F(McuInfosTest, ShownModallyInTheMiddleOfTheScreenWithAGreyBar)
{
    createWindows();
    showMainWindow();
    QRect shown;
    whileModal([] { Form1->SpeedButton7->click(); },
               [&] {
                   EXPECT_EQ(QApplication::activeModalWidget(), McuInfos);
                   shown = McuInfos->frameGeometry();
                   McuInfos->BitBtn1->click();
               });
    EXPECT_FALSE(McuInfos->isVisible());
    // Centred on the 1024 x 768 screen, frame included.
    EXPECT_EQ(shown.topLeft(), QPoint(512 - shown.width() / 2, 384 - shown.height() / 2));
    EXPECT_GE(shown.width(), 421);
    EXPECT_EQ(McuInfos->MemoryStat->palette().color(QPalette::Base), QColor(0x8F, 0x8F, 0x8F));
}

TEST_F(McuInfosTest, FiguresOfTheFileLoadedLast)
{
    struct Case {
        const char* what;
        int address, bytes;  // bytes < 0: no file loaded
        const char *model, *eeprom, *ram, *used, *free;
        int bar;
    };
    // In this order: a RAM image keeps the figures of the file before it.
    // clang-format off
    const Case cases[] = {
        {"before any file", 0, -1, "NON SELECTIONNE", "??????", "??????", "000000", "000000", 100},
        {"300 bytes for the A1", 0xB600, 300, "MC68HC11A1 ($B600)", "000512", "000256", "   300", "   212", 58},
        {"filling the EEPROM", 0xB600, 512, "MC68HC11A1 ($B600)", "000512", "000256", "   512", "     0", 100},
        {"external EEPROM", 0xE000, 4000, "MCU+EEPROM EXTERNE 8K ($E000)", "008192", "??????", "  4000", "  4192", 48},
        {"RAM image", 0x0000, 200, "Chargement en RAM ($0000)", "??????", "??????", "  4000", "  4192", 48},
        {"larger than the EEPROM", 0xB600, 600, "MC68HC11A1 ($B600)", "000512", "000256", "   600", "   -88", 100},
        {"more than 65535 bytes", 0xF000, 70000, "MCU+EEPROM EXTERNE 4K ($F000)", "004096", "??????", " 70000", "-65904",
         100},
        {"E2, a quarter", 0xF800, 512, "MC68HC811E2 ($F800)", "002048", "000256", "   512", "  1536", 25},
    };
    // clang-format on
    createWindows();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.bytes >= 0)
            Init_File(Form1->session(), "/nowhere/prog.s19", s19Bytes(c.address, c.bytes), prompter);
        Form1->refreshDisplay();
        showInfos();
        EXPECT_EQ(McuInfos->mcu_select->text(), c.model);
        EXPECT_EQ(McuInfos->Size_Eeprom->text(), c.eeprom);
        EXPECT_EQ(McuInfos->Size_Ram->text(), c.ram);
        EXPECT_EQ(McuInfos->Label11->text(), c.used);
        EXPECT_EQ(McuInfos->Label13->text(), c.free);
        EXPECT_EQ(McuInfos->MemoryStat->value(), c.bar);
        // The same figures as the main window shows, and nothing cut off.
        if (std::string(c.eeprom) != "??????") {
            EXPECT_EQ(McuInfos->Label13->text(), Form1->Label13->text());
        }
        for (QLabel* label : {McuInfos->mcu_select, McuInfos->Label11, McuInfos->Label13})
            EXPECT_GE(label->width(), label->sizeHint().width());
        EXPECT_LT(McuInfos->Label13->x() + McuInfos->Label13->width(), McuInfos->Label15->x());
    }
    EXPECT_TRUE(prompter.errors.empty());
}

TEST_F(McuInfosTest, ResizeCentresTheOkPanel)
{
    createWindows();
    McuInfos->setMinimumSize(0, 0);
    McuInfos->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    struct Case {
        int width, okPanelLeft, widthAfter;
    };
    for (const Case& c : {Case{421, 4, 421}, Case{600, 94, 600}, Case{240, -86, 240}, Case{100, -156, 240}}) {
        SCOPED_TRACE(c.width);
        McuInfos->resize(c.width, 121 + 52);
        McuInfos->FormResize();
        EXPECT_EQ(McuInfos->Panel6->x(), c.okPanelLeft);
        EXPECT_EQ(McuInfos->width(), c.widthAfter);
    }
}

} // namespace
} // namespace talvero::gui::testing

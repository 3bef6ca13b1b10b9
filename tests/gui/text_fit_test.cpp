// Every caption of every window fits its control, in French and in English: the windows
// keep their designed places and sizes in both languages, so a translation that ran
// longer than its control would be cut off on the screen.

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextCursor>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <ostream>
#include <vector>

#include "core/s19/loader.h"
#include "gui/dialogs/a_propos.h"
#include "gui/dialogs/configuration.h"
#include "gui/dialogs/infos_mcu.h"
#include "gui/help/aide_commandes.h"
#include "gui/main/window_language.h"
#include "gui/widgets/group_box.h"
#include "gui/widgets/speed_button.h"
#include "control_walk.h"
#include "dialogs_s19.h"
#include "window_fixture.h"

namespace talvero::gui::testing {
namespace {

struct Fit {
    int needed;     // pixels the text takes, with what is drawn beside it
    int available;  // pixels the control gives it
};

int textWidth(const QWidget* control, QString text)
{
    text.remove('&');  // a mnemonic's marker is not drawn
    int widest = 0;
    for (const QString& line : text.split('\n'))
        widest = std::max(widest, control->fontMetrics().horizontalAdvance(line));
    return widest;
}

bool onTheSameRow(const QWidget* a, const QWidget* b)
{
    const QRect ra = a->geometry();
    const QRect rb = b->geometry();
    return std::abs(ra.center().y() - rb.center().y()) * 2 < std::min(ra.height(), rb.height());
}

// A label sizes itself to its text: what counts is the room up to the next control on its
// row, or to its parent's edge.
int roomRightOf(const QWidget* control)
{
    const QWidget* parent = control->parentWidget();
    int right = parent->contentsRect().right() + 1;
    for (const QObject* child : parent->children()) {
        const auto* sibling = qobject_cast<const QWidget*>(child);
        if (!sibling || sibling == control || !sibling->isVisibleTo(parent) || !onTheSameRow(control, sibling))
            continue;
        if (sibling->x() > control->x())
            right = std::min(right, sibling->x());
    }
    return std::min(control->x() + control->width(), right) - control->x();
}

QStyleOptionButton buttonOption(const QAbstractButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return option;
}

// What a control's caption needs and gets; nothing for a control without a caption.
std::optional<Fit> fitOf(const QWidget* control)
{
    if (auto* label = qobject_cast<const QLabel*>(control)) {
        if (label->text().isEmpty())
            return std::nullopt;
        return Fit{textWidth(label, label->text()), roomRightOf(label) - 2 * label->margin()};
    }
    if (auto* button = qobject_cast<const SpeedButton*>(control)) {
        if (button->text().isEmpty())
            return std::nullopt;
        return Fit{button->captionRect().x() + textWidth(button, button->text()), button->width()};
    }
    if (auto* box = qobject_cast<const GroupBox*>(control))
        return Fit{box->captionRect().right() + 1, box->frameRight()};
    const bool check = qobject_cast<const QCheckBox*>(control);
    if (check || qobject_cast<const QRadioButton*>(control)) {
        auto* button = static_cast<const QAbstractButton*>(control);
        const QStyleOptionButton option = buttonOption(button);
        const QRect room = button->style()->subElementRect(
            check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option, button);
        return Fit{textWidth(button, button->text()), std::min(room.width(), roomRightOf(button) - room.x())};
    }
    if (auto* button = qobject_cast<const QPushButton*>(control)) {
        const QStyleOptionButton option = buttonOption(button);
        const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        return Fit{icon + textWidth(button, button->text()), room.width()};
    }
    return std::nullopt;
}

void expectEveryCaptionFits(const QWidget* window)
{
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        if (!control->isVisibleTo(window) || control->window() != window)
            continue;
        const std::optional<Fit> fit = fitOf(control);
        if (!fit)
            continue;
        EXPECT_LE(fit->needed, fit->available)
            << window->objectName().toStdString() << " / " << control->objectName().toStdString() << ": \""
            << shownText(control).toStdString() << "\"";
    }
}

// The visual help's memo has no scroll bar: its last line must show.
void expectTheMemoShowsItsLastLine(const QPlainTextEdit* memo)
{
    QTextCursor end(memo->document());
    end.movePosition(QTextCursor::End);
    EXPECT_LE(memo->cursorRect(end).bottom(), memo->viewport()->height())
        << memo->toPlainText().toStdString();
}

void expectTheStatusFits(const QStatusBar* bar)
{
    EXPECT_LE(bar->fontMetrics().horizontalAdvance(bar->currentMessage()), bar->contentsRect().width() - 8)
        << bar->currentMessage().toStdString();
}

struct LanguageCase {
    Language language;
    const char* name;
};

void PrintTo(const LanguageCase& c, std::ostream* out)
{
    *out << c.name;
}

class TextFitTest : public WindowTest, public ::testing::WithParamInterface<LanguageCase> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        installWindowLanguage(GetParam().language);
        createWindows({}, withSettings(true));
    }

    void TearDown() override
    {
        WindowTest::TearDown();
        installWindowLanguage(Language::French);
    }
};

// The main window in both states of the help toggle and with the loader's longest texts,
// each dialog, the visual help.
TEST_P(TextFitTest, EveryCaptionOfEveryWindowFitsItsControl)
{
    struct Window {
        const char* name;
        std::function<QWidget*()> open;
    };
    const auto loaded = [this](int address, int bytes) {
        return [this, address, bytes] {
            Init_File(Form1->session(), "/nowhere/prog.s19", s19Bytes(address, bytes), prompter);
            Form1->refreshDisplay();
            return Form1;
        };
    };
    const Window windows[] = {
        {"main window", [] { return Form1; }},
        {"main window, visual help on",
         [] {
             Form1->SpeedButton2Click();
             return Form1;
         }},
        {"configuration",
         [] {
             config->showPortDevices(Form1->session().settings.portMap);
             return static_cast<QWidget*>(config);
         }},
        {"MCU information", [] { return static_cast<QWidget*>(McuInfos); }},
        // The longest texts the loader writes: an external EEPROM's model, a RAM image's.
        {"main window, an external EEPROM file loaded", loaded(0xE000, 4000)},
        {"MCU information, an external EEPROM file loaded", [] { return static_cast<QWidget*>(McuInfos); }},
        {"main window, a RAM image loaded", loaded(0x0000, 200)},
        {"MCU information, a RAM image loaded", [] { return static_cast<QWidget*>(McuInfos); }},
        {"about", [] { return static_cast<QWidget*>(about); }},
        {"visual help", [] { return static_cast<QWidget*>(AideCommandes); }},
    };
    // A catalogue that failed to load would leave the French texts, which fit.
    EXPECT_EQ(Form1->SpeedButton6->text(), GetParam().language == Language::French ? "Quitter" : "Quit");
    showMainWindow();
    for (const Window& shown : windows) {
        SCOPED_TRACE(shown.name);
        QWidget* window = shown.open();
        window->show();
        QApplication::processEvents();
        expectEveryCaptionFits(window);
        if (window != Form1)
            window->hide();
    }
}

TEST_P(TextFitTest, EveryHoverDescriptionFitsTheHelpWindowAndTheStatusBar)
{
    const std::vector<void (TForm1::*)()> hovers = {
        &TForm1::ChargerS19MouseMove, &TForm1::TransferMouseMove,   &TForm1::SpeedButton4MouseMove,
        &TForm1::SpeedButton5MouseMove, &TForm1::SpeedButton2MouseMove, &TForm1::SpeedButton6MouseMove,
        &TForm1::Edit1MouseMove,      &TForm1::Edit2MouseMove,      &TForm1::Label1MouseMove,
        &TForm1::GroupBox2MouseMove,  &TForm1::GroupBox3MouseMove,  &TForm1::mcu_selectMouseMove,
        &TForm1::Label5MouseMove,
    };
    showMainWindow();
    AideCommandes->show();
    for (std::size_t i = 0; i < hovers.size(); ++i) {
        SCOPED_TRACE(i + 1);
        (Form1->*hovers[i])();
        QApplication::processEvents();
        EXPECT_EQ(Form1->LastHoverId, static_cast<int>(i + 1));
        expectEveryCaptionFits(AideCommandes);
        expectTheMemoShowsItsLastLine(AideCommandes->Memo1);
        expectTheStatusFits(Form1->StatusBar);
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, TextFitTest,
                         ::testing::Values(LanguageCase{Language::French, "French"},
                                           LanguageCase{Language::English, "English"}),
                         [](const ::testing::TestParamInfo<LanguageCase>& info) { return info.param.name; });

} // namespace
} // namespace talvero::gui::testing

#include "gui/main/form1.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScrollBar>
#include <QShowEvent>
#include <QStatusBar>
#include <QTextCursor>

#include <algorithm>

#include "core/programming/memory_commands.h"
#include "core/programming/program_run.h"
#include "core/s19/loader.h"
#include "gui/main/qt_prompter.h"
#include "gui/main/window_geometry.h"
#include "gui/platform/screen_size.h"
#include "gui/widgets/fonts.h"
#include "gui/widgets/panel.h"
#include "gui/widgets/speed_button.h"

namespace talvero::gui {

namespace {

const QColor kProgressBarBrush(0x8F, 0x8F, 0x8F);

void setBarBrush(QProgressBar* bar, const QColor& colour)
{
    QPalette palette = bar->palette();
    palette.setColor(QPalette::Base, colour);
    palette.setColor(QPalette::Window, colour);
    bar->setPalette(palette);
}

void showLabelText(QLabel* label, const std::string& text)
{
    label->setText(QString::fromStdString(text));
    label->adjustSize();
}

void showEditText(QLineEdit* edit, const std::string& text, const std::string& hint)
{
    edit->setText(QString::fromStdString(text));
    edit->setCursorPosition(0);
    edit->setToolTip(QString::fromStdString(hint));
}

} // namespace

TForm1::TForm1(const std::vector<std::string>& parameters, Form1Hooks hooks)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      hooks_(std::move(hooks)),
      windowPrompter_(std::make_unique<QtPrompter>(this, QStringLiteral("OpenDialog"))),
      prompter_(windowPrompter_.get())
{
    setObjectName("Form1");
    setFont(sansFont(13, true));
    setWindowIcon(QIcon(":/icons/talvero.png"));
    createControls();
    FormCreate(parameters);
}

TForm1::~TForm1() = default;

void TForm1::FormCreate(const std::vector<std::string>& parameters)
{
    BackgroundBitmap = QPixmap(":/BKGBITMAP");
    if (hooks_.readSettings)
        hooks_.readSettings(session_.settings);
    session_.startUp(parameters);
    applyMonitorLayout();
    setBarBrush(ProgressBar1, kProgressBarBrush);
    setBarBrush(ProgressBar2, kProgressBarBrush);
    refreshDisplay();
}

void TForm1::applyMonitorLayout()
{
    const bool monitorVisible = session_.settings.monitorVisible;
    const MonitorLayout layout = monitorLayout(monitorVisible);
    Panel10->setVisible(monitorVisible);
    Panel9->resize(kContentPanelWidth, layout.contentPanelHeight);
    Panel9->realign();
    setFixedSize(kClientWidth, layout.windowHeight - kDesignFrame.height());
    FormResize();
}

void TForm1::refreshDisplay()
{
    const MainDisplay& d = session_.display;
    setWindowTitle(QString::fromStdString(d.caption));
    showEditText(Edit1, d.edit1, d.edit1Hint);
    showEditText(Edit2, d.edit2, d.edit2Hint);
    showLabelText(Taille_file, d.tailleFile);
    showLabelText(Adresse_Start_End, d.adresseStartEnd);
    showLabelText(mcu_select, d.mcuSelect);
    showLabelText(Size_Eeprom, d.sizeEeprom);
    showLabelText(Size_Ram, d.sizeRam);
    showLabelText(Label11, d.label11);
    showLabelText(Label13, d.label13);
    StatusBar->showMessage(QString::fromStdString(d.status));
    Transfer->setEnabled(d.transferEnabled);
}

void TForm1::log(const std::string& line)
{
    // Appending a paragraph to an empty document would swallow a first empty line.
    QTextCursor cursor(Viewer->document());
    cursor.movePosition(QTextCursor::End);
    if (viewerHasLines_)
        cursor.insertBlock();
    cursor.insertText(QString::fromStdString(line));
    viewerHasLines_ = true;
    Viewer->verticalScrollBar()->setValue(Viewer->verticalScrollBar()->maximum());
    // The run holds the event loop: draw now so that the log is seen to grow.
    Viewer->repaint();
}

void TForm1::status(const std::string& text)
{
    session_.display.status = text;
    StatusBar->showMessage(QString::fromStdString(text));
    StatusBar->repaint();
}

void TForm1::progress(ProgressBar bar, int position)
{
    QProgressBar* shown = bar == ProgressBar::Ram ? ProgressBar1 : ProgressBar2;
    // Past the end shows a full bar (Qt would ignore the value).
    shown->setValue(std::clamp(position, 0, 100));
    shown->repaint();
}

void TForm1::ChargerS19Click()
{
    ChargerS19->repaint();
    talvero::ChargerS19Click(session_, *prompter_);
    refreshDisplay();
}

void TForm1::TransferClick()
{
    Transfer->repaint();
    runOnLine([this](LinkProvider& links) { ProgramClick(session_, links, *prompter_, *this); });
}

void TForm1::ReadEepromClick()
{
    const std::optional<std::string> path = chooseReadFile(session_, *prompter_);
    if (!path)
        return;
    runOnLine([&](LinkProvider& links) { talvero::ReadEepromClick(session_, *path, links, *prompter_, *this); });
}

void TForm1::CompareClick()
{
    runOnLine([this](LinkProvider& links) { talvero::CompareClick(session_, links, *prompter_, *this); });
}

void TForm1::runOnLine(const std::function<void(LinkProvider&)>& run)
{
    if (!hooks_.onLine)
        return;
    hooks_.onLine(session_, *this, run);
    refreshDisplay();
}

void TForm1::SpeedButton6Click()
{
    close();
}

void TForm1::FormPaint()
{
    QPainter painter(this);
    for (const QPoint& origin : tileOrigins(size(), BackgroundBitmap.size()))
        painter.drawPixmap(origin, BackgroundBitmap);
}

void TForm1::FormResize()
{
    const Centring placed = centring(primaryScreenSize(), size() + kDesignFrame, Panel9->size());
    move(placed.window);
    Panel9->move(placed.contentPanel);
}

void TForm1::paintEvent(QPaintEvent*)
{
    FormPaint();
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FormResize();
}

void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Shown by the program, not restored by the window system: load once the loop runs, so
    // that a dialog opened by the load comes up over a drawn window.
    if (!event->spontaneous())
        QMetaObject::invokeMethod(this, [this] { ChargerS19Click(); }, Qt::QueuedConnection);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    if (!FormClose()) {
        event->ignore();
        return;
    }
    event->accept();
    QCoreApplication::quit();
}

bool TForm1::FormClose()
{
    return !hooks_.writeSettings || hooks_.writeSettings(session_.settings, *prompter_);
}

} // namespace talvero::gui

#pragma once
// The main window: the file loaded, the command buttons, the two progress bars, the log
// and the status bar over a tiled background. It holds the session the handlers share and
// mirrors the session's display texts into its controls after every core call.

#include <QPixmap>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

#include "core/session.h"
#include "core/ui/prompter.h"
#include "core/ui/run_sink.h"
#include "gui/main/form1_hooks.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QStatusBar;

namespace talvero::gui {

class GroupBox;
class MouseMoveRouter;
class Panel;
class QtPrompter;
class SpeedButton;

class TForm1 : public QWidget, public RunSink {
    Q_OBJECT

public:
    // Creating the window is its FormCreate.
    TForm1(const std::vector<std::string>& parameters, Form1Hooks hooks);
    ~TForm1() override;

    Session& session() { return session_; }
    // Boxes and the open-file dialog go here from now on (tests script them).
    void setPrompter(Prompter& prompter) { prompter_ = &prompter; }

    // Shows the session's display texts in the controls.
    void refreshDisplay();
    // Log panel, Panel9 and window heights by MonitorVisible; re-centres the window.
    void applyMonitorLayout();

    // Where a programming run reports.
    void log(const std::string& line) override;
    void status(const std::string& text) override;
    void progress(ProgressBar bar, int position) override;

    // Command buttons.
    void ChargerS19Click();
    void TransferClick();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton7Click();
    void SpeedButton2Click();
    void SpeedButton6Click();
    // The MCU information dialog's memory commands, on the verifying talker.
    void ReadEepromClick();
    void CompareClick();

    // Hover handlers of the visual help.
    void ChargerS19MouseMove();
    void TransferMouseMove();
    void SpeedButton4MouseMove();
    void SpeedButton5MouseMove();
    void SpeedButton2MouseMove();
    void SpeedButton6MouseMove();
    void Edit1MouseMove();
    void Edit2MouseMove();
    void Label1MouseMove();
    void GroupBox2MouseMove();
    void GroupBox3MouseMove();
    void mcu_selectMouseMove();
    void Label5MouseMove();

    void FormPaint();
    void FormResize();

    // Number of the hover description written last; 0 until the first.
    int LastHoverId = 0;

    QPixmap BackgroundBitmap;

    Panel* Panel9;
    QStatusBar* StatusBar;
    Panel* Panel11;
    Panel* Panel1;
    Panel* Panel3;
    Panel* Panel2;
    Panel* Panel4;
    Panel* Panel6;
    GroupBox* GroupBox1;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    Panel* Panel7;
    QLabel* Label1;
    QLabel* Taille_file;
    QLabel* Label3;
    QLabel* Adresse_Start_End;
    GroupBox* GroupBox2;
    QProgressBar* ProgressBar1;
    GroupBox* GroupBox3;
    QProgressBar* ProgressBar2;
    Panel* Panel8;
    SpeedButton* SpeedButton7;
    QLabel* Label4;
    QLabel* mcu_select;
    QLabel* Label5;
    QLabel* Size_Eeprom;
    QLabel* Label6;
    QLabel* Label8;
    QLabel* Size_Ram;
    QLabel* Label10;
    QLabel* Label2;
    QLabel* Label11;
    QLabel* Label14;
    QLabel* Label12;
    QLabel* Label13;
    QLabel* Label15;
    Panel* Panel10;
    Panel* Panel5;
    QPlainTextEdit* Viewer;
    SpeedButton* ChargerS19;
    SpeedButton* Transfer;
    SpeedButton* SpeedButton4;
    SpeedButton* SpeedButton5;
    SpeedButton* SpeedButton2;
    SpeedButton* SpeedButton6;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate(const std::vector<std::string>& parameters);
    // Settings written; false keeps the window open.
    bool FormClose();
    void createControls();
    void createButtonBlock();
    void createFileBlock();
    void createMcuBlock();
    void createLogPanel();
    void connectHandlers();
    // A run on the target through the line hook, then the display shown again.
    void runOnLine(const std::function<void(LinkProvider&)>& run);
    void routeMouseMoves();
    // Writes description `id` into the help window (and the status bar for the buttons),
    // unless it is the one written last.
    void describe(int id);

    Session session_;
    Form1Hooks hooks_;
    std::unique_ptr<QtPrompter> windowPrompter_;
    Prompter* prompter_;
    MouseMoveRouter* router_ = nullptr;
    bool viewerHasLines_ = false;
};

} // namespace talvero::gui

#pragma once
// The configuration dialog: serial port, log panel, open-file dialog at start, external
// talker, and below them the programming path. Created hidden at start-up; shown modally
// by the main window's "Configuration", which fills it from the settings and reads it back
// once it has closed.

#include <QDialog>

#include <array>
#include <memory>

#include "core/ui/prompter.h"
#include "port/port_map.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace talvero::gui {

class GroupBox;
class Panel;
class QtPrompter;
class RadioGroup;
class SpeedButton;

class Tconfig : public QDialog {
    Q_OBJECT

public:
    Tconfig();
    ~Tconfig() override;

    // The missing-talker box and the talker file dialog go here from now on (tests script them).
    void setPrompter(Prompter& prompter) { prompter_ = &prompter; }

    // Writes beside each port button the device it opens here and whether it is present.
    void showPortDevices(const PortMap& portMap);

    // The talker controls follow "Talker externe"; also run when the program changes it.
    void Talk_ExtClick();
    // Chooses the talker file; the path goes into the settings at once.
    void OpenTalkerClick();
    // The dialog is closing, whatever closed it: a ticked "Talker externe" needs a file.
    void FormClose();
    void FormResize();
    void BitBtn1Click();

    Panel* Panel2;
    RadioGroup* Cfg_Port;
    Panel* PortDevices;
    std::array<QLabel*, 4> PortDeviceLabel;
    GroupBox* Divers;
    QCheckBox* Moniteur;
    QCheckBox* Talk_Ext;
    QCheckBox* OpenS19Start;
    Panel* Panel4;
    GroupBox* Talker_Box;
    QLineEdit* File_Talker;
    SpeedButton* OpenTalker;
    Panel* Panel1;
    Panel* Panel3;
    QPushButton* BitBtn1;
    // The path "Programmer mcu" takes: the verified one, or the stream one.
    RadioGroup* Chemin;
    static constexpr int kVerifiedPathItem = 0;
    static constexpr int kStreamPathItem = 1;

public slots:
    // Every way of closing (Ok, the close box, Escape) ends here.
    void done(int result) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createPortControls();
    void createOptions();
    void createTalkerControls();
    void createOkPanel();
    void createPathChoice();
    // Panel2 on top, Panel1 at the bottom of the designed dialog, Panel4 between; the path
    // choice below them all.
    void placePanels();

    std::unique_ptr<QtPrompter> dialogPrompter_;
    Prompter* prompter_;
};

} // namespace talvero::gui

#pragma once
// The MCU information dialog: model, memory sizes, bytes used and free of the loaded
// file, and a bar of the EEPROM use; below them, reading the target's EEPROM into a file
// and comparing the target with the loaded file. Created hidden at start-up; shown modally
// by the main window's chip button. Every figure comes from the texts the main window shows.

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

namespace talvero::gui {

class GroupBox;
class Panel;

class TMcuInfos : public QDialog {
    Q_OBJECT

public:
    TMcuInfos();

    // Fills the labels and the bar from the main window; run as the dialog is about to show.
    void FormShow();
    void FormResize();
    void BitBtn1Click();
    // Both run in the main window, which shows their progress, log and result.
    void LireEepromClick();
    void ComparerClick();

    Panel* Panel1;
    Panel* Panel2;
    Panel* Panel3;
    QLabel* Image1;
    Panel* Panel7;
    QLabel* Label4;
    QLabel* mcu_select;
    QLabel* Label5;
    QLabel* Size_Eeprom;
    QLabel* Label6;
    QLabel* Label1;
    QLabel* Size_Ram;
    QLabel* Label9;
    QLabel* Label8;
    QLabel* Label11;
    QLabel* Label14;
    QLabel* Label12;
    QLabel* Label13;
    QLabel* Label15;
    Panel* Panel5;
    Panel* Panel8;
    QLabel* Label3;
    QProgressBar* MemoryStat;
    QLabel* Label10;
    Panel* Panel4;
    Panel* Panel6;
    QPushButton* BitBtn1;
    GroupBox* Memoire;
    QPushButton* LireEeprom;
    QPushButton* Comparer;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createFigures();
    void createBar();
    void createOkPanel();
    void createMemoryCommands();
};

} // namespace talvero::gui

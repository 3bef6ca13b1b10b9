#pragma once
// The about box: banner, version, thanks and redistribution terms. A small borderless
// window created hidden at start-up; shown modally by the main window's "A propos de
// Talvero" and closed by its "Ok".

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace talvero::gui {

class Panel;

class Tabout : public QDialog {
    Q_OBJECT

public:
    Tabout();

    void BitBtn1Click();

    Panel* Panel1;
    Panel* Panel3;
    QLabel* Image1;
    Panel* Panel2;
    Panel* Panel4;
    QPushButton* BitBtn1;
    Panel* Panel6;
    QPlainTextEdit* Memo1;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Version, thanks and addresses, in the window's language.
    static QString aboutText();
};

} // namespace talvero::gui

#pragma once
// The boxes and the file dialogs of the window: Qt message boxes with one "OK" (or
// "&Abandon" and "&Retenter"), and open- and save-file dialogs owned by a window that
// keep the name chosen last.

#include <QString>

#include <string>

#include "core/ui/prompter.h"

class QFileDialog;
class QMessageBox;
class QWidget;

namespace talvero::gui {

// "Fichiers ascii S19|*.s19|Tous les fichiers|*.*" as Qt writes it:
// "Fichiers ascii S19 (*.s19);;Tous les fichiers (*.*)".
QString qtFileFilter(const std::string& filter);

// Where the dialog opens: the stored directory when it exists here, else the user's home
// (a directory kept from another system, such as "c:\windows", stays stored as it is).
QString dialogStartDirectory(const std::string& stored);

// A file size as the open-file dialog shows it: "148 octets", "2,0 Kio", "1,5 Mio".
QString frenchFileSize(qint64 bytes);

// Message-box text with its carriage returns turned into line breaks.
QString boxText(const std::string& text);

class QtPrompter : public Prompter {
public:
    // The boxes are centred on the owner; the open-file dialog is its child of that name,
    // the save-file dialog its child "SaveDialog".
    QtPrompter(QWidget* owner, const QString& openDialogName);

    void error(const std::string& title, const std::string& text) override;
    void message(const std::string& title, const std::string& text) override;
    AbortRetry abortRetry(const std::string& text) override;
    std::optional<std::string> openFile(const OpenFileRequest& request) override;
    std::optional<std::string> saveFile(const OpenFileRequest& request) override;
    // A box without buttons, child "NoticeBox" of the owner, drawn at once (the run holds the
    // event loop while it waits) and closed by endNotice().
    void notice(const std::string& title, const std::string& text) override;
    void endNotice() override;

private:
    QWidget* owner_;
    QFileDialog* openDialog_;
    QFileDialog* saveDialog_ = nullptr;
    QMessageBox* notice_ = nullptr;
    QString lastChosen_;
    QString lastSaved_;
};

} // namespace talvero::gui

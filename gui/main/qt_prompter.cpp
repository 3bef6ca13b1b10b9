#include "gui/main/qt_prompter.h"

#include <QCompleter>
#include <QDir>
#include <QEvent>
#include <QMetaObject>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QHeaderView>
#include <QTreeView>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

namespace talvero::gui {

QString qtFileFilter(const std::string& filter)
{
    const QStringList parts = QString::fromStdString(filter).split('|');
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(';', ' ');
        entries << parts[i] + " (" + patterns + ")";
    }
    return entries.join(";;");
}

QString dialogStartDirectory(const std::string& stored)
{
    const QString directory = QString::fromStdString(stored);
    if (!directory.isEmpty() && QFileInfo(directory).isDir())
        return directory;
    return QDir::homePath();
}

QString boxText(const std::string& text)
{
    QString shown = QString::fromStdString(text);
    shown.replace("\r\n", "\n");
    shown.replace('\r', '\n');
    return shown;
}

namespace {

// Qt's French texts lack the file type of a folder and a drive; the types of files come
// from the MIME database, in the language of the default locale.
class FrenchFileTypes : public QFileIconProvider {
public:
    QString type(const QFileInfo& info) const override
    {
        if (info.isRoot())
            return QStringLiteral("Lecteur");
        if (info.isDir())
            return QStringLiteral("Dossier");
        return QFileIconProvider::type(info);
    }
};

// The name box's completer looks for suggestions again once the file model has read a
// directory, which may be after the dialog has closed: its list would then come up alone
// and swallow the next click in the window. This keeps it down while the dialog is hidden.
class SuggestionGuard : public QObject {
public:
    explicit SuggestionGuard(QFileDialog* dialog) : QObject(dialog), dialog_(dialog) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && !dialog_->isVisible())
            QMetaObject::invokeMethod(static_cast<QWidget*>(watched), &QWidget::hide, Qt::QueuedConnection);
        return false;
    }

private:
    QFileDialog* dialog_;
};

} // namespace

QtPrompter::QtPrompter(QWidget* owner, const QString& openDialogName)
    : owner_(owner), openDialog_(new QFileDialog(owner))
{
    openDialog_->setObjectName(openDialogName);
    // Qt's own dialog, the same on every system, so that it speaks French everywhere.
    openDialog_->setOption(QFileDialog::DontUseNativeDialog);
    // A name typed that matches no file is taken and reported by the loader.
    openDialog_->setFileMode(QFileDialog::AnyFile);
    openDialog_->setAcceptMode(QFileDialog::AcceptOpen);
    // The dialog does not own its provider: one for the program's whole life.
    static FrenchFileTypes fileTypes;
    openDialog_->setIconProvider(&fileTypes);
    // Room for the French column titles and dates, the name taking what is left.
    openDialog_->resize(760, 460);
    if (auto* details = openDialog_->findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* header = details->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(QHeaderView::ResizeToContents);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    // The name box's suggestion list goes with the dialog and stays away once it is closed.
    auto* guard = new SuggestionGuard(openDialog_);
    for (QCompleter* completer : openDialog_->findChildren<QCompleter*>())
        completer->popup()->installEventFilter(guard);
    QObject::connect(openDialog_, &QDialog::finished, openDialog_, [dialog = openDialog_] {
        for (QCompleter* completer : dialog->findChildren<QCompleter*>())
            completer->popup()->hide();
    });
}

void QtPrompter::error(const std::string& title, const std::string& text)
{
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(title), boxText(text), QMessageBox::Ok, owner_);
    box.exec();
}

void QtPrompter::message(const std::string& title, const std::string& text)
{
    QMessageBox box(QMessageBox::Information, QString::fromStdString(title), boxText(text), QMessageBox::Ok,
                    owner_);
    box.exec();
}

AbortRetry QtPrompter::abortRetry(const std::string& text)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Avertissement"), boxText(text), QMessageBox::NoButton,
                    owner_);
    QPushButton* abort = box.addButton(QStringLiteral("&Abandon"), QMessageBox::RejectRole);
    QPushButton* retry = box.addButton(QStringLiteral("&Retenter"), QMessageBox::AcceptRole);
    box.setDefaultButton(abort);
    box.setEscapeButton(abort);
    box.exec();
    return box.clickedButton() == retry ? AbortRetry::Retry : AbortRetry::Abort;
}

std::optional<std::string> QtPrompter::openFile(const OpenFileRequest& request)
{
    openDialog_->setWindowTitle(QString::fromStdString(request.title));
    openDialog_->setNameFilter(qtFileFilter(request.filter));
    if (!request.initialDirectory.empty())
        openDialog_->setDirectory(dialogStartDirectory(request.initialDirectory));
    if (!lastChosen_.isEmpty())
        openDialog_->selectFile(QFileInfo(lastChosen_).fileName());
    if (openDialog_->exec() != QDialog::Accepted || openDialog_->selectedFiles().isEmpty())
        return std::nullopt;
    lastChosen_ = openDialog_->selectedFiles().front();
    return lastChosen_.toStdString();
}

} // namespace talvero::gui

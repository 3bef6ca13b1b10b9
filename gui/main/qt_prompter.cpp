#include "gui/main/qt_prompter.h"

#include <QCompleter>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QMetaObject>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QSplitter>
#include <QTreeView>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

#include "gui/main/window_language.h"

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

QString frenchFileSize(qint64 bytes)
{
    const QLocale french(QLocale::French, QLocale::France);
    if (bytes < 1024)
        return QStringLiteral("%1 octet%2").arg(bytes).arg(bytes > 1 ? "s" : "");
    if (bytes < 1024 * 1024)
        return french.toString(bytes / 1024.0, 'f', 1) + QStringLiteral(" Kio");
    return french.toString(bytes / (1024.0 * 1024.0), 'f', 1) + QStringLiteral(" Mio");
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

// The file model writes sizes and dates the system's way, in English where Qt has no French
// for them: the dialog shows them in French.
class FrenchSizesAndDates : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files || (index.column() != 1 && index.column() != 3))
            return QIdentityProxyModel::data(index, role);
        const QFileInfo info = files->fileInfo(mapToSource(index));
        if (index.column() == 1)
            return info.isDir() ? QString() : frenchFileSize(info.size());
        return QLocale(QLocale::French, QLocale::France).toString(info.lastModified(), QLocale::ShortFormat);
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

// Qt's own dialog, the same on every system, so that it speaks the window's language
// everywhere, with the file types, sizes and dates in French (Qt's English needs no help)
// and room for them.
QFileDialog* makeFileDialog(QWidget* owner, const QString& name)
{
    auto* dialog = new QFileDialog(owner);
    dialog->setObjectName(name);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    if (windowLanguage() == Language::French) {
        // The dialog does not own its provider: one for the program's whole life.
        static FrenchFileTypes fileTypes;
        dialog->setIconProvider(&fileTypes);
        dialog->setProxyModel(new FrenchSizesAndDates(dialog));
    }
    // Room for the French column titles and dates, the name taking what is left, and for
    // "Ordinateur" in the side bar.
    dialog->resize(760, 460);
    if (auto* panes = dialog->findChild<QSplitter*>(QStringLiteral("splitter")))
        panes->setSizes({130, 630});
    if (auto* details = dialog->findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* header = details->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(QHeaderView::ResizeToContents);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    // The name box's suggestion list goes with the dialog and stays away once it is closed.
    auto* guard = new SuggestionGuard(dialog);
    for (QCompleter* completer : dialog->findChildren<QCompleter*>())
        completer->popup()->installEventFilter(guard);
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog] {
        for (QCompleter* completer : dialog->findChildren<QCompleter*>())
            completer->popup()->hide();
    });
    return dialog;
}

// Runs a file dialog for `request`; the full path chosen, or nothing when cancelled.
std::optional<std::string> runFileDialog(QFileDialog* dialog, const OpenFileRequest& request, QString& lastChosen)
{
    dialog->setWindowTitle(QString::fromStdString(request.title));
    dialog->setNameFilter(qtFileFilter(request.filter));
    if (!request.initialDirectory.empty())
        dialog->setDirectory(dialogStartDirectory(request.initialDirectory));
    if (!lastChosen.isEmpty())
        dialog->selectFile(QFileInfo(lastChosen).fileName());
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return std::nullopt;
    lastChosen = dialog->selectedFiles().front();
    return lastChosen.toStdString();
}

} // namespace

QtPrompter::QtPrompter(QWidget* owner, const QString& openDialogName)
    : owner_(owner), openDialog_(makeFileDialog(owner, openDialogName))
{
    // A name typed that matches no file is taken and reported by the loader.
    openDialog_->setFileMode(QFileDialog::AnyFile);
    openDialog_->setAcceptMode(QFileDialog::AcceptOpen);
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
    QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("QtPrompter", "Avertissement"), boxText(text),
                    QMessageBox::NoButton, owner_);
    QPushButton* abort =
        box.addButton(QCoreApplication::translate("QtPrompter", "&Abandon"), QMessageBox::RejectRole);
    QPushButton* retry =
        box.addButton(QCoreApplication::translate("QtPrompter", "&Retenter"), QMessageBox::AcceptRole);
    box.setDefaultButton(abort);
    box.setEscapeButton(abort);
    box.exec();
    return box.clickedButton() == retry ? AbortRetry::Retry : AbortRetry::Abort;
}

void QtPrompter::notice(const std::string& title, const std::string& text)
{
    endNotice();
    notice_ = new QMessageBox(QMessageBox::Information, QString::fromStdString(title), boxText(text),
                              QMessageBox::NoButton, owner_);
    notice_->setObjectName(QStringLiteral("NoticeBox"));
    notice_->setStandardButtons(QMessageBox::NoButton);
    notice_->setWindowModality(Qt::WindowModal);
    notice_->show();
    // Drawn now: the run keeps the event loop until the target answers.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void QtPrompter::endNotice()
{
    if (!notice_)
        return;
    notice_->hide();
    notice_->deleteLater();
    notice_ = nullptr;
}

std::optional<std::string> QtPrompter::openFile(const OpenFileRequest& request)
{
    return runFileDialog(openDialog_, request, lastChosen_);
}

std::optional<std::string> QtPrompter::saveFile(const OpenFileRequest& request)
{
    // Made at the first use: most windows never save anything.
    if (!saveDialog_) {
        saveDialog_ = makeFileDialog(owner_, QStringLiteral("SaveDialog"));
        saveDialog_->setAcceptMode(QFileDialog::AcceptSave);
        saveDialog_->setDefaultSuffix(QStringLiteral("s19"));
    }
    return runFileDialog(saveDialog_, request, lastSaved_);
}

} // namespace talvero::gui

#include "gui/main/qt_prompter.h"

#include <QCompleter>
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
    openDialog_->setProxyModel(new FrenchSizesAndDates(openDialog_));
    // Room for the French column titles and dates, the name taking what is left, and for
    // "Ordinateur" in the side bar.
    openDialog_->resize(760, 460);
    if (auto* panes = openDialog_->findChild<QSplitter*>(QStringLiteral("splitter")))
        panes->setSizes({130, 630});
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

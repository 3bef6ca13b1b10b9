// The window's boxes and open-file dialog: texts converted to Qt's forms, and the boxes
// as the user sees them.

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QAbstractFileIconProvider>
#include <QAbstractItemView>
#include <QCompleter>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <optional>

#include "gui/main/qt_prompter.h"
#include "tests/support/temp_dir.h"
#include "window_fixture.h"

namespace talvero::gui::testing {
namespace {

TEST(QtFileFilter, PairsOfNameAndPatterns)
{
    EXPECT_EQ(qtFileFilter("Fichiers ascii S19|*.s19|Tous les fichiers|*.*"),
              "Fichiers ascii S19 (*.s19);;Tous les fichiers (*.*)");
    EXPECT_EQ(qtFileFilter("Fichier S19|*.s19;*.S19"), "Fichier S19 (*.s19 *.S19)");
    EXPECT_EQ(qtFileFilter(""), "");
}

TEST(DialogStartDirectory, AStoredDirectoryMissingHereOpensHome)
{
    QTemporaryDir existing;
    ASSERT_TRUE(existing.isValid());
    EXPECT_EQ(dialogStartDirectory("c:\\windows"), QDir::homePath());
    EXPECT_EQ(dialogStartDirectory(""), QDir::homePath());
    EXPECT_EQ(dialogStartDirectory(existing.path().toStdString() + "/"), existing.path() + "/");
}

TEST(BoxText, CarriageReturnsBreakLines)
{
    EXPECT_EQ(boxText("ATTENTION !!! FICHIER INEXISTANT !!!\r\rNe peut ouvrir x"),
              "ATTENTION !!! FICHIER INEXISTANT !!!\n\nNe peut ouvrir x");
    EXPECT_EQ(boxText("a\r\nb"), "a\nb");
}

// Runs `show` while a timer answers the box it opens with `answer`; gives up on a box
// that never comes so that a fault cannot hang the run.
void answerBox(const std::function<void()>& show, const std::function<void(QMessageBox&)>& answer)
{
    bool answered = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            poll.stop();
            answered = true;
            answer(*box);
        }
    });
    QTimer::singleShot(5000, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->reject();
    });
    poll.start();
    show();
    EXPECT_TRUE(answered);
}

QStringList buttonTexts(const QMessageBox& box)
{
    QStringList texts;
    for (const QAbstractButton* button : box.buttons())
        texts << button->text();
    texts.sort();
    return texts;
}

class QtPrompterTest : public WindowTest {};

TEST_F(QtPrompterTest, WarningOffersAbandonAndRetenter)
{
    QWidget owner;
    QtPrompter prompter(&owner, "OpenDialog");
    for (const auto& [button, expected] : {std::pair{"&Retenter", AbortRetry::Retry},
                                           std::pair{"&Abandon", AbortRetry::Abort}}) {
        AbortRetry result{};
        answerBox([&] { result = prompter.abortRetry("Port COM2 introuvable.\rVérifiez."); },
                  [&](QMessageBox& box) {
                      EXPECT_EQ(box.windowTitle(), "Avertissement");
                      EXPECT_EQ(box.text(), "Port COM2 introuvable.\nVérifiez.");
                      EXPECT_EQ(buttonTexts(box), QStringList({"&Abandon", "&Retenter"}));
                      for (QAbstractButton* b : box.buttons())
                          if (b->text() == button)
                              b->click();
                  });
        EXPECT_EQ(result, expected);
    }
}

// The run goes on while the note is up and closes it itself: no button to wait on.
TEST_F(QtPrompterTest, ANoticeShowsWithoutButtonsAndGoesWhenEnded)
{
    QWidget owner;
    owner.show();
    QtPrompter prompter(&owner, "OpenDialog");
    prompter.notice("Talvero V 1.201", "Réinitialisez la carte\rpuis attendez");
    auto* box = owner.findChild<QMessageBox*>("NoticeBox");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->text(), "Réinitialisez la carte\npuis attendez");
    EXPECT_TRUE(buttonTexts(*box).isEmpty());
    prompter.endNotice();
    EXPECT_FALSE(box->isVisible());
    prompter.endNotice();  // nothing left to close
}

TEST_F(QtPrompterTest, ErrorAndMessageHaveOneOk)
{
    QWidget owner;
    QtPrompter prompter(&owner, "OpenDialog");
    for (bool isError : {true, false}) {
        answerBox([&] {
                      if (isError)
                          prompter.error("Erreur", "a\rb");
                      else
                          prompter.message("Talvero V 1.201", "a\rb");
                  },
                  [&](QMessageBox& box) {
                      EXPECT_EQ(box.windowTitle(), isError ? "Erreur" : "Talvero V 1.201");
                      EXPECT_EQ(box.icon(), isError ? QMessageBox::Critical : QMessageBox::Information);
                      EXPECT_EQ(box.text(), "a\nb");
                      EXPECT_EQ(buttonTexts(box), QStringList({"OK"}));
                      box.accept();
                  });
    }
}

// Types a path into the file dialog `show` brings up and confirms it, as a user does.
std::optional<std::string> typeIntoFileDialog(const std::function<std::optional<std::string>()>& show,
                                              const QString& typed)
{
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        poll.stop();
        auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(edit, nullptr);
        // The last character typed starts the completer on a directory not read yet.
        edit->setText(typed.chopped(1));
        QTest::keyClick(edit, typed.back().toLatin1());
        // What Enter does in the name box once the list has let it through.
        static_cast<QDialog*>(dialog)->accept();
    });
    QTimer::singleShot(5000, [] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    poll.start();
    return show();
}

std::optional<std::string> typeIntoOpenDialog(QtPrompter& prompter, const QString& typed)
{
    return typeIntoFileDialog(
        [&] {
            return prompter.openFile({"Charger un fichier S19", "Fichiers ascii S19|*.s19|Tous les fichiers|*.*", {}});
        },
        typed);
}

// The suggestion list of the name box must go with the dialog, or it swallows the next
// click in the main window. The completer looks for suggestions again once the dialog's
// file model has read the directory, which may be after the dialog has closed.
TEST_F(QtPrompterTest, OpenDialogLeavesNoSuggestionListBehind)
{
    talvero::testing::TempDir dir;
    dir.write("prog.s19", "S9030000FC\r\n");
    dir.write("prog2.s19", "S9030000FC\r\n");
    QWidget owner;
    owner.show();
    QtPrompter prompter(&owner, "OpenDialog");
    const QString path = QString::fromStdString((dir.path() / "prog.s19").string());
    EXPECT_EQ(typeIntoOpenDialog(prompter, path), path.toStdString());

    auto* completer = owner.findChild<QFileDialog*>("OpenDialog")->findChild<QLineEdit*>("fileNameEdit")->completer();
    ASSERT_NE(completer, nullptr);
    completer->setCompletionPrefix(QString::fromStdString((dir.path() / "prog").string()));
    for (int i = 0; i < 500 && completer->completionCount() == 0; ++i)
        QTest::qWait(10);  // the directory is read in the background
    ASSERT_GT(completer->completionCount(), 0);
    completer->complete();  // what the completer does once the directory is read
    QApplication::processEvents();
    EXPECT_FALSE(completer->popup()->isVisible());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(QtPrompterTest, OpenDialogSpeaksFrench)
{
    talvero::testing::TempDir dir;
    QWidget owner;
    QtPrompter prompter(&owner, "OpenDialog");
    auto* dialog = owner.findChild<QFileDialog*>("OpenDialog");
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->iconProvider(), nullptr);
    const QFileInfo folder(QString::fromStdString(dir.path().string()));
    EXPECT_EQ(dialog->iconProvider()->type(folder), "Dossier");
    EXPECT_NE(dialog->proxyModel(), nullptr);  // sizes and dates in French
    EXPECT_EQ(frenchFileSize(1), "1 octet");
    EXPECT_EQ(frenchFileSize(148), "148 octets");
    EXPECT_EQ(frenchFileSize(2048), "2,0 Kio");
    EXPECT_EQ(frenchFileSize(1536 * 1024), "1,5 Mio");
}

// Made at the first save, a save dialog of its own that speaks French as the open one
// does and gives a name typed without ending the S19 one.
TEST_F(QtPrompterTest, SaveDialogAddsTheS19Ending)
{
    talvero::testing::TempDir dir;
    QWidget owner;
    owner.show();
    QtPrompter prompter(&owner, "OpenDialog");
    EXPECT_EQ(owner.findChild<QFileDialog*>("SaveDialog"), nullptr);
    const std::string directory = dir.path().string();
    const auto chosen = typeIntoFileDialog(
        [&] {
            return prompter.saveFile({"Enregistrer l'EEPROM lue", "Fichier S19|*.s19|Tous les fichiers|*.*", directory});
        },
        QStringLiteral("lu"));
    EXPECT_EQ(chosen, (dir.path() / "lu.s19").string());
    auto* dialog = owner.findChild<QFileDialog*>("SaveDialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("Enregistrer l'EEPROM lue"));
    EXPECT_EQ(dialog->iconProvider()->type(QFileInfo(QString::fromStdString(directory))), "Dossier");
}

} // namespace
} // namespace talvero::gui::testing

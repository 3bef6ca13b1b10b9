// The window as the programming run's sink, and the hook that runs the programming.

#include <QPlainTextEdit>
#include <QProgressBar>
#include <QStatusBar>

#include "gui/widgets/speed_button.h"
#include "window_fixture.h"

namespace talvero::gui::testing {
namespace {

class RunSinkTest : public WindowTest {};

TEST_F(RunSinkTest, LogKeepsEveryLineEmptyOnesIncluded)
{
    createWindows({}, withSettings(true));
    RunSink& sink = *Form1;
    sink.log("");
    sink.log("Debut du fichier : prog.s19");
    sink.log("");
    EXPECT_EQ(Form1->Viewer->toPlainText(), "\nDebut du fichier : prog.s19\n");
}

TEST_F(RunSinkTest, ProgressIsClampedToTheBar)
{
    createWindows();
    RunSink& sink = *Form1;
    const struct {
        ProgressBar bar;
        int position;
        int shown;
    } cases[] = {{ProgressBar::Ram, 42, 42}, {ProgressBar::Ram, 100, 100}, {ProgressBar::Ram, 257 * 100 / 256, 100},
                 {ProgressBar::Eeprom, 7, 7}, {ProgressBar::Eeprom, -3, 0}};
    for (const auto& c : cases) {
        sink.progress(c.bar, c.position);
        QProgressBar* bar = c.bar == ProgressBar::Ram ? Form1->ProgressBar1 : Form1->ProgressBar2;
        EXPECT_EQ(bar->value(), c.shown) << c.position;
    }
}

TEST_F(RunSinkTest, StatusTextStaysThroughARefresh)
{
    createWindows();
    static_cast<RunSink&>(*Form1).status("Programmation terminée.");
    Form1->refreshDisplay();
    EXPECT_EQ(Form1->StatusBar->currentMessage(), "Programmation terminée.");
}

TEST_F(RunSinkTest, TransferClickRunsOnTheLineHookWithTheWindowAsSink)
{
    int runs = 0;
    Form1Hooks hooks;
    hooks.onLine = [&](Session& session, RunSink& sink, const std::function<void(LinkProvider&)>&) {
        ++runs;
        EXPECT_EQ(&session, &Form1->session());
        session.display.status = "Terminé";
        sink.log("Envois : S9");
        sink.progress(ProgressBar::Eeprom, 100);
    };
    createWindows({}, hooks);
    Form1->session().display.transferEnabled = true;
    Form1->refreshDisplay();
    Form1->Transfer->click();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(Form1->Viewer->toPlainText(), "Envois : S9");
    EXPECT_EQ(Form1->ProgressBar2->value(), 100);
    EXPECT_EQ(Form1->StatusBar->currentMessage(), "Terminé");
}

TEST_F(RunSinkTest, TransferWithoutProgrammingDoesNothing)
{
    createWindows();
    Form1->session().display.transferEnabled = true;
    Form1->refreshDisplay();
    Form1->Transfer->click();
    EXPECT_TRUE(Form1->Viewer->toPlainText().isEmpty());
    EXPECT_EQ(Form1->StatusBar->currentMessage(), "Charger un fichier...");
}

} // namespace
} // namespace talvero::gui::testing

// Program entry: the application, its title, the five windows, the message loop.

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <string>
#include <vector>

#include "core/session.h"
#include "core/settings/settings_location.h"
#include "gui/main/form1.h"
#include "gui/main/programming_hook.h"
#include "gui/main/settings_file_hooks.h"
#include "gui/main/windows.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(talvero::kApplicationTitle));
    // One look on every system, so that the designed places and sizes hold.
    QApplication::setStyle(QStringLiteral("Fusion"));
    // The program speaks French: so do Qt's own dialogs (the open-file dialog, buttons).
    // Dates, and the file types the MIME database names, in French too.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);

    // Qt has taken its own options out of argv by now.
    const std::vector<std::string> parameters(argv + 1, argv + argc);
    talvero::gui::Form1Hooks hooks;
    talvero::gui::connectSettingsFile(hooks, talvero::SettingsFile(talvero::settingsFilePath()));
    talvero::gui::connectProgramming(hooks);
    talvero::gui::Windows windows(parameters, std::move(hooks));
    talvero::gui::Form1->show();
    return application.exec();
}

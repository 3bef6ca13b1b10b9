// Program entry: the application, its title and language, the five windows, the message loop.

#include <QApplication>

#include <string>
#include <vector>

#include "core/session.h"
#include "core/settings/settings_location.h"
#include "gui/main/form1.h"
#include "gui/main/programming_hook.h"
#include "gui/main/settings_file_hooks.h"
#include "gui/main/window_language.h"
#include "gui/main/windows.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(talvero::kApplicationTitle));
    // One look on every system, so that the designed places and sizes hold.
    QApplication::setStyle(QStringLiteral("Fusion"));
    // The windows read their texts as they are built: the language goes in first.
    const talvero::SettingsFile settingsFile(talvero::settingsFilePath());
    talvero::Settings settings;
    settingsFile.load(settings);
    talvero::gui::installWindowLanguage(talvero::gui::windowLanguageFor(settings));

    // Qt has taken its own options out of argv by now.
    const std::vector<std::string> parameters(argv + 1, argv + argc);
    talvero::gui::Form1Hooks hooks;
    talvero::gui::connectSettingsFile(hooks, settingsFile);
    talvero::gui::connectProgramming(hooks);
    talvero::gui::Windows windows(parameters, std::move(hooks));
    talvero::gui::Form1->show();
    return application.exec();
}

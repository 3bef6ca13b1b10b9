#include "gui/main/window_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace talvero::gui {

namespace {

Language installed = Language::French;

} // namespace

void installWindowLanguage(Language language)
{
    // One of each for the program's whole life: the application keeps only pointers.
    static QTranslator programTexts;
    static QTranslator qtTexts;
    QCoreApplication::removeTranslator(&programTexts);
    QCoreApplication::removeTranslator(&qtTexts);

    const QLocale locale = language == Language::French ? QLocale(QLocale::French, QLocale::France)
                                                        : QLocale(QLocale::English, QLocale::UnitedStates);
    QLocale::setDefault(locale);
    if (qtTexts.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTexts);
    // French is the language the texts are written in: it needs no catalogue.
    if (language != Language::French && programTexts.load(QStringLiteral(":/translations/talvero_en.qm")))
        QCoreApplication::installTranslator(&programTexts);
    installed = language;
}

Language windowLanguage()
{
    return installed;
}

} // namespace talvero::gui

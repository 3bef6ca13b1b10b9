#include "gui/main/window_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "translations/catalogue.h"

namespace talvero::gui {

namespace {

Language installed = Language::French;

} // namespace

Language windowLanguageFor(const Settings& settings, const std::function<const char*(const char*)>& environment)
{
    return i18n::chooseLanguage(i18n::parseLanguage(settings.windowLanguage), environment);
}

void installWindowLanguage(Language language)
{
    // For the program's whole life: the application keeps only a pointer.
    static QTranslator qtTexts;
    QCoreApplication::removeTranslator(&qtTexts);

    const QLocale locale = language == Language::French ? QLocale(QLocale::French, QLocale::France)
                                                        : QLocale(QLocale::English, QLocale::UnitedStates);
    QLocale::setDefault(locale);
    if (qtTexts.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTexts);
    translations::useLanguage(language);
    installed = language;
}

Language windowLanguage()
{
    return installed;
}

} // namespace talvero::gui

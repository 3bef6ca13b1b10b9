#include "translations/catalogue.h"

#include <mutex>

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

namespace talvero::translations {

bool useLanguage(i18n::Language language)
{
    static QTranslator translator;
    // Gang runs show texts from one thread per board.
    static std::mutex lookupMutex;

    if (QCoreApplication::instance())
        QCoreApplication::removeTranslator(&translator);
    const std::string_view code = i18n::languageCode(language);
    const QString file = QStringLiteral(":/i18n/talvero_%1.qm").arg(QLatin1StringView(code.data(), code.size()));
    if (!translator.load(file)) {
        i18n::setLookup(nullptr);
        return false;
    }
    i18n::setLookup([](const char* context, const char* source) -> std::optional<std::string> {
        const std::lock_guard lock(lookupMutex);
        const QString text = translator.translate(context, source);
        if (text.isEmpty())
            return std::nullopt;
        return text.toStdString();
    });
    if (QCoreApplication::instance())
        QCoreApplication::installTranslator(&translator);
    return true;
}

} // namespace talvero::translations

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
    const QString code = QString::fromUtf8(i18n::languageCode(language).data(),
                                           static_cast<qsizetype>(i18n::languageCode(language).size()));
    if (!translator.load(QStringLiteral(":/i18n/talvero_%1.qm").arg(code))) {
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

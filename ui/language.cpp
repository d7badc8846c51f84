#include "language.h"

#include <QCoreApplication>
#include <QLocale>

namespace chromaquiz {

std::unique_ptr<QTranslator> translatorfor(const QStringList &strLanguages)
{
    for (const QString &strLanguage : strLanguages) {
        if (strLanguage == QLatin1String("C") || strLanguage == QLatin1String("POSIX")) {
            return nullptr;
        }
        const QLocale locale(strLanguage);
        if (locale.language() == QLocale::English) {
            return nullptr;
        }
        // QLocale makes an unknown name the C locale: try the next language.
        if (locale.language() == QLocale::C) {
            continue;
        }
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(locale, QStringLiteral("chromaquiz"), QStringLiteral("_"), QStringLiteral(":/i18n"))) {
            return translator;
        }
    }
    return nullptr;
}

void installlanguage(QCoreApplication &app)
{
    std::unique_ptr<QTranslator> translator = translatorfor(QLocale::system().uiLanguages());
    if (translator) {
        translator->setParent(&app);
        QCoreApplication::installTranslator(translator.release());
    }
}

} // namespace chromaquiz

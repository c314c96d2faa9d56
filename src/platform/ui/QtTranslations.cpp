/*
 * Finds Qt's own translation catalogue for a locale and installs it in place of any it installed
 * before.
 */
#include "platform/ui/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

bool installQtTranslations(const QLocale &locale)
{
    static QPointer<QTranslator> installed;
    // The earlier translator is gone before the search, so a failed search leaves no Qt catalogue
    // installed. QPointer turns null once its translator is destroyed.
    delete installed.data();

    auto *translator = new QTranslator(QCoreApplication::instance());
    // Qt's folder on Linux; beside the executable where a Windows copy ships them.
    const QStringList folders{QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                              QCoreApplication::applicationDirPath()
                                  + QStringLiteral("/translations")};
    for (const QString &folder : folders) {
        // Tries files named qtbase_ plus the locale's names in each folder, taking the first
        // folder that has one.
        if (translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(translator);
            installed = translator;
            return true;
        }
    }
    delete translator;
    return false;
}

/*
 * Puts Qt's French texts in place once for the running application, remembering success so that
 * repeated calls do nothing more.
 */
#include "platform/FrenchTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool InstallFrenchTranslations()
{
    // Set only once loading has worked, so a call that came too early or found no file can be
    // followed by another.
    static QTranslator* installed = nullptr;
    if (installed)
        return true;
    if (!QCoreApplication::instance())
        return false;
    auto* translator = new QTranslator(QCoreApplication::instance());
    // fr_CA falls back to the French file, which is the one the distribution ships.
    if (!translator->load(QLocale(QLocale::French, QLocale::Canada), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    installed = translator;
    return true;
}

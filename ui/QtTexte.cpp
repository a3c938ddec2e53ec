#include "ui/QtTexte.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace wendaro {

void LadeQtTexte() {
    // The catalogue lives as long as the application, which deletes it with itself.
    auto* katalog = new QTranslator(QCoreApplication::instance());
    if (katalog->load(QStringLiteral("qtbase_de"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(katalog);
    } else {
        delete katalog;
    }
    QCoreApplication::setAttribute(Qt::AA_DontShowShortcutsInContextMenus);
}

} // namespace wendaro

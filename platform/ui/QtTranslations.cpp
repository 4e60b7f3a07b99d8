// The catalogue lives as a translator owned by the application object, found again by
// its name, so that start-up and the later switch to English need share nothing else.
#include "platform/ui/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace orlex::ui {
namespace {

const QString kName = QStringLiteral("orlexQtTranslations");

}  // namespace

QString QtTranslations::folder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

bool QtTranslations::apply(bool english) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return false;
    auto* installed = app->findChild<QTranslator*>(kName, Qt::FindDirectChildrenOnly);
    if (english) {
        if (installed) {
            QCoreApplication::removeTranslator(installed);
            delete installed;
        }
        return false;
    }
    if (installed) return true;
    auto* translator = new QTranslator(app);
    translator->setObjectName(kName);
    if (!translator->load(QStringLiteral("qtbase_zh_TW"), folder())) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

}  // namespace orlex::ui

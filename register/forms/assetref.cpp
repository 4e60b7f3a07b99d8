// The copy-source picker's number box, query button and hand-back.
#include "register/forms/assetref.h"

#include <QHBoxLayout>

#include "register/AssetNumbering.h"
#include "register/forms/asetsfmt.h"

namespace orlex::assets {

assetref::assetref(const framework::FormEnvironment& environment)
    : QueryWindow(environment, QStringLiteral("assetref"), QStringLiteral("資產基本資料拷貝視窗")) {}

QString assetref::ask(const framework::FormEnvironment& environment) {
    assetref window(environment);
    window.run();
    return window.chosen;
}

void assetref::createCriteria(QGridLayout& layout) {
    Fgetkey1 = new framework::fgetkey(*this, form1());
    Fgetkey1->Label1->setText(QStringLiteral("資產編號"));
    Fgetkey1->Text1->pshowform = QStringLiteral("seekasset");
    Fgetkey1->Text1->pshowselect = QStringLiteral("asset");
    Fgetkey1->Text1->pshowkey = QStringLiteral("astno");
    Fgetkey1->Text1->pshoworder = QStringLiteral("assetn");
    Fgetkey1->Text1->setByteWidth(kAssetNumberWidth);
    Query1 = new framework::scmdbtn(form1(), QStringLiteral("Query1"), QStringLiteral("..."));
    connect(Query1, &QPushButton::clicked, this, &assetref::query);
    auto* row = new QWidget(form1());
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(Fgetkey1, 1);
    line->addWidget(Query1);
    addRow(layout, QString(), row);
}

void assetref::query() {
    state().cAstno = QString(kAssetNumberWidth, QLatin1Char(' '));
    framework::FormEnvironment here = environment();
    here.session = &session();
    asetsfmt::ask(here);
    const QString found = state().cAstno;
    if (!found.trimmed().isEmpty() && found != QStringLiteral("NOSHOW")) {
        Fgetkey1->Text1->setText(found.trimmed());
        Fgetkey1->Text1->setFocus(Qt::OtherFocusReason);
    }
}

bool assetref::confirm() {
    if (!Fgetkey1->Text1->acceptField()) return false;
    chosen = Fgetkey1->Text1->text().trimmed().leftJustified(kAssetNumberWidth, QLatin1Char(' '), true);
    return true;
}

}  // namespace orlex::assets

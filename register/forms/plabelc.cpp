/*
 * Adds a paper choice to the shared label window and turns that choice into the name of the layout
 * to print.
 */
#include "register/forms/plabelc.h"

namespace orlex::assets {

plabelc::plabelc(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services)
    : LabelWindow(environment, services, QStringLiteral("plabelc"), QStringLiteral("固定資產標籤列印")) {}

void plabelc::declareCriteria() {
    declareAssetRange();
    declareCodes();
    Datatype = dataTypeOption();
    Paper = option(QStringLiteral("紙張格式"), {QStringLiteral("連續標籤紙"), QStringLiteral("A4 標籤紙")});
    Paper->setToolTip(QStringLiteral("1排(10.10*3.8)cm, 版面配置(10.10*3.8)cm / 2排(10*3.8cm,前留1.8cm), 版面配置(A4)"));
}

QString plabelc::layout() const {
    // Before declareCriteria has made Paper, and for each value other than 2, the continuous
    // layout is used.
    return Paper && Paper->value() == 2 ? QStringLiteral("lplabelc") : QStringLiteral("lplabelt");
}

}  // namespace orlex::assets

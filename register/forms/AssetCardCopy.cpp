// Copying another asset's data into the card (New or Edit).
#include "register/forms/asset.h"

#include "register/forms/assetref.h"

namespace orlex::assets {

namespace {

// Copied as they stand, without the field rules; the number, the changes of value, the
// account, the remark, the warranty, the machine data and the user fields stay.
constexpr const char* kCopied[] = {
    "titleno", "datadate", "chgdate",  "astname", "astspec",  "kindno",   "asfixno",  "condno",  "reasno",
    "unit",    "tradeqty", "area",     "storey",  "inplace",  "satellite", "confrem", "tabchk",  "chkflok",
    "chkjew",  "getcost",  "getdate",  "nusey",   "usem",     "restcost", "supno",    "makeno",  "keeperno",
    "deptno",  "astspeci", "picpath1", "picpath2",
};

}  // namespace

void asset::copyFrom() {
    if (!editing()) return;
    if (Fgetkey1->Text1->text().trimmed().isEmpty()) {
        messages().msgbox(QStringLiteral("S請先輸入資產編號"));
        return;
    }
    const QString number = assetref::ask(dialogEnvironment());
    if (number.trimmed().isEmpty()) return;
    db::Params p;
    p.set("n", db::Value::character(number.trimmed().toStdString()));
    db::Cursor* source = session().query("SELECT * FROM asset WHERE astno = :n LIMIT 1", p, "_copysource");
    if (source) {
        source->goTop();
        if (!source->eof()) {
            for (const char* field : kCopied) replace(field, source->value(field));
            // A copied asset never enters the register with a cost and no total.
            recomputeTotal();
        }
        session().close("_copysource");
    }
    session().select("asset");
    refresh();
}


}  // namespace orlex::assets

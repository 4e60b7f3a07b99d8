// Declarations of the reference result and browse lists.
#include "reference/forms/ReferenceResultLists.h"

#include "framework/PickListForm.h"
#include "platform/ui/forms/desktop/RegisteredPickLists.h"
#include "reference/forms/getaddr.h"

namespace orlex::reference {

using framework::GridColumn;
using framework::PickListDeclaration;
using framework::SortChoice;

namespace {

// fromUtf16 is given no length and reads up to the terminating zero, so the header must be a
// terminated literal.
GridColumn column(const char* field, const char16_t* header) { return {QString::fromLatin1(field), QString::fromUtf16(header)}; }

}  // namespace

// Every blank is removed, inner ones too: kind 1 with " 30" gives 貨到30天期票. Any kind other than 1
// counts as 月結, also the 0 that toInt returns for an unreadable value.
QString paymentText(int paytype, const QString& payday) {
    QString days = payday;
    days.remove(QLatin1Char(' '));
    return (paytype == 1 ? QStringLiteral("貨到") : QStringLiteral("月結")) + days + QStringLiteral("天期票");
}

const PickListDeclaration& lookasno() {
    // The lambda fills the declaration once, on the first call. The object then lives until the
    // program ends, so callers may keep the reference.
    static const PickListDeclaration d = [] {
        PickListDeclaration l;
        l.name = QStringLiteral("lookasno");
        l.caption = QStringLiteral("財物分類查詢視窗");
        l.family = PickListDeclaration::Family::Result;
        l.columns = {column("asfixno", u"分類代號"), column("asfixname", u"分類名稱")};
        // This is the width of a classification code, written out here; it has to change together
        // with kClassificationCodeWidth.
        l.keyWidth = 20;
        l.cancelKey = QString();
        return l;
    }();
    return d;
}

const PickListDeclaration& looksup() {
    static const PickListDeclaration d = [] {
        PickListDeclaration l;
        l.name = QStringLiteral("looksup");
        l.caption = QStringLiteral("廠商資料瀏覽視窗");
        l.family = PickListDeclaration::Family::Result;
        l.columns = {column("supno", u"廠商代號"), column("supname", u"廠  商  名  稱"), column("tel1", u"電      話"),
                     column("idno", u"統一編號"), column("addressc", u"公  司  地  址")};
        return l;
    }();
    return d;
}

const PickListDeclaration& looksupbrs() {
    static const PickListDeclaration d = [] {
        PickListDeclaration l;
        l.name = QStringLiteral("looksupbrs");
        l.caption = QStringLiteral("廠商基本資料瀏覽");
        l.family = PickListDeclaration::Family::Browse;
        GridColumn payment;
        payment.header = QStringLiteral("付款方式");
        // The column has no field of its own, as its text joins paytype and payday. The function
        // captures nothing, so it can live in a static declaration without depending on a window.
        payment.compute = [](const framework::RowValue& row) {
            return paymentText(row(QStringLiteral("paytype")).toInt(), row(QStringLiteral("payday")).toString());
        };
        l.columns = {column("supno", u"廠商代號"), column("supname", u"廠  商  名  稱"), column("tel1", u"電      話"),
                     column("fax1", u"傳       真"), column("idno", u"統一編號"), column("addressc", u"公司地址"),
                     column("addressr", u"發票地址"), column("attention", u"聯絡人"), column("mobtel", u"行動電話"),
                     payment, column("debtday", u"結帳日"), column("email", u"E-MAIL")};
        // Sets only the caption and the field name and leaves the two other texts empty. The six
        // fields offered are all columns of this list as well.
        const auto sort = [](const char16_t* caption, const char* field) {
            return SortChoice{QString::fromUtf16(caption), QString(), QString::fromLatin1(field), QString()};
        };
        l.sortChoices = {sort(u"廠商代號", "supno"), sort(u"廠商名稱", "supname"), sort(u"統一編號", "idno"),
                         sort(u"電話", "tel1"),     sort(u"傳真", "fax1"),      sort(u"公司地址", "addressc")};
        l.sortTint = QColor(128, 255, 128);
        // Supplier codes are 10 wide, the same width to which supplierSearch pads or cuts a typed
        // code.
        l.keyWidth = 10;
        return l;
    }();
    return d;
}

// registerReferenceLists walks this list, so a declaration added here is registered under its own
// name with no further step. The list holds copies of the static declarations.
QList<PickListDeclaration> referenceResultLists() { return {lookasno(), looksup(), looksupbrs()}; }

void registerReferenceLists(ui::RegisteredPickLists& lists, const framework::FormEnvironment& environment) {
    for (const PickListDeclaration& d : referenceResultLists()) lists.add(d.name, framework::PickListForm::opener(environment, d));
    // The city list is declared with the address picker and is not part of referenceResultLists,
    // so it is added separately.
    lists.add(seekcity1().name, framework::PickListForm::opener(environment, seekcity1()));
}

}  // namespace orlex::reference

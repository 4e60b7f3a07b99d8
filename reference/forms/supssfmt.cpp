/*
 * Lets the user search for a supplier by one of five criteria and turns the answer into a supplier
 * code. The fields are built first, then confirm passes their texts to supplierSearch, whose kind
 * decides whether the code is taken as typed, looked up with one query, or picked from a list. The
 * result travels in cSupno, which ask fills before the window runs and reads afterwards.
 */
#include "reference/forms/supssfmt.h"

#include "core/common/TempFiles.h"
#include "platform/text/Big5.h"
#include "reference/SupplierCriteria.h"
#include "reference/forms/ReferenceResultLists.h"

namespace orlex::reference {

supssfmt::supssfmt(const framework::FormEnvironment& environment)
    : QueryWindow(environment, QStringLiteral("supssfmt"), QStringLiteral("廠商資料查詢")) {}

// The start value goes in before run, so every path that leaves cSupno alone hands it back
// unchanged.
QString supssfmt::ask(const framework::FormEnvironment& environment, const QString& start) {
    supssfmt window(environment);
    window.cSupno = start;
    window.run();
    return window.cSupno;
}

void supssfmt::createCriteria(QGridLayout& layout) {
    Fgetkey1 = new framework::fgetkey(*this, form1());
    Fgetkey1->Label1->setText(QStringLiteral("廠商代號"));
    Fgetkey1->Text1->pshowform = QStringLiteral("seeksup");
    Fgetkey1->Text1->pshowselect = QStringLiteral("sup");
    Fgetkey1->Text1->pshowkey = QStringLiteral("supno");
    Fgetkey1->Text1->pshoworder = QStringLiteral("supn");
    Fgetkey1->Text1->setByteWidth(10);
    addRow(layout, QString(), Fgetkey1);
    const auto text = [this, &layout](const QString& name, const QString& caption, int width) {
        auto* field = new framework::getkey(*this, form1(), name);
        field->Label1->setText(caption);
        field->Text1->setByteWidth(width);
        addRow(layout, QString(), field);
        return field;
    };
    Getkey1 = text(QStringLiteral("Getkey1"), QStringLiteral("統一編號"), 8);
    Getkey2 = text(QStringLiteral("Getkey2"), QStringLiteral("電        話"), 20);
    Getkey3 = text(QStringLiteral("Getkey3"), QStringLiteral("廠商名稱"), 50);
    Getkey4 = text(QStringLiteral("Getkey4"), QStringLiteral("公司地址"), 60);
    // Comes last because it takes the text boxes of all five fields, which must exist by then.
    excludeEachOther({Fgetkey1->Text1, Getkey1->Text1, Getkey2->Text1, Getkey3->Text1, Getkey4->Text1});
}

// Returns false only when a tax number finds no supplier; cSupno is then untouched. The texts must
// stay in the order code, tax number, phone, name, address.
bool supssfmt::confirm() {
    const SupplierSearch search =
        supplierSearch({Fgetkey1->Text1->text(), Getkey1->Text1->text(), Getkey2->Text1->text(), Getkey3->Text1->text(),
                        Getkey4->Text1->text()});
    db::DataSession& data = session();
    switch (search.kind) {
    case SupplierSearch::Kind::None: return true;
    case SupplierSearch::Kind::Code: cSupno = search.code; return true;
    case SupplierSearch::Kind::TaxNumber: {
        const auto found = data.queryValue(search.sql, search.params);
        if (!found) {
            messages().msgbox(english() ? QStringLiteral("SNo data found") : QStringLiteral("S找不到資料"));
            return false;
        }
        // Padded to ten bytes, the width of the code field.
        cSupno = QString::fromStdString(text::big5Pad(found->text(), 10));
        return true;
    }
    case SupplierSearch::Kind::List: {
        core::TempFiles temp(state());
        const std::string alias = temp.tempfile(QStringLiteral("C")).toStdString();
        // Remembered so that the caller's table can be selected again once the temporary result
        // cursor is closed.
        const std::string selected = data.selectedAlias();
        if (data.query(search.sql, search.params, alias)) {
            data.cursor(alias)->goTop();
            cSupno = pickList(looksup().name);
            data.close(alias);
        }
        if (!selected.empty()) data.select(selected);
        return true;
    }
    }
    return true;
}

}  // namespace orlex::reference

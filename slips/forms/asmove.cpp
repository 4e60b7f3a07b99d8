// The quantity change slip window.
#include "slips/forms/asmove.h"

#include <QContextMenuEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "framework/LookupColumn.h"
#include "platform/db/Cursor.h"
#include "platform/text/StringFunctions.h"
#include "slips/QuantitySlip.h"
#include "slips/SlipMessages.h"

namespace orlex::slips {

namespace {

// Runs the quantity slip as a header view and a line view that createMembers() opens together,
// binding the boxes to the first and the grid to the second. A value typed into the grid meets the
// kind check, and a written asset number makes lineWritten() fetch the asset's condition. save()
// and removeSlip() leave the changes to a QuantitySlip made for the call, and the base form's
// helpers deal with its result. browse() reads the asmove table itself, not the view being edited.
constexpr const char* kSlips = "asmove_v";
constexpr const char* kLines = "asmitem_v";

}  // namespace

// The alias handed to the base is the header view's, the same one createMembers() opens; the
// grid's alias is given separately there.
asmove::asmove(const framework::FormEnvironment& environment)
    : SlipForm(environment, QStringLiteral("asmove"), kQuantitySlip, QString::fromLatin1(kSlips),
               {QStringLiteral("asmovesfmt"), QStringLiteral("lookasmovebrs"), QStringLiteral("pasmovef")}) {}

// The views are opened first because the boxes and the grid are bound to them by alias. The column
// constants used here are the 1-based ones of the Column enum.
void asmove::createMembers() {
    openDocumentViews(kSlips, kLines);
    form1()->setWindowTitle(QStringLiteral("資產異動單系統"));
    QWidget* p = form1();
    const QString a = QString::fromLatin1(kSlips);

    Fgetkey1 = code(p, QStringLiteral("Fgetkey1"), QStringLiteral("異動單號"), a, "tradeno", "seekasmove", "asmove", "tradeno");
    Fgetkey1->Text1->setMainKey(true);
    // Under serial numbering the number cannot be typed; entry starts at the reason code instead,
    // which stays enabled either way.
    Fgetkey1->setEnabled(!numbering().serial());
    Reasno = code(p, QStringLiteral("Reasno"), QStringLiteral("原因代號"), a, "reasno", "seekreason", "reason", "reasno");
    // The lambda looks at the code box each time it is called, so the name follows the code on
    // screen and not the one present when the window was built.
    Reasname = nameBox(p, QStringLiteral("Reasname"), [this] { return nameOf("reason", "reasno", "reasname", Reasno->Text1->text()); }, 30);
    followName(Reasno, Reasname);
    Datadate = entry(p, QStringLiteral("Datadate"), QStringLiteral("異動日期"), a, "datadate");
    Calendar1 = calendarButton(p, Datadate);
    Supno = code(p, QStringLiteral("Supno"), QStringLiteral("廠商代號"), a, "supno", "seeksup", "sup", "supno");
    Supname = nameBox(p, QStringLiteral("Supname"), [this] { return nameOf("sup", "supno", "supname", Supno->Text1->text()); }, 30);
    followName(Supno, Supname);
    Deptno = code(p, QStringLiteral("Deptno"), QStringLiteral("部門代號"), a, "deptno", "seekdept", "dept", "deptno");
    Deptname = nameBox(p, QStringLiteral("Deptname"), [this] { return nameOf("dept", "deptno", "deptname", Deptno->Text1->text()); }, 20);
    followName(Deptno, Deptname);
    Keeperno = code(p, QStringLiteral("Keeperno"), QStringLiteral("保管人代號"), a, "keeperno", "seekkeeper", "keeper", "keeperno");
    Keepname = nameBox(p, QStringLiteral("Keepname"), [this] { return nameOf("keeper", "keeperno", "keepname", Keeperno->Text1->text()); }, 10);
    followName(Keeperno, Keepname);
    Remark = new framework::textget(*this, p, QStringLiteral("Remark"));
    Remark->setSource(a + QStringLiteral(".remark"));
    Remark->setMaximumHeight(Remark->fontMetrics().lineSpacing() * 3);
    firstField = Reasno->Text1;

    Xbrowse1 = new framework::xbrowse(*this, p);
    Xbrowse1->pbrowselect = QString::fromLatin1(kLines);
    // Nine marks for the nine columns bound below; the two have to be kept in step.
    Xbrowse1->pbrowmark = QStringLiteral("110000110");
    db::DataSession& s = session();
    const auto col = [](const char* field, const char* header) {
        return framework::GridColumn{QString::fromLatin1(field), QString::fromUtf8(header)};
    };
    // Builds a column that is looked up in asset through the line's astno. Such a column shows the
    // asset's present data and is not a field of the line.
    const auto ofAsset = [&s](const char* header, const char* field) {
        return framework::lookupColumn(s, QString::fromUtf8(header), QStringLiteral("astno"), QStringLiteral("asset"),
                                       QStringLiteral("astno"), QLatin1String(field));
    };
    // This order must match the Column enum, since the code below finds columns by those numbers.
    // Kindno is 7 there, and "kindno" is the seventh entry here.
    Xbrowse1->bind({col("line_no", "項次"), col("astno", "資產編號"), ofAsset("名  稱", "astname"), ofAsset("規  格", "astspec"),
                    ofAsset("所屬部門", "deptno"), ofAsset("所在位置", "inplace"), col("kindno", "性質(+/-)"),
                    col("tradeqty", "異動數量"), col("condno", "狀況代號")});
    Xbrowse1->setCodeColumn(Astno, QStringLiteral("seekasset"), {QStringLiteral("asset"), QStringLiteral("astno"), QStringLiteral("assetn")});
    // Tests a value for the kind column and lets other columns through. The model counts from 0
    // and the enum from 1, so Kindno (7) is compared as column 6.
    Xbrowse1->model()->cellCheck = [this](int column, const QVariant& value) {
        if (column != Kindno - 1) return true;
        // Surrounding blanks do not matter: "+ " passes as "+". An empty cell or "+-" brings the
        // message and is refused.
        const std::string kind = text::alltrim(value.toString().toStdString());
        if (kind == "+" || kind == "-") return true;
        // The text is converted by its length, so it does not depend on a closing zero byte.
        messages().msgbox(QString::fromUtf8(messages::kKindSign.data(), qsizetype(messages::kKindSign.size())));
        return false;
    };
    watchLines(Xbrowse1, Astno);

    auto* layout = new QVBoxLayout(p);
    auto* head = new QGridLayout;
    head->addWidget(Fgetkey1, 0, 0);
    head->addWidget(besides(Datadate, Calendar1), 0, 1);
    head->addWidget(besides(Reasno, Reasname), 1, 0, 1, 2);
    // The three possible counterparties are framed together, as a slip carries at most one of
    // them.
    auto* party = new QGroupBox(QStringLiteral("對象"), p);
    auto* partyRows = new QVBoxLayout(party);
    partyRows->addWidget(besides(Supno, Supname));
    partyRows->addWidget(besides(Deptno, Deptname));
    partyRows->addWidget(besides(Keeperno, Keepname));
    head->addWidget(party, 2, 0, 1, 2);
    head->addWidget(new QLabel(QStringLiteral("備   註"), p), 3, 0);
    head->addWidget(Remark, 3, 1);
    layout->addLayout(head);
    // The grid alone has a stretch factor, so it takes the spare height when the window grows.
    layout->addWidget(Xbrowse1, 1);
    placeToolbar(*layout, QString::fromLatin1(kLines));
}

// An asset typed or picked into a line brings its current condition.
void asmove::lineWritten(int, const QString& field) {
    // Writes to other columns, the condition included, bring nothing further with them.
    if (field != QStringLiteral("astno")) return;
    db::Cursor* lines = session().cursor(kLines);
    if (!lines) return;
    const QString astno = QString::fromStdString(lines->value("astno").text());
    // Looking up the number by itself tests whether the asset exists. An unknown number leaves the
    // condition alone; a known one overwrites it even if one was typed, and blanks it if the asset
    // has none.
    if (!nameOf("asset", "astno", "astno", astno).isEmpty())
        lines->replace("condno", db::Value::character(nameOf("asset", "astno", "condno", astno).toStdString()));
}



void asmove::save() {
    // The gate is asked only during entry, and before the slip is collected, so that the focused
    // box has been checked by then.
    if (!entering() || !gate().mayLeaveFocused()) return;
    const Held held = heldSlip();
    // The stored state goes along because the old quantities are backed out before the new ones
    // are applied. revertHeld() is only handed over here.
    finishSave(QuantitySlip(session(), documents(), numbering()).save(held.slip, held.stored), held.isNew,
               [this] { revertHeld(); });
}

void asmove::removeSlip() {
    // The number is enough for a delete. The QuantitySlip is made inside the lambda, so it exists
    // only while removeWith() runs the deletion.
    removeWith([this](const std::string& tradeno) { return QuantitySlip(session(), documents(), numbering()).remove(tradeno); });
}

// The joins are left joins because a slip has at most one counterparty: one with only a supplier
// gets supname filled and empty text for deptname and keepname, where an inner join would drop it.
// The field list must name the same four added columns.
void asmove::browse() {
    browseRows(
        "SELECT m.*, coalesce(s.supname, '') AS supname, coalesce(d.deptname, '') AS deptname, "
        "coalesce(r.reasname, '') AS reasname, coalesce(k.keepname, '') AS keepname FROM asmove m "
        "LEFT JOIN sup s ON s.supno = m.supno LEFT JOIN dept d ON d.deptno = m.deptno "
        "LEFT JOIN reason r ON r.reasno = m.reasno LEFT JOIN keeper k ON k.keeperno = m.keeperno "
        "ORDER BY m.tradeno COLLATE BIG5",
        {db::FieldDef::C("supname", 50), db::FieldDef::C("deptname", 20), db::FieldDef::C("reasname", 40),
         db::FieldDef::C("keepname", 10)});
}

}  // namespace orlex::slips

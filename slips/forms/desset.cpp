// The reduction slip window.
#include "slips/forms/desset.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "platform/db/Cursor.h"
#include "slips/ReductionSlip.h"

namespace orlex::slips {

namespace {

// Builds the window that edits one desset row at a time and ties its fields to the rules in
// ReductionSlip. createMembers opens the table and binds each data field to a column; accepting
// the asset number runs takeSnapshot, which copies the asset's figures into the row; save hands
// the held row to ReductionSlip and its outcome to the base class. browse reads the slips joined
// with their asset and department. The constant serves as table name, cursor alias and prefix of
// the field sources, so these must stay the same word.
constexpr const char* kSlips = "desset";

}  // namespace

desset::desset(const framework::FormEnvironment& environment)
    : SlipForm(environment, QStringLiteral("desset"), kReductionSlip, QString::fromLatin1(kSlips),
               {QStringLiteral("dessetsfmt"), QStringLiteral("lookdessetbrs"), QStringLiteral("pdessetf")}) {}

void desset::createMembers() {
    // The table is opened before the fields are made, because their sources name its alias.
    openSlipTable(kSlips, "dessetn");
    form1()->setWindowTitle(QStringLiteral("資產減損單系統"));
    QWidget* p = form1();
    const QString a = QString::fromLatin1(kSlips);

    Fgetkey1 = code(p, QStringLiteral("Fgetkey1"), QStringLiteral("減損單號"), a, "tradeno", "seekdesset", "desset", "tradeno");
    Fgetkey1->Text1->setMainKey(true);
    // Serial numbers are shown, never typed.
    Fgetkey1->setEnabled(!numbering().serial());
    Astno = code(p, QStringLiteral("Astno"), QStringLiteral("資產編號"), a, "astno", "seekasset", "asset", "astno");
    // Under serial numbering the slip number is disabled, so entry begins at the asset number.
    firstField = Astno->Text1;
    // The copy is tied to accepting this field. Editing other fields of a stored slip therefore
    // keeps the old costs, even when the asset's have changed since.
    Astno->Text1->afterAccept = [this] { takeSnapshot(); };
    // The picked number is only put into the box, which gets the focus; it still has to be
    // accepted like a typed one before the snapshot is taken.
    Assetquery = assetQueryButton(p, [this](const QString& astno) {
        Astno->Text1->setText(astno);
        Astno->Text1->setFocus(Qt::OtherFocusReason);
    });
    Astname = shown(p, QStringLiteral("Astname"), QStringLiteral("資產名稱"), a, "astname");
    Getdate = shown(p, QStringLiteral("Getdate"), QStringLiteral("取得日期"), a, "getdate");
    Getcost = shown(p, QStringLiteral("Getcost"), QStringLiteral("取得成本"), a, "getcost");
    Idcost = shown(p, QStringLiteral("Idcost"), QStringLiteral(" 增減合計"), a, "idcost");
    Totcost = shown(p, QStringLiteral("Totcost"), QStringLiteral("合      計"), a, "totcost");
    Deptno = shown(p, QStringLiteral("Deptno"), QStringLiteral("所屬部門"), a, "deptno");
    // The name is looked up from the slip's own department, so it belongs to the snapshot and not
    // to the asset's present department.
    Deptname = nameBox(p, QStringLiteral("Deptname"), [this] { return nameOf("dept", "deptno", "deptname", Deptno->Text1->text()); });
    Inplace = shown(p, QStringLiteral("Inplace"), QStringLiteral("所在位置"), a, "inplace");
    Tdepcost = shown(p, QStringLiteral("Tdepcost"), QStringLiteral("累計折舊"), a, "tdepcost");
    Nvalue = shown(p, QStringLiteral("Nvalue"), QStringLiteral("現        值"), a, "nvalue");
    // The unit is read from the asset by number and is no part of the stored slip, unlike the
    // costs above.
    Unit = nameBox(p, QStringLiteral("Unit"), [this] { return nameOf("asset", "astno", "unit", Astno->Text1->text()); }, 4);
    Reasno = code(p, QStringLiteral("Reasno"), QStringLiteral("減損原因代號"), a, "reasno", "seekreason", "reason", "reasno");
    Reasno->Text1->pexitcond = true;
    Reasname = nameBox(p, QStringLiteral("Reasname"), [this] { return nameOf("reason", "reasno", "reasname", Reasno->Text1->text()); }, 30);
    followName(Reasno, Reasname);
    Datadate = entry(p, QStringLiteral("Datadate"), QStringLiteral("減損日期"), a, "datadate");
    Calendar1 = calendarButton(p, Datadate);
    Amount = entry(p, QStringLiteral("Amount"), QStringLiteral("處分金額"), a, "amount");
    Condno = code(p, QStringLiteral("Condno"), QStringLiteral("處分狀況"), a, "condno", "seekusecond", "usecond", "condno");
    // A code that is not in usecond can still be entered here: its name box stays empty, and Save
    // stores the code and writes it into the asset.
    Condno->Text1->pexitcond = true;
    // The asset's condno holds five characters: so does the field.
    Condno->Text1->setByteWidth(5);
    Condname = nameBox(p, QStringLiteral("Condname"), [this] { return nameOf("usecond", "condno", "condname", Condno->Text1->text()); });
    followName(Condno, Condname);
    Tradeqty = entry(p, QStringLiteral("Tradeqty"), QStringLiteral("處  分  數  量"), a, "tradeqty");
    Tilde = entry(p, QStringLiteral("Tilde"), QStringLiteral("字         號"), a, "tilde");
    Allowsize = entry(p, QStringLiteral("Allowsize"), QStringLiteral("奉准文號"), a, "allowsize");
    // The money fields share the mask held in the state; the quantity is left out because it is no
    // amount.
    for (framework::getkey* box : {Getcost, Idcost, Totcost, Tdepcost, Nvalue, Amount}) box->Text1->setNumericMask(state().cAmopic);
    Remark = new framework::textget(*this, p, QStringLiteral("Remark"));
    Remark->setSource(a + QStringLiteral(".remark"));
    Memo = new framework::textget(*this, p, QStringLiteral("Memo"));
    Memo->setSource(a + QStringLiteral(".memo"));
    // Both text boxes are limited to four lines so that they cannot crowd out the grid.
    for (framework::textget* box : {Remark, Memo}) box->setMaximumHeight(box->fontMetrics().lineSpacing() * 4);

    auto* layout = new QVBoxLayout(p);
    auto* grid = new QGridLayout;
    int row = 0;
    // Fills one grid row and moves the shared counter on; a null right side leaves the second
    // column empty. The captions and text boxes below use the same counter by hand.
    const auto pair = [&](QWidget* left, QWidget* right) {
        grid->addWidget(left, row, 0);
        if (right) grid->addWidget(right, row, 1);
        ++row;
    };
    pair(Fgetkey1, nullptr);
    pair(besides(Astno, Assetquery), besides(Astname, Unit));
    pair(Getdate, Getcost);
    pair(Idcost, Totcost);
    pair(besides(Deptno, Deptname), Inplace);
    pair(Tdepcost, Nvalue);
    pair(besides(Reasno, Reasname), besides(Datadate, Calendar1));
    // Tells the user that this condition is written back into the asset.
    auto* note = new QLabel(QStringLiteral("(回填目前狀況)"), p);
    auto* condition = new QHBoxLayout;
    condition->setContentsMargins(0, 0, 0, 0);
    condition->addWidget(Condno, 1);
    condition->addWidget(Condname);
    condition->addWidget(note);
    auto* conditionBox = new QWidget(p);
    conditionBox->setLayout(condition);
    pair(Amount, conditionBox);
    pair(Tradeqty, Tilde);
    pair(Allowsize, nullptr);
    grid->addWidget(new QLabel(QStringLiteral("備註"), p), row, 0);
    // The counter moves only with the second widget of a row, so both captions share one row and
    // both text boxes the next.
    grid->addWidget(new QLabel(QStringLiteral("報廢後處理狀況"), p), row++, 1);
    grid->addWidget(Remark, row, 0);
    grid->addWidget(Memo, row++, 1);
    layout->addLayout(grid);

    placeToolbar(*layout);
}

// Does nothing outside New and Edit, without the slip cursor or for a blank number. When no
// snapshot comes back, the row keeps the values it had.
void desset::takeSnapshot() {
    db::Cursor* slips = session().cursor(kSlips);
    if (!slips || !entering()) return;
    const std::string astno = Astno->Text1->text().trimmed().toStdString();
    if (astno.empty()) return;
    if (const auto snapshot = reductionSnapshot(session(), astno))
        for (const auto& [field, value] : snapshot->items()) slips->replace(field, value);
    // The slip alias is selected again, in case reading the asset has left another one current.
    session().select(kSlips);
    refresh();
}

void desset::save() {
    // Save can come from a key while a field still has the focus, so that field must first agree
    // to be left; otherwise an unchecked entry could be stored.
    if (!entering() || !gate().mayLeaveFocused()) return;
    const Held held = heldSlip();
    // The base class gets the outcome, whether the slip was new, and the means to undo the held
    // row.
    finishSave(ReductionSlip(session(), documents(), numbering()).save(held.slip, held.stored), held.isNew, [this] { revertHeld(); });
}

void desset::browse() {
    // The left joins keep slips whose asset or department is gone, and coalesce turns their
    // missing values into empty text. The field list describes the six joined columns that desset
    // itself does not have, in the order of the SELECT, so a column added to one must be added to
    // the other.
    browseRows(
        "SELECT d.*, coalesce(a.kindno, '') AS kindno, coalesce(a.keeperno, '') AS keeperno, coalesce(a.unit, '') AS unit, "
        "coalesce(a.titleno, '') AS titleno, coalesce(a.astspeci, '') AS astspeci, coalesce(g.deptname, '') AS deptname "
        "FROM desset d LEFT JOIN asset a ON a.astno = d.astno LEFT JOIN dept g ON g.deptno = d.deptno "
        "ORDER BY d.tradeno COLLATE BIG5",
        {db::FieldDef::C("kindno", 10), db::FieldDef::C("keeperno", 10), db::FieldDef::C("unit", 4),
                 db::FieldDef::C("titleno", 10), db::FieldDef::M("astspeci"), db::FieldDef::C("deptname", 20)});
}

}  // namespace orlex::slips

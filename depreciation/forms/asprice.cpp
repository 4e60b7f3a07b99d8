// The plan form's controls, its buttons over the schedule rules, and its save.
#include "depreciation/forms/asprice.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "core/common/NameLookups.h"
#include "core/common/RightsGuard.h"
#include "depreciation/ColumnRecalculation.h"
#include "depreciation/RateCalculation.h"
#include "depreciation/SavePreparation.h"
#include "depreciation/ScheduleExtension.h"
#include "depreciation/ScheduleGeneration.h"
#include "depreciation/forms/MasterRow.h"
#include "depreciation/forms/PlanRecords.h"
#include "depreciation/forms/aspricesfmt.h"
#include "depreciation/forms/paddasp.h"
#include "depreciation/forms/paspricef.h"
#include "platform/text/DateFunctions.h"
#include "platform/text/NumberMask.h"
#include "platform/text/StringFunctions.h"
#include "platform/ui/forms/DialogServices.h"
#include "register/forms/asetsfmt.h"

namespace orlex::depreciation {

namespace {

// Runs the form on which an asset's depreciation plan and its period rows are entered, computed
// and saved. The two views named here hold the data under edit, and controls, toolbar and grid all
// work on them through the form's session. A schedule button commits the open fields, reads plan
// and rows into plain structures, calls a rule function and writes its result back through
// applyResult or applyPlan. save stores prepared copies instead of the buffers, then reverts these
// and shows the stored plan. Lookups can move the session's selected alias, so many methods
// remember and reselect it.
constexpr const char* kPlans = "asprice_v";
constexpr const char* kRows = "aspitem_v";

using framework::EditEvent;
using framework::EditState;

// New sets the method and period kind; Edit keeps "預攤" off for custom plans; Save,
// Delete, Search and Print are the form's own.
class PlanToolbar : public framework::cmdmenu {
public:
    PlanToolbar(asprice& form, QWidget* parent) : cmdmenu(form, parent), form_(form) {}
    void doNew() override;
    void doEdit() override;
    void doSave() override { form_.save(); }
    void undoAction() override;
    void doDelete() override { form_.removePlan(); }
    void doSearch() override { form_.search(); }
    void doPrint() override { form_.print(); }
    // The framework's delete, called once the plan may go.
    void baseDelete() { cmdmenu::doDelete(); }

private:
    asprice& form_;
};

// The rows grid: a posted row is never deleted, or its charge would stay in the asset's
// accumulated depreciation with no period to show or reverse it; a copied row is an open
// row, since only a posting or a voucher transfer may mark a period.
class PlanRows : public framework::xbrowse {
public:
    PlanRows(framework::stdforms& form, QWidget* parent) : xbrowse(form, parent) {}
    void deleteRow() override {
        const db::Cursor* rows = cursor();
        // Without a current row there is no mark to read, and the base class decides what a
        // deletion then means.
        if (rows && !rows->eof() && rows->count() > 0 && rows->value("depmark").number() == text::Decimal(1)) {
            formSet().messages().msgbox(QStringLiteral("S已提列折舊之期別不可刪除"));
            return;
        }
        xbrowse::deleteRow();
    }
    void copyRow() override {
        db::Cursor* rows = cursor();
        const long before = rows ? rows->count() : 0;
        xbrowse::copyRow();
        // An unchanged count means that no row was copied. Going on would clear the marks of an
        // existing last row and make a posted period look open.
        if (!rows || rows->count() == before) return;
        rows->goBottom();
        rows->replace("depmark", db::Value::numeric(text::Decimal()));
        rows->replace("accmark", db::Value::numeric(text::Decimal()));
        rows->replace("tsecno", db::Value::character(std::string()));
        Grid1->viewport()->update();
    }
};

// The numbers follow the order of the Deptype options: 1 average, 2 fixed rate, 3 custom.
bool isCustom(const db::Cursor* plans) { return plans && plans->value("deptype").number().toLongLong() == 3; }

// The width is measured as a number of digits in the box's own font, so it follows the font size.
// Without a focus policy the box is passed over when the user tabs through the fields.
QLineEdit* shownBox(QWidget* parent, int width = 12) {
    auto* box = new QLineEdit(parent);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setMinimumWidth(QFontMetrics(box->font()).horizontalAdvance(QLatin1Char('9')) * width);
    return box;
}

}  // namespace

void PlanToolbar::doNew() {
    cmdmenu::doNew();
    // The base class may end without entering the New state; the current plan must then stay
    // untouched.
    if (form_.pCondflag() != int(EditState::New)) return;
    db::Cursor* plans = form_.session().cursor(kPlans);
    if (!plans) return;
    // The setting counts from 0 and deptype from 1: "0" gives 1 (average), "1" gives 2 (fixed
    // rate), "2" gives 3 (custom). Text that is no number reads as 0 and so gives average.
    const int method = form_.state().getmark(202, 1).toInt() + 1;
    plans->replace("deptype", db::Value::numeric(text::Decimal(std::clamp(method, 1, 3))));
    // Sectype 2 is the month, the second of its three options. usefulLifePeriods later reads this
    // value to choose between years and months.
    plans->replace("sectype", db::Value::numeric(text::Decimal(2)));
    form_.Generate->setEnabled(method != 3);
    form_.refresh();
}

void PlanToolbar::doEdit() {
    cmdmenu::doEdit();
    // The test follows the base call because only that call moves the form into Edit. A missing
    // plan cursor counts as not custom.
    if (form_.pCondflag() == int(EditState::Edit) && isCustom(form_.session().cursor(kPlans))) form_.Generate->setEnabled(false);
}

// Brings the controls back to their resting state before the base class undoes the entry, since
// New and Edit may have switched Generate off for a custom plan.
void PlanToolbar::undoAction() {
    form_.Generate->setEnabled(true);
    form_.Deptype->setEnabled(false);
    form_.Sectype->setEnabled(false);
    cmdmenu::undoAction();
}

// The form has a session of its own. Windows that must see its data, such as the extension dialog
// and the asset query, are therefore given that session explicitly.
asprice::asprice(const framework::FormEnvironment& environment, const framework::PrintSetterServices& print)
    : stdforms(environment, QStringLiteral("asprice"), SessionKind::Private), print_(print) {}

// The amount mask goes into the shared state and the views are opened before any control is made,
// because the boxes and the grid name these views as their source.
void asprice::createMembers() {
    // The number of decimals is held between 0 and 4: "2" gives 2, "7" gives 4, and text that is
    // no number gives 0. scheduleSettings and showAsset repeat this clamp, so a change here
    // belongs there too.
    const int decimals = std::clamp(state().getmark(201, 1).toInt(), 0, 4);
    state().cAmodec = QString::number(decimals);
    state().cAmopic = QString::fromStdString(text::getpiccomma(13, decimals));
    db::DataSession& data = session();
    if (db::Cursor* plans = data.openView(kPlans)) {
        // One plan is edited at a time, so its buffer covers a row; its periods change together,
        // so theirs covers the whole table.
        plans->setBuffering(db::Buffering::OptimisticRow);
        plans->goTop();
    }
    if (db::Cursor* rows = data.openView(kRows)) rows->setBuffering(db::Buffering::OptimisticTable);
    data.select(kPlans);
    form1()->setWindowTitle(QStringLiteral("攤提作業管理系統"));

    auto* layout = new QVBoxLayout(form1());
    auto* grid = new QGridLayout;
    createFields(*grid);
    layout->addLayout(grid);
    auto* buttons = new QHBoxLayout;
    createButtons(*buttons);
    layout->addLayout(buttons);

    Xbrowse1 = new PlanRows(*this, form1());
    Xbrowse1->pbrowselect = QString::fromLatin1(kRows);
    Xbrowse1->pbrowmark = QStringLiteral("111111110");
    const auto col = [](const char* field, const char* header) {
        return framework::GridColumn{QString::fromLatin1(field), QString::fromUtf8(header)};
    };
    framework::GridColumn posted = col("depmark", "已折舊");
    posted.checkBox = true;
    Xbrowse1->bind({col("secno", "期別"), col("bdepdate", "起始日期"), col("edepdate", "終止日期"), col("depdate", "攤提日期"),
                    col("initdep", "資產總值"), col("depcost", "折舊費用"), col("accdep", "累積折舊"), col("baldep", "期末帳面"),
                    posted});
    // Columns count from 1 here: 5 to 8 are initdep, depcost, accdep and baldep. A column bound
    // ahead of them shifts this range.
    for (int column = 5; column <= 8; ++column) Xbrowse1->setAmountMask(column);
    // A posted period's figures are in the asset's accumulated depreciation: they stay.
    Xbrowse1->model()->rowLocked = [](const framework::RowValue& row) {
        return row(QStringLiteral("depmark")).toString().toDouble() == 1 || row(QStringLiteral("accmark")).toString().toDouble() == 1;
    };
    Xbrowse1->onCellChanged = [this](int row, int column) { cellMoved(row, column); };
    layout->addWidget(Xbrowse1, 1);

    Cmdmenu1 = new PlanToolbar(*this, form1());
    Cmdmenu1->ptablename = QString::fromLatin1(kPlans);
    Cmdmenu1->pitemtable = QString::fromLatin1(kRows);
    Cmdmenu1->potom = true;
    Cmdmenu1->pviewdbf = true;
    Cmdmenu1->pmainfield = QStringLiteral("astno");
    Cmdmenu1->adjustWindows = print_.adjustWindows;
    Fpointer1 = new framework::fpointer(*this, form1());
    Fpointer1->ptablename = QString::fromLatin1(kPlans);
    Fpointer1->pmainkey = QStringLiteral("astno");
    Fpointer1->potom = true;
    Fpointer1->pviewdbf = true;
    Fpointer1->pitemtable = QString::fromLatin1(kRows);
    Fpointer1->browseAction = [this] { browse(); };
    Fhelp1 = new framework::fhelp(*this, form1());
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Cmdmenu1);
    bottom->addStretch();
    bottom->addWidget(Fpointer1);
    bottom->addWidget(Fhelp1);
    layout->addLayout(bottom);

    pfocus_f7 = QStringLiteral("Astname");
    // The read-only asset boxes have no source of their own and are filled by showAsset on each
    // refresh. Code that changes the plan's asset number must therefore call refresh afterwards,
    // as startForAsset does.
    connect(this, &stdforms::refreshed, this, &asprice::showAsset);
}

void asprice::createFields(QGridLayout& grid) {
    QWidget* parent = form1();
    int row = 0;
    // Each logical column takes two grid cells, caption and field: column 2 puts the caption in
    // cell 4 and the field in cell 5. The span widens the field alone. The row is captured by
    // reference, so each ++row moves what is placed next.
    const auto place = [&](const QString& caption, QWidget* field, int column, int span = 1) {
        grid.addWidget(new QLabel(caption, parent), row, column * 2);
        grid.addWidget(field, row, column * 2 + 1, 1, span);
    };
    Fgetkey1 = new framework::fgetkey(*this, parent);
    Fgetkey1->Label1->setText(QStringLiteral("資產編號"));
    Fgetkey1->Text1->setMainKey(true);
    Fgetkey1->Text1->pshowform = QStringLiteral("seekasset");
    Fgetkey1->Text1->pshowselect = QStringLiteral("asprice");
    Fgetkey1->Text1->pshowkey = QStringLiteral("astno");
    Fgetkey1->Text1->pshoworder = QStringLiteral("aspricen");
    Fgetkey1->Text1->setSource(QStringLiteral("asprice_v.astno"));
    // A number is accepted here only if it has no plan yet and belongs to an asset; see
    // checkAssetNumber.
    Fgetkey1->Text1->pfurthercheck = [this](const QString& code) { return checkAssetNumber(code); };
    grid.addWidget(Fgetkey1, row, 0, 1, 3);
    AssetQuery = new framework::scmdbtn(parent, QStringLiteral("Command5"), QStringLiteral("..."));
    AssetQuery->setToolTip(QStringLiteral("按此鈕可查詢資產資料"));
    connect(AssetQuery, &QPushButton::clicked, this, &asprice::queryAsset);
    grid.addWidget(AssetQuery, row, 3);
    ++row;
    Astname = shownBox(parent, 40);
    Astname->setObjectName(QStringLiteral("Astname"));
    place(QStringLiteral("資產名稱"), Astname, 0, 5);
    ++row;
    Astspec = shownBox(parent);
    Unit = shownBox(parent, 4);
    Tradeqty = shownBox(parent, 8);
    place(QStringLiteral("規        格"), Astspec, 0);
    place(QStringLiteral("單        位"), Unit, 1);
    place(QStringLiteral("數        量"), Tradeqty, 2);
    ++row;
    Datadate = shownBox(parent, 10);
    Chgdate = shownBox(parent, 10);
    Getdate = shownBox(parent, 10);
    place(QStringLiteral("建檔日期"), Datadate, 0);
    place(QStringLiteral("異動日期"), Chgdate, 1);
    place(QStringLiteral("取得日期"), Getdate, 2);
    ++row;
    Condno = shownBox(parent, 5);
    Condname = shownBox(parent, 20);
    Kindno = shownBox(parent, 10);
    Kindname = shownBox(parent, 20);
    place(QStringLiteral("目前狀況"), Condno, 0);
    grid.addWidget(Condname, row, 2);
    place(QStringLiteral("資產類別"), Kindno, 2);
    grid.addWidget(Kindname, row, 6);
    ++row;
    Getcost = shownBox(parent);
    Inccost = shownBox(parent);
    Descost = shownBox(parent);
    Totcost = shownBox(parent);
    place(QStringLiteral("取得成本"), Getcost, 0);
    place(QStringLiteral("增值累計"), Inccost, 1);
    place(QStringLiteral("減值累計"), Descost, 2);
    ++row;
    Restcost = shownBox(parent);
    Tdepcost = shownBox(parent);
    place(QStringLiteral("合計成本"), Totcost, 0);
    place(QStringLiteral("預留殘值"), Restcost, 1);
    place(QStringLiteral("累計折舊"), Tdepcost, 2);
    ++row;
    Nowprice = shownBox(parent);
    Nodep = shownBox(parent);
    place(QStringLiteral("資產現值"), Nowprice, 0);
    place(QStringLiteral("未提金額"), Nodep, 1);
    ++row;

    Deptype = new framework::opkey(*this, parent, QStringLiteral("Deptype"),
                                   {QStringLiteral("平均"), QStringLiteral("定率"), QStringLiteral("自訂")});
    Deptype->setSource(QStringLiteral("asprice_v.deptype"));
    Deptype->setEnabled(false);
    grid.addWidget(Deptype, row, 0, 1, 3);
    Sectype = new framework::opkey(*this, parent, QStringLiteral("Sectype"),
                                   {QStringLiteral("年"), QStringLiteral("月"), QStringLiteral("自訂")});
    Sectype->setSource(QStringLiteral("asprice_v.sectype"));
    place(QStringLiteral("折舊期別"), Sectype, 2, 3);
    ++row;
    const auto periods = [&](const QString& name, const QString& caption, const char* field) {
        auto* box = new framework::getkey(*this, parent, name);
        box->Label1->setText(caption);
        box->Text1->setSource(QStringLiteral("asprice_v.") + QLatin1String(field));
        return box;
    };
    Depsec = periods(QStringLiteral("Depsec"), QStringLiteral("期數"), "depsec");
    // The filter is what calls enterPeriods and leavePeriods when this box gains or loses the
    // focus.
    Depsec->Text1->installEventFilter(this);
    Donesec = periods(QStringLiteral("Donesec"), QStringLiteral("已折期數"), "donesec");
    Nodosec = periods(QStringLiteral("Nodosec"), QStringLiteral("剩餘期數"), "nodosec");
    // Unless the setting is "1", the done and remaining periods are closed to the user, though
    // leavePeriods still works out the remaining ones. scheduleSettings hands the same setting to
    // the rules as donePeriodsEditable, so form and rules agree.
    if (state().getmark(338, 1) != QStringLiteral("1")) {
        for (framework::getkey* box : {Donesec, Nodosec}) box->Text1->setEntryRule(framework::EntryRule::Always), box->setEnabled(false);
    }
    grid.addWidget(Depsec, row, 0, 1, 2);
    grid.addWidget(Donesec, row, 2, 1, 2);
    grid.addWidget(Nodosec, row, 4, 1, 2);
    Deprate = shownBox(parent, 8);
    auto* rateLabel = new QLabel(QStringLiteral("折舊率"), parent);
    grid.addWidget(rateLabel, row, 6);
    grid.addWidget(Deprate, row, 7);
    // The rate is shown when the setting is "1", the value from which doNew makes fixed rate the
    // method of a new plan. The Rates button depends on the same test.
    const bool showRate = state().getmark(202, 1) == QStringLiteral("1");
    rateLabel->setVisible(showRate);
    Deprate->setVisible(showRate);
}

void asprice::createButtons(QHBoxLayout& row) {
    QWidget* parent = form1();
    Generate = new framework::scmdbtn(parent, QStringLiteral("Command1"), QStringLiteral("預攤\\<B"));
    Extend = new framework::scmdbtn(parent, QStringLiteral("Command2"), QStringLiteral("屆攤\\<T"));
    Rates = new framework::scmdbtn(parent, QStringLiteral("Command3"), QStringLiteral("計算折舊率"));
    Recalculate = new framework::scmdbtn(parent, QStringLiteral("Command4"), QStringLiteral("計算折舊率"));
    Recalculate->setToolTip(QStringLiteral("可重新計算累積折舊及期末帳面"));
    Rates->setVisible(state().getmark(202, 1) == QStringLiteral("1"));
    connect(Generate, &QPushButton::clicked, this, &asprice::generate);
    connect(Extend, &QPushButton::clicked, this, &asprice::extend);
    connect(Rates, &QPushButton::clicked, this, &asprice::calculateRates);
    connect(Recalculate, &QPushButton::clicked, this, &asprice::recalculate);
    for (QPushButton* b : {static_cast<QPushButton*>(Generate), static_cast<QPushButton*>(Extend),
                           static_cast<QPushButton*>(Rates), static_cast<QPushButton*>(Recalculate)})
        row.addWidget(b);
    row.addStretch();
}

// The base class receives at most the first two arguments. A third one that is not blank is the
// number of an asset the form is to open on.
void asprice::initFormSet(const QVariantList& arguments) {
    stdforms::initFormSet(arguments.mid(0, std::min<qsizetype>(arguments.size(), 2)));
    if (arguments.size() < 3) return;
    const QString astno = arguments.at(2).toString();
    if (astno.trimmed().isEmpty()) return;
    startForOneAsset(*this, kPlans, kRows, astno, [&] {
        // A new plan only for a user with the New right (every right without rights control).
        if (!allows(core::RightsGuard::kNew)) return false;
        startForAsset(astno);
        // The answer is taken from the form's state, since startForAsset returns early when New
        // was not entered.
        return pCondflag() == int(EditState::New);
    });
}

// The asset card's start: a new plan for the asset, generated at once.
void asprice::startForAsset(const QString& astno) {
    Cmdmenu1->newAction();
    db::Cursor* plans = session().cursor(kPlans);
    if (pCondflag() != int(EditState::New) || !plans) return;
    plans->replace("astno", db::Value::character(astno.toStdString()));
    refresh();
    // The asset number has to be in the plan row by now: usefulLifePeriods reads it from there,
    // along with the period kind that doNew set.
    const int periods = usefulLifePeriods();
    session().select(kPlans);
    plans->replace("depsec", db::Value::numeric(text::Decimal(periods)));
    refresh();
    // A fixed-rate plan needs its rate before its charges mean anything.
    if (plans->value("deptype").number().toLongLong() == 2 && plans->value("deprate").number() == text::Decimal()) {
        // The qualified name is needed because the member calculateRates hides the free function.
        // The last argument says whether an existing plan is being edited, which is false for this
        // new one.
        const RateResult rates = depreciation::calculateRates(readPlan(), readAsset(), false);
        showMessages(rates.messages);
        applyPlan(rates.plan);
    }
    generate();
}

// True in New and Edit. The button handlers for the schedule start with this test, so a click
// while browsing changes nothing.
bool asprice::entryState() const {
    const int s = pCondflag();
    return s == int(EditState::New) || s == int(EditState::Edit);
}

// The settings are read afresh on each call. The clamp on the decimals makes the rules use as many
// as the amount mask shows.
ScheduleSettings asprice::scheduleSettings() const {
    ScheduleSettings s;
    s.amountDecimals = std::clamp(state().getmark(201, 1).toInt(), 0, 4);
    s.firstPeriodByDays = state().get2mark(53, 1) == QStringLiteral("1");
    s.donePeriodsEditable = state().getmark(338, 1) == QStringLiteral("1");
    return s;
}

// Text still standing in a box reaches the buffered row here, so it must run before readPlan or
// the last entry would be missed. The asset number box is left out; save reads its text directly.
void asprice::commitFields() {
    for (framework::FieldControl* f : fields()) {
        if (f->entryAllowed() && f != Fgetkey1->Text1) f->acceptField();
    }
}

// Without a plan cursor a default Plan comes back, so callers need no null test of their own.
Plan asprice::readPlan() const {
    const db::Cursor* plans = session().cursor(kPlans);
    return plans ? readPlanRow(*plans) : Plan{};
}

// Goes by the asset number in the plan row, not by what is typed in the number box.
AssetFigures asprice::readAsset() const {
    const std::string remembered = session().selectedAlias();
    AssetFigures f = readAssetFigures(session(), readPlan().astno);
    if (!remembered.empty()) session().select(remembered);
    return f;
}

void asprice::showMessages(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) messages().msgbox(QString::fromStdString(t));
}

// Handed to the schedule functions as a callback, so they can put questions without knowing the
// form. Any answer other than Yes counts as no. The length is passed along because a string_view
// need not end in a null character.
bool asprice::ask(std::string_view text) {
    return messages().msgbox(QString::fromUtf8(text.data(), qsizetype(text.size()))) == core::Messages::kYes;
}

// The refresh also runs showAsset, so the rate box and the asset figures follow the plan.
void asprice::applyPlan(const Plan& plan) {
    if (db::Cursor* plans = session().cursor(kPlans)) writePlanRow(*plans, plan);
    refresh();
}

// The rule's rows go back into the buffered rows: kept rows take their new figures, rows
// no result row continues are deleted, new rows are appended.
void asprice::applyResult(const ScheduleResult& result) {
    showMessages(result.messages);
    db::Cursor* rows = session().cursor(kRows);
    if (!rows) return;
    // recnos[n] is the record behind the n-th row read, and sourceIndex refers to the same
    // positions. The rows must therefore stay unchanged between the caller's read and this one, or
    // figures would land in the wrong records.
    std::vector<std::int64_t> recnos;
    readScheduleRows(*rows, &recnos);
    std::vector<bool> kept(recnos.size(), false);
    // Nothing here asks result.done(). A rule that stops early has to hand back the rows it was
    // given with their indexes, because a result without rows deletes them all.
    for (int source : result.sourceIndex)
        if (source >= 0 && std::size_t(source) < kept.size()) kept[std::size_t(source)] = true;
    // With three rows read and sourceIndex {0, 2, -1}, the second record is deleted, the first two
    // results overwrite the first and third records, and the last result is appended. Deleting
    // comes first and touches only the records read above.
    for (std::size_t n = 0; n < recnos.size(); ++n) {
        if (kept[n] || !rows->goRecord(recnos[n])) continue;
        rows->deleteRecord();
    }
    const std::string astno = readPlan().astno;
    for (std::size_t n = 0; n < result.rows.size(); ++n) {
        // A result row without an index counts as new, like one with a negative index.
        const int source = n < result.sourceIndex.size() ? result.sourceIndex[n] : -1;
        ScheduleRow row = result.rows[n];
        // A new row needs the plan's asset number, which is what ties it to its plan.
        if (row.astno.empty()) row.astno = astno;
        if (source >= 0 && std::size_t(source) < recnos.size()) {
            // If the record cannot be reached, or no blank row can be appended, the row is
            // skipped; writing on would overwrite whatever record is current.
            if (!rows->goRecord(recnos[std::size_t(source)])) continue;
        } else if (!rows->appendBlank()) {
            continue;
        }
        writeScheduleRow(*rows, row);
    }
    rows->goTop();
    // The plan comes last, so its refresh shows rows that are already complete.
    applyPlan(result.plan);
    session().select(kPlans);
}

void asprice::generate() {
    if (!entryState()) return;
    commitFields();
    db::Cursor* rows = session().cursor(kRows);
    if (!rows) return;
    // Questions reach the user through ask while the rule is still computing, before applyResult
    // has changed a single row.
    const ScheduleResult result = generateSchedule(readPlan(), readScheduleRows(*rows), readAsset(), scheduleSettings(),
                                                   [this](std::string_view m) { return ask(m); });
    applyResult(result);
}

void asprice::extend() {
    if (!entryState()) return;
    commitFields();
    db::Cursor* rows = session().cursor(kRows);
    if (!rows) return;
    // extendSchedule decides whether and when to open the dialog, and an empty optional means that
    // no choice was made. The dialog runs on this form's session.
    const ExtensionDialog dialog = [this](text::Decimal residual, PeriodKind kind) -> std::optional<ExtensionChoice> {
        framework::FormEnvironment own = environment();
        own.session = &session();
        return paddasp::ask(own, residual, kind);
    };
    const ScheduleResult result = extendSchedule(readPlan(), readScheduleRows(*rows), readAsset(), scheduleSettings(), dialog,
                                                 [this](std::string_view m) { return ask(m); });
    applyResult(result);
}

void asprice::calculateRates() {
    if (!entryState()) return;
    commitFields();
    // The schedule rows are not passed in and not changed. Their charges stay as they are until
    // one of the schedule buttons is used.
    const RateResult result = depreciation::calculateRates(readPlan(), readAsset(), pCondflag() == int(EditState::Edit));
    showMessages(result.messages);
    applyPlan(result.plan);
}

void asprice::recalculate() {
    if (!entryState()) return;
    commitFields();
    db::Cursor* rows = session().cursor(kRows);
    if (!rows) return;
    // Works from the plan and its rows alone; neither the asset's figures nor the schedule
    // settings enter into it.
    applyResult(recalculateColumns(readPlan(), readScheduleRows(*rows), [this](std::string_view m) { return ask(m); }));
}

void asprice::queryAsset() {
    // The asset number identifies the plan, so it may be picked only while the plan is new.
    if (pCondflag() != int(EditState::New)) return;
    // The marker is set before the query so that a number left over from an earlier window is not
    // taken for this one's answer.
    state().cAstno = QStringLiteral("NOSHOW");
    framework::FormEnvironment own = environment();
    own.session = &session();
    assets::asetsfmt::ask(own);
    session().select(kPlans);
    if (state().cAstno != QStringLiteral("NOSHOW")) Fgetkey1->Text1->setText(state().cAstno.trimmed());
    Fgetkey1->Text1->setFocus(Qt::OtherFocusReason);
}

// An asset has at most one plan, and a plan needs an asset. An empty code passes, so the user can
// leave the box without a number. A lookup in asset that yields no value is treated like an
// unknown number.
bool asprice::checkAssetNumber(const QString& code) {
    const std::string key = text::rtrim(code.toStdString());
    if (key.empty()) return true;
    db::Params p;
    p.set("astno", db::Value::character(key));
    const std::string remembered = session().selectedAlias();
    const auto plans = session().queryValue("SELECT COUNT(*) FROM asprice WHERE astno = :astno", p);
    const auto assets = session().queryValue("SELECT COUNT(*) FROM asset WHERE astno = :astno", p);
    if (!remembered.empty()) session().select(remembered);
    if (plans && plans->number().toLongLong() > 0) {
        showFieldMessage(QStringLiteral("此編號已存在檔內"), QStringLiteral("This number already exists within the file"));
        return false;
    }
    if (!assets || assets->number().toLongLong() == 0) {
        showFieldMessage(QStringLiteral("此資料不在檔內"), QStringLiteral("Numbers are not file"));
        return false;
    }
    return true;
}

// The asset's fields, looked up afresh each time the form shows its rows.
void asprice::showAsset() {
    const int decimals = std::clamp(state().getmark(201, 1).toInt(), 0, 4);
    // In a new plan the typed number may not have reached the plan row yet, so the box goes first
    // and the row serves when it is blank. In the other states the plan row decides.
    const QString typed = pCondflag() == int(EditState::New) ? Fgetkey1->Text1->text() : QString();
    const std::string key = text::rtrim((typed.trimmed().isEmpty() ? QString::fromStdString(readPlan().astno) : typed).toStdString());
    const std::string remembered = session().selectedAlias();
    db::Params p;
    p.set("astno", db::Value::character(key));
    // The names come from subqueries wrapped in coalesce, so an asset with an unknown category or
    // condition code is still found and just shows an empty name. The field definitions give these
    // two computed columns their type and width.
    db::Cursor* a = key.empty() ? nullptr
                                : session().query(
                                      "SELECT a.*, coalesce((SELECT k.kindname FROM astkind k WHERE k.kindno = a.kindno LIMIT 1), '') "
                                      "AS kindname, coalesce((SELECT u.condname FROM usecond u WHERE u.condno = a.condno LIMIT 1), '') "
                                      "AS condname FROM asset a WHERE a.astno = :astno LIMIT 1",
                                      p, "_aspshow", nullptr, {db::FieldDef::C("kindname", 40), db::FieldDef::C("condname", 20)});
    // The comma operator makes goTop run before the end test, which would otherwise look at an
    // undefined position.
    const bool found = a && (a->goTop(), !a->eof());
    // These helpers return an empty string when no asset was found, so the boxes are cleared and
    // do not keep the previous asset's data.
    const auto textOf = [&](const char* field) { return found ? QString::fromStdString(a->value(field).text()) : QString(); };
    const auto dateOf = [&](const char* field) {
        return found ? QString::fromStdString(text::dtoc(a->value(field).dateValue(), dateFormat())) : QString();
    };
    // Through the same mask as the grid's amount cells.
    const std::string mask = state().cAmopic.toStdString();
    const auto amount = [&](text::Decimal d) {
        return found ? QString::fromStdString(text::formatMask(d.rounded(decimals), mask)).trimmed() : QString();
    };
    const auto number = [&](const char* field) { return found ? a->value(field).number() : text::Decimal(); };
    Astname->setText(textOf("astname"));
    Astspec->setText(textOf("astspec"));
    Unit->setText(textOf("unit"));
    Tradeqty->setText(found ? QString::fromStdString(number("tradeqty").toString(0)) : QString());
    Datadate->setText(dateOf("datadate"));
    Chgdate->setText(dateOf("chgdate"));
    Getdate->setText(dateOf("getdate"));
    Condno->setText(textOf("condno"));
    Condname->setText(textOf("condname"));
    Kindno->setText(textOf("kindno"));
    Kindname->setText(textOf("kindname"));
    Getcost->setText(amount(number("getcost")));
    Inccost->setText(amount(number("inccost")));
    Descost->setText(amount(number("descost")));
    Totcost->setText(amount(number("totcost")));
    Restcost->setText(amount(number("restcost")));
    Tdepcost->setText(amount(number("tdepcost")));
    // With a total cost of 100000, accumulated depreciation of 30000 and a residual of 10000, the
    // present value is 70000 and the amount still to be charged is 60000.
    Nowprice->setText(amount(number("totcost") - number("tdepcost")));
    Nodep->setText(amount(number("totcost") - number("tdepcost") - number("restcost")));
    // The helpers above read from this cursor, so it may be closed only after the last box that
    // uses them is filled.
    if (a) session().close("_aspshow");
    if (!remembered.empty()) session().select(remembered);
    Deprate->setText(QString::fromStdString(readPlan().deprate.toString(4)));
}

bool asprice::eventFilter(QObject* watched, QEvent* event) {
    // Events can arrive while the form is still being built, hence the null test on Depsec. Focus
    // changes count only while the box accepts entry, and the base class gets each event in any
    // case.
    if (Depsec && watched == Depsec->Text1 && Depsec->Text1->entryAllowed()) {
        if (event->type() == QEvent::FocusIn) enterPeriods();
        if (event->type() == QEvent::FocusOut) leavePeriods();
    }
    return stdforms::eventFilter(watched, event);
}

// The asset's useful life in the plan's periods: years, or months for any other kind.
int asprice::usefulLifePeriods() const {
    db::Params p;
    p.set("astno", db::Value::character(text::rtrim(readPlan().astno)));
    const db::Cursor* plans = session().cursor(kPlans);
    const bool years = plans && plans->value("sectype").number().toLongLong() == 1;
    const std::string remembered = session().selectedAlias();
    // An asset that is not found leaves 0, which enterPeriods treats as not yet filled in, so it
    // tries again on the next visit.
    int periods = 0;
    if (db::Cursor* a = session().query("SELECT nusey, usem FROM asset WHERE astno = :astno LIMIT 1", p, "_aspuse")) {
        a->goTop();
        if (!a->eof()) {
            const int life = int(a->value("nusey").number().toLongLong());
            // A life of 5 years and 6 months gives 5 periods in a yearly plan, where the months
            // are dropped, and 5 * 12 + 6 = 66 in any other.
            periods = years ? life : life * 12 + int(a->value("usem").number().toLongLong());
        }
        session().close("_aspuse");
    }
    if (!remembered.empty()) session().select(remembered);
    return periods;
}

void asprice::enterPeriods() {
    if (!entryState()) return;
    db::Cursor* plans = session().cursor(kPlans);
    // Only a zero is replaced by the useful life; a number that was typed or stored stays.
    if (!plans || plans->value("depsec").number() != text::Decimal()) return;
    const int periods = usefulLifePeriods();
    plans->replace("depsec", db::Value::numeric(text::Decimal(periods)));
    Depsec->Text1->refresh();
}

void asprice::leavePeriods() {
    if (!entryState()) return;
    // The typed number must reach the row first, because readPlan below reads the row and not the
    // box.
    Depsec->Text1->acceptField();
    db::Cursor* plans = session().cursor(kPlans);
    if (!plans) return;
    const Plan plan = readPlan();
    // An edited plan cannot have fewer periods than it has already charged; the remaining periods
    // then keep their old value.
    if (pCondflag() == int(EditState::Edit) && plan.depsec < plan.donesec) {
        messages().msgbox(QStringLiteral("Y攤提期數不可小於已攤提期數?"));
        return;
    }
    // With 60 periods in all and 12 done, 48 remain.
    plans->replace("nodosec", db::Value::numeric(text::Decimal(plan.depsec - plan.donesec)));
    Nodosec->Text1->refresh();
}

void asprice::cellMoved(int row, int column) {
    // The grid also reports cell changes while the form fills it. Only a move made while the grid
    // has the focus counts as the user's.
    if (!entryState() || !Xbrowse1->Grid1->hasFocus()) return;
    const Plan plan = readPlan();
    const AssetFigures asset = readAsset();
    // A schedule row makes sense only with an amount left to charge, a period kind and a number of
    // periods, so the user is told before filling in cells.
    if (asset.remainingAmount() == text::Decimal() || plan.sectype == PeriodKind::None || plan.depsec == 0) {
        messages().msgbox(QStringLiteral("S未提金額不能為零,期數不能為零,折舊期別必須選擇"));
        return;
    }
    db::Cursor* rows = session().cursor(kRows);
    // A row still numbered zero takes its number from its place in the grid; a number already
    // given is left alone.
    if (column == 1 && rows && !rows->eof() && rows->value("secno").number() == text::Decimal()) {
        rows->replace("secno", db::Value::numeric(text::Decimal(row)));
        Xbrowse1->Grid1->viewport()->update();
    }
}

// The flags are cleared before the toolbar takes the event, so form and toolbar agree that the
// entry is over.
void asprice::backToBrowse(EditEvent event) {
    pnewflag = false;
    pupdmode = false;
    Cmdmenu1->enter(event);
}

// Rule S12: the rows readied, then plan, rows and residual in one transaction.
void asprice::save() {
    if (!entryState()) return;
    commitFields();
    Generate->setEnabled(true);
    Deptype->setEnabled(false);
    Sectype->setEnabled(false);
    db::DataSession& data = session();
    db::Cursor* plans = data.cursor(kPlans);
    db::Cursor* rows = data.cursor(kRows);
    if (!plans || !rows) return;
    Plan plan = readPlan();
    // commitFields passes over the number box, so its text is put into the plan here.
    plan.astno = text::rtrim(Fgetkey1->Text1->text().toStdString());
    const ScheduleResult prepared = prepareSave(plan, readScheduleRows(*rows), scheduleSettings());
    showMessages(prepared.messages);
    // When the preparation refuses, nothing has been stored yet; the messages have given the
    // reason and the user stays in the entry.
    if (!prepared.done()) return;
    if (prepared.rows.empty()) {
        // An empty plan would block the asset card's plan button for good.
        messages().msgbox(QStringLiteral("S攤提明細無資料,不可存檔"));
        return;
    }
    // Noted now because backToBrowse ends the New state before the last steps of the save.
    const bool isNew = pCondflag() == int(EditState::New);
    const db::DbResult stored = storePlan(data, prepared.plan, prepared.rows, prepared.assetResidual, isNew);
    if (!stored) {
        messages().msgbox(QStringLiteral("S存檔不成功,請重存!"));
        // After a failed save the setting decides: any value but "0" keeps the entries on screen
        // for another try, while "0" discards them, reads both views again and ends the entry.
        if (state().getmark(64, 1) != QStringLiteral("0")) {
            Cmdmenu1->enter(EditEvent::SaveFailed);
        } else {
            rows->tableRevert();
            plans->tableRevert();
            plans->requery();
            plans->goBottom();
            rows->requery();
            backToBrowse(EditEvent::SaveAbandoned);
        }
        data.select(kPlans);
        refresh();
        return;
    }
    // storePlan has written the prepared plan and rows itself, so the buffered copies are dropped,
    // not written a second time. showPlan then fetches the stored version.
    rows->tableRevert();
    plans->tableRevert();
    showPlan(QString::fromStdString(prepared.plan.astno));
    if (isNew && messages().msgbox(QStringLiteral("Y存檔完成,是否繼續")) == core::Messages::kYes) {
        backToBrowse(EditEvent::Save);
        // newAction starts from the browse state, so the finished entry is closed first.
        Cmdmenu1->newAction();
        return;
    }
    backToBrowse(EditEvent::Save);
    refresh();
}

void asprice::removePlan() {
    if (pCondflag() != int(EditState::Browse)) return;
    db::Cursor* plans = session().cursor(kPlans);
    if (!plans || plans->eof() || plans->count() == 0) return;
    const std::string remembered = session().selectedAlias();
    // The posted rows are looked for through the session and not in the grid. The earlier alias is
    // restored before the message and the deletion, both of which come after this lookup.
    const bool posted = planHasPostedRows(session(), plans->value("astno").text());
    if (!remembered.empty()) session().select(remembered);
    if (posted) {
        messages().msgbox(QStringLiteral("S此攤提資料已有提列折舊紀錄,不可刪除"));
        return;
    }
    // doDelete would lead straight back into removePlan without end, so the framework's own
    // deletion is called by its separate name. The cast holds because createMembers makes Cmdmenu1
    // a PlanToolbar.
    static_cast<PlanToolbar*>(Cmdmenu1)->baseDelete();
}

void asprice::showPlan(const QString& astno) { showMasterRow(*this, kPlans, kRows, "astno", astno); }

void asprice::search() {
    searchMasterRow(*this, kPlans, kRows, "astno", state().cAstno, 20,
                    [](const framework::FormEnvironment& own) { aspricesfmt::ask(own); });
}

// Only the window that is opened differs from search; it also needs the form's print services,
// which is why the lambda captures this.
void asprice::print() {
    printMasterRow(*this, kPlans, "astno", state().cAstno,
                   [this](const framework::FormEnvironment& own) { paspricef::ask(own, print_); });
}

void asprice::browse() {
    // Cleared first, so that no number from an earlier query is left in the shared state while the
    // list is open.
    state().cAstno.clear();
    framework::fpointer::Browse how;
    how.listForm = QStringLiteral("lookaspricebrs");
    how.sql =
        // A plan without asset row is listed with empty asset fields (the list's copies hold no nulls).
        "SELECT p.astno, p.deptype, p.sectype, p.nodosec, coalesce(a.astname, '') AS astname, "
        "coalesce(a.astspec, '') AS astspec, coalesce(a.kindno, '') AS kindno, coalesce(a.condno, '') AS condno, "
        "coalesce(a.getdate, '') AS getdate, coalesce(a.getcost, 0) AS getcost "
        "FROM asprice p LEFT JOIN asset a ON a.astno = p.astno ORDER BY p.astno COLLATE BIG5";
    // These are the columns taken from asset. Wrapped in coalesce they are computed values, so
    // their types and widths are spelled out; the columns of asprice itself need no entry.
    how.types = {db::FieldDef::C("astname", 150), db::FieldDef::C("astspec", 20), db::FieldDef::C("kindno", 10),
                 db::FieldDef::C("condno", 5),     db::FieldDef::D("getdate"),       db::FieldDef::N("getcost", 14, 4)};
    how.requeryMain = true;
    // The list's answer goes through the same path as a saved plan, which brings plan and rows
    // onto the form together.
    showPlan(Fpointer1->browse(how));
}

}  // namespace orlex::depreciation

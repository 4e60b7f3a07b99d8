// The transfer slip window.
#include "slips/forms/astran.h"

#include <QContextMenuEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <utility>

#include "framework/LookupColumn.h"
#include "platform/db/Cursor.h"
#include "slips/SlipMessages.h"
#include "slips/forms/ConditionDelegate.h"
#include "slips/forms/assettin.h"

namespace orlex::slips {

namespace {

// Runs the transfer slip on a header view and a line view, opened together and bound to the boxes
// and the grid. When an asset cell is written, the model first reports the outgoing number, which
// is kept in replacedAsset_; lineWritten() then uses it to tell carried values from typed ones.
// batchFill() takes another path: it asks assettin for a filter and replaces the lines as a whole.
// Saving goes through a TransferSlip made for the call. Lookups share the session's selected
// alias, so the code selects the right one again afterwards.
constexpr const char* kSlips = "astran_v";
constexpr const char* kLines = "astitem_v";

// Converts by length, since a string_view need not end in a zero byte.
QString q(std::string_view t) { return QString::fromUtf8(t.data(), qsizetype(t.size())); }

}  // namespace

// The alias given here is the header view's; createMembers() opens it together with the line view
// before any control uses it.
astran::astran(const framework::FormEnvironment& environment)
    : SlipForm(environment, QStringLiteral("astran"), kTransferSlip, QString::fromLatin1(kSlips),
               {QStringLiteral("astransfmt"), QStringLiteral("lookastranbrs"), QStringLiteral("pastranf")}) {}

void astran::createMembers() {
    openDocumentViews(kSlips, kLines);
    form1()->setWindowTitle(QStringLiteral("資產移轉單系統"));
    QWidget* p = form1();
    const QString a = QString::fromLatin1(kSlips);

    Fgetkey1 = code(p, QStringLiteral("Fgetkey1"), QStringLiteral("移轉單號"), a, "tradeno", "seekastran", "astran", "tradeno");
    Fgetkey1->Text1->setMainKey(true);
    // Under serial numbering the number cannot be typed, and entry starts at the company code.
    Fgetkey1->setEnabled(!numbering().serial());
    Titleno = code(p, QStringLiteral("Titleno"), QStringLiteral("公司代號"), a, "titleno", "seekcompany", "company", "titleno");
    Titlename = nameBox(p, QStringLiteral("Titlename"), [this] { return nameOf("company", "titleno", "titlename", Titleno->Text1->text()); }, 30);
    followName(Titleno, Titlename);
    Reasno = code(p, QStringLiteral("Reasno"), QStringLiteral("移轉原因"), a, "reasno", "seekreason", "reason", "reasno");
    Reasname = nameBox(p, QStringLiteral("Reasname"), [this] { return nameOf("reason", "reasno", "reasname", Reasno->Text1->text()); }, 30);
    followName(Reasno, Reasname);
    Datadate = entry(p, QStringLiteral("Datadate"), QStringLiteral("異動日期"), a, "datadate");
    Calendar1 = calendarButton(p, Datadate);
    Memo = entry(p, QStringLiteral("Memo"), QStringLiteral("摘        要"), a, "memo");
    Remark = new framework::textget(*this, p, QStringLiteral("Remark"));
    Remark->setSource(a + QStringLiteral(".remark"));
    Remark->setMaximumHeight(Remark->fontMetrics().lineSpacing() * 3);
    Batch = new framework::scmdbtn(p, QStringLiteral("Batch"), QStringLiteral("整批\\<W"));
    Batch->setToolTip(QStringLiteral("按此鈕可拷貝已存在資料"));
    // Disabled at first and then set at each change of state, so the button works only during
    // entry. batchFill() still tests this itself.
    Batch->setEnabled(false);
    connect(Batch, &QPushButton::clicked, this, &astran::batchFill);
    connect(this, &stdforms::stateChanged, Batch, [this](int) { Batch->setEnabled(entering()); });
    firstField = Titleno->Text1;

    Xbrowse1 = new framework::xbrowse(*this, p);
    Xbrowse1->pbrowselect = QString::fromLatin1(kLines);
    // Twelve marks for the twelve columns bound below; adding or removing a column means changing
    // both.
    Xbrowse1->pbrowmark = QStringLiteral("110010010111");
    const auto col = [](const char* field, const char* header) {
        return framework::GridColumn{QString::fromLatin1(field), QString::fromUtf8(header)};
    };
    db::DataSession& s = session();
    // The order is relied on below: the column constants are 1-based positions in this list. Name
    // columns are looked up through a code on the line, so the old and new custodian both read
    // keeper but start from different fields.
    Xbrowse1->bind({col("line_no", "項次"), col("astno", "資產編號"),
                    framework::lookupColumn(s, QStringLiteral("資產名稱"), QStringLiteral("astno"), QStringLiteral("asset"),
                                            QStringLiteral("astno"), QStringLiteral("astname")),
                    col("odeptno", "原部門代號"), col("ndeptno", "新部門代號"), col("okeeperno", "原保管人代號"),
                    framework::lookupColumn(s, QStringLiteral("原保管人"), QStringLiteral("okeeperno"), QStringLiteral("keeper"),
                                            QStringLiteral("keeperno"), QStringLiteral("keepname")),
                    col("nkeeperno", "新保管人代號"),
                    framework::lookupColumn(s, QStringLiteral("新保管人"), QStringLiteral("nkeeperno"), QStringLiteral("keeper"),
                                            QStringLiteral("keeperno"), QStringLiteral("keepname")),
                    col("ninplace", "新所在位置"), col("condno", "狀   況"),
                    framework::lookupColumn(s, QStringLiteral("狀況名稱"), QStringLiteral("condno"), QStringLiteral("usecond"),
                                            QStringLiteral("condno"), QStringLiteral("condname"))});
    Xbrowse1->setCodeColumn(Astno, QStringLiteral("seekasset"), {QStringLiteral("asset"), QStringLiteral("astno"), QStringLiteral("assetn")});
    Xbrowse1->setCodeColumn(Ndeptno, QStringLiteral("seekdept"), {QStringLiteral("dept"), QStringLiteral("deptno"), QStringLiteral("deptn")});
    Xbrowse1->setCodeColumn(Nkeeperno, QStringLiteral("seekkeeper"),
                            {QStringLiteral("keeper"), QStringLiteral("keeperno"), QStringLiteral("keepern")});
    // The choices are read from usecond when the delegate calls this, not when the window is
    // built. If the query fails, the list is empty.
    Xbrowse1->Grid1->setItemDelegateForColumn(Condno - 1, new ChoiceDelegate(Xbrowse1, Xbrowse1->Grid1, [this] {
        QList<QPair<QString, QString>> rows;
        const std::string remembered = session().selectedAlias();
        // The result has an alias of its own, so walking through it does not move the slip or line
        // cursor. The texts are copied into rows before the alias is closed.
        if (db::Cursor* c = session().query("SELECT condno, condname FROM usecond ORDER BY condno COLLATE BIG5", {}, "_astran_cond")) {
            for (c->goTop(); !c->eof(); c->skip())
                rows.append({QString::fromStdString(c->value(0).text()), QString::fromStdString(c->value(1).text())});
            session().close("_astran_cond");
        }
        // Puts back the alias selected before the query, as opening a list must not change the
        // table the form works on.
        if (!remembered.empty()) session().select(remembered);
        return rows;
    }));
    watchLines(Xbrowse1, Astno);
    // The asset a line had before another is typed, picked or queried into it.
    Xbrowse1->model()->cellAboutToBeWritten = [this](const QModelIndex& index) {
        // The cell still holds its old value at this point. An empty cell gives an empty string,
        // which lineWritten() takes as no earlier asset.
        if (index.column() == Astno - 1) replacedAsset_ = index.data(Qt::EditRole).toString().trimmed();
    };

    auto* layout = new QVBoxLayout(p);
    auto* head = new QGridLayout;
    head->addWidget(Fgetkey1, 0, 0);
    head->addWidget(besides(Titleno, Titlename), 0, 1);
    head->addWidget(besides(Reasno, Reasname), 1, 0);
    head->addWidget(besides(Datadate, Calendar1), 1, 1);
    head->addWidget(Memo, 2, 0);
    head->addWidget(Batch, 2, 1, Qt::AlignLeft);
    head->addWidget(new QLabel(QStringLiteral("備        註"), p), 3, 0);
    head->addWidget(Remark, 3, 1);
    layout->addLayout(head);
    layout->addWidget(Xbrowse1, 1);
    placeToolbar(*layout, QString::fromLatin1(kLines));
}

// Typing or picking into a cell: an asset brings its department and custodian as the old
// ones and its present condition and location into the line's condition and location,
// unless the user typed one of these for the line (a value that is neither blank nor the
// asset's it replaces): another asset must not be moved to the first one's place. A new
// custodian fills a blank new department with the custodian's.
void astran::lineWritten(int, const QString& field) {
    db::Cursor* lines = session().cursor(kLines);
    if (!lines) return;
    if (field == QStringLiteral("astno")) {
        // Taken and cleared in one step, whatever the new number is, so a remembered asset cannot
        // be compared with a later write on another line.
        const QString replaced = std::exchange(replacedAsset_, QString());
        const QString astno = QString::fromStdString(lines->value("astno").text());
        // Looking up the number by itself tests whether the asset exists; for an unknown one the
        // line keeps all its other values.
        if (!nameOf("asset", "astno", "astno", astno).isEmpty()) {
            // The old department and custodian are overwritten without a test, because they
            // describe where this asset is now and not a choice of the user.
            lines->replace("odeptno", db::Value::character(nameOf("asset", "astno", "deptno", astno).toStdString()));
            lines->replace("okeeperno", db::Value::character(nameOf("asset", "astno", "keeperno", astno).toStdString()));
            // An earlier number that is not in asset had nothing to carry, so any value on the
            // line then counts as typed.
            const bool hadAsset = !replaced.isEmpty() && !nameOf("asset", "astno", "astno", replaced).isEmpty();
            // Each pair is the line's field and the asset's; the location has a different name on
            // each side.
            for (const auto& [lineField, assetField] : {std::pair{"condno", "condno"}, std::pair{"ninplace", "inplace"}}) {
                const QString onLine = QString::fromStdString(lines->value(lineField).text()).trimmed();
                // Say the line changes from an asset in R1 to one in R2. A location of R1 or blank
                // becomes R2, while a typed R9 stays. A typed value equal to the old asset's
                // cannot be told from a carried one and is replaced. Both sides are trimmed so
                // that padding does not matter.
                const bool carried =
                    onLine.isEmpty() || (hadAsset && onLine == nameOf("asset", "astno", assetField, replaced).trimmed());
                if (carried)
                    lines->replace(lineField, db::Value::character(nameOf("asset", "astno", assetField, astno).toStdString()));
            }
        }
    } else if (field == QStringLiteral("nkeeperno")) {
        const QString keeper = QString::fromStdString(lines->value("nkeeperno").text());
        // A department already on the line is kept, and clearing the custodian brings nothing. An
        // unknown custodian has no department to give, so the field stays blank.
        if (lines->value("ndeptno").text().empty() && !keeper.trimmed().isEmpty())
            lines->replace("ndeptno", db::Value::character(nameOf("keeper", "keeperno", "deptno", keeper).toStdString()));
    }
}



void astran::batchFill() {
    if (!entering()) return;
    db::Cursor* lines = session().cursor(kLines);
    db::Cursor* slips = session().cursor(kSlips);
    if (!lines || !slips) return;
    // The first line decides whether to ask: with no lines, or no asset on the first, the fill
    // goes on without a question. Any answer but yes stops it with the lines unchanged.
    lines->goTop();
    if (!lines->eof() && !lines->value("astno").text().empty() &&
        messages().msgbox(q(messages::kFillQuestion)) != core::Messages::kYes)
        return;
    const QString company = QString::fromStdString(slips->value("titleno").text());
    // A copy of the environment is pointed at this form's session, so the filter window's lookups
    // run there and the form's own environment is not altered.
    framework::FormEnvironment own = environment();
    own.session = &session();
    const std::optional<BatchFilter> filter = assettin::ask(own, company);
    // The filter window may have selected another alias. This comes before the cancel test, so
    // both outcomes leave the lines selected.
    session().select(kLines);
    // Cancel keeps the lines as they are.
    if (!filter) return;
    // The new lines are fetched before the old ones are deleted, so an exception here leaves the
    // slip's lines in place. A filter that matches nothing still empties the grid.
    const std::vector<db::Record> filled = batchFillLines(session(), *filter);
    // Raised for the whole rewrite and lowered right after it, to set these writes apart from the
    // user's typing.
    writingLines = true;
    for (lines->goTop(); !lines->eof(); lines->skip()) lines->deleteRecord();
    for (const db::Record& line : filled) {
        lines->appendBlank();
        lines->gather(line);
    }
    writingLines = false;
    lines->goTop();
    // A company used as a filter becomes the slip's company; a blank one leaves the header as it
    // is.
    if (!filter->titleno.empty()) slips->replace("titleno", db::Value::character(filter->titleno));
    // The header's alias is selected again before the redraw, since the rewrite worked on the
    // lines.
    session().select(kSlips);
    refresh();
}

void astran::save() {
    // Entry is tested first, then the focused box is checked, so the slip collected next includes
    // the last value typed.
    if (!entering() || !gate().mayLeaveFocused()) return;
    const Held held = heldSlip();
    // The stored state goes along with the edited one, and isNew tells finishSave() which kind of
    // slip it was. revertHeld() is passed as a callback, not run here.
    finishSave(TransferSlip(session(), documents(), numbering()).save(held.slip, held.stored), held.isNew,
               [this] { revertHeld(); });
}

// Lists the astran table itself and not the view being edited. The left join keeps slips with a
// blank or unknown reason, showing an empty name, and the field list describes the single column
// added to the table's own.
void astran::browse() {
    browseRows(
        "SELECT t.*, coalesce(r.reasname, '') AS reasname FROM astran t LEFT JOIN reason r ON r.reasno = t.reasno "
        "ORDER BY t.tradeno COLLATE BIG5",
        {db::FieldDef::C("reasname", 40)});
}

}  // namespace orlex::slips

// The allocation-ratio form's controls, line numbers, save and start for one asset.
#include "depreciation/forms/deptdrate.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/common/RightsGuard.h"
#include "depreciation/forms/MasterRow.h"
#include "depreciation/forms/deptdrsfmt.h"
#include "framework/editing/DetailRows.h"
#include "framework/DialogWindow.h"
#include "framework/LookupColumn.h"
#include "framework/PickListForm.h"
#include "framework/PickListTable.h"
#include "platform/ui/forms/desktop/RegisteredPickLists.h"
#include "platform/text/StringFunctions.h"
#include "register/forms/asetsfmt.h"

namespace orlex::depreciation {

namespace {

// Edits the department shares of one asset through two buffered views in the form's session, the
// allocation row and its share rows. The toolbar and the record pointer work on the same pair, and
// the toolbar hands save and search back to the form, which tidies the share rows before the
// framework saves. The query windows answer through state().cAstno, where a value beginning with
// NOSHOW means nothing was chosen. The form can also start directly in New or Edit for one asset.
constexpr const char* kAllocations = "deptdrate_v";
constexpr const char* kShares = "dpditem_v";

using framework::EditState;

class RatioToolbar : public framework::cmdmenu {
public:
    RatioToolbar(deptdrate& form, QWidget* parent) : cmdmenu(form, parent), form_(form) {}
    void doSave() override { form_.save(); }
    void doSearch() override { form_.search(); }
    // The qualified call reaches the framework's save past the override above; calling doSave()
    // from deptdrate::save() would enter save() again without end.
    void baseSave() { cmdmenu::doSave(); }

private:
    deptdrate& form_;
};

}  // namespace

framework::PickListDeclaration seekdeptdrate(db::DataSession& session) {
    // Works on a copy, so the registered declaration keeps its own columns. When none is
    // registered, an empty declaration with just these columns goes back.
    const framework::PickListDeclaration* declared = framework::PickListTable::find(QStringLiteral("seekdeptdrate"));
    framework::PickListDeclaration d = declared ? *declared : framework::PickListDeclaration{};
    d.columns = {{QStringLiteral("astno"), QStringLiteral("資產編號")},
                 framework::lookupColumn(session, QStringLiteral("資產名稱"), QStringLiteral("astno"), QStringLiteral("asset"),
                                         QStringLiteral("astno"), QStringLiteral("astname"))};
    return d;
}

void registerAllocationLists(ui::RegisteredPickLists& lists, const framework::FormEnvironment& environment) {
    lists.add(QStringLiteral("seekdeptdrate"),
              framework::PickListForm::opener(environment, [](db::DataSession& s) { return seekdeptdrate(s); }));
    lists.add(QStringLiteral("deptdrsfmt"), [environment](const ui::PickRequest& request) {
        // The copy lets the caller's session replace the default for this one opening, while the
        // captured environment stays as it was. A caller that is no stdforms leaves the default
        // session in place.
        framework::FormEnvironment own = environment;
        if (auto* caller = qobject_cast<framework::stdforms*>(request.caller)) own.session = &caller->session();
        return deptdrsfmt::ask(own);
    });
}

deptdrate::deptdrate(const framework::FormEnvironment& environment)
    : stdforms(environment, QStringLiteral("deptdrate"), SessionKind::Private) {}

void deptdrate::createMembers() {
    db::DataSession& data = session();
    if (db::Cursor* allocations = data.openView(kAllocations)) {
        allocations->setBuffering(db::Buffering::OptimisticRow);
        allocations->goTop();
    }
    // Table buffering lets several share rows hold pending changes at once, which save() needs
    // because it deletes and stamps rows before the framework's save.
    if (db::Cursor* shares = data.openView(kShares)) shares->setBuffering(db::Buffering::OptimisticTable);
    // Makes the allocation view the selected alias again after the share view was opened.
    data.select(kAllocations);
    form1()->setWindowTitle(QStringLiteral("部門分攤比例設定"));

    auto* layout = new QVBoxLayout(form1());
    auto* head = new QGridLayout;
    Fgetkey1 = new framework::fgetkey(*this, form1());
    Fgetkey1->Label1->setText(QStringLiteral("資產編號"));
    Fgetkey1->Text1->setMainKey(true);
    Fgetkey1->Text1->pshowform = QStringLiteral("seekasset");
    Fgetkey1->Text1->pshowselect = QStringLiteral("deptdrate");
    Fgetkey1->Text1->pshowkey = QStringLiteral("astno");
    Fgetkey1->Text1->pshoworder = QStringLiteral("dpdraten");
    Fgetkey1->Text1->setSource(QStringLiteral("deptdrate_v.astno"));
    Fgetkey1->Text1->pfurthercheck = [this](const QString& code) { return checkAssetNumber(code); };
    Fgetkey1->Text1->afterAccept = [this] { showAssetName(); };
    head->addWidget(Fgetkey1, 0, 0, 1, 2);
    AssetQuery = new framework::scmdbtn(form1(), QStringLiteral("Command1"), QStringLiteral("..."));
    AssetQuery->setToolTip(QStringLiteral("按此鈕可查詢資產資料"));
    connect(AssetQuery, &QPushButton::clicked, this, &deptdrate::queryAsset);
    head->addWidget(AssetQuery, 0, 2);
    Astname = new QLineEdit(form1());
    Astname->setObjectName(QStringLiteral("Astname"));
    Astname->setReadOnly(true);
    Astname->setFocusPolicy(Qt::NoFocus);
    head->addWidget(new QLabel(QStringLiteral("資產名稱"), form1()), 1, 0);
    head->addWidget(Astname, 1, 1, 1, 2);
    layout->addLayout(head);

    Xbrowse1 = new framework::xbrowse(*this, form1());
    Xbrowse1->pbrowselect = QString::fromLatin1(kShares);
    Xbrowse1->pbrowmark = QStringLiteral("11101");
    Xbrowse1->bind({{QStringLiteral("line_no"), QStringLiteral("項次")},
                    {QStringLiteral("monthno"), QStringLiteral("月份")},
                    {QStringLiteral("deptno"), QStringLiteral("部門代號")},
                    framework::lookupColumn(data, QStringLiteral("部門名稱"), QStringLiteral("deptno"), QStringLiteral("dept"),
                                            QStringLiteral("deptno"), QStringLiteral("deptname")),
                    {QStringLiteral("drate"), QStringLiteral("分攤比例%")}});
    // Columns count from one here: 3 is deptno, after line_no and monthno. A change in the column
    // list above must move this number too.
    Xbrowse1->setCodeColumn(3, QStringLiteral("seekdept"), {QStringLiteral("dept"), QStringLiteral("deptno"), QStringLiteral("deptn")});
    Xbrowse1->onCellChanged = [this](int, int column) {
        if (column == 1) giveLineNumber();
    };
    layout->addWidget(Xbrowse1, 1);

    Cmdmenu1 = new RatioToolbar(*this, form1());
    Cmdmenu1->ptablename = QString::fromLatin1(kAllocations);
    Cmdmenu1->pitemtable = QString::fromLatin1(kShares);
    Cmdmenu1->potom = true;
    Cmdmenu1->pviewdbf = true;
    Cmdmenu1->pmainfield = QStringLiteral("astno");
    Cmdmenu1->prnbtn->hide();
    Fpointer1 = new framework::fpointer(*this, form1());
    Fpointer1->ptablename = QString::fromLatin1(kAllocations);
    Fpointer1->pmainkey = QStringLiteral("astno");
    Fpointer1->potom = true;
    Fpointer1->pviewdbf = true;
    Fpointer1->pitemtable = QString::fromLatin1(kShares);
    Fhelp1 = new framework::fhelp(*this, form1());
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Cmdmenu1);
    bottom->addStretch();
    bottom->addWidget(Fpointer1);
    bottom->addWidget(Fhelp1);
    layout->addLayout(bottom);

    // Astname is bound to no view, so it has to be looked up again whenever the form is refreshed.
    connect(this, &stdforms::refreshed, this, &deptdrate::showAssetName);
}

// Takes the asset number from the third argument and the mode from the fourth, 1 for New and 2 for
// Edit; the base receives at most the first two. With fewer than four arguments or a blank number
// the form opens in the ordinary way.
void deptdrate::initFormSet(const QVariantList& arguments) {
    stdforms::initFormSet(arguments.mid(0, std::min<qsizetype>(arguments.size(), 2)));
    if (arguments.size() < 4) return;
    const QString astno = arguments.at(2).toString();
    if (astno.trimmed().isEmpty()) return;
    const int mode = arguments.at(3).toInt();
    startForOneAsset(*this, kAllocations, kShares, astno, [&] {
        // The asset's own state only for a user with the New right (every right without
        // rights control); New and Edit then test their own rights as well.
        if (!allows(core::RightsGuard::kNew)) return false;
        if (mode == 1) {
            Cmdmenu1->newAction();
            db::Cursor* allocations = session().cursor(kAllocations);
            // newAction() gives no result here, so the edit state shows whether New really began;
            // without it nothing may be written to the current row.
            if (pCondflag() != int(EditState::New) || !allocations) return false;
            allocations->replace("astno", db::Value::character(text::rtrim(astno.toStdString())));
            // The box is filled before refresh() because showAssetName() reads the box, not the
            // record, while the state is New.
            Fgetkey1->Text1->setText(astno.trimmed());
            refresh();
            return true;
        }
        // A mode other than 1 or 2 fails here. For Edit the asset's row must be found first, since
        // editAction() works on the current row.
        if (mode != 2 || !showMasterRow(*this, kAllocations, kShares, "astno", astno)) return false;
        Cmdmenu1->editAction();
        return pCondflag() == int(EditState::Edit);
    });
}

// Decides whether a typed number may start a new allocation: it must not be in deptdrate yet and
// must exist in asset. A blank number passes without a query, and an asset count that cannot be
// read refuses the number just as zero does.
bool deptdrate::checkAssetNumber(const QString& code) {
    const std::string key = text::rtrim(code.toStdString());
    if (key.empty()) return true;
    db::Params p;
    p.set("astno", db::Value::character(key));
    // The counting queries can change the selected alias, so it is noted first and put back before
    // any message appears.
    const std::string remembered = session().selectedAlias();
    const auto kept = session().queryValue("SELECT COUNT(*) FROM deptdrate WHERE astno = :astno", p);
    const auto assets = session().queryValue("SELECT COUNT(*) FROM asset WHERE astno = :astno", p);
    if (!remembered.empty()) session().select(remembered);
    if (kept && kept->number().toLongLong() > 0) {
        showFieldMessage(QStringLiteral("此編號已存在檔內"), QStringLiteral("This number already exists within the file"));
        return false;
    }
    if (!assets || assets->number().toLongLong() == 0) {
        showFieldMessage(QStringLiteral("此資料不在檔內"), QStringLiteral("Numbers are not file"));
        return false;
    }
    return true;
}

void deptdrate::showAssetName() {
    // In New the typed number takes precedence over the record. In other states, or while the box
    // is blank, the key comes from the current allocation row; without a key or a matching asset
    // the name is cleared.
    const QString typed = pCondflag() == int(EditState::New) ? Fgetkey1->Text1->text() : QString();
    const db::Cursor* allocations = session().cursor(kAllocations);
    std::string key = text::rtrim(typed.toStdString());
    if (key.empty() && allocations && !allocations->eof() && allocations->count() > 0) key = text::rtrim(allocations->value("astno").text());
    QString name;
    if (!key.empty()) {
        db::Params p;
        p.set("astno", db::Value::character(key));
        const std::string remembered = session().selectedAlias();
        if (const auto v = session().queryValue("SELECT astname FROM asset WHERE astno = :astno LIMIT 1", p))
            name = QString::fromStdString(text::rtrim(v->text()));
        if (!remembered.empty()) session().select(remembered);
    }
    Astname->setText(name);
}

// Acts on the current share row, in New or Edit, and leaves a row alone that already has a number.
void deptdrate::giveLineNumber() {
    const int state = pCondflag();
    if (state != int(EditState::New) && state != int(EditState::Edit)) return;
    db::Cursor* shares = session().cursor(kShares);
    if (!shares || shares->eof() || shares->bof() || shares->count() == 0) return;
    if (!shares->value("line_no").number().isZero()) return;
    // The search for the highest number runs the cursor to its end, so the position is kept and
    // restored; otherwise the replace below would not reach the row being edited.
    const std::int64_t here = shares->recno();
    text::Decimal highest;
    for (shares->goTop(); !shares->eof(); shares->skip()) highest = std::max(highest, shares->value("line_no").number());
    shares->goRecord(here);
    // Rows numbered 1, 2 and 5 give the new row 6, so gaps are not refilled; a lone unnumbered row
    // gets 1. A fraction is cut first, so 3.5 leads to 4.
    shares->replace("line_no", db::Value::numeric(highest.floor(0) + text::Decimal(1)));
    // The number went straight into the cursor and not through the grid, so the grid is told to
    // repaint.
    Xbrowse1->Grid1->viewport()->update();
}

void deptdrate::save() {
    db::DataSession& data = session();
    db::Cursor* shares = data.cursor(kShares);
    const int state = pCondflag();
    // Rows are tidied in New and Edit; in another state the call goes straight on to the
    // framework's save.
    if (shares && (state == int(EditState::New) || state == int(EditState::Edit))) {
        const db::Value astno = db::Value::character(text::rtrim(Fgetkey1->Text1->text().toStdString()));
        for (shares->goTop(); !shares->eof();) {
            if (shares->value("drate").number().isZero()) {
                shares->deleteRecord();
                // Starting again from the top avoids relying on where the cursor stands after a
                // deletion. Stamping earlier rows twice does no harm, as the value is the same.
                // The loop ends because deleted rows drop out of the walk, a condition it depends
                // on.
                shares->goTop();
                continue;
            }
            shares->replace("astno", astno);
            shares->skip();
        }
        // Comes after the deletions, so a dropped row uses up no line number.
        framework::DetailRows::numberUnnumbered(*shares);
    }
    // The cast holds because createMembers() puts a RatioToolbar into Cmdmenu1; another toolbar
    // type there would break it.
    static_cast<RatioToolbar*>(Cmdmenu1)->baseSave();
    if (shares) shares->goTop();
    refresh();
}

void deptdrate::showAllocation(const QString& astno) { showMasterRow(*this, kAllocations, kShares, "astno", astno); }

void deptdrate::search() {
    if (pCondflag() != int(EditState::Browse)) return;
    // Removes an answer left by an earlier window, so the test below sees what this one wrote.
    state().cAstno.clear();
    framework::openDialog(*this, QStringLiteral("deptdrsfmt"));
    if (!state().cAstno.startsWith(QStringLiteral("NOSHOW"))) {
        showAllocation(state().cAstno);
        return;
    }
    // After a cancel the allocation stays as it was; the master alias is selected again and the
    // shares return to their first row.
    session().select(kAllocations);
    if (db::Cursor* shares = session().cursor(kShares)) shares->goTop();
    refresh();
}

void deptdrate::queryAsset() {
    if (pCondflag() != int(EditState::New)) return;
    // Set beforehand, so a window that closes without writing an answer leaves the typed number
    // untouched.
    state().cAstno = QStringLiteral("NOSHOW");
    framework::FormEnvironment own = environment();
    own.session = &session();
    assets::asetsfmt::ask(own);
    session().select(kAllocations);
    if (!state().cAstno.startsWith(QStringLiteral("NOSHOW"))) Fgetkey1->Text1->setText(state().cAstno.trimmed());
    Fgetkey1->Text1->setFocus(Qt::OtherFocusReason);
}

}  // namespace orlex::depreciation

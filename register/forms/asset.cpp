// The asset card's tables, controls and layout.
#include "register/forms/asset.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QVBoxLayout>
#include <tuple>

#include "core/common/DocumentNumbers.h"
#include "core/common/Messages.h"
#include "core/common/TableHelpers.h"
#include "platform/text/NumberMask.h"
#include "register/forms/AssetCardToolbar.h"
#include "register/forms/AssetLists.h"
#include "register/forms/AssetNumberPrompts.h"

namespace orlex::assets {

namespace {

// Serves both as the table to open and as the alias under which row() finds the cursor again.
constexpr const char* kAsset = "asset";

// Pairs a table with the index tag that createMembers() sets on it right after opening.
struct LookupTable {
    const char* table;
    const char* tag;
};
// The card's look-up tables, each in its key order.
constexpr LookupTable kLookups[] = {
    {"reason", "reasonn"}, {"usecond", "condn"},   {"astkind", "kindn"},   {"keeper", "keepern"},
    {"asno", "asnon"},     {"asprice", "aspricen"}, {"deptdrate", "dpdraten"}, {"sup", "supn"},
    {"dept", "deptn"},     {"company", "companyn"}, {"items", "itemsn"},
};

// Builds the binding name of a control, such as "asset.astno" for astno. It copies the text, so
// the argument may be a short-lived buffer.
QString source(const char* field) { return QStringLiteral("asset.") + QString::fromLatin1(field); }

// Asks for room for the whole card, up to a size that fits a common screen; below that
// it scrolls.
class CardScroll : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    // Adds a margin to the page's own hint, then limits width and height separately: a page of
    // 1600 by 600 becomes 1624 by 608 and is cut to 1400 by 608. Before a page is set, the scroll
    // area's default hint is used.
    QSize sizeHint() const override {
        const QSize page = widget() ? widget()->sizeHint() + QSize(24, 8) : QScrollArea::sizeHint();
        return page.boundedTo(QSize(1400, 720));
    }
};

}  // namespace

asset::asset(const framework::FormEnvironment& environment)
    : stdforms(environment, QStringLiteral("asset"), SessionKind::Private) {}

// Defaulted here, where the headers of the helper types are included, because destroying the
// unique_ptr members needs the complete types.
asset::~asset() = default;

// Copies the card's environment but points it at the card's private session, so a dialog started
// with it works on the same cursors. The copy holds a plain pointer and must not outlive the card.
framework::FormEnvironment asset::dialogEnvironment() const {
    framework::FormEnvironment here = environment();
    here.session = &session();
    return here;
}

// Derives the amount mask from mark 201 and creates the helpers. cAmopic has to be set before
// createFields() runs, since the amount boxes take their mask from it.
void asset::load() {
    stdforms::load();
    const QString decimals = state().getmark(201, 1);
    state().cAmodec = decimals;
    state().cAmopic = QString::fromStdString(text::getimk(14, decimals.toStdString()));
    coreMessages_ = std::make_unique<core::Messages>(state(), environment().ui);
    // The order of these three matters: TableHelpers is built on the messages object, and
    // DocumentNumbers on both, so each pointer is filled before it is dereferenced.
    tables_ = std::make_unique<core::TableHelpers>(state(), *coreMessages_, session());
    documents_ = std::make_unique<core::DocumentNumbers>(*tables_, *coreMessages_, session());
}

// Built afresh from the marks at each call, so a changed mark takes effect without any refresh
// here.
AssetNumbering asset::numbering() const { return AssetNumbering(NumberingMarks::from(state())); }

// Looks the cursor up by alias on each call instead of keeping a pointer. The result can be null,
// which value() and replace() check.
db::Cursor* asset::row() const { return session().cursor(kAsset); }

// Without a cursor, or past the last row, this gives a default db::Value, so callers can read
// fields of an empty register without checking first.
db::Value asset::value(const char* field) const {
    db::Cursor* c = row();
    return c && !c->eof() ? c->value(field) : db::Value();
}

// Does nothing when there is no current row, and reports nothing either. A caller that needs to
// know whether the value was stored has to check row() itself.
void asset::replace(const char* field, const db::Value& v) {
    if (db::Cursor* c = row(); c && !c->eof()) c->replace(field, v);
}

bool asset::editing() const { return framework::EditStateMachine::isEntry(pCondflag()); }

// Builds the card in dependency order: tables first, because createFields() queries them and binds
// to asset; then fields, buttons and layout; setRules() last, when the controls exist.
void asset::createMembers() {
    db::DataSession& data = session();
    for (const LookupTable& lookup : kLookups) {
        // A look-up table that can't be opened is passed over, and the card still comes up.
        if (db::Cursor* c = data.use(lookup.table)) c->setOrder(lookup.tag);
    }
    if (db::Cursor* assets = data.use(kAsset)) {
        assets->setBuffering(db::Buffering::PessimisticRow);
        assets->setOrder("assetn");
        assets->goTop();
    }
    // The loop above opened other tables, so asset is made the selected one explicitly.
    data.select(kAsset);
    form1()->setWindowTitle(QStringLiteral("資產增加單系統"));

    auto* outer = new QVBoxLayout(form1());
    auto* scroll = new CardScroll(form1());
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* page = new QWidget(scroll);
    // The page gets its layout here, before setWidget(): QScrollArea does not show a widget whose
    // layout is added afterwards.
    createFields(page);
    scroll->setWidget(page);
    outer->addWidget(scroll, 1);
    // Has to come after createFields(), whose date and classification buttons it connects, and
    // before the rows below, which place the controls it creates.
    createButtons();
    auto* commands = new QHBoxLayout;
    commands->addWidget(Cmdmenu1);
    commands->addStretch();
    commands->addWidget(Copybtn);
    commands->addWidget(Pricebtn);
    commands->addWidget(Ratebtn);
    outer->addLayout(commands);
    auto* moves = new QHBoxLayout;
    moves->addWidget(Fpointer1);
    moves->addStretch();
    moves->addWidget(Fhelp1);
    outer->addLayout(moves);
    setRules();
}

// Creates the controls, binds them to their fields and then arranges them. The small builders at
// the top keep the settings of one kind of box together, so a change there reaches all boxes of
// that kind.
void asset::createFields(QWidget* page) {
    // Read once: the boxes keep this mask, and a later change of cAmopic does not reach them.
    const QString amount = state().cAmopic;
    // The base of the typed boxes. A width of 0 leaves the byte width unset, which the date,
    // amount and number boxes use; the last two get a mask instead.
    const auto entry = [&](const char* name, const QString& caption, const char* field, int width, bool phrases) {
        auto* box = new framework::getkey(*this, page, QString::fromLatin1(name));
        box->Label1->setText(caption);
        box->Text1->penablephrase = phrases;
        box->Text1->setSource(source(field));
        if (width > 0) box->Text1->setByteWidth(width);
        return box;
    };
    const auto money = [&](const char* name, const QString& caption, const char* field) {
        auto* box = entry(name, caption, field, 0, false);
        box->Text1->setNumericMask(amount);
        return box;
    };
    const auto number = [&](const char* name, const QString& caption, const char* field, const char* mask) {
        auto* box = entry(name, caption, field, 0, false);
        box->Text1->setNumericMask(QString::fromLatin1(mask));
        return box;
    };
    // Here `list` is the look-up form, `table` and `key` say where the code is found, and `order`
    // is the index tag, matching the tag given for that table in kLookups or, for asset, in
    // createMembers().
    const auto code = [&](const char* name, const QString& caption, const char* field, const char* list,
                          const char* table, const char* key, const char* order, int width) {
        auto* box = new framework::fgetkey(*this, page, QString::fromLatin1(name));
        box->Label1->setText(caption);
        box->Text1->pshowform = QString::fromLatin1(list);
        box->Text1->pshowselect = QString::fromLatin1(table);
        box->Text1->pshowkey = QString::fromLatin1(key);
        box->Text1->pshoworder = QString::fromLatin1(order);
        box->Text1->setByteWidth(width);
        box->Text1->setSource(source(field));
        return box;
    };
    // A read-only box showing the name of the code in `field`.
    const auto name = [&](const char* boxName, const char* table, const char* key, const char* nameField) {
        // The box keeps the inner lambda and calls it after createFields() has ended, hence the
        // capture by value. The char pointers are kept as they are, not copied, so callers must
        // pass string literals.
        return new ShownBox(*this, page, QString::fromLatin1(boxName), [this, table, key, nameField](const db::Value& v) {
            return codeName(session(), table, key, nameField, QString::fromStdString(v.text()));
        });
    };
    // For figures that are worked out and not stored. The value handed to the lambda is ignored;
    // the binding to totcost ties the box to the row, and figure() reads the fields it needs at
    // that moment.
    const auto amountShown = [&](const char* boxName, std::function<text::Decimal()> figure) {
        auto* box = new ShownBox(*this, page, QString::fromLatin1(boxName), [figure, amount](const db::Value&) {
            return QString::fromStdString(text::formatMask(figure(), amount.toStdString()));
        });
        box->setAlignment(Qt::AlignRight);
        box->setSource(source("totcost"));
        return box;
    };
    const auto dateButton = [&](const char* boxName) {
        auto* b = new framework::scmdbtn(page, QString::fromLatin1(boxName), QStringLiteral("..."));
        b->setToolTip(QStringLiteral("萬年曆"));
        b->setMaximumWidth(28);
        return b;
    };

    // ---- identity
    Fgetkey1 = code("Fgetkey1", QStringLiteral("資產編號"), "astno", "seekasset", "asset", "astno", "assetn", 20);
    // Marks the asset number as the card's main key; the toolbar and the record pointer are given
    // the same field in createButtons().
    Fgetkey1->Text1->setMainKey(true);
    Getkey1 = entry("Getkey1", QStringLiteral("資產名稱"), "astname", 150, true);
    Eastname = entry("Eastname", QStringLiteral("英文名稱"), "eastname", 60, true);
    Astspec = entry("Astspec", QStringLiteral("規        格"), "astspec", 20, true);
    Astspeci = new framework::textget(*this, page, QStringLiteral("Astspeci"));
    Astspeci->penablephrase = true;
    Astspeci->setSource(source("astspeci"));
    Astspeci->setMaximumHeight(60);

    // ---- codes
    Kindno = code("Kindno", QStringLiteral("資產類別"), "kindno", "seekastkind", "astkind", "kindno", "kindn", 10);
    Kindname = name("Kindname", "astkind", "kindno", "kindname");
    // Bound to the code field itself, not to a name field: the box receives the code and shows the
    // name looked up for it. The other name boxes work the same way.
    Kindname->setSource(source("kindno"));
    Asfixno = code("Asfixno", QStringLiteral("分類代號"), "asfixno", "seekasno", "asno", "asfixno", "asnon", 20);
    Asfixname = name("Asfixname", "asno", "asfixno", "asfixname");
    Asfixname->setSource(source("asfixno"));
    Asfixquery = new framework::scmdbtn(page, QStringLiteral("Asfixquery"), QStringLiteral("..."));
    Asfixquery->setMaximumWidth(28);
    Condno = new CodeCombo(*this, page, QStringLiteral("Condno"));
    Condno->setSource(source("condno"));
    Condno->setMinimumWidth(160);
    Condname = name("Condname", "usecond", "condno", "condname");
    Condname->setSource(source("condno"));
    Reasno = new CodeCombo(*this, page, QStringLiteral("Reasno"));
    Reasno->setSource(source("reasno"));
    Reasno->setMinimumWidth(160);
    Reasname = name("Reasname", "reason", "reasno", "reasname");
    Reasname->setSource(source("reasno"));
    QList<QPair<QString, QString>> rows;
    // The conditions are copied into `rows` and the cursor is closed at once, so the combo does
    // not depend on it. A failed query leaves the combo without rows.
    if (db::Cursor* c = session().query("SELECT condno, condname FROM usecond ORDER BY condno COLLATE BIG5", {}, "_conds")) {
        for (c->goTop(); !c->eof(); c->skip())
            rows.append({QString::fromStdString(c->value("condno").text()), QString::fromStdString(c->value("condname").text())});
        session().close("_conds");
    }
    Condno->setRows(rows);
    // The list is reused, and without this the conditions would turn up among the reasons as well.
    rows.clear();
    // Reasons follow their own line_no order, while the conditions above are sorted by code.
    if (db::Cursor* c = session().query("SELECT reasno, reasname FROM reason ORDER BY line_no", {}, "_reasons")) {
        for (c->goTop(); !c->eof(); c->skip())
            rows.append({QString::fromStdString(c->value("reasno").text()), QString::fromStdString(c->value("reasname").text())});
        session().close("_reasons");
    }
    Reasno->setRows(rows);
    // Makes asset the selected table again, whatever the two helper cursors left selected.
    session().select(kAsset);

    Unit = entry("Unit", QStringLiteral("單        位"), "unit", 4, true);
    Tradeqty = number("Tradeqty", QStringLiteral("數        量"), "tradeqty", "99999999999999");
    Inplace = entry("Inplace", QStringLiteral("所在位置"), "inplace", 60, true);
    Areaname = entry("Areaname", QStringLiteral("區　　域"), "areaname", 40, false);
    // The mask allows nine digits before the point and four after it; the one for Storey below
    // allows six and one.
    Area = number("Area", QStringLiteral("面        積"), "area", "999999999.9999");
    Storey = number("Storey", QStringLiteral("樓        層"), "storey", "999999.9");
    Confrem = entry("Confrem", QStringLiteral("構        造"), "confrem", 150, true);
    Satellite = entry("Satellite", QStringLiteral("附屬設備"), "satellite", 150, true);
    Mstyle = entry("Mstyle", QStringLiteral("廠牌"), "mstyle", 60, true);
    Macno = entry("Macno", QStringLiteral("機號"), "macno", 50, true);
    Mactype = entry("Mactype", QStringLiteral("機型"), "mactype", 50, true);
    Makeno = entry("Makeno", QStringLiteral("製造廠商"), "makeno", 20, false);
    Pono = entry("Pono", QStringLiteral("採購單號"), "pono", 20, false);

    // ---- dates and life
    Datadate = entry("Datadate", QStringLiteral("建檔日期"), "datadate", 0, false);
    Chgdate = entry("Chgdate", QStringLiteral("異動日期"), "chgdate", 0, false);
    Getdate = entry("Getdate", QStringLiteral("取得日期"), "getdate", 0, false);
    Pbdate = entry("Pbdate", QStringLiteral("保固起日"), "pbdate", 0, false);
    Pedate = entry("Pedate", QStringLiteral("保固止日"), "pedate", 0, false);
    Datadatebtn = dateButton("Datadatebtn");
    Chgdatebtn = dateButton("Chgdatebtn");
    Getdatebtn = dateButton("Getdatebtn");
    Pbdatebtn = dateButton("Pbdatebtn");
    Pedatebtn = dateButton("Pedatebtn");
    Nusey = number("Nusey", QStringLiteral("耐用年限"), "nusey", "99");
    Usem = number("Usem", QString(), "usem", "99");

    // ---- costs
    Getcost = money("Getcost", QStringLiteral("取得成本"), "getcost");
    Inccost = money("Inccost", QStringLiteral("增值累計"), "inccost");
    Incdate = entry("Incdate", QStringLiteral("最近異動"), "incdate", 0, false);
    Descost = money("Descost", QStringLiteral("減值累計"), "descost");
    Desdate = entry("Desdate", QStringLiteral("最近異動"), "desdate", 0, false);
    Totcost = money("Totcost", QStringLiteral("合        計"), "totcost");
    Restcost = money("Restcost", QStringLiteral("預留殘值"), "restcost");
    Tdepcost = money("Tdepcost", QStringLiteral("累計折舊"), "tdepcost");
    // Reads the current row at the time of the call. It captures just `this`, so the boxes below
    // can hold copies of it after createFields() has returned.
    const auto figure = [this](const char* field) { return value(field).number(); };
    // With a total of 120000, accumulated depreciation of 45000 and a residual value of 12000,
    // Nowcost shows 75000 and Leftcost 63000.
    Nowcost = amountShown("Nowcost", [figure] { return figure("totcost") - figure("tdepcost"); });
    Leftcost = amountShown("Leftcost",
                           [figure] { return figure("totcost") - figure("tdepcost") - figure("restcost"); });

    // ---- people and accounts
    Supno = code("Supno", QStringLiteral("廠商代號"), "supno", "seeksup", "sup", "supno", "supn", 10);
    Supname = name("Supname", "sup", "supno", "supname");
    Supname->setSource(source("supno"));
    Keeperno = code("Keeperno", QStringLiteral("保管人代號"), "keeperno", "seekkeeper", "keeper", "keeperno", "keepern", 10);
    Keepname = name("Keepname", "keeper", "keeperno", "keepname");
    Keepname->setSource(source("keeperno"));
    // Looks in the keeper table but shows its deptno, so this is the code of the custodian's
    // department. It may differ from the asset's own Deptno below.
    Keepdept = name("Keepdept", "keeper", "keeperno", "deptno");
    Keepdept->setSource(source("keeperno"));
    Deptno = code("Deptno", QStringLiteral("部門代號"), "deptno", "seekdept", "dept", "deptno", "deptn", 10);
    Deptname = name("Deptname", "dept", "deptno", "deptname");
    Deptname->setSource(source("deptno"));
    Titleno = code("Titleno", QStringLiteral("公司代號"), "titleno", "seekcompany", "company", "titleno", "companyn", 10);
    Itemno = code("Itemno", QStringLiteral("科目代號"), "itemno", "seekitem", "items", "itemno", "itemsn", 10);
    Itemname = name("Itemname", "items", "itemno", "itemname");
    Itemname->setSource(source("itemno"));
    Rem = new framework::textget(*this, page, QStringLiteral("Rem"));
    Rem->penablephrase = true;
    Rem->setSource(source("rem"));
    Rem->setMaximumHeight(60);

    const QList<UserField> users = userFields(state());
    // All four boxes are created and bound, shown or not, so the rest of the card can use
    // Udcname[i] without a null check. value(i) gives a default entry if the settings list is
    // shorter than four.
    for (int i = 0; i < 4; ++i) {
        const QByteArray objectName = "Udcname" + QByteArray::number(i + 1);
        const QByteArray field = "udcname" + QByteArray::number(i + 1);
        Udcname[i] = entry(objectName.constData(), users.value(i).caption, field.constData(), 30, true);
        Udcname[i]->setVisible(users.value(i).shown);
    }
    Tabchk = new FlagBox(*this, page, QStringLiteral("Tabchk"), QStringLiteral("無帳資產"));
    Tabchk->setSource(source("tabchk"));
    Chkflok = new FlagBox(*this, page, QStringLiteral("Chkflok"), QStringLiteral("國有財產"));
    Chkflok->setSource(source("chkflok"));
    Chkjew = new FlagBox(*this, page, QStringLiteral("Chkjew"), QStringLiteral("珍貴財產"));
    Chkjew->setSource(source("chkjew"));

    // Both pictures exist before the loop installs the first event filter, because eventFilter()
    // reads both pointers whichever picture sent the event.
    Getimage1 = new framework::getimage(*this, page, QStringLiteral("Getimage1"));
    Getimage2 = new framework::getimage(*this, page, QStringLiteral("Getimage2"));
    for (auto [picture, field, caption] : {std::tuple{Getimage1, "picpath1", QStringLiteral("照片檔案文件一")},
                                           std::tuple{Getimage2, "picpath2", QStringLiteral("照片檔案文件二")}}) {
        picture->Getkey1->Label1->setText(caption);
        picture->Getkey1->Text1->setSource(source(field));
        picture->Scmdbtn1->setText(QStringLiteral("瀏灠"));
        picture->Scmdbtn1->setToolTip(QStringLiteral("可開啟檔案管理視窗,選入檔案名稱"));
        picture->Image1->setMinimumSize(120, 90);
        picture->Getkey1->setMinimumWidth(220);
        picture->Image1->setFrameShape(QFrame::Box);
        picture->Image1->setEnabled(true);
        // Sends the picture's events through eventFilter(), where a double click opens the
        // enlarged view.
        picture->Image1->installEventFilter(this);
        // The path is checked against the field's width before it is stored.
        picture->Scmdbtn1->disconnect();
        const int which = picture == Getimage1 ? 1 : 2;
        connect(picture->Scmdbtn1, &QPushButton::clicked, this, [this, which] { browsePhoto(which); });
        // A typed path shows its picture as soon as the entry is accepted, without waiting for the
        // next refresh of the row.
        picture->Getkey1->Text1->afterAccept = [picture] { picture->showPicture(); };
        // The frame follows the row at every refresh (moves, undo, copy).
        auto* follower = new ShownBox(*this, page, picture->objectName() + QStringLiteral("Path"), [picture](const db::Value& v) {
            const QString path = QString::fromStdString(v.text()).trimmed();
            // An empty path clears the frame, so the photo of the previous asset does not stay
            // behind. A file that can't be loaded gives a null pixmap and clears it too.
            picture->Image1->setPixmap(path.isEmpty() ? QPixmap() : QPixmap(path));
            return QString();
        });
        follower->setSource(source(field));
        follower->hide();
    }
    Letter = new QLineEdit(page);
    Letter->setObjectName(QStringLiteral("Letter"));
    Letter->hide();

    // ---- layout: three columns of groups, in the card's field order
    auto* grid = new QGridLayout(page);
    const auto group = [&](const QString& title, int r, int c, int rowSpan = 1, int colSpan = 1) {
        auto* box = new QGroupBox(title, page);
        auto* inner = new QGridLayout(box);
        inner->setContentsMargins(6, 6, 6, 6);
        inner->setVerticalSpacing(3);
        grid->addWidget(box, r, c, rowSpan, colSpan);
        return inner;
    };
    // Puts several widgets into one grid cell. The first has stretch 1 and takes the spare width,
    // the others have 0, so the order in the braces decides which box grows.
    const auto line = [&](std::initializer_list<QWidget*> widgets) {
        auto* holder = new QWidget(page);
        auto* h = new QHBoxLayout(holder);
        h->setContentsMargins(0, 0, 0, 0);
        bool first = true;
        for (QWidget* w : widgets) {
            h->addWidget(w, first ? 1 : 0);
            first = false;
        }
        return holder;
    };
    const auto unitLabel = [&](const QString& text) { return new QLabel(text, page); };

    QGridLayout* basic = group(QStringLiteral("基本資料"), 0, 0, 1, 3);
    basic->addWidget(Fgetkey1, 0, 0);
    basic->addWidget(Getkey1, 0, 1, 1, 2);
    basic->addWidget(Eastname, 1, 0, 1, 2);
    basic->addWidget(Astspec, 1, 2);
    basic->addWidget(new QLabel(QStringLiteral("詳細規格"), page), 2, 0, Qt::AlignTop | Qt::AlignRight);
    basic->addWidget(Astspeci, 2, 1, 1, 2);

    QGridLayout* codes = group(QStringLiteral("類別與狀況"), 1, 0);
    codes->addWidget(line({Kindno, Kindname}), 0, 0);
    codes->addWidget(line({Asfixno, Asfixquery, Asfixname}), 1, 0);
    codes->addWidget(line({new QLabel(QStringLiteral("目前狀況"), page), Condno, Condname}), 2, 0);
    codes->addWidget(line({new QLabel(QStringLiteral("增加原因"), page), Reasno, Reasname}), 3, 0);
    codes->addWidget(line({Unit, Tradeqty}), 4, 0);
    codes->addWidget(Inplace, 5, 0);
    codes->addWidget(line({Areaname, Area, Storey}), 6, 0);
    codes->addWidget(Confrem, 7, 0);
    codes->addWidget(Satellite, 8, 0);
    codes->addWidget(line({Mstyle, Macno}), 9, 0);
    codes->addWidget(line({Mactype, Makeno}), 10, 0);
    codes->addWidget(Pono, 11, 0);

    QGridLayout* dates = group(QStringLiteral("日期與年限"), 1, 1);
    // Counts the rows as they are added: five dates take 0 to 4 and the useful life row 5.
    int r = 0;
    for (auto [box, button] : {std::pair{Datadate, Datadatebtn}, std::pair{Chgdate, Chgdatebtn},
                               std::pair{Getdate, Getdatebtn}, std::pair{Pbdate, Pbdatebtn}, std::pair{Pedate, Pedatebtn}})
        dates->addWidget(line({box, button}), r++, 0);
    dates->addWidget(line({Nusey, unitLabel(QStringLiteral("年")), Usem, unitLabel(QStringLiteral("月"))}), r++, 0);
    // Here r is 6, the first unused row. Giving the stretch to it keeps the rows above packed at
    // the top; the costs group does the same with r at 8.
    dates->setRowStretch(r, 1);

    QGridLayout* costs = group(QStringLiteral("成本"), 1, 2);
    r = 0;
    costs->addWidget(Getcost, r++, 0);
    costs->addWidget(line({Inccost, Incdate}), r++, 0);
    costs->addWidget(line({Descost, Desdate}), r++, 0);
    costs->addWidget(Totcost, r++, 0);
    costs->addWidget(Restcost, r++, 0);
    costs->addWidget(Tdepcost, r++, 0);
    costs->addWidget(line({new QLabel(QStringLiteral("資產現值"), page), Nowcost}), r++, 0);
    costs->addWidget(line({new QLabel(QStringLiteral("未提金額"), page), Leftcost}), r++, 0);
    costs->setRowStretch(r, 1);

    QGridLayout* people = group(QStringLiteral("廠商、保管與科目"), 2, 0);
    people->addWidget(line({Supno, new QLabel(QStringLiteral("廠商名稱"), page), Supname}), 0, 0);
    people->addWidget(line({Keeperno, new QLabel(QStringLiteral("保管人名稱"), page), Keepname}), 1, 0);
    people->addWidget(line({new QLabel(QStringLiteral("保管人部門"), page), Keepdept}), 2, 0);
    people->addWidget(line({Deptno, new QLabel(QStringLiteral("部門名稱"), page), Deptname}), 3, 0);
    people->addWidget(Titleno, 4, 0);
    people->addWidget(line({Itemno, new QLabel(QStringLiteral("科目名稱"), page), Itemname}), 5, 0);
    people->setRowStretch(6, 1);

    QGridLayout* more = group(QStringLiteral("備註與自訂欄"), 2, 1);
    more->addWidget(new QLabel(QStringLiteral("備        註"), page), 0, 0, Qt::AlignTop);
    more->addWidget(Rem, 1, 0);
    // Rows 2 to 5 are reserved for the user fields. Hidden ones take up no height, so the flags in
    // row 6 move up without any renumbering.
    for (int i = 0; i < 4; ++i) more->addWidget(Udcname[i], 2 + i, 0);
    more->addWidget(line({Tabchk, Chkflok, Chkjew}), 6, 0);
    more->addWidget(Letter, 7, 0);
    more->setRowStretch(8, 1);

    QGridLayout* photos = group(QStringLiteral("照片"), 2, 2);
    photos->addWidget(new QLabel(QStringLiteral("照片文件檔一"), page), 0, 0);
    photos->addWidget(Getimage1, 1, 0);
    photos->addWidget(new QLabel(QStringLiteral("照片文件檔二"), page), 2, 0);
    photos->addWidget(Getimage2, 3, 0);
    // The three columns share the width in the ratio 3 : 2 : 2, with the codes and the people in
    // the widest one.
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(2, 2);
}

// Creates the command controls and connects the card's own handlers, including those of buttons
// made in createFields(). Placing the controls is left to createMembers().
void asset::createButtons() {
    Cmdmenu1 = new AssetCardToolbar(*this, form1());
    Cmdmenu1->ptablename = QString::fromLatin1(kAsset);
    Cmdmenu1->pmainfield = QStringLiteral("astno");
    Fpointer1 = new framework::fpointer(*this, form1());
    Fpointer1->ptablename = QString::fromLatin1(kAsset);
    Fpointer1->pmainkey = QStringLiteral("astno");
    // Routes the record pointer's browse command to the card's own browse().
    Fpointer1->browseAction = [this] { browse(); };
    Fhelp1 = new framework::fhelp(*this, form1());
    const auto button = [this](const char* name, const QString& caption, const QString& tip) {
        auto* b = new QPushButton(caption, form1());
        b->setObjectName(QString::fromLatin1(name));
        if (!tip.isEmpty()) b->setToolTip(tip);
        return b;
    };
    // The letter after & is the shortcut, so these three buttons answer to Alt+Q, Alt+W and Alt+V.
    Copybtn = button("Copybtn", QStringLiteral("複製(&Q)"), QStringLiteral("按此鈕可拷貝已存在資料"));
    Pricebtn = button("Pricebtn", QStringLiteral("攤提(&W)"), QString());
    Ratebtn = button("Ratebtn", QStringLiteral("比例(&V)"), QString());
    connect(Copybtn, &QPushButton::clicked, this, &asset::copyFrom);
    connect(Pricebtn, &QPushButton::clicked, this, &asset::openPlan);
    connect(Ratebtn, &QPushButton::clicked, this, &asset::openRatios);
    connect(Asfixquery, &QPushButton::clicked, this, &asset::queryClassification);
    for (auto [box, b] : {std::pair{Datadate, Datadatebtn}, std::pair{Chgdate, Chgdatebtn}, std::pair{Getdate, Getdatebtn},
                          std::pair{Pbdate, Pbdatebtn}, std::pair{Pedate, Pedatebtn}})
        connect(b, &QPushButton::clicked, this, [this, box = box] { pickDate(box); });
}

// Runs the base class's preparation first and then lays the card's own read-only rules over the
// result.
void asset::initFirstForm() {
    stdforms::initFirstForm();
    // After the adjustment script: the accumulated depreciation is typed only under mark 349 "1".
    depreciationEditable_ = state().getmark(349, 1) == QStringLiteral("1");
    // It sets read-only and does not lift it. It is run once for the starting state and again at
    // each stateChanged, so the locks also hold after the card has moved to another state.
    const auto lock = [this] {
        if (!depreciationEditable_) Tdepcost->Text1->setReadOnly(true);
        Totcost->Text1->setReadOnly(true);
        // For a new asset the number can be typed under numbering mode 1; under any other mode the
        // box is locked. Outside the New state this rule leaves the box alone.
        if (pCondflag() == int(framework::EditState::New) && numbering().marks().mode != 1)
            Fgetkey1->Text1->setReadOnly(true);
    };
    connect(this, &stdforms::stateChanged, this, lock);
    lock();
}

// Handles double clicks on the two photos and the default dates, and passes everything else on to
// the base class.
bool asset::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == Getimage1->Image1) {
            zoomPhoto(1);
            // Returning true ends the event here, so neither the picture nor the base class
            // handles the double click as well.
            return true;
        }
        if (watched == Getimage2->Image1) {
            zoomPhoto(2);
            return true;
        }
    }
    // Entering an empty entry or acquisition date puts today in.
    if (event->type() == QEvent::FocusIn && editing()) {
        for (auto [box, field] : {std::pair{Datadate, "datadate"}, std::pair{Getdate, "getdate"}}) {
            // The test is on the stored field and not on the text in the box, and a date already
            // on file is kept.
            if (watched == box->Text1 && value(field).dateValue().isEmpty()) {
                replace(field, db::Value::date(state()._xtoday));
                // replace() changes the row, so the box has to be refreshed to show the new date.
                box->Text1->refresh();
            }
        }
    }
    // The focus event is passed on even after a date was filled in, so the box still receives the
    // focus in the normal way.
    return stdforms::eventFilter(watched, event);
}

}  // namespace orlex::assets

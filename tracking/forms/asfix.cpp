// The repair form's own fields, names and quantity rule.
#include "tracking/forms/asfix.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

#include "platform/text/StringFunctions.h"
#include "tracking/forms/TrackingFormKit.h"

namespace orlex::tracking {

namespace {

// Lays out a repair slip's fields on the grid and binds them to as_asfix, with read-only boxes
// beside the codes for what those codes mean. load sets the quantity mask that createFields gives
// to the quantity box. Accepting an applicant or choosing a reason runs showNames, which looks the
// names up again from asset, keeper and reason. The quantity goes through two hooks that share
// fractionTyped_ and quantityBefore_: the first remembers the old value, the second puts it back
// when a fraction was typed.
constexpr const char* kTable = "as_asfix";

// The reason drop-down: items show code and name, the field holds the code.
class ReasonBox : public framework::combo {
public:
    ReasonBox(framework::stdforms& form, QWidget* parent) : combo(form, parent, QStringLiteral("Combo1")) {}

protected:
    // The stored value is the item's data, not the visible text, so the name shown after the code
    // never reaches badno. The empty first item stores an empty code.
    db::Value controlValue() const override { return db::Value::character(currentData().toString().toStdString()); }
    // Trailing blanks must go first, because the items were added with trimmed codes and findData
    // compares whole values. A code that is no longer in the list gives -1, which leaves the box
    // with nothing chosen.
    void showValue(const db::Value& value) override { setCurrentIndex(findData(QString::fromStdString(text::rtrim(value.text())))); }
};

}  // namespace

// The answer entry is a pointer to a member of the application state, the same cTradeno that the
// destructor clears.
asfix::asfix(const framework::FormEnvironment& environment)
    : SingleRecordForm(environment, {.name = QStringLiteral("asfix"), .table = kTable, .order = "asfixn",
                                     .numberField = "tradeno", .title = QStringLiteral("資產維修管理系統"),
                                     .numberCaption = QStringLiteral("維修單號"),
                                     .numberList = QStringLiteral("seekasfix"),
                                     .dateCaption = QStringLiteral("建檔日期"), .specCaption = QStringLiteral("資產規格"),
                                     .modeMark = 320, .letterMark = 321, .counter = QStringLiteral("asfixno"),
                                     .searchWindow = QStringLiteral("asfixsfmt"),
                                     .browseList = QStringLiteral("lookasfixbrs"),
                                     .answer = &core::AppState::cTradeno, .cancelledSearchStays = true}) {}

// cTradeno belongs to the application state and outlives the form, so it is emptied here and no
// later reader finds this form's last answer in it.
asfix::~asfix() { state().cTradeno.clear(); }

void asfix::load() {
    SingleRecordForm::load();
    // The decimals must be read before the mask, which is built from them. Both values stay in the
    // shared state, where createFields picks up cQtypic.
    state().cQtydec = state().getmark(247, 1);
    state().cQtypic = decimalsMask(state().cQtydec);
}

// The row counter is the caller's own. It is raised after each finished row except the last, so on
// return it still points at the row of Remnote.
void asfix::createFields(QWidget* parent, QGridLayout& grid, int& row) {
    db::DataSession& data = session();
    const auto text = [&](const QString& name, const QString& caption, const char* field) {
        return textField(parent, name, caption, field);
    };
    const auto memo = [&](const QString& name, const char* field) {
        auto* box = new framework::textget(*this, parent, name);
        box->setSource(QStringLiteral("as_asfix.") + QLatin1String(field));
        // Caps the memo at three text lines of its own font, so that the three memos do not push
        // the fields below them off the page.
        box->setMaximumHeight(box->fontMetrics().lineSpacing() * 3);
        return box;
    };
    Unit = shownBox(parent, 4);
    addShown(grid, row, QStringLiteral("單位"), Unit, 0);
    Baddate = text(QStringLiteral("Baddate"), QStringLiteral("故障日期"), "baddate");
    grid.addWidget(Baddate, row, 2, 1, 2);
    ++row;
    Tradeqty = text(QStringLiteral("Tradeqty"), QStringLiteral("數        量"), "tradeqty");
    Tradeqty->Text1->setNumericMask(state().cQtypic);
    // Takes its notes before the value is accepted, because afterwards the row no longer tells
    // what was typed or what stood there before. Typing 2.5 sets the flag, since its rounded value
    // differs from it; typing 3 does not. Without a current row the old quantity counts as 0.
    Tradeqty->Text1->beforeCheck = [this] {
        const std::optional<text::Decimal> typed = Tradeqty->Text1->number();
        fractionTyped_ = typed && typed->rounded(0) != *typed;
        const db::Cursor* rows = session().cursor(kTable);
        quantityBefore_ = rows && !rows->eof() ? rows->value("tradeqty") : db::Value::numeric(0);
    };
    Tradeqty->Text1->afterAccept = [this] { quantityLeft(); };
    grid.addWidget(Tradeqty, row, 0, 1, 2);
    Keeperno = codeField(*this, parent, QStringLiteral("Keeperno"), QStringLiteral("申請人代號"), QStringLiteral("as_asfix.keeperno"),
                         QStringLiteral("seekkeeper"), QStringLiteral("keeper"), QStringLiteral("keeperno"));
    Keeperno->Text1->afterAccept = [this] { showNames(); };
    grid.addWidget(Keeperno, row, 2, 1, 2);
    ++row;
    Keepname = shownBox(parent, 10);
    addShown(grid, row, QStringLiteral("申請人員"), Keepname, 1);
    ++row;
    grid.addWidget(new QLabel(QStringLiteral("故障代號"), parent), row, 0);
    Badno = new ReasonBox(*this, parent);
    // The blank item lets the user take a reason back, and gives an empty badno an item to show.
    Badno->addItem(QString(), QString());
    // The reasons are read once, while the form is built; one added later does not appear in an
    // open form. If the query fails, the box offers just the blank item.
    if (db::Cursor* reasons = data.query("SELECT reasno, reasname FROM reason ORDER BY reasno COLLATE BIG5", {}, "_asfixreason")) {
        for (reasons->goTop(); !reasons->eof(); reasons->skip()) {
            const QString code = QString::fromStdString(text::rtrim(reasons->value("reasno").text()));
            Badno->addItem(code + QLatin1Char(' ') + QString::fromStdString(text::rtrim(reasons->value("reasname").text())), code);
        }
        data.close("_asfixreason");
    }
    // Makes the slip table the selected one again, whether or not the reason query opened.
    data.select(kTable);
    Badno->setSource(QStringLiteral("as_asfix.badno"));
    // activated comes from a choice by the user, not from setCurrentIndex, so showing another slip
    // does not run showNames through this connection.
    connect(Badno, &QComboBox::activated, this, [this] { showNames(); });
    grid.addWidget(Badno, row, 1);
    Reasname = shownBox(parent, 20);
    addShown(grid, row, QStringLiteral("故障原因"), Reasname, 1);
    ++row;
    grid.addWidget(new QLabel(QStringLiteral("故障內容"), parent), row, 0, Qt::AlignTop);
    Badnote = memo(QStringLiteral("Edit1"), "badnote");
    grid.addWidget(Badnote, row, 1, 1, 3);
    ++row;
    grid.addWidget(new QLabel(QStringLiteral("修護方式"), parent), row, 0);
    auto* ticks = new QHBoxLayout;
    Fixself = new framework::chkbox(*this, parent, QStringLiteral("Check1"), QStringLiteral("自行修護"));
    Fixout = new framework::chkbox(*this, parent, QStringLiteral("Check2"), QStringLiteral("委外修護"));
    Fixother = new framework::chkbox(*this, parent, QStringLiteral("Check3"), QStringLiteral("其他"));
    Fixself->setSource(QStringLiteral("as_asfix.fixself"));
    Fixout->setSource(QStringLiteral("as_asfix.fixout"));
    Fixother->setSource(QStringLiteral("as_asfix.fixother"));
    for (framework::chkbox* tick : {Fixself, Fixout, Fixother}) ticks->addWidget(tick);
    ticks->addStretch();
    grid.addLayout(ticks, row, 1, 1, 3);
    ++row;
    Fixnote = memo(QStringLiteral("Edit2"), "fixnote");
    grid.addWidget(Fixnote, row, 1, 1, 3);
    ++row;
    Fixprice = text(QStringLiteral("Fixprice"), QStringLiteral("預估金額"), "fixprice");
    Fixprice->Text1->setNumericMask(state().cAmopic);
    Pokdate = text(QStringLiteral("Pokdate"), QStringLiteral("預計完成日期"), "pokdate");
    grid.addWidget(Fixprice, row, 0, 1, 2);
    grid.addWidget(Pokdate, row, 2, 1, 2);
    ++row;
    Fokdate = text(QStringLiteral("Fokdate"), QStringLiteral("實際完成日"), "fokdate");
    grid.addWidget(Fokdate, row, 0, 1, 2);
    ++row;
    grid.addWidget(new QLabel(QStringLiteral("驗收狀況"), parent), row, 0, Qt::AlignTop);
    Remnote = memo(QStringLiteral("Edit3"), "remnote");
    grid.addWidget(Remnote, row, 1, 1, 3);
    // Fgetkey1, Astno and Datadate are inherited and must exist before this call.
    tabOrder({Fgetkey1->Text1, Astno->Text1, Datadate->Text1, Baddate->Text1, Tradeqty->Text1, Keeperno->Text1, Badno, Badnote,
              Fixself, Fixout, Fixother, Fixnote, Fixprice->Text1, Pokdate->Text1, Fokdate->Text1, Remnote});
}

// A fraction under a decimals setting is refused instead of being rounded into the table.
void asfix::quantityLeft() {
    if (!fractionTyped_) return;
    // Cleared before the message and the focus move, so that a second call caused by either
    // returns at once.
    fractionTyped_ = false;
    // The row is put right first and the box then refreshed from it. If 3 stood there and 2.5 was
    // typed, both show 3 again.
    if (db::Cursor* rows = session().cursor(kTable)) rows->replace("tradeqty", quantityBefore_);
    Tradeqty->Text1->refresh();
    messages().msgbox(QStringLiteral("S數量必須為整數"));
    gate().moveFocus(Tradeqty->Text1);
}

void asfix::showNames() {
    const db::Cursor* rows = session().cursor(kTable);
    // While a slip is being entered, the boxes can be ahead of the row, so the codes come from the
    // boxes; otherwise they come from the row. With no row the code is empty.
    const bool typing = inEntryState(*this);
    const auto current = [&](const char* field, framework::CodeBox* box) {
        if (typing && box) return box->text().toStdString();
        return rows && !rows->eof() ? rows->value(field).text() : std::string();
    };
    db::DataSession& data = session();
    const std::string astno = current("astno", Astno->Text1);
    Astname->setText(QString::fromStdString(lookupText(data, "SELECT astname FROM asset WHERE astno = :k LIMIT 1", astno)));
    Astspec->setText(QString::fromStdString(lookupText(data, "SELECT astspec FROM asset WHERE astno = :k LIMIT 1", astno)));
    Unit->setText(QString::fromStdString(lookupText(data, "SELECT unit FROM asset WHERE astno = :k LIMIT 1", astno)));
    Keepname->setText(QString::fromStdString(
        lookupText(data, "SELECT keepname FROM keeper WHERE keeperno = :k LIMIT 1", current("keeperno", Keeperno->Text1))));
    // Badno is no CodeBox, so current cannot read it while typing; its item data is taken here,
    // and the null box makes current use the row.
    const std::string reason = typing ? Badno->currentData().toString().toStdString() : current("badno", nullptr);
    Reasname->setText(QString::fromStdString(lookupText(data, "SELECT reasname FROM reason WHERE reasno = :k LIMIT 1", reason)));
}

}  // namespace orlex::tracking

// The supplier form's fields, its toolbar's own steps and the address buttons.
#include "reference/forms/sup.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <iterator>
#include <string_view>

#include "framework/DialogWindow.h"
#include "platform/text/Big5.h"

namespace orlex::reference {

namespace {

// Serves as table name and as session alias; the control sources below write "sup." out in full.
constexpr const char* kTable = "sup";

// Save refuses a blank code; search and print are the form's own.
class SupplierToolbar : public framework::cmdmenu {
public:
    SupplierToolbar(sup& form, QWidget* parent) : cmdmenu(form, parent), form_(form) {}
    void doSave() override {
        // A code of blanks counts as missing. Returning before the base call leaves the entry
        // unsaved and open to correction.
        if (form_.Fgetkey1->Text1->text().trimmed().isEmpty()) {
            form_.messages().msgbox(form_.english() ? QStringLiteral("SThe supplier code is missing, cannot save")
                                                    : QStringLiteral("S廠商代號沒有輸入不可存檔"));
            return;
        }
        cmdmenu::doSave();
    }
    // The toolbar's search and print buttons arrive here and are passed to the form, which owns
    // the dialogs.
    void seekprg() override { form_.search(); }
    void printprg() override { form_.print(); }

private:
    sup& form_;
};

// One row describes one control. field is the column in sup, phrases switches on phrase entry, and
// a label of "/" marks the second number of the pair begun by the row before it.
struct FieldRow {
    const char* field;
    const char16_t* label;
    bool phrases;
    int addressButton;  // 0: none, else 1 .. 3
};

// The fields in the order of the screen.
constexpr FieldRow kFields[] = {
    {"supname", u"廠商名稱", false, 0},       {"addressr", u"發票地址", true, 1}, {"addressc", u"公司地址", true, 2},
    {"addresss", u"工廠地址", true, 3},       {"idno", u"統一編號", false, 0},    {"shortname", u"簡        稱", false, 0},
    {"president", u"負責人", false, 0},       {"attention", u"聯絡人", false, 0}, {"tel1", u"電        話", true, 0},
    {"tel2", u"/", true, 0},                  {"mobtel", u"行    動", false, 0},  {"fax1", u"傳        真", true, 0},
    {"fax2", u"/", true, 0},                  {"email", u"E_MAIL", false, 0},     {"areano", u"郵遞區號", false, 0},
};

}  // namespace

sup::sup(const framework::FormEnvironment& environment) : stdforms(environment, QStringLiteral("sup")) {}

// Finds a control by the column name stored in its orlexField property. The supplier code box is
// not in Fields, so "supno" gives null, as does an unknown name.
framework::getkey* sup::field(const QString& name) const {
    for (framework::getkey* f : Fields)
        if (f->property("orlexField").toString() == name) return f;
    return nullptr;
}

// Opens the table first, since the controls bind to its columns, then lays out the kFields rows,
// the payment and remark rows and the bottom bar. The link between edit state and address buttons
// is made last.
void sup::createMembers() {
    db::DataSession& data = session();
    if (db::Cursor* suppliers = data.use(kTable)) {
        suppliers->setBuffering(db::Buffering::OptimisticRow);
        // Sets the order that goTop then follows, so the form opens on the first supplier by supn.
        suppliers->setOrder("supn");
        suppliers->goTop();
    }
    data.select(kTable);
    form1()->setWindowTitle(QStringLiteral("廠商基本資料管理系統"));
    auto* layout = new QVBoxLayout(form1());
    auto* grid = new QGridLayout;
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);

    Fgetkey1 = new framework::fgetkey(*this, form1());
    Fgetkey1->Label1->setText(QStringLiteral("廠商代號"));
    Fgetkey1->Text1->setMainKey(true);
    Fgetkey1->Text1->pshowform = QStringLiteral("seeksup");
    Fgetkey1->Text1->pshowselect = QString::fromLatin1(kTable);
    Fgetkey1->Text1->pshowkey = QStringLiteral("supno");
    Fgetkey1->Text1->pshoworder = QStringLiteral("supn");
    Fgetkey1->Text1->setSource(QStringLiteral("sup.supno"));
    grid->addWidget(Fgetkey1, 0, 0);

    // row and column name the next free cell; fields go to columns 0 and 2 in turn. supname takes
    // row 1, column 0. addressr then needs a row of its own, so it moves on to row 2, and the
    // addresses fill rows 2 to 4. idno and shortname share row 5.
    int row = 1, column = 0;
    QHBoxLayout* pair = nullptr;  // a number and its second number ("/") share one cell
    for (std::size_t n = 0; n < std::size(kFields); ++n) {
        const FieldRow& r = kFields[n];
        auto* f = new framework::getkey(*this, form1(), QStringLiteral("Getkey_") + QString::fromLatin1(r.field));
        f->setProperty("orlexField", QString::fromLatin1(r.field));
        f->Label1->setText(QString::fromUtf16(r.label));
        f->Text1->penablephrase = r.phrases;
        f->Text1->setSource(QStringLiteral("sup.") + QString::fromLatin1(r.field));
        Fields.append(f);
        if (r.addressButton) {
            // An address takes a whole row with its "..." button.
            if (column != 0) ++row;
            auto* line = new QHBoxLayout;
            line->addWidget(f, 1);
            auto* dots = new QPushButton(QStringLiteral("..."), form1());
            dots->setObjectName(QStringLiteral("Command%1").arg(r.addressButton));
            dots->setToolTip(QStringLiteral("按此鈕將出現地址輸入法"));
            // Disabled from the start, because the handler that enables it waits for a change of
            // state.
            dots->setEnabled(false);
            // The handler keeps its own copy of the number, as the loop has long ended when the
            // button is clicked.
            const int button = r.addressButton;
            connect(dots, &QPushButton::clicked, this, [this, button] { pickAddress(button); });
            line->addWidget(dots);
            AddressButtons.append(dots);
            grid->addLayout(line, row++, 0, 1, 3);
            column = 0;
            continue;
        }
        const bool second = std::u16string_view(r.label) == u"/";
        // Looks one row ahead to see whether this field starts a pair. The bound is tested first
        // because the last row has no successor.
        const bool hasSecond = n + 1 < std::size(kFields) && std::u16string_view(kFields[n + 1].label) == u"/";
        if (second && pair) {
            pair->addWidget(f, 1);
            pair = nullptr;
        } else if (hasSecond) {
            // The first half of a pair opens the shared cell without moving on; the second half
            // joins it and then advances. tel1 and tel2 thus fill row 7, column 0, and mobtel gets
            // column 2.
            pair = new QHBoxLayout;
            pair->addWidget(f, 1);
            grid->addLayout(pair, row, column);
            continue;
        } else {
            grid->addWidget(f, row, column);
        }
        // Column 0 leads to column 2, and column 2 to the start of the next row.
        column = column == 0 ? 2 : 0;
        if (column == 0) ++row;
    }
    // A half-filled last row is closed so the payment row does not land on it. areano ends alone
    // in row 9, which puts the payment in row 10.
    if (column != 0) ++row;

    auto* payment = new QHBoxLayout;
    payment->addWidget(new QLabel(QStringLiteral("付款方式"), form1()));
    Paytype = new framework::opkey(*this, form1(), QStringLiteral("Opkey1"), {QStringLiteral("貨到"), QStringLiteral("月結")});
    Paytype->setSource(QStringLiteral("sup.paytype"));
    payment->addWidget(Paytype);
    Payday = new framework::spin(*this, form1(), QStringLiteral("Spin1"));
    // The ranges limit what can be entered: 0 to 999 days for the bill, and 0 to 31 below for the
    // closing day.
    Payday->setRange(0, 999);
    Payday->setSource(QStringLiteral("sup.payday"));
    payment->addWidget(Payday);
    payment->addWidget(new QLabel(QStringLiteral("天期票"), form1()));
    payment->addSpacing(24);
    payment->addWidget(new QLabel(QStringLiteral("結 帳 日"), form1()));
    Debtday = new framework::spin(*this, form1(), QStringLiteral("Spin2"));
    Debtday->setRange(0, 31);
    Debtday->setSource(QStringLiteral("sup.debtday"));
    payment->addWidget(Debtday);
    payment->addStretch();
    grid->addLayout(payment, row++, 0, 1, 3);

    auto* remark = new QHBoxLayout;
    remark->addWidget(new QLabel(QStringLiteral("備        註"), form1()), 0, Qt::AlignTop);
    Rem = new framework::textget(*this, form1(), QStringLiteral("Edit1"));
    Rem->penablephrase = true;
    Rem->setSource(QStringLiteral("sup.rem"));
    // Caps the remark at about four lines of text, so it cannot push the other fields away.
    Rem->setMaximumHeight(Rem->fontMetrics().lineSpacing() * 4);
    remark->addWidget(Rem, 1);
    grid->addLayout(remark, row++, 0, 1, 3);
    layout->addLayout(grid);

    Cmdmenu1 = new SupplierToolbar(*this, form1());
    Cmdmenu1->ptablename = QString::fromLatin1(kTable);
    // A supplier has no line records, so the toolbar and the pointer both get an empty item table.
    Cmdmenu1->pitemtable.clear();
    Cmdmenu1->pmainfield = QStringLiteral("supno");
    Fpointer1 = new framework::fpointer(*this, form1());
    Fpointer1->ptablename = QString::fromLatin1(kTable);
    Fpointer1->pmainkey = QStringLiteral("SUPNO");
    Fpointer1->pitemtable.clear();
    // Replaces the pointer's browse step with the form's own list.
    Fpointer1->browseAction = [this] { browse(); };
    Fhelp1 = new framework::fhelp(*this, form1());
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Cmdmenu1);
    bottom->addStretch();
    bottom->addWidget(Fpointer1);
    bottom->addWidget(Fhelp1);
    layout->addLayout(bottom);

    // The "..." buttons are usable exactly while a supplier is entered or edited.
    connect(this, &stdforms::stateChanged, this, [this](int state) {
        const bool editing = state == int(framework::EditState::New) || state == int(framework::EditState::Edit);
        for (QPushButton* b : AddressButtons) b->setEnabled(editing);
    });
}

// Adds an address from the picker to the field beside the button. button runs from 1 to 3 and
// indexes kAddress at button - 1, so the array has to keep the order of the addressButton numbers
// in kFields.
void sup::pickAddress(int button) {
    static const char* const kAddress[] = {"addressr", "addressc", "addresss"};
    framework::getkey* address = field(QString::fromLatin1(kAddress[button - 1]));
    if (!address) return;
    QString picked = framework::openDialog(*this, QStringLiteral("getaddr"));
    // A cancelled dialog adds nothing; the old text still goes through the trim and cut below.
    if (picked == ui::noShow()) picked.clear();
    // Cut to the field's width at once, so the box shows what will be stored.
    const std::string joined = (address->Text1->text().trimmed() + picked).toStdString();
    // The old text comes first, so it is the end of the new part that is lost: 48 plain letters
    // plus 4 more keep 50, and the last two are dropped.
    address->Text1->setText(QString::fromStdString(text::big5Cut(joined, 50)));
    gate().moveFocus(address->Text1);
    address->Text1->setCursorPosition(int(address->Text1->text().size()));
}

// Moves the form to the supplier with exactly this code. An empty or unknown code shows the first
// supplier; the empty case is tested first, so no search is made for it.
void sup::showAtCode(const QString& code) {
    db::DataSession& data = session();
    db::Cursor* suppliers = data.cursor(kTable);
    if (!suppliers) return;
    const std::string wanted = code.trimmed().toStdString();
    if (wanted.empty() || !suppliers->locate([&](const db::Cursor& row) { return row.value("supno").text() == wanted; }))
        suppliers->goTop();
    data.select(kTable);
    refresh();
}

// Opens the search dialog with a blank ten-character code. A cancelled search is passed on as an
// empty code, which leads to the first supplier.
void sup::search() {
    const std::string remembered = session().selectedAlias();
    const QString cSupno = framework::openDialog(*this, QStringLiteral("supssfmt"), QString(10, QLatin1Char(' ')));
    showAtCode(cSupno == ui::noShow() ? QString() : cSupno);
    // showAtCode selects the supplier table, so the earlier selection has to be restored after it.
    if (!remembered.empty()) session().select(remembered);
}

// The list gets its own query over the suppliers in code order, independent of the order set on
// the form's cursor.
void sup::browse() {
    framework::fpointer::Browse how;
    how.listForm = QStringLiteral("looksupbrs");
    how.sql = "SELECT * FROM sup ORDER BY supno COLLATE BIG5";
    Fpointer1->browse(how);
}

// The print form does its work in its own window, and its return value is not needed here.
void sup::print() { framework::openDialog(*this, QStringLiteral("psup")); }

}  // namespace orlex::reference

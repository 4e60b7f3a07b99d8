// The lending form's header and line grid, its line keys, its own New, Save, Search,
// Browse and Print.
#include "tracking/forms/brout.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "framework/DialogWindow.h"
#include "framework/LookupColumn.h"
#include "platform/text/NumberMask.h"
#include "platform/text/StringFunctions.h"
#include "tracking/SlipLines.h"
#include "tracking/TrackingLookups.h"
#include "tracking/forms/SlipNumbering.h"
#include "tracking/forms/TrackingFormKit.h"
#include "tracking/forms/TrackingLists.h"
#include "tracking/forms/TrackingToolbar.h"
#include "tracking/forms/pbrout.h"

namespace orlex::tracking {

namespace {

// Builds the lending form over two cursors, brout_v for the header and broitem_v for the lines.
// createHeader binds the header boxes and createMembers sets up the grid, the toolbar and the
// hooks. A save first runs prepareLines, which completes number, date and line keys in the
// cursors, and then hands over to the toolbar's baseSave. During that save checkReturned compares
// the lines with the stored returns and gathers refusals in refusedLines_, which save shows once
// baseSave is back. The name boxes are not bound to a cursor, so showNames looks them up again
// after an accepted code and after a refresh.
constexpr const char* kSlips = "brout_v";
constexpr const char* kLines = "broitem_v";

using framework::EditState;

// Insert gives the blank line a new key; a copy is a new line with its own key that has
// returned nothing yet.
class LendingLines : public KeyedLineGrid {
public:
    LendingLines(brout& form, QWidget* parent) : KeyedLineGrid(form, parent, kSlips, true) {}

protected:
    // Without this a copy would start with the source line's returned quantity: copying a line of
    // 5 with 3 returned must give a line of 5 with 0 returned.
    void copied(db::Cursor& line) override { line.replace("shipqty", db::Value::numeric(0)); }
};

}  // namespace

// The cursor names and the number column given to the base are the ones this form uses itself in
// prepareLines and checkReturned, so a change has to be made in both places.
brout::brout(const framework::FormEnvironment& environment, const framework::PrintSetterServices& print)
    : LinedSlipForm(environment, {.name = QStringLiteral("brout"), .slips = kSlips, .lines = kLines,
                                  .numberField = "broutno", .modeMark = 314, .letterMark = 315,
                                  .counter = QStringLiteral("broutno"), .searchWindow = QStringLiteral("broutsfmt"),
                                  .browseList = QStringLiteral("lookbroutbrs")}),
      print_(print) {}

brout::~brout() = default;

void brout::createHeader(QWidget* parent, QGridLayout& grid) {
    int row = 0;
    // Makes a captioned box bound to one column of brout_v; the box name serves the form, the
    // field name decides where the value goes.
    const auto text = [&](const QString& name, const QString& caption, const char* field) {
        auto* box = new framework::getkey(*this, parent, name);
        box->Label1->setText(caption);
        box->Text1->setSource(QStringLiteral("brout_v.") + QLatin1String(field));
        return box;
    };
    Fgetkey1 = codeField(*this, parent, QStringLiteral("Fgetkey1"), QStringLiteral("出借單號"), QStringLiteral("brout_v.broutno"),
                         QStringLiteral("seekbrout"), QStringLiteral("as_brout"), QStringLiteral("broutno"));
    Fgetkey1->Text1->setMainKey(true);
    Tradedate = text(QStringLiteral("Tradedate"), QStringLiteral("出借日期"), "tradedate");
    Bkindate = text(QStringLiteral("Bkindate"), QStringLiteral("預還日期"), "bkindate");
    todayWhenEnteredEmpty(*this, Tradedate->Text1, kSlips, "tradedate");
    todayWhenEnteredEmpty(*this, Bkindate->Text1, kSlips, "bkindate");
    grid.addWidget(Fgetkey1, row, 0, 1, 2);
    grid.addWidget(Tradedate, row, 2, 1, 2);
    grid.addWidget(Bkindate, row, 4, 1, 2);
    ++row;
    Keeperno = codeField(*this, parent, QStringLiteral("Keeperno"), QStringLiteral("出借人員"), QStringLiteral("brout_v.keeperno"),
                         QStringLiteral("seekkeeper"), QStringLiteral("keeper"), QStringLiteral("keeperno"));
    // Keepname has no source of its own, so an accepted code has to trigger the lookup that fills
    // it.
    Keeperno->Text1->afterAccept = [this] { showNames(); };
    Keepname = shownBox(parent, 10, QStringLiteral("Keepname"));
    grid.addWidget(Keeperno, row, 0, 1, 2);
    grid.addWidget(new QLabel(QStringLiteral("人員姓名"), parent), row, 2);
    grid.addWidget(Keepname, row, 3);
    Okdoc = text(QStringLiteral("Okdoc"), QStringLiteral("核準文號"), "okdoc");
    grid.addWidget(Okdoc, row, 4, 1, 2);
    ++row;
    grid.addWidget(new QLabel(QStringLiteral("借出原因"), parent), row, 0);
    auto* reasons = new QHBoxLayout;
    const char16_t* captions[] = {u"檢驗", u"測試", u"展列", u"其他"};
    // Box, column and caption run in step: n = 0 gives Check1, brchkno1 and 檢驗, n = 3 gives
    // Check4, brchkno4 and 其他. Reordering the captions would change the meaning of stored slips.
    for (int n = 0; n < 4; ++n) {
        Brchkno[n] = new framework::chkbox(*this, parent, QStringLiteral("Check%1").arg(n + 1), QString::fromUtf16(captions[n]));
        Brchkno[n]->setSource(QStringLiteral("brout_v.brchkno%1").arg(n + 1));
        reasons->addWidget(Brchkno[n]);
    }
    Brnote = new framework::textget(*this, parent, QStringLiteral("Edit1"));
    Brnote->setSource(QStringLiteral("brout_v.brnote"));
    // Room for two text lines and 8 pixels more; a line spacing of 16 gives at most 40 pixels.
    Brnote->setMaximumHeight(Brnote->fontMetrics().lineSpacing() * 2 + 8);
    reasons->addWidget(Brnote, 1);
    grid.addLayout(reasons, row, 1, 1, 5);
    ++row;
    Titleno = codeField(*this, parent, QStringLiteral("Titleno"), QStringLiteral("公司代號"), QStringLiteral("brout_v.titleno"),
                        QStringLiteral("seekcompany"), QStringLiteral("company"), QStringLiteral("titleno"));
    Titleno->Text1->afterAccept = [this] { showNames(); };
    Titlename = shownBox(parent, 30, QStringLiteral("Titlename"));
    grid.addWidget(Titleno, row, 0, 1, 2);
    grid.addWidget(new QLabel(QStringLiteral("公司名稱"), parent), row, 2);
    grid.addWidget(Titlename, row, 3, 1, 3);
    ++row;
    Rem = headerMemo(*this, parent, grid, row, QStringLiteral("Edit2"), QStringLiteral("備註說明"), QStringLiteral("brout_v.rem"));
    // The entry order differs from the layout: the keeper in the second row comes before the two
    // dates in the first, and the approval number follows the reason.
    tabOrder({Fgetkey1->Text1, Keeperno->Text1, Tradedate->Text1, Bkindate->Text1, Brchkno[0], Brchkno[1], Brchkno[2], Brchkno[3],
              Brnote, Okdoc->Text1, Titleno->Text1, Rem});
}

void brout::createMembers() {
    QVBoxLayout* layout = openPage(QStringLiteral("資產出借管理系統"));
    QWidget* parent = form1();

    // The pattern has one character for each of the 11 columns bound below. Its ones stand at 1,
    // 2, 6, 8, 9 and 10, the line's own fields; its zeros at the looked-up columns and at pkno.
    // Adding or moving a column means changing both.
    placeLines(new LendingLines(*this, parent), QStringLiteral("11000101110"));
    framework::GridColumn keeper{QString(), QStringLiteral("保管人")};
    // The custodian is looked up from the row's asset number when the cell is computed; the line
    // itself stores no custodian.
    keeper.compute = [this](const framework::RowValue& row) {
        return QString::fromStdString(getkpname(session(), row(QStringLiteral("astno")).toString().toStdString()));
    };
    Xbrowse1->bind({lineColumn("line_no", u"項次"), lineColumn("astno", u"資產編號"), assetField(u"資產名稱", "astname"),
                    assetField(u"規     格", "astspec"), keeper, lineColumn("tradeqty", u"數量"), assetField(u"單位", "unit"),
                    lineColumn("lendname", u"借用人"), lineColumn("rem1", u"備  註 一"), lineColumn("rem2", u"備 註 二"), lineColumn("pkno", u"序")});
    // Column numbers count from 1 in the order of bind: 2 is astno, 6 is tradeqty. The right-click
    // handler below relies on the same count.
    assetCodeColumn(*Xbrowse1, 2);
    Xbrowse1->setQuantityMask(6);
    Xbrowse1->onCellRightClicked = [this](int row, int column) {
        if (column == 2) queryAssetIntoCell(*this, *Xbrowse1, row, column);
    };
    Xbrowse1->onCellChanged = [this](int row, int column) {
        if (column == 1) Xbrowse1->firstColumnReached(row);
    };
    layout->addWidget(Xbrowse1, 1);

    // The handlers are given by position; the empty third one means that this form supplies no
    // action for that place.
    placeFoot(*layout, new TrackingToolbar(*this, parent,
                                           {[this] { newSlip(); }, [this] { save(); }, {}, [this] { search(); }, [this] { print(); }}));
    Cmdmenu1->adjustWindows = print_.adjustWindows;
    // Hooked into the save instead of being called from prepareLines, so that the returned
    // quantities are read during the save and not some time before it.
    Cmdmenu1->psavecheck = [this] { return checkReturned(); };
    connect(this, &stdforms::refreshed, this, &brout::showNames);
    placeNumber(*Fgetkey1);
}

// While a slip is being entered the codes come from the boxes, otherwise from the header cursor,
// with an empty code when there is no current slip.
void brout::showNames() {
    const db::Cursor* slips = session().cursor(kSlips);
    const auto current = [&](const char* field, QLineEdit* box) {
        if (inEntryState(*this)) return box->text().toStdString();
        return slips && !slips->eof() ? slips->value(field).text() : std::string();
    };
    Keepname->setText(QString::fromStdString(
        lookupText(session(), "SELECT keepname FROM keeper WHERE keeperno = :k LIMIT 1", current("keeperno", Keeperno->Text1))));
    Titlename->setText(QString::fromStdString(
        lookupText(session(), "SELECT titlename FROM company WHERE titleno = :k LIMIT 1", current("titleno", Titleno->Text1))));
}

void brout::newSlip() {
    db::Cursor* slips = startNewSlip();
    if (!slips) return;
    // Written after startNewSlip has supplied the new header; a null result from it leaves the
    // form as it was.
    slips->replace("tradedate", db::Value::date(state()._xtoday));
    session().select(kSlips);
    refresh();
}

// Save steps before the framework's save: the number taken, empty lines dropped, the
// header's number and date copied into the lines, numbers and keys for lines without.
bool brout::prepareLines() {
    db::DataSession& data = session();
    db::Cursor* slips = data.cursor(kSlips);
    db::Cursor* lines = data.cursor(kLines);
    if (!slips || !lines || slips->eof()) return false;
    // Comes before any change to the lines, so a number that can't be taken leaves them untouched.
    if (!takeNumber(*slips, *Fgetkey1->Text1)) return false;
    if (pCondflag() == int(EditState::New) && !numbers().serial()) Fgetkey1->Text1->acceptField();
    const db::Value number = slips->value("broutno");
    const db::Value date = slips->value("tradedate");
    // Either gap is enough to drop a line: an asset with quantity 0 goes, and so does a quantity
    // without an asset.
    dropAndNumberLines(*lines, [](const db::Cursor& line) {
        return text::rtrim(line.value("astno").text()).empty() || line.value("tradeqty").number() == text::Decimal();
    });
    for (lines->goTop(); !lines->eof(); lines->skip()) {
        lines->replace("broutno", number);
        lines->replace("tradedate", date);
        // Zero stands for "no key yet". An existing key must stay as it is, because checkReturned
        // finds the stored line by slip number and pkno.
        if (lines->value("pkno").number() == text::Decimal()) lines->replace("pkno", db::Value::integer(Xbrowse1->newKey()));
    }
    lines->goTop();
    data.select(kSlips);
    return true;
}

// Inside the save's transaction: every line carries the returned quantity the table holds
// now, and no line lends less than has come back.
bool brout::checkReturned() {
    db::DataSession& data = session();
    db::Cursor* slips = data.cursor(kSlips);
    db::Cursor* lines = data.cursor(kLines);
    if (!slips || !lines) return true;
    const std::string number = text::rtrim(slips->value("broutno").text());
    QStringList refused;
    // The selected alias is put back at the end, so the save goes on with the cursor it had
    // selected.
    const std::string remembered = data.selectedAlias();
    for (lines->goTop(); !lines->eof(); lines->skip()) {
        db::Params p;
        p.set("b", db::Value::character(number));
        p.set("k", lines->value("pkno"));
        const auto stored = data.queryValue("SELECT shipqty FROM as_broitem WHERE broutno = :b AND pkno = :k LIMIT 1", p);
        // A line without a stored row is new and counts as having 0 returned.
        const text::Decimal shipped = stored ? stored->number() : text::Decimal();
        // Say the line was loaded with 2 returned and the table now holds 3. The line is set to 3,
        // and then a lent quantity of 2 is refused while 3 passes. An up-to-date line gets no
        // write.
        if (lines->value("shipqty").number() != shipped) lines->replace("shipqty", db::Value::numeric(shipped));
        if (lines->value("tradeqty").number() < shipped)
            refused << QStringLiteral("項次 %1 %2").arg(QString::fromStdString(lines->value("line_no").number().toString(0)),
                                                        QString::fromStdString(text::rtrim(lines->value("astno").text())));
    }
    lines->goTop();
    if (!remembered.empty()) data.select(remembered);
    refusedLines_ = refused.join(QLatin1Char('\n'));
    return refused.isEmpty();
}

void brout::save() {
    if (!inEntryState(*this)) return;
    acceptEntries(*this, Fgetkey1->Text1);
    if (!prepareLines()) return;
    // Cleared first, since a save that ends before reaching checkReturned would otherwise show the
    // refusals of an earlier attempt.
    refusedLines_.clear();
    Cmdmenu1->baseSave();
    // The message waits until baseSave has returned, so no dialog stays open inside the
    // transaction.
    if (!refusedLines_.isEmpty()) {
        messages().msgbox(QStringLiteral("S出借數量不可小於已歸還數量:\n") + refusedLines_);
        refusedLines_.clear();
    }
    showSavedSlip(*this, kSlips, kLines);
}

void brout::print() {
    if (pCondflag() != int(EditState::Browse)) return;
    const db::Cursor* slips = session().cursor(kSlips);
    const QString number = slips && !slips->eof() ? QString::fromStdString(slips->value("broutno").text()) : QString();
    // The print window gets a copy of the environment that points to this form's session, so both
    // work on the same cursors; that is why the header is selected again afterwards.
    framework::FormEnvironment own = environment();
    own.session = &session();
    pbrout::ask(own, print_, number);
    session().select(kSlips);
    refresh();
}

}  // namespace orlex::tracking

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
#include "tracking/TrackingLookups.h"
#include "tracking/forms/SlipNumbering.h"
#include "tracking/forms/TrackingFormKit.h"
#include "tracking/forms/TrackingLists.h"
#include "tracking/forms/pbrout.h"

namespace orlex::tracking {

namespace {

constexpr const char* kSlips = "brout_v";
constexpr const char* kLines = "broitem_v";

using framework::EditState;

class LendingToolbar : public framework::cmdmenu {
public:
    LendingToolbar(brout& form, QWidget* parent) : cmdmenu(form, parent), form_(form) {}
    void newAction() override { form_.newSlip(); }
    void saveAction() override { form_.save(); }
    void searchAction() override { form_.search(); }
    void printAction() override { form_.print(); }
    void baseNew() { cmdmenu::newAction(); }
    void baseSave() { cmdmenu::saveAction(); }

private:
    brout& form_;
};

// Insert gives the blank line a new key; a copy is a new line with its own key that has
// returned nothing yet.
class LendingLines : public framework::xbrowse {
public:
    LendingLines(brout& form, QWidget* parent) : xbrowse(form, parent), form_(form) {}
    void insertRow() override {
        db::Cursor* c = cursor();
        if (!c || c->eof() || !inEntryState(form_)) return;
        xbrowse::insertRow();
        if (!c->eof()) c->replace("pkno", db::Value::integer(form_.newKey()));
        Grid1->viewport()->update();
    }
    void copyRow() override {
        db::Cursor* c = cursor();
        if (!c || c->eof() || !inEntryState(form_)) return;
        xbrowse::copyRow();
        c->goBottom();
        if (!c->eof()) {
            c->replace("pkno", db::Value::integer(form_.newKey()));
            c->replace("shipqty", db::Value::numeric(0));
        }
        Grid1->viewport()->update();
    }

private:
    brout& form_;
};

}  // namespace

brout::brout(const framework::FormEnvironment& environment, const framework::PrintSetterServices& print)
    : stdforms(environment, QStringLiteral("brout"), SessionKind::Private), print_(print) {}

brout::~brout() = default;

void brout::load() {
    stdforms::load();
    const QString decimals = state().getmark(201, 1);
    state().cAmodec = decimals;
    state().cAmopic = QString::fromStdString(text::getimk(14, decimals.toStdString()));
    state().cQtydec = QStringLiteral("0");
    state().cQtypic = QString::fromStdString(text::getimk(14, "0"));
    numbers_ = std::make_unique<SlipNumbering>(*this, 314, 315, QStringLiteral("broutno"));
}

void brout::createHeader(QWidget* parent, QGridLayout& grid) {
    int row = 0;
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
    for (int n = 0; n < 4; ++n) {
        Brchkno[n] = new framework::chkbox(*this, parent, QStringLiteral("Check%1").arg(n + 1), QString::fromUtf16(captions[n]));
        Brchkno[n]->setSource(QStringLiteral("brout_v.brchkno%1").arg(n + 1));
        reasons->addWidget(Brchkno[n]);
    }
    Brnote = new framework::textget(*this, parent, QStringLiteral("Edit1"));
    Brnote->setSource(QStringLiteral("brout_v.brnote"));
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
    grid.addWidget(new QLabel(QStringLiteral("備註說明"), parent), row, 0, Qt::AlignTop);
    Rem = new framework::textget(*this, parent, QStringLiteral("Edit2"));
    Rem->setSource(QStringLiteral("brout_v.rem"));
    Rem->setMaximumHeight(Rem->fontMetrics().lineSpacing() * 2 + 8);
    grid.addWidget(Rem, row, 1, 1, 5);
}

void brout::createMembers() {
    db::DataSession& data = session();
    if (db::Cursor* slips = data.openView(kSlips)) {
        slips->setBuffering(db::Buffering::OptimisticRow);
        slips->goTop();
    }
    if (db::Cursor* lines = data.openView(kLines)) lines->setBuffering(db::Buffering::OptimisticTable);
    data.select(kSlips);
    form1()->setWindowTitle(QStringLiteral("資產出借管理系統"));
    QWidget* parent = form1();
    auto* layout = new QVBoxLayout(parent);
    auto* grid = new QGridLayout;
    createHeader(parent, *grid);
    layout->addLayout(grid);

    Xbrowse1 = new LendingLines(*this, parent);
    Xbrowse1->pbrowselect = QString::fromLatin1(kLines);
    Xbrowse1->pbrowmark = QStringLiteral("11000101110");
    const auto col = [](const char* field, const char16_t* header) {
        return framework::GridColumn{QString::fromLatin1(field), QString::fromUtf16(header)};
    };
    const auto fromAsset = [&data](const char16_t* header, const char* field) {
        return framework::lookupColumn(data, QString::fromUtf16(header), QStringLiteral("astno"), QStringLiteral("asset"),
                                       QStringLiteral("astno"), QString::fromLatin1(field));
    };
    framework::GridColumn keeper{QString(), QStringLiteral("保管人")};
    keeper.compute = [&data](const framework::RowValue& row) {
        return QString::fromStdString(getkpname(data, row(QStringLiteral("astno")).toString().toStdString()));
    };
    Xbrowse1->bind({col("line_no", u"項次"), col("astno", u"資產編號"), fromAsset(u"資產名稱", "astname"),
                    fromAsset(u"規     格", "astspec"), keeper, col("tradeqty", u"數量"), fromAsset(u"單位", "unit"),
                    col("lendname", u"借用人"), col("rem1", u"備  註 一"), col("rem2", u"備 註 二"), col("pkno", u"序")});
    Xbrowse1->setCodeColumn(2, QStringLiteral("seekasset"), {QStringLiteral("asset"), QStringLiteral("astno"), QStringLiteral("assetn")});
    Xbrowse1->setQuantityMask(6);
    Xbrowse1->onCellRightClicked = [this](int row, int column) {
        if (column == 2) queryAssetIntoCell(*this, *Xbrowse1, row, column);
    };
    Xbrowse1->onCellChanged = [this](int row, int column) {
        if (column == 1) firstColumnReached(row);
    };
    layout->addWidget(Xbrowse1, 1);

    Cmdmenu1 = new LendingToolbar(*this, parent);
    Cmdmenu1->ptablename = QString::fromLatin1(kSlips);
    Cmdmenu1->pitemtable = QString::fromLatin1(kLines);
    Cmdmenu1->potom = true;
    Cmdmenu1->pviewdbf = true;
    Cmdmenu1->pmainfield = QStringLiteral("broutno");
    Cmdmenu1->adjustWindows = print_.adjustWindows;
    Cmdmenu1->psavecheck = [this] { return checkReturned(); };
    Fpointer1 = new framework::fpointer(*this, parent);
    Fpointer1->ptablename = QString::fromLatin1(kSlips);
    Fpointer1->pmainkey = QStringLiteral("broutno");
    Fpointer1->potom = true;
    Fpointer1->pviewdbf = true;
    Fpointer1->pitemtable = QString::fromLatin1(kLines);
    Fpointer1->browseAction = [this] { browse(); };
    Fhelp1 = new framework::fhelp(*this, parent);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Cmdmenu1);
    bottom->addStretch();
    bottom->addWidget(Fpointer1);
    bottom->addWidget(Fhelp1);
    layout->addLayout(bottom);
    connect(this, &stdforms::refreshed, this, &brout::showNames);
    // Serial numbers are never typed.
    if (numbers_->serial()) showNumberOnly(*this, *Fgetkey1);
}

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

std::int32_t brout::newKey() {
    db::Cursor* slips = session().cursor(kSlips);
    if (!slips || slips->eof()) return 0;
    std::int32_t imaxno = std::int32_t(slips->value("imaxno").number().toLongLong());
    const std::int32_t key = nextLineKey(imaxno);
    slips->replace("imaxno", db::Value::integer(imaxno));
    return key;
}

void brout::firstColumnReached(int row) {
    if (!inEntryState(*this)) return;
    db::Cursor* lines = session().cursor(kLines);
    if (!lines || lines->eof()) return;
    if (lines->value("line_no").number() == text::Decimal()) lines->replace("line_no", db::Value::numeric(row));
    if (lines->value("pkno").number() == text::Decimal()) lines->replace("pkno", db::Value::integer(newKey()));
    Xbrowse1->Grid1->viewport()->update();
}

void brout::newSlip() {
    static_cast<LendingToolbar*>(Cmdmenu1)->baseNew();
    if (pCondflag() != int(EditState::New)) return;
    db::Cursor* slips = session().cursor(kSlips);
    if (!slips) return;
    if (numbers_->serial()) slips->replace("broutno", db::Value::character(numbers_->preview().toStdString()));
    slips->replace("tradedate", db::Value::date(state()._xtoday));
    session().select(kSlips);
    refresh();
}

void brout::commitFields() {
    for (framework::FieldControl* f : fields())
        if (f->entryAllowed() && f != Fgetkey1->Text1) f->acceptField();
}

// Save steps before the framework's save: the number taken, empty lines dropped, the
// header's number and date copied into the lines, numbers and keys for lines without.
bool brout::prepareLines() {
    db::DataSession& data = session();
    db::Cursor* slips = data.cursor(kSlips);
    db::Cursor* lines = data.cursor(kLines);
    if (!slips || !lines || slips->eof()) return false;
    if (pCondflag() == int(EditState::New) && numbers_->serial()) {
        const std::optional<QString> number = numbers_->take();
        if (!number) return false;
        slips->replace("broutno", db::Value::character(number->toStdString()));
        Fgetkey1->Text1->refresh();
    } else if (pCondflag() == int(EditState::New)) {
        Fgetkey1->Text1->acceptField();
    }
    const db::Value number = slips->value("broutno");
    const db::Value date = slips->value("tradedate");
    std::vector<std::int64_t> dropped;
    text::Decimal lastLine;
    for (lines->goTop(); !lines->eof(); lines->skip()) {
        if (text::rtrim(lines->value("astno").text()).empty() || lines->value("tradeqty").number() == text::Decimal())
            dropped.push_back(lines->recno());
        else if (lines->value("line_no").number() > lastLine)
            lastLine = lines->value("line_no").number();
    }
    for (std::int64_t recno : dropped)
        if (lines->goRecord(recno)) lines->deleteRecord();
    for (lines->goTop(); !lines->eof(); lines->skip()) {
        lines->replace("broutno", number);
        lines->replace("tradedate", date);
        if (lines->value("line_no").number() == text::Decimal()) {
            lastLine = lastLine + text::Decimal(1);
            lines->replace("line_no", db::Value::numeric(lastLine));
        }
        if (lines->value("pkno").number() == text::Decimal()) lines->replace("pkno", db::Value::integer(newKey()));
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
    const std::string remembered = data.selectedAlias();
    for (lines->goTop(); !lines->eof(); lines->skip()) {
        db::Params p;
        p.set("b", db::Value::character(number));
        p.set("k", lines->value("pkno"));
        const auto stored = data.queryValue("SELECT shipqty FROM as_broitem WHERE broutno = :b AND pkno = :k LIMIT 1", p);
        const text::Decimal shipped = stored ? stored->number() : text::Decimal();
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
    commitFields();
    if (!prepareLines()) return;
    refusedLines_.clear();
    static_cast<LendingToolbar*>(Cmdmenu1)->baseSave();
    if (!refusedLines_.isEmpty()) {
        messages().msgbox(QStringLiteral("S出借數量不可小於已歸還數量:\n") + refusedLines_);
        refusedLines_.clear();
    }
    if (!inEntryState(*this)) {
        if (db::Cursor* lines = session().cursor(kLines)) lines->goTop();
        session().select(kSlips);
        refresh();
    }
}

void brout::showSlip(const QString& broutno) { showSlipWithLines(*this, kSlips, kLines, "broutno", broutno); }

void brout::search() { searchSlipThrough(*this, QStringLiteral("broutsfmt"), kSlips, kLines, "broutno"); }

void brout::browse() {
    framework::fpointer::Browse how;
    how.listForm = QStringLiteral("lookbroutbrs");
    how.sql = browseSql(how.listForm);
    how.types = browseTypes(how.listForm);
    how.onlyWhenChosen = true;
    how.requeryMain = true;
    const QString chosen = Fpointer1->browse(how);
    if (!chosen.trimmed().isEmpty()) showSlip(chosen);
}

void brout::print() {
    if (pCondflag() != int(EditState::Browse)) return;
    const db::Cursor* slips = session().cursor(kSlips);
    const QString number = slips && !slips->eof() ? QString::fromStdString(slips->value("broutno").text()) : QString();
    framework::FormEnvironment own = environment();
    own.session = &session();
    pbrout::ask(own, print_, number);
    session().select(kSlips);
    refresh();
}

}  // namespace orlex::tracking

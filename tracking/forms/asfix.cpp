// The repair form's fields, its own New, Save, Search and Browse.
#include "tracking/forms/asfix.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "framework/DialogWindow.h"
#include "platform/text/NumberMask.h"
#include "platform/text/StringFunctions.h"
#include "tracking/forms/SlipNumbering.h"
#include "tracking/forms/TrackingFormKit.h"
#include "tracking/forms/TrackingLists.h"

namespace orlex::tracking {

namespace {

constexpr const char* kTable = "as_asfix";

class RepairToolbar : public framework::cmdmenu {
public:
    RepairToolbar(asfix& form, QWidget* parent) : cmdmenu(form, parent), form_(form) {}
    void newAction() override { form_.newRecord(); }
    void saveAction() override { form_.save(); }
    void searchAction() override { form_.search(); }
    void baseNew() { cmdmenu::newAction(); }
    void baseSave() { cmdmenu::saveAction(); }

private:
    asfix& form_;
};

// The reason drop-down: items show code and name, the field holds the code.
class ReasonBox : public framework::combo {
public:
    ReasonBox(framework::stdforms& form, QWidget* parent) : combo(form, parent, QStringLiteral("Combo1")) {}

protected:
    db::Value controlValue() const override { return db::Value::character(currentData().toString().toStdString()); }
    void showValue(const db::Value& value) override { setCurrentIndex(findData(QString::fromStdString(text::rtrim(value.text())))); }
};

}  // namespace

asfix::asfix(const framework::FormEnvironment& environment)
    : stdforms(environment, QStringLiteral("asfix"), SessionKind::Private) {}

asfix::~asfix() { state().cTradeno.clear(); }

void asfix::load() {
    stdforms::load();
    const QString decimals = state().getmark(201, 1);
    state().cAmodec = decimals;
    state().cAmopic = QString::fromStdString(text::getimk(14, decimals.toStdString()));
    state().cQtydec = state().getmark(247, 1);
    state().cQtypic = decimalsMask(state().cQtydec);
    numbers_ = std::make_unique<SlipNumbering>(*this, 320, 321, QStringLiteral("asfixno"));
}

void asfix::createMembers() {
    db::DataSession& data = session();
    if (db::Cursor* rows = data.use(kTable)) {
        rows->setBuffering(db::Buffering::OptimisticRow);
        rows->setOrder("asfixn");
        rows->goTop();
    }
    data.select(kTable);
    form1()->setWindowTitle(QStringLiteral("資產維修管理系統"));
    QWidget* parent = form1();
    auto* layout = new QVBoxLayout(parent);
    auto* grid = new QGridLayout;
    int row = 0;
    const auto text = [&](const QString& name, const QString& caption, const char* field) {
        auto* box = new framework::getkey(*this, parent, name);
        box->Label1->setText(caption);
        box->Text1->setSource(QStringLiteral("as_asfix.") + QLatin1String(field));
        return box;
    };
    const auto memo = [&](const QString& name, const char* field) {
        auto* box = new framework::textget(*this, parent, name);
        box->setSource(QStringLiteral("as_asfix.") + QLatin1String(field));
        box->setMaximumHeight(box->fontMetrics().lineSpacing() * 3);
        return box;
    };
    const auto shown = [&](const QString& caption, QLineEdit* box, int column) {
        grid->addWidget(new QLabel(caption, parent), row, column * 2);
        grid->addWidget(box, row, column * 2 + 1);
    };

    Fgetkey1 = codeField(*this, parent, QStringLiteral("Fgetkey1"), QStringLiteral("維修單號"), QStringLiteral("as_asfix.tradeno"),
                         QStringLiteral("seekasfix"), QString::fromLatin1(kTable), QStringLiteral("tradeno"));
    Fgetkey1->Text1->setMainKey(true);
    Datadate = text(QStringLiteral("Datadate"), QStringLiteral("建檔日期"), "datadate");
    grid->addWidget(Fgetkey1, row, 0, 1, 2);
    grid->addWidget(Datadate, row, 2, 1, 2);
    ++row;
    Astno = codeField(*this, parent, QStringLiteral("Astno"), QStringLiteral("資產編號"), QStringLiteral("as_asfix.astno"),
                      QStringLiteral("seekasset"), QStringLiteral("asset"), QStringLiteral("astno"));
    Astno->Text1->afterAccept = [this] { showNames(); };
    AssetQuery = new QPushButton(QStringLiteral("..."), parent);
    AssetQuery->setObjectName(QStringLiteral("Command1"));
    AssetQuery->setToolTip(QStringLiteral("按此鈕可查詢資產資料"));
    connect(AssetQuery, &QPushButton::clicked, this, [this] { queryAssetInto(*this, Astno->Text1); });
    grid->addWidget(Astno, row, 0, 1, 2);
    grid->addWidget(AssetQuery, row, 2);
    ++row;
    Astname = shownBox(parent, 40, QStringLiteral("Astname"));
    shown(QStringLiteral("資產名稱"), Astname, 0);
    Astspec = shownBox(parent, 20);
    shown(QStringLiteral("資產規格"), Astspec, 1);
    ++row;
    Unit = shownBox(parent, 4);
    shown(QStringLiteral("單位"), Unit, 0);
    Baddate = text(QStringLiteral("Baddate"), QStringLiteral("故障日期"), "baddate");
    grid->addWidget(Baddate, row, 2, 1, 2);
    ++row;
    Tradeqty = text(QStringLiteral("Tradeqty"), QStringLiteral("數        量"), "tradeqty");
    Tradeqty->Text1->setNumericMask(state().cQtypic);
    Tradeqty->Text1->beforeCheck = [this] {
        const std::optional<text::Decimal> typed = Tradeqty->Text1->number();
        fractionTyped_ = typed && typed->rounded(0) != *typed;
        const db::Cursor* rows = session().cursor(kTable);
        quantityBefore_ = rows && !rows->eof() ? rows->value("tradeqty") : db::Value::numeric(0);
    };
    Tradeqty->Text1->afterAccept = [this] { quantityLeft(); };
    grid->addWidget(Tradeqty, row, 0, 1, 2);
    Keeperno = codeField(*this, parent, QStringLiteral("Keeperno"), QStringLiteral("申請人代號"), QStringLiteral("as_asfix.keeperno"),
                         QStringLiteral("seekkeeper"), QStringLiteral("keeper"), QStringLiteral("keeperno"));
    Keeperno->Text1->afterAccept = [this] { showNames(); };
    grid->addWidget(Keeperno, row, 2, 1, 2);
    ++row;
    Keepname = shownBox(parent, 10);
    shown(QStringLiteral("申請人員"), Keepname, 1);
    ++row;
    grid->addWidget(new QLabel(QStringLiteral("故障代號"), parent), row, 0);
    Badno = new ReasonBox(*this, parent);
    Badno->addItem(QString(), QString());
    if (db::Cursor* reasons = data.query("SELECT reasno, reasname FROM reason ORDER BY reasno COLLATE BIG5", {}, "_asfixreason")) {
        for (reasons->goTop(); !reasons->eof(); reasons->skip()) {
            const QString code = QString::fromStdString(text::rtrim(reasons->value("reasno").text()));
            Badno->addItem(code + QLatin1Char(' ') + QString::fromStdString(text::rtrim(reasons->value("reasname").text())), code);
        }
        data.close("_asfixreason");
    }
    data.select(kTable);
    Badno->setSource(QStringLiteral("as_asfix.badno"));
    connect(Badno, &QComboBox::activated, this, [this] { showNames(); });
    grid->addWidget(Badno, row, 1);
    Reasname = shownBox(parent, 20);
    shown(QStringLiteral("故障原因"), Reasname, 1);
    ++row;
    grid->addWidget(new QLabel(QStringLiteral("故障內容"), parent), row, 0, Qt::AlignTop);
    Badnote = memo(QStringLiteral("Edit1"), "badnote");
    grid->addWidget(Badnote, row, 1, 1, 3);
    ++row;
    grid->addWidget(new QLabel(QStringLiteral("修護方式"), parent), row, 0);
    auto* ticks = new QHBoxLayout;
    Fixself = new framework::chkbox(*this, parent, QStringLiteral("Check1"), QStringLiteral("自行修護"));
    Fixout = new framework::chkbox(*this, parent, QStringLiteral("Check2"), QStringLiteral("委外修護"));
    Fixother = new framework::chkbox(*this, parent, QStringLiteral("Check3"), QStringLiteral("其他"));
    Fixself->setSource(QStringLiteral("as_asfix.fixself"));
    Fixout->setSource(QStringLiteral("as_asfix.fixout"));
    Fixother->setSource(QStringLiteral("as_asfix.fixother"));
    for (framework::chkbox* tick : {Fixself, Fixout, Fixother}) ticks->addWidget(tick);
    ticks->addStretch();
    grid->addLayout(ticks, row, 1, 1, 3);
    ++row;
    Fixnote = memo(QStringLiteral("Edit2"), "fixnote");
    grid->addWidget(Fixnote, row, 1, 1, 3);
    ++row;
    Fixprice = text(QStringLiteral("Fixprice"), QStringLiteral("預估金額"), "fixprice");
    Fixprice->Text1->setNumericMask(state().cAmopic);
    Pokdate = text(QStringLiteral("Pokdate"), QStringLiteral("預計完成日期"), "pokdate");
    grid->addWidget(Fixprice, row, 0, 1, 2);
    grid->addWidget(Pokdate, row, 2, 1, 2);
    ++row;
    Fokdate = text(QStringLiteral("Fokdate"), QStringLiteral("實際完成日"), "fokdate");
    grid->addWidget(Fokdate, row, 0, 1, 2);
    ++row;
    grid->addWidget(new QLabel(QStringLiteral("驗收狀況"), parent), row, 0, Qt::AlignTop);
    Remnote = memo(QStringLiteral("Edit3"), "remnote");
    grid->addWidget(Remnote, row, 1, 1, 3);
    layout->addLayout(grid);

    Cmdmenu1 = new RepairToolbar(*this, parent);
    Cmdmenu1->ptablename = QString::fromLatin1(kTable);
    Cmdmenu1->pitemtable.clear();
    Cmdmenu1->pmainfield = QStringLiteral("tradeno");
    Cmdmenu1->prnbtn->setVisible(false);
    Fpointer1 = new framework::fpointer(*this, parent);
    Fpointer1->ptablename = QString::fromLatin1(kTable);
    Fpointer1->pmainkey = QStringLiteral("tradeno");
    Fpointer1->pitemtable.clear();
    Fpointer1->browseAction = [this] { browse(); };
    Fhelp1 = new framework::fhelp(*this, parent);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Cmdmenu1);
    bottom->addStretch();
    bottom->addWidget(Fpointer1);
    bottom->addWidget(Fhelp1);
    layout->addLayout(bottom);

    connect(this, &stdforms::refreshed, this, &asfix::showNames);
    connect(this, &stdforms::stateChanged, this, [this] { AssetQuery->setEnabled(inEntryState(*this)); });
    AssetQuery->setEnabled(false);
    // Serial numbers are never typed.
    if (numbers_->serial()) showNumberOnly(*this, *Fgetkey1);
}

// A fraction under a decimals setting is refused instead of being rounded into the table.
void asfix::quantityLeft() {
    if (!fractionTyped_) return;
    fractionTyped_ = false;
    if (db::Cursor* rows = session().cursor(kTable)) rows->replace("tradeqty", quantityBefore_);
    Tradeqty->Text1->refresh();
    messages().msgbox(QStringLiteral("S數量必須為整數"));
    gate().moveFocus(Tradeqty->Text1);
}

void asfix::showNames() {
    const db::Cursor* rows = session().cursor(kTable);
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
    const std::string reason = typing ? Badno->currentData().toString().toStdString() : current("badno", nullptr);
    Reasname->setText(QString::fromStdString(lookupText(data, "SELECT reasname FROM reason WHERE reasno = :k LIMIT 1", reason)));
}

void asfix::newRecord() {
    static_cast<RepairToolbar*>(Cmdmenu1)->baseNew();
    if (pCondflag() != int(framework::EditState::New)) return;
    db::Cursor* rows = session().cursor(kTable);
    if (!rows) return;
    if (numbers_->serial()) rows->replace("tradeno", db::Value::character(numbers_->preview().toStdString()));
    rows->replace("datadate", db::Value::date(state()._xtoday));
    session().select(kTable);
    refresh();
}

void asfix::save() {
    if (!inEntryState(*this)) return;
    db::Cursor* rows = session().cursor(kTable);
    if (!rows) return;
    if (pCondflag() == int(framework::EditState::New) && numbers_->serial()) {
        const std::optional<QString> number = numbers_->take();
        if (!number) return;
        rows->replace("tradeno", db::Value::character(number->toStdString()));
        Fgetkey1->Text1->refresh();
    }
    session().select(kTable);
    static_cast<RepairToolbar*>(Cmdmenu1)->baseSave();
}

void asfix::showRecord(const QString& tradeno) {
    db::Cursor* rows = session().cursor(kTable);
    if (!rows) return;
    locateOrFirst(*rows, "tradeno", tradeno);
    session().select(kTable);
    refresh();
}

void asfix::search() {
    if (pCondflag() != int(framework::EditState::Browse)) return;
    state().cTradeno.clear();
    const std::string remembered = session().selectedAlias();
    framework::openDialog(*this, QStringLiteral("asfixsfmt"));
    if (!remembered.empty()) session().select(remembered);
    if (state().cTradeno.trimmed() == QStringLiteral("NOSHOW")) return;
    showRecord(state().cTradeno);
}

void asfix::browse() {
    state().cTradeno = QString(10, QLatin1Char(' '));
    framework::fpointer::Browse how;
    how.listForm = QStringLiteral("lookasfixbrs");
    how.sql = browseSql(how.listForm);
    how.types = browseTypes(how.listForm);
    showRecord(Fpointer1->browse(how));
}

}  // namespace orlex::tracking

// The insurance form's fields, its own New, Save, Search and Browse.
#include "tracking/forms/risk.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "framework/DialogWindow.h"
#include "platform/text/DateFunctions.h"
#include "platform/text/NumberMask.h"
#include "platform/text/StringFunctions.h"
#include "tracking/forms/SlipNumbering.h"
#include "tracking/forms/TrackingFormKit.h"
#include "tracking/forms/TrackingLists.h"

namespace orlex::tracking {

namespace {

constexpr const char* kTable = "as_risk";

class RiskToolbar : public framework::cmdmenu {
public:
    RiskToolbar(risk& form, QWidget* parent) : cmdmenu(form, parent), form_(form) {}
    void newAction() override { form_.newRecord(); }
    void saveAction() override { form_.save(); }
    void searchAction() override { form_.search(); }
    void baseNew() { cmdmenu::newAction(); }
    void baseSave() { cmdmenu::saveAction(); }

private:
    risk& form_;
};

}  // namespace

risk::risk(const framework::FormEnvironment& environment)
    : stdforms(environment, QStringLiteral("risk"), SessionKind::Private) {}

risk::~risk() {
    state().cAstno.clear();
    state().cRtradeno.clear();
}

void risk::load() {
    stdforms::load();
    const QString decimals = state().getmark(201, 1);
    state().cAmodec = decimals;
    state().cAmopic = QString::fromStdString(text::getimk(14, decimals.toStdString()));
    numbers_ = std::make_unique<SlipNumbering>(*this, 318, 319, QStringLiteral("riskseqno"));
}

void risk::createMembers() {
    db::DataSession& data = session();
    if (db::Cursor* rows = data.use(kTable)) {
        rows->setBuffering(db::Buffering::OptimisticRow);
        rows->goTop();
    }
    data.select(kTable);
    form1()->setWindowTitle(QStringLiteral("資產保險資料管理系統"));
    QWidget* parent = form1();
    auto* layout = new QVBoxLayout(parent);
    auto* grid = new QGridLayout;
    int row = 0;
    const auto text = [&](const QString& name, const QString& caption, const char* field) {
        auto* box = new framework::getkey(*this, parent, name);
        box->Label1->setText(caption);
        box->Text1->setSource(QStringLiteral("as_risk.") + QLatin1String(field));
        return box;
    };
    const auto shown = [&](const QString& caption, QLineEdit* box, int column) {
        grid->addWidget(new QLabel(caption, parent), row, column * 2);
        grid->addWidget(box, row, column * 2 + 1);
    };

    Fgetkey1 = codeField(*this, parent, QStringLiteral("Fgetkey1"), QStringLiteral("資保編號"), QStringLiteral("as_risk.rtradeno"),
                         QStringLiteral("seekrisk"), QString::fromLatin1(kTable), QStringLiteral("rtradeno"));
    Fgetkey1->Text1->setMainKey(true);
    Datadate = text(QStringLiteral("Datadate"), QStringLiteral("建立日期"), "datadate");
    grid->addWidget(Fgetkey1, row, 0, 1, 2);
    grid->addWidget(Datadate, row, 2, 1, 2);
    ++row;
    Astno = codeField(*this, parent, QStringLiteral("Astno"), QStringLiteral("資產編號"), QStringLiteral("as_risk.astno"),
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
    shown(QStringLiteral("規        格"), Astspec, 1);
    ++row;
    Getdate = shownBox(parent, 10);
    Getcost = shownBox(parent, 14);
    shown(QStringLiteral("取得日期"), Getdate, 0);
    shown(QStringLiteral("取得成本"), Getcost, 1);
    ++row;
    Kindno = codeField(*this, parent, QStringLiteral("Kindno"), QStringLiteral("資產類別"), QStringLiteral("as_risk.kindno"),
                       QStringLiteral("seekastkind"), QStringLiteral("astkind"), QStringLiteral("kindno"));
    Kindno->Text1->afterAccept = [this] { showNames(); };
    Kindname = shownBox(parent, 20);
    grid->addWidget(Kindno, row, 0, 1, 2);
    shown(QStringLiteral("類別名稱"), Kindname, 1);
    ++row;
    Risker = text(QStringLiteral("Risker"), QStringLiteral("保險公司"), "risker");
    Riskno = text(QStringLiteral("Riskno"), QStringLiteral("保單號碼"), "riskno");
    grid->addWidget(Risker, row, 0, 1, 2);
    grid->addWidget(Riskno, row, 2, 1, 2);
    ++row;
    Rbdate = text(QStringLiteral("Rbdate"), QStringLiteral("保險期間  從"), "rbdate");
    Redate = text(QStringLiteral("Redate"), QStringLiteral("到"), "redate");
    grid->addWidget(Rbdate, row, 0, 1, 2);
    grid->addWidget(Redate, row, 2, 1, 2);
    ++row;
    Riskshare = text(QStringLiteral("Riskshare"), QStringLiteral("共保方式"), "riskshare");
    Riskshare->Text1->penablephrase = true;
    grid->addWidget(Riskshare, row, 0, 1, 4);
    ++row;
    Amount = text(QStringLiteral("Amount"), QStringLiteral("投保金額"), "amount");
    Ramount = text(QStringLiteral("Ramount"), QStringLiteral("保  險  費"), "ramount");
    for (framework::getkey* box : {Amount, Ramount}) box->Text1->setNumericMask(state().cAmopic);
    grid->addWidget(Amount, row, 0, 1, 2);
    grid->addWidget(Ramount, row, 2, 1, 2);
    ++row;
    Rrate = text(QStringLiteral("Rrate"), QStringLiteral("保  險  率"), "rrate");
    Rrate->Text1->setNumericMask(QStringLiteral("999.99"));
    grid->addWidget(Rrate, row, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("%"), parent), row, 2);
    ++row;
    grid->addWidget(new QLabel(QStringLiteral("備        註"), parent), row, 0, Qt::AlignTop);
    Rem = new framework::textget(*this, parent, QStringLiteral("Edit1"));
    Rem->setSource(QStringLiteral("as_risk.rem"));
    Rem->setMaximumHeight(Rem->fontMetrics().lineSpacing() * 4);
    grid->addWidget(Rem, row, 1, 1, 3);
    layout->addLayout(grid);

    Cmdmenu1 = new RiskToolbar(*this, parent);
    Cmdmenu1->ptablename = QString::fromLatin1(kTable);
    Cmdmenu1->pitemtable.clear();
    Cmdmenu1->pmainfield = QStringLiteral("rtradeno");
    Cmdmenu1->prnbtn->setVisible(false);
    Fpointer1 = new framework::fpointer(*this, parent);
    Fpointer1->ptablename = QString::fromLatin1(kTable);
    Fpointer1->pmainkey = QStringLiteral("rtradeno");
    Fpointer1->pitemtable.clear();
    Fpointer1->browseAction = [this] { browse(); };
    Fhelp1 = new framework::fhelp(*this, parent);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Cmdmenu1);
    bottom->addStretch();
    bottom->addWidget(Fpointer1);
    bottom->addWidget(Fhelp1);
    layout->addLayout(bottom);

    connect(this, &stdforms::refreshed, this, &risk::showNames);
    connect(this, &stdforms::stateChanged, this, [this] { AssetQuery->setEnabled(inEntryState(*this)); });
    AssetQuery->setEnabled(false);
    if (numbers_->serial()) Fgetkey1->setEnabled(false);
}

void risk::showNames() {
    const db::Cursor* rows = session().cursor(kTable);
    const bool typing = Astno->Text1->hasFocus() || inEntryState(*this);
    const std::string astno = typing ? Astno->Text1->text().toStdString() : (rows && !rows->eof() ? rows->value("astno").text() : "");
    db::DataSession& data = session();
    Astname->setText(QString::fromStdString(lookupText(data, "SELECT astname FROM asset WHERE astno = :k LIMIT 1", astno)));
    Astspec->setText(QString::fromStdString(lookupText(data, "SELECT astspec FROM asset WHERE astno = :k LIMIT 1", astno)));
    const db::Value getdate = lookupValue(data, "SELECT getdate FROM asset WHERE astno = :k LIMIT 1", astno);
    Getdate->setText(getdate.isNull() ? QString() : QString::fromStdString(text::dtoc(getdate.dateValue(), dateFormat())));
    const db::Value cost = lookupValue(data, "SELECT getcost FROM asset WHERE astno = :k LIMIT 1", astno);
    Getcost->setText(cost.isNull() ? QString()
                                   : QString::fromStdString(text::formatMask(cost.number(), state().cAmopic.toStdString())).trimmed());
    const std::string kind = inEntryState(*this) ? Kindno->Text1->text().toStdString()
                                                 : (rows && !rows->eof() ? rows->value("kindno").text() : "");
    Kindname->setText(QString::fromStdString(lookupText(data, "SELECT kindname FROM astkind WHERE kindno = :k LIMIT 1", kind)));
}

void risk::newRecord() {
    auto* toolbar = static_cast<RiskToolbar*>(Cmdmenu1);
    toolbar->baseNew();
    if (pCondflag() != int(framework::EditState::New)) return;
    db::Cursor* rows = session().cursor(kTable);
    if (!rows) return;
    if (numbers_->serial()) rows->replace("rtradeno", db::Value::character(numbers_->preview().toStdString()));
    rows->replace("datadate", db::Value::date(state()._xtoday));
    session().select(kTable);
    refresh();
}

void risk::save() {
    if (!inEntryState(*this)) return;
    db::Cursor* rows = session().cursor(kTable);
    if (!rows) return;
    if (pCondflag() == int(framework::EditState::New) && numbers_->serial()) {
        const std::optional<QString> number = numbers_->take();
        if (!number) return;
        rows->replace("rtradeno", db::Value::character(number->toStdString()));
        Fgetkey1->Text1->refresh();
        state().cRtradeno = *number;
    } else {
        state().cRtradeno = Fgetkey1->Text1->text();
    }
    session().select(kTable);
    static_cast<RiskToolbar*>(Cmdmenu1)->baseSave();
}

void risk::showRecord(const QString& rtradeno) {
    db::Cursor* rows = session().cursor(kTable);
    if (!rows) return;
    locateOrFirst(*rows, "rtradeno", rtradeno);
    session().select(kTable);
    refresh();
}

void risk::search() {
    if (pCondflag() != int(framework::EditState::Browse)) return;
    state().cRtradeno.clear();
    const std::string remembered = session().selectedAlias();
    framework::openDialog(*this, QStringLiteral("risksfmt"));
    if (!remembered.empty()) session().select(remembered);
    showRecord(state().cRtradeno);
}

void risk::browse() {
    state().cRtradeno = QString(10, QLatin1Char(' '));
    framework::fpointer::Browse how;
    how.listForm = QStringLiteral("lookriskbrs");
    how.sql = browseSql(how.listForm);
    how.types = browseTypes(how.listForm);
    showRecord(Fpointer1->browse(how));
}

}  // namespace orlex::tracking

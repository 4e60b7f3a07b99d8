// The insurance form's own fields and names.
#include "tracking/forms/risk.h"

#include <QGridLayout>
#include <QLabel>

#include "platform/text/DateFunctions.h"
#include "platform/text/NumberMask.h"
#include "platform/text/StringFunctions.h"
#include "tracking/forms/TrackingFormKit.h"

namespace orlex::tracking {

namespace {

// Describes the insurance record form to SingleRecordForm through one settings struct, then adds
// the fields that belong to insurance alone. createFields builds the boxes and lays them out, and
// showNames fills the read-only ones from asset and astkind. Those two meet in the Kindno hook,
// which calls showNames again when a category is accepted. The table name below serves both as the
// form's table and as the name of the cursor showNames reads, so the two must stay the same.
constexpr const char* kTable = "as_risk";

}  // namespace

risk::risk(const framework::FormEnvironment& environment)
    : SingleRecordForm(environment, {.name = QStringLiteral("risk"), .table = kTable, .numberField = "rtradeno",
                                     .title = QStringLiteral("資產保險資料管理系統"), .numberCaption = QStringLiteral("資保編號"),
                                     .numberList = QStringLiteral("seekrisk"), .dateCaption = QStringLiteral("建立日期"),
                                     .specCaption = QStringLiteral("規        格"), .modeMark = 318, .letterMark = 319,
                                     .counter = QStringLiteral("riskseqno"),
                                     .searchWindow = QStringLiteral("risksfmt"),
                                     .browseList = QStringLiteral("lookriskbrs"),
                                     .answer = &core::AppState::cRtradeno, .saveHandsNumberBack = true}) {}

// The state outlives the form, so both numbers are emptied here; cRtradeno is also the member the
// constructor names as the form's answer.
risk::~risk() {
    state().cAstno.clear();
    state().cRtradeno.clear();
}

// The caller's row counter is advanced after each finished row, so the order of the blocks is the
// order on screen. It stays on the notes row at the end.
void risk::createFields(QWidget* parent, QGridLayout& grid, int& row) {
    const auto text = [&](const QString& name, const QString& caption, const char* field) {
        return textField(parent, name, caption, field);
    };
    Getdate = shownBox(parent, 10);
    Getcost = shownBox(parent, 14);
    addShown(grid, row, QStringLiteral("取得日期"), Getdate, 0);
    addShown(grid, row, QStringLiteral("取得成本"), Getcost, 1);
    ++row;
    Kindno = codeField(*this, parent, QStringLiteral("Kindno"), QStringLiteral("資產類別"), QStringLiteral("as_risk.kindno"),
                       QStringLiteral("seekastkind"), QStringLiteral("astkind"), QStringLiteral("kindno"));
    Kindno->Text1->afterAccept = [this] { showNames(); };
    Kindname = shownBox(parent, 20);
    grid.addWidget(Kindno, row, 0, 1, 2);
    addShown(grid, row, QStringLiteral("類別名稱"), Kindname, 1);
    ++row;
    Risker = text(QStringLiteral("Risker"), QStringLiteral("保險公司"), "risker");
    Riskno = text(QStringLiteral("Riskno"), QStringLiteral("保單號碼"), "riskno");
    grid.addWidget(Risker, row, 0, 1, 2);
    grid.addWidget(Riskno, row, 2, 1, 2);
    ++row;
    Rbdate = text(QStringLiteral("Rbdate"), QStringLiteral("保險期間  從"), "rbdate");
    Redate = text(QStringLiteral("Redate"), QStringLiteral("到"), "redate");
    grid.addWidget(Rbdate, row, 0, 1, 2);
    grid.addWidget(Redate, row, 2, 1, 2);
    ++row;
    Riskshare = text(QStringLiteral("Riskshare"), QStringLiteral("共保方式"), "riskshare");
    Riskshare->Text1->penablephrase = true;
    grid.addWidget(Riskshare, row, 0, 1, 4);
    ++row;
    Amount = text(QStringLiteral("Amount"), QStringLiteral("投保金額"), "amount");
    Ramount = text(QStringLiteral("Ramount"), QStringLiteral("保  險  費"), "ramount");
    // The mask comes from the state, and showNames formats the acquisition cost with the same one,
    // so the three amounts look alike.
    for (framework::getkey* box : {Amount, Ramount}) box->Text1->setNumericMask(state().cAmopic);
    grid.addWidget(Amount, row, 0, 1, 2);
    grid.addWidget(Ramount, row, 2, 1, 2);
    ++row;
    Rrate = text(QStringLiteral("Rrate"), QStringLiteral("保  險  率"), "rrate");
    Rrate->Text1->setNumericMask(QStringLiteral("999.99"));
    grid.addWidget(Rrate, row, 0, 1, 2);
    grid.addWidget(new QLabel(QStringLiteral("%"), parent), row, 2);
    ++row;
    grid.addWidget(new QLabel(QStringLiteral("備        註"), parent), row, 0, Qt::AlignTop);
    Rem = new framework::textget(*this, parent, QStringLiteral("Edit1"));
    Rem->setSource(QStringLiteral("as_risk.rem"));
    Rem->setMaximumHeight(Rem->fontMetrics().lineSpacing() * 4);
    grid.addWidget(Rem, row, 1, 1, 3);
    // Only boxes that take input are listed; the looked-up ones are left out. Kindno comes before
    // Datadate.
    tabOrder({Fgetkey1->Text1, Astno->Text1, Kindno->Text1, Datadate->Text1, Risker->Text1, Riskno->Text1, Rbdate->Text1,
              Redate->Text1, Riskshare->Text1, Amount->Text1, Ramount->Text1, Rrate->Text1, Rem});
}

void risk::showNames() {
    const db::Cursor* rows = session().cursor(kTable);
    // The asset number is taken from the box while it is being typed, otherwise from the current
    // row. Without a cursor or past its end the key is empty.
    const bool typing = Astno->Text1->hasFocus() || inEntryState(*this);
    const std::string astno = typing ? Astno->Text1->text().toStdString() : (rows && !rows->eof() ? rows->value("astno").text() : "");
    db::DataSession& data = session();
    Astname->setText(QString::fromStdString(lookupText(data, "SELECT astname FROM asset WHERE astno = :k LIMIT 1", astno)));
    Astspec->setText(QString::fromStdString(lookupText(data, "SELECT astspec FROM asset WHERE astno = :k LIMIT 1", astno)));
    const db::Value getdate = lookupValue(data, "SELECT getdate FROM asset WHERE astno = :k LIMIT 1", astno);
    // A null date must leave the box blank, so it is tested before dateValue is read.
    Getdate->setText(getdate.isNull() ? QString() : QString::fromStdString(text::dtoc(getdate.dateValue(), dateFormat())));
    const db::Value cost = lookupValue(data, "SELECT getcost FROM asset WHERE astno = :k LIMIT 1", astno);
    // A null cost gives a blank box while a stored 0 is still formatted. Trimming removes the
    // padding that the mask adds.
    Getcost->setText(cost.isNull() ? QString()
                                   : QString::fromStdString(text::formatMask(cost.number(), state().cAmopic.toStdString())).trimmed());
    // Unlike the asset number, the category ignores the focus: outside an entry state it comes
    // from the row even when the asset box has the focus.
    const std::string kind = inEntryState(*this) ? Kindno->Text1->text().toStdString()
                                                 : (rows && !rows->eof() ? rows->value("kindno").text() : "");
    Kindname->setText(QString::fromStdString(lookupText(data, "SELECT kindname FROM astkind WHERE kindno = :k LIMIT 1", kind)));
}

}  // namespace orlex::tracking

// Criteria, the working copy's query and the hand-back of the asset query window.
#include "register/forms/asetsfmt.h"

#include <QHBoxLayout>
#include <QLabel>

#include "core/common/TempFiles.h"
#include "platform/text/Big5.h"
#include "platform/text/DateFunctions.h"
#include "platform/text/StringFunctions.h"
#include "register/AssetCriteria.h"
#include "register/forms/AssetLists.h"

namespace orlex::assets {

asetsfmt::asetsfmt(const framework::FormEnvironment& environment)
    : QueryWindow(environment, QStringLiteral("asetsfmt"), QStringLiteral("資產增加單管理系統查詢視窗")) {}

// The window exists for this call alone, so its answer has to leave through state().cAstno, which
// confirm() or cancelled() writes before run() comes back.
void asetsfmt::ask(const framework::FormEnvironment& environment) {
    asetsfmt window(environment);
    window.run();
}

// Label, look-up form, table and key column are set here in one place. The key also completes the
// object name, so "astno" gives "Fgetkey_astno".
framework::fgetkey* asetsfmt::codeBox(const QString& caption, const QString& list, const QString& table,
                                      const QString& key, int width) {
    auto* box = new framework::fgetkey(*this, form1(), QStringLiteral("Fgetkey_") + key);
    box->Label1->setText(caption);
    box->Text1->pshowform = list;
    box->Text1->pshowselect = table;
    box->Text1->pshowkey = key;
    box->Text1->setByteWidth(width);
    return box;
}

// Width and caption together form the object name. Boxes of equal width, such as the two of 50 for
// machine number and type, therefore still get different names.
framework::getkey* asetsfmt::textBox(const QString& caption, int width, bool phrases) {
    auto* box = new framework::getkey(*this, form1(), QStringLiteral("Getkey_") + QString::number(width) + caption);
    box->Label1->setText(caption);
    box->Text1->setByteWidth(width);
    box->Text1->penablephrase = phrases;
    return box;
}

framework::StrictDateBox* asetsfmt::dateBox(const QString& name) {
    auto* box = new framework::StrictDateBox(*this, form1(), name);
    box->penablecalendar = true;
    return box;
}

// Creates both date boxes and hands them back through the two pointer references, which is how the
// window's members get set. They can't be used before this call.
void asetsfmt::dateRangeRow(QGridLayout& layout, const QString& caption, framework::StrictDateBox*& from,
                            framework::StrictDateBox*& to) {
    from = dateBox(caption + QStringLiteral("從"));
    to = dateBox(caption + QStringLiteral("至"));
    auto* row = new QWidget(form1());
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    auto* untilLabel = new framework::slabel(row);
    untilLabel->setText(QStringLiteral("至"));
    line->addWidget(from, 1);
    line->addWidget(untilLabel);
    line->addWidget(to, 1);
    // A right click on the to-date or its label copies the from-date into it.
    const auto copy = [from, to] { to->setText(from->text()); };
    to->rightClickAction = copy;
    untilLabel->onRightClick = copy;
    addRow(layout, caption + QStringLiteral(" 從"), row);
}

// Rows appear in the order of the addRow() calls. The starting values come last, because they are
// written into boxes created further up.
void asetsfmt::createCriteria(QGridLayout& layout) {
    Astno = codeBox(QStringLiteral("資產編號"), QStringLiteral("seekasset"), QStringLiteral("asset"), QStringLiteral("astno"), 20);
    addRow(layout, QString(), Astno);
    dateRangeRow(layout, QStringLiteral("建檔日期"), DatadateFrom, DatadateTo);
    Astname = textBox(QStringLiteral("資產名稱"), 100, false);
    addRow(layout, QString(), Astname);
    Astspec = textBox(QStringLiteral("規        格"), 20, false);
    addRow(layout, QString(), Astspec);
    Condno = new QComboBox(form1());
    Condno->setObjectName(QStringLiteral("Condno"));
    addRow(layout, QStringLiteral("目前狀況"), Condno);
    Kindno = codeBox(QStringLiteral("資產類別"), QStringLiteral("seekastkind"), QStringLiteral("astkind"), QStringLiteral("kindno"), 10);
    addRow(layout, QString(), Kindno);
    Asfixno = codeBox(QStringLiteral("分類代號"), QStringLiteral("seekasno"), QStringLiteral("asno"), QStringLiteral("asfixno"), 20);
    addRow(layout, QString(), Asfixno);
    Mstyle = textBox(QStringLiteral("廠牌"), 60, true);
    addRow(layout, QString(), Mstyle);
    Macno = textBox(QStringLiteral("機號"), 50, true);
    addRow(layout, QString(), Macno);
    Mactype = textBox(QStringLiteral("機型"), 50, true);
    addRow(layout, QString(), Mactype);
    Titleno = codeBox(QStringLiteral("公司代號"), QStringLiteral("seekcompany"), QStringLiteral("company"), QStringLiteral("titleno"), 10);
    addRow(layout, QString(), Titleno);
    Keeperno = codeBox(QStringLiteral("保管人員類別代號"), QStringLiteral("seekkeeper"), QStringLiteral("keeper"),
                       QStringLiteral("keeperno"), 10);
    addRow(layout, QString(), Keeperno);
    Deptno = codeBox(QStringLiteral("部門代號"), QStringLiteral("seekdept"), QStringLiteral("dept"), QStringLiteral("deptno"), 10);
    addRow(layout, QString(), Deptno);
    Inplace = textBox(QStringLiteral("所在位置"), 60, false);
    addRow(layout, QString(), Inplace);

    UserFrame = new QGroupBox(form1());
    auto* userLayout = new QVBoxLayout(UserFrame);
    bool anyShown = false;
    // A box is made for a hidden field too. That keeps the position in UserFields equal to the
    // field's position in userFields(), which confirm() relies on.
    for (const UserField& field : userFields(state())) {
        framework::getkey* box = textBox(field.caption, 30, true);
        box->setParent(UserFrame);
        // Has to follow setParent(), because Qt hides a widget when its parent changes.
        box->setVisible(field.shown);
        userLayout->addWidget(box);
        UserFields.append(box);
        anyShown = anyShown || field.shown;
    }
    UserFrame->setVisible(anyShown);
    addRow(layout, QString(), UserFrame);
    dateRangeRow(layout, QStringLiteral("取得日期"), GetdateFrom, GetdateTo);
    dateRangeRow(layout, QStringLiteral("保固止日"), PedateFrom, PedateTo);
    for (framework::StrictDateBox* box : {GetdateFrom, GetdateTo, PedateFrom, PedateTo})
        connect(box, &QLineEdit::editingFinished, this, &asetsfmt::followAcquisitionDates);

    // Starting values: conditions listed by code, creation from the earliest date on file to today.
    Condno->addItem(QString(), QString());
    // The result is opened under a temporary alias and closed again after the loop. If no cursor
    // comes back, the combo keeps just its blank entry.
    if (db::Cursor* conditions = session().query("SELECT condno, condname FROM usecond ORDER BY condno COLLATE BIG5", {},
                                                 core::TempFiles(state()).tempfile(QStringLiteral("C")).toStdString())) {
        for (conditions->goTop(); !conditions->eof(); conditions->skip()) {
            const QString code = QString::fromStdString(conditions->value("condno").text());
            // The code is stored as item data beside the visible "code name" text, so confirm()
            // can read it back without splitting the label.
            Condno->addItem(code + QLatin1Char(' ') + QString::fromStdString(conditions->value("condname").text()), code);
        }
        session().close(conditions->alias());
    }
    // Blank dates are left out, since '' would sort before every real date and become the minimum.
    const auto earliest = session().queryValue("SELECT min(datadate) FROM asset WHERE datadate <> ''");
    const std::optional<text::Date> first = earliest ? text::Date::fromDtos(earliest->text()) : std::nullopt;
    // With no dated asset, or a value that does not parse, the from-box stays empty.
    if (first && !first->isEmpty()) DatadateFrom->setText(QString::fromStdString(text::dtoc(*first, dateFormat())));
    DatadateTo->setText(QString::fromStdString(text::dtoc(state()._xtoday, dateFormat())));
}

// Shared by the four boxes connected in createCriteria(); sender() tells which of them has just
// been left.
void asetsfmt::followAcquisitionDates() {
    // A date in any acquisition or warranty box takes the number and the custodian out of play.
    auto* box = qobject_cast<framework::StrictDateBox*>(sender());
    if (!box) return;
    const bool dated = !box->text().trimmed().isEmpty();
    Astno->setEnabled(!dated);
    Keeperno->setEnabled(!dated);
}

// Takes one of two routes: a typed number is the answer at once and the other criteria are not
// read; otherwise they are gathered, queried and offered as a list. Both routes reselect the
// caller's alias and return true.
bool asetsfmt::confirm() {
    db::DataSession& data = session();
    const std::string remembered = data.selectedAlias();
    const QString number = Astno->Text1->text().trimmed();
    // Also clears an earlier answer. If the query below yields no cursor, this empty string is
    // what the caller finds.
    state().cAstno = number;
    if (!number.isEmpty()) {
        // Padding counts Big5 bytes, not characters: "A001" gets 16 blanks, while a Chinese
        // character already uses two of the 20 places.
        state().cAstno = QString::fromStdString(text::big5Pad(number.toStdString(), 20));
        if (!remembered.empty()) data.select(remembered);
        return true;
    }
    // A box without a usable date gives an empty Date, so the criteria hold a value in any case.
    const auto dateOf = [](framework::StrictDateBox* box) { return box->date().value_or(text::Date()); };
    AssetCriteria criteria;
    criteria.createdFrom = dateOf(DatadateFrom);
    criteria.createdTo = dateOf(DatadateTo);
    criteria.name = Astname->Text1->text();
    criteria.spec = Astspec->Text1->text();
    criteria.condition = Condno->currentData().toString();
    criteria.kind = Kindno->Text1->text();
    criteria.classification = Asfixno->Text1->text();
    criteria.brand = Mstyle->Text1->text();
    criteria.machineNo = Macno->Text1->text();
    criteria.machineType = Mactype->Text1->text();
    criteria.company = Titleno->Text1->text();
    criteria.keeper = QString::fromStdString(text::big5Cut(Keeperno->Text1->text().toStdString(), 10));
    criteria.department = Deptno->Text1->text();
    criteria.location = Inplace->Text1->text();
    // Visibility is tested relative to UserFrame, not to the screen. A hidden field adds an empty
    // string instead of being skipped: with just the third of four shown, the list is "", "", its
    // text, "".
    for (framework::getkey* box : UserFields) criteria.userFields.append(box->isVisibleTo(UserFrame) ? box->Text1->text() : QString());
    criteria.acquiredFrom = dateOf(GetdateFrom);
    criteria.acquiredTo = dateOf(GetdateTo);
    criteria.warrantyFrom = dateOf(PedateFrom);
    criteria.warrantyTo = dateOf(PedateTo);

    const AssetQuery query = assetQuery(criteria);
    const std::string copy = core::TempFiles(state()).tempfile(QStringLiteral("C")).toStdString();
    // The working copy must stay open while the list runs, so it is closed after pickList() has
    // returned.
    if (data.query(query.sql, query.params, copy)) {
        data.cursor(copy)->goTop();
        state().cAstno = pickList(QStringLiteral("lookaset"));
        data.close(copy);
    }
    if (!remembered.empty()) data.select(remembered);
    return true;
}

// "NOSHOW" lets the caller tell a cancelled window from the empty answer of a cancelled list.
void asetsfmt::cancelled() { state().cAstno = QStringLiteral("NOSHOW"); }

}  // namespace orlex::assets

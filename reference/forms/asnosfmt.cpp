/*
 * Asks the user for a classification code and hands it back through cAsfixno. ask seeds that field
 * with the caller's start value, runs the window in the caller's session and returns what the
 * field holds afterwards; confirm and cancelled are what change it. A typed code wins over a name,
 * and the name search in confirm runs just when the code box is blank.
 */
#include "reference/forms/asnosfmt.h"

#include "core/common/TempFiles.h"
#include "platform/text/Big5.h"
#include "platform/text/StringFunctions.h"
#include "reference/forms/ReferenceResultLists.h"

namespace orlex::reference {

asnosfmt::asnosfmt(const framework::FormEnvironment& environment, bool withName)
    : QueryWindow(environment, QStringLiteral("stdforms"), QStringLiteral("分類代號查詢視窗")), withName_(withName) {}

QString asnosfmt::ask(const framework::FormEnvironment& environment, bool withName, const QString& start) {
    asnosfmt window(environment, withName);
    window.cAsfixno = start;
    window.run();
    return window.cAsfixno;
}

void asnosfmt::createCriteria(QGridLayout& layout) {
    Fgetkey1 = new framework::fgetkey(*this, form1());
    Fgetkey1->Label1->setText(QStringLiteral("分類代號"));
    Fgetkey1->Text1->pshowform = QStringLiteral("seekasno");
    Fgetkey1->Text1->pshowselect = QStringLiteral("asno");
    Fgetkey1->Text1->pshowkey = QStringLiteral("asfixno");
    Fgetkey1->Text1->pshoworder = QStringLiteral("asnon");
    Fgetkey1->Text1->setByteWidth(20);
    addRow(layout, QString(), Fgetkey1);
    if (!withName_) return;
    Getkey1 = new framework::getkey(*this, form1());
    Getkey1->Label1->setText(QStringLiteral("分類名稱"));
    Getkey1->Text1->penablephrase = true;
    Getkey1->Text1->setByteWidth(60);
    addRow(layout, QString(), Getkey1);
    connect(Fgetkey1->Text1, &QLineEdit::editingFinished, this, &asnosfmt::showStoredName);
}

void asnosfmt::showStoredName() {
    // A blank or unknown code empties the name box, so the name shown belongs to the code beside
    // it.
    const std::string code = text::rtrim(Fgetkey1->Text1->text().toStdString());
    QString name;
    if (!text::alltrim(code).empty()) {
        db::Params params;
        params.set("code", db::Value::character(code));
        if (auto found = session().queryValue("SELECT asfixname FROM asno WHERE asfixno = :code LIMIT 1", params))
            name = QString::fromStdString(found->text());
    }
    Getkey1->Text1->setText(name);
}

bool asnosfmt::confirm() {
    const QString code = Fgetkey1->Text1->text().trimmed();
    if (!code.isEmpty() || !withName_) {
        cAsfixno = code;
        return true;
    }
    const std::string part = text::alltrim(Getkey1->Text1->text().toStdString());
    if (part.empty()) return true;
    db::DataSession& data = session();
    core::TempFiles temp(state());
    const std::string alias = temp.tempfile(QStringLiteral("C")).toStdString();
    // The window works in its caller's session, so the alias selected there is noted before the
    // search and selected again once the result is closed.
    const std::string selected = data.selectedAlias();
    db::Params params;
    params.set("part", db::Value::character(part));
    db::Cursor* found = data.query("SELECT asfixno, asfixname FROM asno WHERE instr(asfixname, :part) > 0 "
                                   "ORDER BY asfixname COLLATE BIG5, asfixno COLLATE BIG5",
                                   params, alias);
    // A single match is taken without asking and padded to 20, the width of the code box. With no
    // match cAsfixno keeps the value it was given at the start.
    if (found && found->count() == 1) {
        found->goTop();
        cAsfixno = QString::fromStdString(text::big5Pad(found->value("asfixno").text(), 20));
    } else if (found && found->count() > 1) {
        found->goTop();
        cAsfixno = pickList(lookasno().name);
    }
    data.close(alias);
    if (!selected.empty()) data.select(selected);
    return true;
}

}  // namespace orlex::reference

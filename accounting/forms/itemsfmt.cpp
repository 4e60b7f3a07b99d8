// The account query's prefix search and its list.
#include "accounting/forms/itemsfmt.h"

#include "core/common/TempFiles.h"
#include "platform/text/Big5.h"
#include "platform/text/StringFunctions.h"
#include "platform/ui/forms/DialogServices.h"

namespace orlex::accounting {

// Resolves a typed code prefix to the account the chart form should move to. ask runs the window
// on its own stack and returns cItemno, which confirm sets on acceptance and cancelled on a quit.
// confirm collects the matches in a temporary cursor, and with more than one it opens the list
// that lookitems declares.
itemsfmt::itemsfmt(const framework::FormEnvironment& environment)
    : QueryWindow(environment, QStringLiteral("itemsfmt"), QStringLiteral("科目代號查詢視窗")) {}

QString itemsfmt::ask(const framework::FormEnvironment& environment) {
    itemsfmt window(environment);
    window.run();
    return window.cItemno;
}

void itemsfmt::createCriteria(QGridLayout& layout) {
    Itemno = new framework::fgetkey(*this, form1(), QStringLiteral("Itemno"));
    Itemno->Label1->setText(QStringLiteral("科目代號"));
    Itemno->Text1->pshowform = QStringLiteral("seekitem");
    Itemno->Text1->pshowselect = QStringLiteral("items");
    Itemno->Text1->pshowkey = QStringLiteral("itemno");
    Itemno->Text1->pexitcond = true;  // codes not in the chart are searched for as prefixes
    Itemno->Text1->setByteWidth(8);
    addRow(layout, QString(), Itemno);
}

// Returning false keeps the window open. Typing "11" finds "1101" and "1123" but not "2110"; an
// empty entry is a prefix of length 0, so the list offers the whole chart.
bool itemsfmt::confirm() {
    const std::string typed = text::alltrim(Itemno->Text1->text().toStdString());
    // Set before the search, so the typed text stands as the answer when the list is quit and also
    // when exactly one account matches: the full code is not filled in then.
    cItemno = QString::fromStdString(typed);
    db::DataSession& data = session();
    const std::string remembered = data.selectedAlias();
    db::Params p;
    p.set("typed", db::Value::character(typed));
    const std::string alias = core::TempFiles(state()).tempfile(QStringLiteral("C")).toStdString();
    // A prefix compared as text: "%" and "_" in the typed code are plain characters.
    db::Cursor* found = data.query("SELECT itemno, itemname FROM items WHERE substr(itemno, 1, length(:typed)) = :typed "
                                   "ORDER BY itemno COLLATE BIG5",
                                   p, alias);
    if (!found) return false;
    const long count = found->count();
    if (count == 0) {
        data.close(alias);
        if (!remembered.empty()) data.select(remembered);
        messages().msgbox(QStringLiteral("S無此查詢資料"));
        return false;
    }
    if (count > 1) {
        found->goTop();
        const QString chosen = pickList(lookitems().name);
        // A blank or quit answer must not overwrite the typed text. The cut to 8 is the key width
        // that lookitems declares.
        if (!chosen.trimmed().isEmpty() && !chosen.startsWith(ui::noShow())) cItemno = chosen.left(8);
    }
    // The temporary cursor goes first, then the caller's alias is selected again, because the
    // session is still used after the window closes.
    data.close(alias);
    if (!remembered.empty()) data.select(remembered);
    return true;
}

framework::PickListDeclaration lookitems() {
    framework::PickListDeclaration d;
    d.name = QStringLiteral("lookitems");
    d.caption = QStringLiteral("會計科目資料瀏覽視窗");
    d.family = framework::PickListDeclaration::Family::Result;
    d.keyWidth = 8;
    d.columns = {{QStringLiteral("itemno"), QStringLiteral("科目代號")}, {QStringLiteral("itemname"), QStringLiteral("科目名稱")}};
    return d;
}

}  // namespace orlex::accounting

/*
 * Asks for an account short code and accepts it only if a row of items holds it. The path runs
 * from ask through the window to confirm, which checks the typed text and stores it padded in
 * answer, and ask returns that member. The "..." button opens a pick list over a temporary cursor
 * and only fills the entry box, so a picked code still passes through confirm. A caller turns the
 * answer into an account code with accountOf. The list must be registered through
 * registerAccountLists under the name that listShortCodes asks for.
 */
#include "accounting/forms/getlgitemno.h"

#include "core/common/TempFiles.h"
#include "framework/PickListForm.h"
#include "platform/text/Big5.h"
#include "platform/text/StringFunctions.h"
#include "platform/ui/forms/desktop/RegisteredPickLists.h"

namespace orlex::accounting {

namespace {
// One width in bytes for the entry box, the answer, the list's key and its cancel key; they have
// to change together.
constexpr int kShortCodeWidth = 25;

// Cutting before padding gives a fixed width for long and short input alike: "AB" gets 23 blanks.
std::string padded(const QString& typed) {
    return text::big5Pad(text::big5Cut(typed.toStdString(), kShortCodeWidth), kShortCodeWidth);
}
}  // namespace

getlgitemno::getlgitemno(const framework::FormEnvironment& environment)
    : QueryWindow(environment, QStringLiteral("getlgitemno"), QStringLiteral("科目代號簡碼輸入視窗")) {}

QString getlgitemno::ask(const framework::FormEnvironment& environment) {
    getlgitemno window(environment);
    window.run();
    return window.answer;
}

QString getlgitemno::accountOf(db::DataSession& session, const QString& shortCode) {
    db::Params params;
    params.set("code", db::Value::character(text::rtrim(shortCode.toStdString())));
    // Several accounts may share a short code. The order makes the choice repeatable: if 1101 and
    // 1102 both hold it, 1101 is returned.
    const auto found = session.queryValue("SELECT itemno FROM items WHERE lgitemno = :code ORDER BY itemno COLLATE BIG5 LIMIT 1", params);
    return found ? QString::fromStdString(found->text()) : QString();
}

void getlgitemno::createCriteria(QGridLayout& layout) {
    Getkey1 = new framework::getkey(*this, form1());
    Getkey1->Label1->setText(QStringLiteral("簡\u3000\u3000碼"));
    Getkey1->Text1->setByteWidth(kShortCodeWidth);
    Lookbtn = new QPushButton(QStringLiteral("..."), form1());
    Lookbtn->setObjectName(QStringLiteral("Lookbtn"));
    Lookbtn->setToolTip(QStringLiteral("按此鈕可查詢簡碼資料"));
    connect(Lookbtn, &QPushButton::clicked, this, &getlgitemno::listShortCodes);
    auto* row = new QWidget(form1());
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(Getkey1, 1);
    line->addWidget(Lookbtn);
    addRow(layout, QString(), row);
}

bool getlgitemno::confirm() {
    const std::string code = padded(Getkey1->Text1->text());
    db::Params params;
    params.set("code", db::Value::character(text::rtrim(code)));
    // The comparison uses the trimmed code, while the answer keeps its blanks. A refused code
    // leaves answer as it was.
    if (!session().queryValue("SELECT 1 FROM items WHERE lgitemno = :code LIMIT 1", params)) {
        messages().msgbox(english() ? QStringLiteral("SNo such short code, please type again")
                                    : QStringLiteral("S 查無此簡碼資料，請重新輸入"));
        return false;
    }
    answer = QString::fromStdString(code);
    return true;
}

void getlgitemno::listShortCodes() {
    db::DataSession& data = session();
    const std::string typed = text::alltrim(Getkey1->Text1->text().toStdString());
    const std::string alias = core::TempFiles(state()).tempfile(QStringLiteral("C")).toStdString();
    const std::string remembered = data.selectedAlias();
    db::Params params;
    // Typing "B" lists "B1" and "C" but not "A9". An empty box compares '' with '' and so does not
    // narrow the list.
    params.set("typed", db::Value::character(typed));
    // Not below the text, compared over the length of the shorter of the two.
    if (data.query("SELECT itemno, itemname, lgitemno FROM items "
                   "WHERE substr(lgitemno, 1, length(:typed)) >= :typed ORDER BY itemno COLLATE BIG5",
                   params, alias)) {
        data.cursor(alias)->goTop();
        const QString chosen = pickList(looklgitemno().name);
        data.close(alias);
        // Quitting the list gives blanks or the no-show value; in both cases the text already
        // typed stays in the box.
        if (!chosen.trimmed().isEmpty() && chosen != ui::noShow()) Getkey1->Text1->setText(chosen.trimmed());
    }
    if (!remembered.empty()) data.select(remembered);
    gate().moveFocus(Getkey1->Text1);
}

const framework::PickListDeclaration& looklgitemno() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid for the opener and for later calls.
    static const framework::PickListDeclaration d = [] {
        framework::PickListDeclaration l;
        l.name = QStringLiteral("looklgitemno");
        l.caption = QStringLiteral("會計科目資料瀏覽視窗");
        l.family = framework::PickListDeclaration::Family::Result;
        l.columns = {{QStringLiteral("lgitemno"), QStringLiteral("簡碼")},
                     {QStringLiteral("itemno"), QStringLiteral("科目代號")},
                     {QStringLiteral("itemname"), QStringLiteral("科目名稱")}};
        l.keyWidth = kShortCodeWidth;
        l.cancelKey = QString(kShortCodeWidth, QLatin1Char(' '));
        return l;
    }();
    return d;
}

void registerAccountLists(ui::RegisteredPickLists& lists, const framework::FormEnvironment& environment) {
    lists.add(looklgitemno().name, framework::PickListForm::opener(environment, looklgitemno()));
}

}  // namespace orlex::accounting

// The numbering prompts' fields, checks and hand-back.
#include "register/forms/AssetNumberPrompts.h"

#include <QHBoxLayout>
#include <QLabel>

#include "reference/forms/asnosfmt.h"

namespace orlex::assets {

// Looks up one name by its code. A blank code returns at once without a query, and a code that
// isn't found also gives an empty string, so callers can't tell the two apart.
QString codeName(db::DataSession& session, const char* table, const char* keyField, const char* nameField,
                 const QString& code) {
    if (code.trimmed().isEmpty()) return {};
    db::Params params;
    // Only the code is bound as a parameter. The table and field names are joined into the SQL
    // text, so they must be constants of the program and never user input. The code is bound
    // untrimmed, as trimming serves only the blank test.
    params.set("code", db::Value::character(code.toStdString()));
    const auto found = session.queryValue(std::string("SELECT ") + nameField + " FROM " + table + " WHERE " + keyField +
                                              " = :code LIMIT 1",
                                          params);
    return found ? QString::fromStdString(found->text()) : QString();
}

namespace {

// A display box for a looked-up name. It is read-only and takes no focus, so tabbing goes from one
// entry field to the next.
QLineEdit* nameBox(QWidget* parent, const QString& name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setMinimumWidth(220);
    return box;
}

// Sets up a code field in one place: its caption, the pick list it opens, and the table, key and
// order behind it. The width is counted in bytes, not characters.
void codeField(framework::fgetkey* field, const QString& caption, const char* list, const char* table, const char* key,
               const char* order, int width) {
    field->Label1->setText(caption);
    field->Text1->pshowform = QString::fromLatin1(list);
    field->Text1->pshowselect = QString::fromLatin1(table);
    field->Text1->pshowkey = QString::fromLatin1(key);
    field->Text1->pshoworder = QString::fromLatin1(order);
    field->Text1->setByteWidth(width);
}

// Shows the code's name in `box` each time the code field is accepted.
void followName(framework::fgetkey* field, QLineEdit* box, db::DataSession& session, const char* table, const char* key,
                const char* name) {
    // The lambda lives as long as the field, so the session and the box must too. The three names
    // are kept as bare pointers, which works because callers pass string literals; a temporary
    // string's buffer would dangle.
    field->Text1->afterAccept = [field, box, &session, table, key, name] {
        box->setText(codeName(session, table, key, name, field->Text1->text()));
    };
}

// A refused field keeps the window open.
bool accepted(framework::fgetkey* field) { return field->Text1->acceptField(); }

}  // namespace

// ---- astnokind

astnokind::astnokind(const framework::FormEnvironment& environment)
    : QueryWindow(environment, QStringLiteral("astnokind"), QStringLiteral("資產編號依資產類別新增視窗")) {}

// Runs the window on the stack and copies out its answer. The answer starts unconfirmed and only a
// successful confirm() fills it, so closing the window any other way returns confirmed = false.
PromptAnswer astnokind::ask(const framework::FormEnvironment& environment) {
    astnokind window(environment);
    window.run();
    return window.answer;
}

void astnokind::createCriteria(QGridLayout& layout) {
    Fgetkey1 = new framework::fgetkey(*this, form1());
    codeField(Fgetkey1, QStringLiteral("資產類別"), "seekastkind", "astkind", "kindno", "kindn", 10);
    Kindname = nameBox(form1(), QStringLiteral("Kindname"));
    followName(Fgetkey1, Kindname, session(), "astkind", "kindno", "kindname");
    addRow(layout, QString(), Fgetkey1);
    addRow(layout, QString(), Kindname);
}

// The field is accepted before it is read, so its checks have run on the text that is handed back.
// A blank code is tested separately, and returning false keeps the window open.
bool astnokind::confirm() {
    if (!accepted(Fgetkey1)) return false;
    const QString code = Fgetkey1->Text1->text().trimmed();
    if (code.isEmpty()) {
        messages().msgbox(QStringLiteral("S 資產類別,不可以為空白,請檢查"));
        return false;
    }
    // The members are confirmed, kindno, asfixno and letter, in that order; the last two stay
    // empty for this prompt.
    answer = {true, code, {}, {}};
    return true;
}

// ---- astnoasf

astnoasf::astnoasf(const framework::FormEnvironment& environment)
    : QueryWindow(environment, QStringLiteral("astnoasf"), QStringLiteral("資產編號依分類代號新增視窗")) {}

PromptAnswer astnoasf::ask(const framework::FormEnvironment& environment) {
    astnoasf window(environment);
    window.run();
    return window.answer;
}

void astnoasf::createCriteria(QGridLayout& layout) {
    Fgetkey1 = new framework::fgetkey(*this, form1());
    codeField(Fgetkey1, QStringLiteral("分類代號"), "seekasno", "asno", "asfixno", "asnon", 20);
    Asfixname = nameBox(form1(), QStringLiteral("Asfixname"));
    followName(Fgetkey1, Asfixname, session(), "asno", "asfixno", "asfixname");
    Query1 = new framework::scmdbtn(form1(), QStringLiteral("Query1"), QStringLiteral("..."));
    connect(Query1, &QPushButton::clicked, this, &astnoasf::query);
    // The field and its query button share one row widget, with the stretch on the field so that
    // the button keeps its own size.
    auto* row = new QWidget(form1());
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(Fgetkey1, 1);
    line->addWidget(Query1);
    addRow(layout, QString(), row);
    addRow(layout, QString(), Asfixname);
}

// Picks a classification through the query window and puts it in the field. The prompt stays open,
// and confirm() still accepts the value later.
void astnoasf::query() {
    framework::FormEnvironment here = environment();
    // The query gets a copy of the environment that points to this window's session, so both read
    // the same data.
    here.session = &session();
    const QString code = reference::asnosfmt::ask(here, true);
    // A blank answer or one starting with NOSHOW means that nothing was picked, and the code
    // already typed is kept.
    if (code.trimmed().isEmpty() || code.startsWith(QStringLiteral("NOSHOW"))) return;
    Fgetkey1->Text1->setText(code.trimmed());
    // This path doesn't call acceptField(), so the name is looked up here rather than left to the
    // afterAccept handler.
    Asfixname->setText(codeName(session(), "asno", "asfixno", "asfixname", code));
    Fgetkey1->Text1->setFocus();
}

bool astnoasf::confirm() {
    if (!accepted(Fgetkey1)) return false;
    const QString code = Fgetkey1->Text1->text().trimmed();
    if (code.isEmpty()) {
        messages().msgbox(QStringLiteral("S 分類代號,不可以為空白,請檢查"));
        return false;
    }
    // The classification goes in the third member, asfixno; kindno before it is left empty.
    answer = {true, {}, code, {}};
    return true;
}

// ---- astnokindlt

astnokindlt::astnokindlt(const framework::FormEnvironment& environment)
    : QueryWindow(environment, QStringLiteral("astnokindlt"), QStringLiteral("資產編號依資產類別+字母+分類代號新增視窗")) {}

PromptAnswer astnokindlt::ask(const framework::FormEnvironment& environment) {
    astnokindlt window(environment);
    window.run();
    return window.answer;
}

// Mark 350 set to "1" allows five characters for the category; any other value, a blank one
// included, gives four.
int astnokindlt::categoryWidth() const { return state().getmark(350, 1) == QStringLiteral("1") ? 5 : 4; }

void astnokindlt::createCriteria(QGridLayout& layout) {
    // Read once, so the length check, its message and the note beside the field all use the same
    // number.
    const int width = categoryWidth();
    Fgetkey1 = new framework::fgetkey(*this, form1());
    codeField(Fgetkey1, QStringLiteral("資產類別"), "seekastkind", "astkind", "kindno", "kindn", 10);
    Fgetkey1->Text1->pexitcond = true;
    Kindname = nameBox(form1(), QStringLiteral("Kindname"));
    Getkey1 = new framework::getkey(*this, form1());
    Getkey1->Label1->setText(QStringLiteral("自訂字母"));
    Getkey1->Text1->setByteWidth(1);
    Fgetkey2 = new framework::fgetkey(*this, form1(), QStringLiteral("Fgetkey2"));
    codeField(Fgetkey2, QStringLiteral("分類代號"), "seekasno", "asno", "asfixno", "asnon", 20);
    Fgetkey2->Text1->pexitcond = true;
    Asfixname = nameBox(form1(), QStringLiteral("Asfixname"));

    // A category past the width is told and kept; a classification past 5 is refused.
    Fgetkey1->Text1->pfurthercheck = [this, width](const QString& code) {
        // The length is counted in characters after trimming. With a width of 4, "ABCDE" brings up
        // the message but is still accepted, so confirm() can hand back a category longer than the
        // width.
        if (code.trimmed().size() > width)
            messages().msgbox(QStringLiteral("S 資產類別最長只能輸入%1碼").arg(width));
        return true;
    };
    Fgetkey2->Text1->pfurthercheck = [this](const QString& code) {
        // The field itself is set to 20 bytes, so this check is what holds the classification to
        // five: "12345" passes and "123456" is refused.
        if (code.trimmed().size() <= 5) return true;
        messages().msgbox(QStringLiteral("S 分類代號最長只能輸入5碼"));
        return false;
    };
    followName(Fgetkey1, Kindname, session(), "astkind", "kindno", "kindname");
    followName(Fgetkey2, Asfixname, session(), "asno", "asfixno", "asfixname");

    // Puts a field and a short hint on one row. The row is a child of the form and is the parent
    // of the label.
    const auto withNote = [this](QWidget* field, const QString& note) {
        auto* row = new QWidget(form1());
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->addWidget(field, 1);
        line->addWidget(new QLabel(note, row));
        return row;
    };
    addRow(layout, QString(), withNote(Fgetkey1, QStringLiteral("(資產類別%1碼)").arg(width)));
    addRow(layout, QString(), withNote(Getkey1, QStringLiteral("(自訂字母1碼)")));
    addRow(layout, QString(), withNote(Fgetkey2, QStringLiteral("(分類代號5碼)")));
    addRow(layout, QStringLiteral("類別名稱"), Kindname);
    addRow(layout, QStringLiteral("資產名稱"), Asfixname);
}

bool astnokindlt::confirm() {
    // The fields are accepted from top to bottom and the first refusal stops the rest, so the user
    // deals with one field at a time. The blank checks follow only once all three have been
    // accepted.
    if (!accepted(Fgetkey1) || !Getkey1->Text1->acceptField() || !accepted(Fgetkey2)) return false;
    const QString kind = Fgetkey1->Text1->text().trimmed();
    const QString letter = Getkey1->Text1->text().trimmed();
    const QString asfix = Fgetkey2->Text1->text().trimmed();
    if (kind.isEmpty()) {
        messages().msgbox(QStringLiteral("S 資產類別,不可以為空白,請檢查"));
        return false;
    }
    if (letter.isEmpty()) {
        messages().msgbox(QStringLiteral("S 請輸入字母"));
        return false;
    }
    if (asfix.isEmpty()) {
        messages().msgbox(QStringLiteral("S 分類代號,不可以為空白,請檢查"));
        return false;
    }
    // The letter goes last although it is the second field on the window. The three codes are all
    // QString, so swapping them would still compile and would mix up the parts of the number.
    answer = {true, kind, asfix, letter};
    return true;
}

}  // namespace orlex::assets

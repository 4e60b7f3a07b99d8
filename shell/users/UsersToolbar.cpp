// New, Edit, Save and Print of the users form.
#include "shell/users/UsersToolbar.h"

#include "platform/db/Cursor.h"
#include "shell/PasswordVerifier.h"
#include "shell/users/pusermark.h"
#include "shell/users/usermark.h"

namespace orlex::shell::users {
namespace {

// Each row starts as a blank record and the replaces then fill that record, so appendBlank must
// come first. The flags go to fields named by index: flags[0] to ok0, flags[1] to ok1. logno and
// usright are not set here; doSave fills them in.
void appendRows(db::Cursor& rights, const std::vector<RightsRow>& rows) {
    for (const RightsRow& row : rows) {
        rights.appendBlank();
        rights.replace("funno", db::Value::character(row.funno.toStdString()));
        rights.replace("funname", db::Value::character(row.funname.toStdString()));
        rights.replace("menucol", db::Value::numeric(row.menucol));
        rights.replace("menurow", db::Value::numeric(row.menurow));
        rights.replace("rem", db::Value::character(row.rem.toStdString()));
        for (std::size_t n = 0; n < row.flags.size(); ++n)
            rights.replace("ok" + std::to_string(n), db::Value::logical(row.flags[n]));
    }
}

}  // namespace

UsersToolbar::UsersToolbar(usermark& form, QWidget* parent) : cmdmenu(form, parent), users_(form) {}

// The leading letter tells msgbox what kind of message it gets. C texts end up among the status
// texts, while S and W mark the notices and warnings used elsewhere in this toolbar.
void UsersToolbar::status(const QString& text) { users_.messages().msgbox(QLatin1Char('C') + text); }

// The users:: qualifier is needed because this member hides the free function of the same name.
// Callers must return on false, and both do so before calling the base toolbar, which leaves the
// form in the state it was in.
bool UsersToolbar::readCatalogue(std::vector<RightsRow>* rows) {
    if (users::readCatalogue(users_.session(), users_.catalogueFile(), rows)) return true;
    users_.messages().msgbox(QStringLiteral("W權限項目檔無法開啟:") + QString::fromStdString(users_.catalogueFile().string()));
    return false;
}

// The rights view's rows become `rows`: every row it held is marked deleted first.
void UsersToolbar::fillRights(const std::vector<RightsRow>& rows) {
    db::DataSession& s = users_.session();
    db::Cursor* rights = s.cursor("useritem_v");
    if (!rights) return;
    // The selected work area is put back at the end, so a caller's selection survives the refill.
    const std::string remembered = s.selectedAlias();
    rights->deleteWhere();
    appendRows(*rights, rows);
    rights->goTop();
    if (!remembered.empty()) s.select(remembered);
}

// The catalogue is read before the base class enters the New state, so an unreadable file leaves
// the form browsing. The rows are filled after the base call, into the view as New has left it.
void UsersToolbar::doNew() {
    std::vector<RightsRow> catalogue;
    if (!readCatalogue(&catalogue)) return;
    cmdmenu::doNew();
    status(QStringLiteral("功能表整理中,請稍待!"));
    // A new user starts with each right granted, "1111111111" per function; the operator then
    // takes rights away.
    for (RightsRow& row : catalogue) row.flags.fill(true);
    fillRights(catalogue);
    users_.refresh();
}

// Brings the user's rights rows into line with the catalogue on entering Edit. If they already
// agree the rows stay untouched; otherwise they are rebuilt, with the flags of known function
// names kept. Nothing reaches the tables until doSave.
void UsersToolbar::doEdit() {
    // With no user shown there is nothing to edit (the framework's own refusal).
    if (db::Cursor* shown = users_.session().cursor("usermark_v"); !shown || shown->eof()) {
        users_.messages().msgbox(QStringLiteral("S 無資料可修改，請點選新增功能"));
        return;
    }
    std::vector<RightsRow> catalogue;
    if (!readCatalogue(&catalogue)) return;
    cmdmenu::doEdit();
    // The base class may decline to enter Edit; the rights rows must then stay as they are.
    if (users_.pCondflag() != int(framework::EditState::Edit)) return;
    status(QStringLiteral("項目檢核中,請稍待!"));
    db::DataSession& s = users_.session();
    db::Cursor* rights = s.cursor("useritem_v");
    if (!rights) return;
    // A function that merely vanished from the catalogue does not count as a change: stored 甲, 乙,
    // 丙 against a catalogue of 甲, 乙 keeps three rows. Once something else is new or renamed, the
    // rebuild drops such leftovers too.
    if (!catalogueChanged(catalogue, rowsOf(*rights))) {
        users_.messages().msgbox(QStringLiteral("C檢核項目完成"));
    } else {
        // The flags come from the rows as the table holds them, carried by function name.
        const std::string remembered = s.selectedAlias();
        const std::string code = s.cursor("usermark_v")->value("logno").text();
        std::vector<RightsRow> stored;
        // The table is opened under an alias of its own, so this scan does not move the rights
        // view's cursor.
        if (db::Cursor* table = s.use("useritem", "users_stored")) {
            for (table->goTop(); !table->eof(); table->skip()) {
                if (table->value("logno").text() != code) continue;
                RightsRow row;
                // The function number is left empty in these rows, since the flags are matched by
                // name: a function moved from 01-02 to 02-02 under the same name keeps its flags.
                row.funname = QString::fromStdString(table->value("funname").text());
                for (std::size_t n = 0; n < row.flags.size(); ++n)
                    row.flags[n] = table->value("ok" + std::to_string(n)).logicalValue();
                stored.push_back(row);
            }
            s.close("users_stored");
        }
        // This has to precede fillRights, which itself remembers whichever work area is selected
        // when it is called.
        if (!remembered.empty()) s.select(remembered);
        fillRights(rebuiltRows(catalogue, stored));
        users_.messages().msgbox(QStringLiteral("S檢核項目有更新,請再定義權限"));
    }
    rights->goTop();
    users_.refresh();
}

// Checks the code of a new user, blank first and then taken. On refusal it tells the operator,
// puts the focus back on the code box and returns false, and doSave stops before changing a row.
bool UsersToolbar::codeAcceptable(const QString& code) {
    if (code.isEmpty()) {
        users_.messages().msgbox(QStringLiteral("S使用識別碼不可空白"));
        focusKeyField();
        return false;
    }
    if (users_.codeTaken(code)) {
        users_.showFieldMessage(QStringLiteral("此編號已存在檔內"), QStringLiteral("This number already exists within the file"));
        focusKeyField();
        return false;
    }
    return true;
}

// Checks the input, completes the rows of both views and lets the base class store them. Each
// early return comes before cmdmenu::doSave, so a refused save writes nothing to the tables and
// leaves the form in its editing state.
void UsersToolbar::doSave() {
    db::DataSession& s = users_.session();
    db::Cursor* user = s.cursor("usermark_v");
    db::Cursor* rights = s.cursor("useritem_v");
    if (!user || !rights) return;
    status(QStringLiteral("密碼設定檢核中,請稍待!"));
    const bool adding = users_.pCondflag() == int(framework::EditState::New);
    const QString code = users_.typedCode();
    // An edited user is not checked, as its own stored code would be found as taken.
    if (adding && !codeAcceptable(code)) return;
    // Outer blanks are not part of the password, so a box holding only blanks counts as empty.
    const QString password = users_.Password1->text().trimmed();
    if (adding && password.isEmpty()) {
        users_.messages().msgbox(QStringLiteral("S新增使用者必須輸入密碼"));
        users_.Password1->setFocus(Qt::OtherFocusReason);
        return;
    }
    const db::Value logno = adding ? db::Value::character(code.toStdString()) : user->value("logno");
    if (adding) user->replace("logno", logno);
    // usright is the string form of the ten flags, position n standing for ok n: a row with just
    // ok1 ticked gets "0100000000". logno is written on each row because rows added by fillRights
    // do not carry it yet.
    for (rights->goTop(); !rights->eof(); rights->skip()) {
        RightsFlags flags{};
        for (std::size_t n = 0; n < flags.size(); ++n) flags[n] = rights->value("ok" + std::to_string(n)).logicalValue();
        rights->replace("usright", db::Value::character(rightsString(flags).toStdString()));
        rights->replace("logno", logno);
    }
    status(QStringLiteral("檢核完成,存檔中!"));
    // An empty box can get this far only in Edit, and then logid keeps the stored verifier.
    if (!password.isEmpty()) {
        const QString verifier = PasswordVerifier::make(password, users_.services().passwordCost);
        // An empty verifier means that hashing failed; storing it would replace the user's
        // password with nothing.
        if (verifier.isEmpty()) {
            users_.messages().msgbox(QStringLiteral("W密碼無法加密,資料未存檔,請再試一次"));
            return;
        }
        user->replace("logid", db::Value::character(verifier.toStdString()));
    }
    cmdmenu::doSave();
    // The cursor is asked for again after the base save instead of reusing the pointer taken
    // before it.
    if (db::Cursor* shown = s.cursor("useritem_v")) shown->goTop();
    users_.refresh();
}

void UsersToolbar::printprg() {
    users_.cLogno = users_.typedCode();
    // The print form gets a copy of the environment with this form's session in it, because it
    // reads the current user and rights rows from the views open there.
    framework::FormEnvironment shared = users_.environment();
    shared.session = &users_.session();
    pusermark print(shared, users_.services(), users_.cLogno);
    // start comes before the hook, so the hook receives a started form; exec then waits until the
    // print form closes.
    print.start();
    if (users_.services().whilePrintOpen) users_.services().whilePrintOpen(print);
    print.exec();
    users_.session().select("usermark_v");
}

}  // namespace orlex::shell::users

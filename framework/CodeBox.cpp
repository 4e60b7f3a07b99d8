// Pick and validation of a code box.
#include "framework/CodeBox.h"

#include "framework/PickListTable.h"
#include "framework/stdforms.h"
#include "platform/ui/forms/DialogServices.h"

namespace orlex::framework {

// Fills a code field from a pick list or checks the code typed into it. Both paths share the form
// set's pfuture2: a successful pick leaves the windows mark there, the next check accepts the code
// on that mark and clears it, and typing in between removes it. Because pick and check may change
// the session's selected table, each notes the alias first and selects it again afterwards.
CodeBox::CodeBox(stdforms& form, Kind kind, QWidget* parent)
    : EntryLineEdit(parent), FieldControl(form, this, EntryRule::EditStates), kind_(kind) {
    if (kind == Kind::Bare) pshowcol = 5;
    setUpperCaseTyping(form.state().getmark(80, 1) == QStringLiteral("1"));
    setSelectAllWhenEmpty(false);
    setToolTip(form.english() ? QStringLiteral("Browsable data under the mouse two") : QStringLiteral("按滑鼠二下可瀏覽資料"));
    // The user's own typing after a pick is checked again.
    connect(this, &QLineEdit::textEdited, this, [this] {
        // textEdited fires for the user's typing but not for setText, so the code that pick puts
        // in keeps its mark. Other contents of pfuture2 are left alone.
        if (formSet().pfuture2.toString() == stdforms::windowsMark()) formSet().pfuture2 = QString();
    });
    applyEntryState();
}

void CodeBox::setMainKey(bool mainKey) {
    pmainkey = mainKey;
    setEntryRule(mainKey ? EntryRule::MainKey : EntryRule::EditStates);
}

CodeFieldSettings CodeBox::settings() const { return {pshowselect, pshowkey, pshoworder, pmainkey, pexitcond}; }

// The two kinds take their choice from different places: a labelled box from its own pquickseek, a
// bare one from mark 61 of the form state, where "1" means the query and anything else the index
// search.
CodeLookup CodeBox::lookup() const {
    if (kind_ == Kind::Labelled) return pquickseek ? CodeLookup::IndexSearch : CodeLookup::Query;
    return formSet().state().getmark(61, 1) == QStringLiteral("1") ? CodeLookup::Query : CodeLookup::IndexSearch;
}

void CodeBox::pick() {
    if (pshowform.trimmed().isEmpty()) return;  // a code field without a list
    stdforms& form = formSet();
    const auto* dialogs = form.environment().ui.dialogs;
    if (!dialogs || !dialogs->picks) return;
    db::DataSession& session = form.session();
    const std::string alias = session.selectedAlias();
    const db::Cursor* selected = session.selected();
    const std::int64_t recno = selected ? selected->recno() : 0;
    // Set before the list opens and kept only if a value is chosen; a cancelled pick empties it
    // below.
    form.pfuture2 = stdforms::windowsMark();
    const QString result = PickListTable::openForCode(form, {pshowform, text(), pshowrow, pshowcol, &form, {}});
    // The order of the tests matters: select has to run for both kinds so that each gets its table
    // back, while only a bare box goes on to restore the record.
    if (!alias.empty() && session.select(alias) && kind_ == Kind::Bare) {
        db::Cursor* c = session.selected();
        // Record 0 stands for no selected cursor at the start. That, or a number beyond the
        // table's present count including deleted rows, sends the cursor to the top instead.
        if (recno > 0 && recno <= c->countWithDeleted()) {
            c->goRecord(recno);
        } else {
            c->goTop();
        }
    }
    form.pshowmark = result != ui::noShow();
    if (form.pshowmark) {
        setText(result);
    } else {
        // A cancelled pick leaves the typed code to be checked as usual.
        form.pfuture2 = QString();
    }
    setFocus(Qt::OtherFocusReason);
}

db::Value CodeBox::controlValue() const { return db::Value::character(text().toStdString()); }

void CodeBox::showValue(const db::Value& value) { setText(QString::fromStdString(value.text())); }

bool CodeBox::check() {
    stdforms& form = formSet();
    db::DataSession& session = form.session();
    const std::string alias = session.selectedAlias();
    const CodeVerdict verdict = CodeCheck::validate(session, settings(), lookup(), text(), form.pCondflag(), form.pfuture2);
    // Done before the further check and the messages, so they run with the caller's table
    // selected.
    if (!alias.empty()) session.select(alias);
    // The form's own check also runs for codes accepted without a look-up, such as an empty one or
    // one just picked, so it must cope with both.
    if (verdict == CodeVerdict::Accepted) return !pfurthercheck || pfurthercheck(text());
    if (verdict == CodeVerdict::RefusedExisting) {
        form.showFieldMessage(QStringLiteral("此編號已存在檔內"), QStringLiteral("This number already exists within the file"));
    } else {
        form.showFieldMessage(QStringLiteral("此資料不在檔內"), QStringLiteral("Numbers are not file"));
    }
    if (form.state()._xtouchmode == QStringLiteral("!")) clear();
    return false;
}

void CodeBox::setEnterable(bool enterable) {
    setReadOnly(!enterable);
    FieldControl::setEnterable(enterable);
}

}  // namespace orlex::framework

// Buttons and actions of the code-table toolbar.
#include "framework/editing/cmdmenu2.h"

#include <QHBoxLayout>

#include "core/common/RightsGuard.h"
#include "framework/EntryLog.h"
#include "framework/editing/AdjustWindows.h"
#include "framework/editing/LockWaitPrompt.h"
#include "framework/stdforms.h"
#include "platform/ui/forms/KeyMap.h"

namespace orlex::framework {

// Runs a toolbar that edits one cursor, named by ptablename, as a whole table. Clicks reach the
// actions, which test the rights where needed and call a step. Edit sets the mode flags and fires
// its event; Save writes the cursor's rows in one transaction. Save, Undo, Search and Print then
// finish through toBrowse, which clears the flags, fires the closing events and refreshes the
// form. Save and Undo also put back the session's selected alias, so the rest of the form goes on
// with the cursor it had chosen.
cmdmenu2::cmdmenu2(stdforms& form, QWidget* parent, const QString& name) : QWidget(parent), form_(form) {
    setObjectName(name);
    const bool english = form.english();
    const auto caption = [english](const char* chinese, const char* englishText, char key) {
        return (english ? QLatin1String(englishText) : QString::fromUtf8(chinese)) + QStringLiteral("\\<") + QLatin1Char(key);
    };
    const auto plain = [&](const char* member, const char* chinese, const char* englishText, char key) {
        auto* b = new QPushButton(ui::KeyMap::accessKeyCaption(caption(chinese, englishText, key)), this);
        b->setObjectName(QLatin1String(member));
        return b;
    };
    // Gated buttons get the raw caption with its "\<" marker and a rights position, where plain
    // ones have the caption converted by KeyMap first.
    const auto gated = [&](const char* member, int position, const char* chinese, const char* englishText, char key) {
        auto* b = new GatedButton(form, position, caption(chinese, englishText, key), this);
        b->setObjectName(QLatin1String(member));
        return b;
    };
    savebtn = plain("savebtn", "存檔", "Save", 'S');
    abortbtn = plain("abortbtn", "還原", "Undo", 'U');
    prnbtn = gated("prnbtn", 6, "列印", "Print", 'P');
    closebtn = plain("closebtn", "離開", "Quit", 'C');
    editbtn = gated("editbtn", 4, "修改", "Edit", 'E');
    seabtn = gated("seabtn", 3, "查詢", "Read", 'R');
    showbtn = gated("showbtn", 7, "調整", "Modi", 'O');
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    for (QPushButton* b : {savebtn, abortbtn, static_cast<QPushButton*>(prnbtn), closebtn,
                           static_cast<QPushButton*>(editbtn), static_cast<QPushButton*>(seabtn),
                           static_cast<QPushButton*>(showbtn)})
        row->addWidget(b);
    // Nothing is being edited yet, so there is nothing to store or throw away; the Edit step
    // brings these two on through applyButtons.
    savebtn->setEnabled(false);
    abortbtn->setEnabled(false);
    if (form.state().getmark(111, 1) == QStringLiteral("1")) {
        showbtn->setEnabled(false);
        showbtn->hide();
    }
    connect(savebtn, &QPushButton::clicked, this, [this] { saveAction(); });
    connect(abortbtn, &QPushButton::clicked, this, [this] { undoAction(); });
    // Lets Undo work even while a field holds input its check refuses, since those changes are
    // dropped anyway.
    form.gate().letThrough(abortbtn);
    prnbtn->onClick([this] { printAction(); });
    connect(closebtn, &QPushButton::clicked, this, [this] { closeAction(); });
    editbtn->onClick([this] { editAction(); });
    seabtn->onClick([this] { searchAction(); });
    showbtn->onClick([this] { adjustAction(); });
}

void cmdmenu2::browseButtons() { applyButtons(ButtonSet::browse()); }

// The group's buttons of a set of the edit-state table; it has no New or Delete, and its
// Adjust keeps its flag.
void cmdmenu2::applyButtons(const ButtonSet& set) {
    seabtn->setEnabled(set.search);
    editbtn->setEnabled(set.edit);
    prnbtn->setEnabled(set.printAdjust);
    closebtn->setEnabled(set.close);
    savebtn->setEnabled(set.save);
    abortbtn->setEnabled(set.undo);
}

bool cmdmenu2::enter(EditEvent event) {
    const auto step = form_.fire(event);
    if (step) applyButtons(step->buttons);
    return step.has_value();
}

long cmdmenu2::currentRecno() const {
    // The alias is trimmed here and in Save and Undo alike, so that a padded setting finds the
    // same cursor everywhere.
    const db::Cursor* c = form_.session().cursor(ptablename.trimmed().toStdString());
    return c ? long(c->recno()) : 0;
}

void cmdmenu2::toBrowse(std::initializer_list<EditEvent> events) {
    form_.pnewflag = false;
    form_.pupdmode = false;
    // Events run in the order given, and each accepted one sets the buttons, so the last accepted
    // step decides what is seen. An empty list still clears the flags and refreshes.
    for (EditEvent e : events) enter(e);
    form_.refresh();
}

void cmdmenu2::doEdit() {
    form_.pnewflag = false;
    form_.pupdmode = true;
    form_.pnowpos = currentRecno();
    enter(EditEvent::Edit);
    form_.refresh();
}

bool cmdmenu2::doSave() {
    db::DataSession& session = form_.session();
    const std::string alias = ptablename.trimmed().toStdString();
    std::string remembered = session.selectedAlias();
    // With no alias selected there is nothing to go back to, so the edited table becomes the
    // selection afterwards.
    if (remembered.empty()) remembered = alias;
    db::Cursor* c = session.cursor(alias);
    bool saved = false;
    if (c) {
        session.select(alias);
        {
            // The inner block keeps the wait hook installed just for the transaction, rollback
            // included, and restores the default before any result is shown. The user is asked at
            // attempt 1 and then at 200, 400 and so on; after a refusal each further wait is
            // declined without asking.
            LockWaitPrompt waits(form_.messages(), form_.english());
            if (session.begin()) {
                // Called inside the transaction and ahead of the delete and the update, so changes
                // it makes to the cursor's rows are there when they are written.
                beforeWrite(*c);
                // The order matters and each part runs only if the one before succeeded: delete by
                // pdelkey, write the rows, commit. If any of them fails, the rollback undoes the
                // delete too.
                saved = c->deleteWhere(pdelkey.toStdString()) && c->tableUpdate(db::UpdateScope::AllRows, true) &&
                        session.commit();
                if (!saved) session.rollback();
            }
        }
        // The rollback covers the database only; the cursor's own pending changes are dropped
        // here, also when the transaction could not begin.
        if (!saved) c->tableRevert(db::UpdateScope::AllRows);
    }
    if (saved) {
        form_.messages().msgbox(form_.english() ? QStringLiteral("SSave completed!") : QStringLiteral("S存檔完畢!"));
    } else {
        form_.messages().msgbox(form_.english() ? QStringLiteral("WSave unsuccessful,please check and re-save!")
                                                : QStringLiteral("W存檔不成功!請重存!"));
    }
    if (c && pviewdbf) c->requery();
    session.select(remembered);
    // Both outcomes leave edit mode, by different events. A missing cursor counts as a failed save
    // and comes this way too.
    toBrowse({saved ? EditEvent::Save : EditEvent::SaveAbandoned});
    return saved;
}

void cmdmenu2::undoAction() {
    db::DataSession& session = form_.session();
    std::string remembered = session.selectedAlias();
    if (remembered.empty()) remembered = ptablename.trimmed().toStdString();
    // The result is kept because UndoDone may follow only an Undo that the state table accepted.
    // The revert and the refresh happen in either case.
    const bool undoing = form_.fire(EditEvent::Undo).has_value();
    if (db::Cursor* c = session.cursor(ptablename.trimmed().toStdString())) {
        c->tableRevert(db::UpdateScope::AllRows);
        if (pviewdbf) c->requery();
    }
    session.select(remembered);
    toBrowse(undoing ? std::initializer_list<EditEvent>{EditEvent::UndoDone} : std::initializer_list<EditEvent>{});
}

void cmdmenu2::doSearch() {
    form_.pnowpos = currentRecno();
    // Both events are fired back to back with no hook between them, so an override that searches
    // has to do its work itself.
    toBrowse({EditEvent::Search, EditEvent::SearchDone});
}

void cmdmenu2::doPrint() { toBrowse({EditEvent::Print, EditEvent::PrintDone}); }

void cmdmenu2::closeAction() {
    EntryLog* log = form_.environment().entryLog;
    // The log is optional, and the form is released whether or not a record was written.
    if (log && log->available()) {
        LogRecord record;
        record.program = form_.form1()->windowTitle();
        record.document = form_.english() ? QStringLiteral("Quit") : QStringLiteral("離開處理");
        record.action = QStringLiteral("closebtn");
        log->write(record);
    }
    form_.release();
}

void cmdmenu2::doAdjust() { AdjustWindows::openFor(adjustWindows, form_); }

void cmdmenu2::editAction() {
    if (form_.allows(core::RightsGuard::kEdit)) doEdit();
}
// The right is tested first, so doSave does not run without it; false can therefore mean a refused
// right as well as a failed save.
bool cmdmenu2::saveAction() { return form_.allowsState(form_.pCondflag()) && doSave(); }
void cmdmenu2::searchAction() {
    if (form_.allows(core::RightsGuard::kSearch)) doSearch();
}
void cmdmenu2::printAction() {
    if (form_.allows(core::RightsGuard::kPrint)) doPrint();
}
void cmdmenu2::adjustAction() {
    if (form_.allows(core::RightsGuard::kScreen)) doAdjust();
}

}  // namespace orlex::framework

// The transactions of Save and Delete, and Undo.
#include "framework/editing/DocumentActions.h"

#include "framework/editing/LockWaitPrompt.h"
#include "framework/editing/cmdmenu.h"
#include "framework/editing/fpointer.h"
#include "framework/stdforms.h"

namespace orlex::framework {

// The toolbar and its form are held by reference, so both must outlive this object.
DocumentActions::DocumentActions(cmdmenu& toolbar) : toolbar_(toolbar), form_(toolbar.formSet()) {}

// Both mode flags are cleared before the event is entered, so whatever enter runs finds the form
// neither adding nor editing.
void DocumentActions::backToBrowse(EditEvent event) {
    form_.pnewflag = false;
    form_.pupdmode = false;
    toolbar_.enter(event);
}

// The result of the transaction is reduced to `code`: empty means saved, otherwise eleven flags
// with '0' for each failed slot. If the second detail cursor alone is refused, the code is
// 11011111111, because slot 0 is the main cursor. The handlers that show messages and change the
// edit state run after the transaction has ended.
DocumentActions::Outcome DocumentActions::save() {
    db::DataSession& session = form_.session();
    std::string remembered = session.selectedAlias();
    const std::string mainAlias = toolbar_.ptablename.trimmed().toStdString();
    // With no alias selected on entry, the main alias is the one selected again on the way out.
    if (remembered.empty()) remembered = mainAlias;
    const DocumentCursors docs = toolbar_.cursors();
    session.select(mainAlias);

    QString code;
    bool refused = false;
    {
        // The block ends this object's life before the outcome messages appear, so it covers the
        // transaction and nothing after it.
        LockWaitPrompt waits(form_.messages(), form_.english());
        if (!session.begin()) {
            // Nothing was written and no transaction is open, so there is no rollback here, only a
            // code that marks every slot in use.
            code = docs.failedEverywhere();
        } else if (toolbar_.psavecheck && !toolbar_.psavecheck()) {
            // The check runs inside the transaction, so a refusal also undoes what it wrote there.
            // `code` stays empty in this case, which is why `refused` must be tested before the
            // code is read as success.
            session.rollback();
            refused = true;
        } else {
            const DocumentCursors::Commit commit = docs.commit();
            if (!commit.ok()) {
                // One refused slot undoes the accepted ones too, so the main row and its lines are
                // stored together or not at all.
                session.rollback();
                code = commit.code;
            } else if (!session.commit()) {
                // Every write was accepted but nothing reached the tables.
                session.rollback();
                // The flags from the cursor commit are all '1' at this point and would read as
                // success, so the code is built anew.
                code = docs.failedEverywhere();
            }
        }
    }
    if (refused) {
        // A cancelled save enters no event and refreshes nothing: the user is still in the same
        // edit with the same input.
        session.select(remembered);
        return Outcome::Cancelled;
    }
    if (code.isEmpty()) {
        saveSucceeded();
    } else {
        saveFailed(code);
    }
    // Selected again only after the handlers, so that an alias selected while they run does not
    // stay selected.
    session.select(remembered);
    form_.refresh();
    return code.isEmpty() ? Outcome::Done : Outcome::Failed;
}

void DocumentActions::saveFailed(const QString& code) {
    failureCode_ = code;
    const DocumentCursors docs = toolbar_.cursors();
    // Any mark other than "0", an empty one included, keeps the input.
    const bool keepInput = form_.state().getmark(64, 1) != QStringLiteral("0");
    // The rolled-back transaction gave the buffers their changes back; keeping the input
    // means leaving them, and the row they belong to, as they are.
    if (!keepInput) docs.revert();
    form_.messages().msgbox(form_.english()
                                ? QStringLiteral("SSave unsuccessful,please check and re-input!!(") + code + QLatin1Char(')')
                                : QStringLiteral("S存檔不成功!請檢查及重新輸入!(") + code + QLatin1Char(')'));
    if (keepInput) {
        // pnewflag and pupdmode are left alone here, so a new record is still new when the user
        // corrects it and saves again.
        toolbar_.enter(EditEvent::SaveFailed);
        return;
    }
    if (db::Cursor* main = docs.main()) main->goBottom();
    docs.requeryDetails();
    backToBrowse(EditEvent::SaveAbandoned);
}

// Both paths go through browse. Mark 113 set to "1" skips the question; a Yes then starts the next
// New or Edit from browse, as a button press would.
void DocumentActions::saveSucceeded() {
    toolbar_.cursors().requeryDetails();
    if (form_.state().getmark(113, 1) != QStringLiteral("1")) {
        const int answer = form_.messages().msgbox(form_.english() ? QStringLiteral("YSave success! To continue")
                                                                   : QStringLiteral("Y存檔完畢!是否繼續"));
        if (answer == core::Messages::kYes) {
            // Saved: back to browse, then New or Edit pressed again.
            const bool wasNew = form_.pCondflag() == int(EditState::New);
            // wasNew has to be read before this call, which leaves the state that tells a new
            // record from an edited one.
            backToBrowse(EditEvent::Save);
            if (wasNew) {
                toolbar_.newAction();
            } else {
                toolbar_.editAction();
            }
            return;
        }
    }
    backToBrowse(EditEvent::Save);
}

// With pdelask off the answer is yes without a question, and nchoice keeps its earlier value.
bool DocumentActions::askDelete() {
    if (!toolbar_.pdelask) return true;
    ui::MessageRequest request;
    request.kind = QLatin1Char('Y');
    request.title = form_.english() ? QStringLiteral("Message window") : QStringLiteral("訊息視窗");
    request.text = form_.english() ? QStringLiteral("Are you sure you deleted?") : QStringLiteral("是否確定刪除?");
    request.icon = ui::MessageIcon::Question;
    // The first button is the default: No.
    request.buttons = {ui::MessageButton::No, ui::MessageButton::Yes};
    // Escape counts as No, so when the question is asked only a chosen Yes deletes.
    request.escapeAnswer = int(ui::MessageButton::No);
    const int answer = form_.environment().ui.messages->ask(request);
    form_.state().nchoice = answer;
    return answer == int(ui::MessageButton::Yes);
}

// The Delete event is entered before the question and DeleteDone at the end of every path, so a No
// or an empty cursor also brings the edit state out of Delete. Outcome starts as Cancelled and
// changes only once a deletion is attempted.
DocumentActions::Outcome DocumentActions::remove() {
    form_.pnewflag = false;
    form_.pupdmode = false;
    form_.pnowpos = toolbar_.mainRecno();
    toolbar_.enter(EditEvent::Delete);
    Outcome outcome = Outcome::Cancelled;
    const DocumentCursors docs = toolbar_.cursors();
    db::Cursor* main = docs.main();
    db::DataSession& session = form_.session();
    // An empty main cursor has nothing to delete.
    if (askDelete() && main && !main->eof()) {
        const bool overViews = docs.detailsOverViews();
        bool ok = bool(session.begin());
        if (ok) {
            // The deletion is made in the buffer first and then sent to the table; a failure of
            // the first step skips the second.
            ok = bool(main->deleteRecord()) && bool(main->tableUpdate(db::UpdateScope::CurrentRow, true));
            if (overViews) {
                for (db::Cursor* c : docs.details()) {
                    const bool deleted = bool(c->deleteWhere());
                    // `ok` stands last so that an earlier failure does not keep this cursor from
                    // being tried, while one failure still makes the whole result false.
                    ok = deleted && bool(c->tableUpdate(db::UpdateScope::AllRows, true)) && ok;
                }
            }
            if (ok) ok = bool(session.commit());
            // This covers a failed commit as well as a refused write.
            if (!ok) session.rollback();
        }
        if (!ok) {
            // The rollback restores the tables; the buffers still need their own revert to drop
            // the pending deletions.
            docs.revert();
            form_.messages().msgbox(form_.english() ? QStringLiteral("SSave unsuccessful re-deposit!")
                                                    : QStringLiteral("S存檔不成功!請重存!"));
            main->goBottom();
            docs.requeryDetails();
            outcome = Outcome::Failed;
        } else {
            outcome = Outcome::Done;
            // The record after the deleted one is shown next. Reaching EOF means the last record
            // was deleted, and the new last one is shown instead.
            main->skip(1);
            if (main->eof()) {
                if (overViews) main->requery();
                main->goBottom();
                toolbar_.onoffpor({QStringLiteral("T1"), QStringLiteral("B1"), QStringLiteral("N0"), QStringLiteral("E0")});
            } else {
                if (overViews) {
                    const std::string field = toolbar_.pmainfield.trimmed().toStdString();
                    // The key is kept because the re-read replaces the rows and the old position
                    // proves nothing. After deleting A2 from A1, A2, A3 the pointer is on A3, and
                    // A3 is looked up again by value; if it is gone by then, the last record is
                    // shown.
                    const db::Value reached = main->value(field);
                    main->requery();
                    if (!main->locate([&](const db::Cursor& row) { return row.value(field) == reached; }))
                        main->goBottom();
                }
                toolbar_.onoffpor({QStringLiteral("ALL")});
            }
            if (overViews) {
                docs.requeryDetails(true);
                session.select(toolbar_.ptablename.trimmed().toStdString());
            }
        }
    }
    form_.refresh();
    toolbar_.enter(EditEvent::DeleteDone);
    return outcome;
}

// The buffers are reverted before the Undo event fires. If the state machine has no step for Undo,
// UndoDone is not fired and no step is shown, but the revert, re-read, log entry and focus change
// still take place.
void DocumentActions::undo() {
    db::DataSession& session = form_.session();
    session.select(toolbar_.ptablename.trimmed().toStdString());
    const DocumentCursors docs = toolbar_.cursors();
    docs.revert();
    const auto undoing = form_.fire(EditEvent::Undo);
    // A new record has no stored row to return to, so the last one is shown; an edited record
    // keeps its place.
    if (form_.pnewflag)
        if (db::Cursor* main = docs.main()) main->goBottom();
    docs.requeryDetails();
    const auto done = undoing ? form_.fire(EditEvent::UndoDone) : std::nullopt;
    toolbar_.writeLog(QStringLiteral("abortbtn"));
    form_.refresh();
    if (done) toolbar_.showStep(*done);
    toolbar_.focusKeyField();
}

}  // namespace orlex::framework

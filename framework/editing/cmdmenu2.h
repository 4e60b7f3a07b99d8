// The seven-button toolbar of the code-table forms, whose whole table is edited in one
// grid: Save drops the blank rows and writes every buffered row, forced, in one
// transaction; Undo reverts and re-queries. It shares the edit states and rights
// positions of the full toolbar. Every action's step is virtual, so a form extends or
// replaces it; the rights are tested before the step, wherever the action comes from.
#pragma once

#include <QPushButton>
#include <QWidget>

#include "framework/EditStateMachine.h"
#include "framework/GatedButton.h"

namespace orlex::db { class Cursor; }

namespace orlex::framework {

class AdjustWindows;
class stdforms;

class cmdmenu2 : public QWidget {
    Q_OBJECT
public:
    explicit cmdmenu2(stdforms& form, QWidget* parent, const QString& name = QStringLiteral("Cmdmenu1"));

    stdforms& formSet() const { return form_; }

    QString ptablename = QStringLiteral("outp_v");
    // SQL condition over one row of the view: true for the rows dropped at save.
    QString pdelkey = QStringLiteral("ctmno = ''");
    bool pviewdbf = true;
    bool psqlview = false;
    AdjustWindows* adjustWindows = nullptr;

    QPushButton* savebtn;
    QPushButton* abortbtn;
    GatedButton* prnbtn;
    QPushButton* closebtn;
    GatedButton* editbtn;
    GatedButton* seabtn;
    GatedButton* showbtn;

    // Search, edit, print and close on; save and undo off; adjust as it was.
    void browseButtons();
    void applyButtons(const ButtonSet& set);
    // Moves the edit state by the event and shows the step's buttons; false (nothing
    // changed) when the table has no such step.
    bool enter(EditEvent event);

    // The actions, as the buttons, access keys, scripts and other forms press them: a
    // gated one does nothing, saying nothing, when the user's rights string refuses it
    // (Save: the Edit right while editing), and otherwise runs its step (do... below).
    void editAction();
    // True when the rows were written.
    bool saveAction();
    void searchAction();
    void printAction();
    void adjustAction();
    // Never gated.
    virtual void undoAction();
    virtual void closeAction();

protected:
    virtual void doEdit();
    virtual bool doSave();
    virtual void doSearch();
    virtual void doPrint();
    virtual void doAdjust();
    // Runs inside the save's transaction, before the blank rows are dropped and the rows
    // written: a form's own numbering from the stored rows. A failed save reverts it.
    virtual void beforeWrite(db::Cursor& rows) { (void)rows; }

private:
    void toBrowse(std::initializer_list<EditEvent> events);
    long currentRecno() const;
    stdforms& form_;
};

}  // namespace orlex::framework

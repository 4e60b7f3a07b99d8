// The editing toolbar of the forms that edit one document at a time: New, Search, Edit,
// Delete, Close, Save, Undo, Print and Adjust over a main cursor and up to ten detail
// cursors. It drives the form set's edit state and switches its own buttons and the
// record navigator's. Every action's step is virtual, so a form extends or replaces it;
// the rights are tested before the step, wherever the action comes from.
#pragma once

#include <QPushButton>
#include <QStringList>
#include <functional>
#include <QWidget>

#include "framework/EditStateMachine.h"
#include "framework/GatedButton.h"
#include "framework/editing/DocumentCursors.h"

namespace orlex::framework {

class AdjustWindows;
class stdforms;

class cmdmenu : public QWidget {
    Q_OBJECT
public:
    explicit cmdmenu(stdforms& form, QWidget* parent, const QString& name = QStringLiteral("Cmdmenu1"));

    stdforms& formSet() const { return form_; }

    // ---- settings of the form's design
    QString ptablename = QStringLiteral("outp_v");
    QString pitemtable = QStringLiteral("opitem_v");
    QString pitemtable2, pitemtable3, pitemtable4, pitemtable5, pitemtable6, pitemtable7, pitemtable8, pitemtable9,
        pitemtablea;
    bool potom = false;
    bool pviewdbf = false;
    QString pmainfield = QStringLiteral("tradeno");
    bool pdelask = true;
    bool pkillmark = true;
    bool psqlview = false;
    QString psqlmaindbf = QStringLiteral("outp"), psqlwhere;
    // A form's check inside Save's transaction, before anything is written: false refuses
    // the save (rolled back, the form stays in its state; the check shows its message).
    std::function<bool()> psavecheck;
    // Null: Adjust opens nothing.
    AdjustWindows* adjustWindows = nullptr;

    GatedButton* newbtn;
    GatedButton* seabtn;
    GatedButton* editbtn;
    GatedButton* delbtn;
    QPushButton* closebtn;
    QPushButton* savebtn;
    QPushButton* abortbtn;
    GatedButton* prnbtn;
    GatedButton* showbtn;

    // Eight codes ("N1", "I0", "7", ...) or "ALL" for the browse set.
    void onoffcmd(const QStringList& codes);
    // Four codes for the navigator ("T1", "B0", ...) or "ALL".
    void onoffpor(const QStringList& codes);
    // The buttons of a set of the edit-state table (Print and Adjust together).
    void applyButtons(const ButtonSet& set);
    void browseButtons() { applyButtons(ButtonSet::browse()); }
    // Moves the edit state by the event and shows the step's buttons and navigator
    // switch; false (nothing changed) when the table has no such step.
    bool enter(EditEvent event);
    void showStep(const EditStep& step);

    DocumentCursors cursors() const;
    QStringList detailAliases() const;
    // Record number of the main cursor's current row (0 without one).
    long mainRecno() const;

    // ---- actions: the buttons, their access keys, scripts and other forms all press
    // them here. A gated action does nothing, saying nothing, when the user's rights
    // string refuses its position (Save: the right of the state it stores), however it
    // is reached; it then runs the form's step (the do... below).
    void newAction();
    void searchAction();
    void editAction();
    void deleteAction();
    void saveAction();
    void printAction();
    void adjustAction();
    // Never gated.
    virtual void closeAction();
    virtual void undoAction();
    // Hooks of the base Search and Print.
    virtual void seekprg() {}
    virtual void printprg() {}

    // Writes a change-log record for a button when the log table exists.
    void writeLog(const QString& action) const;
    // The document key shown in Fgetkey1's box (blank without one).
    QString documentKey() const;
    void focusKeyField() const;
    // After New: the key field, or the first field after it in the tab order that takes
    // typing (a read-only serial number passes the focus on). A form whose fields take
    // nothing from being passed through may do the same after Edit.
    void focusFirstEntry() const;

protected:
    // The actions' steps, reached only through the gated actions above; forms extend or
    // replace them.
    virtual void doNew();
    virtual void doSearch();
    virtual void doEdit();
    virtual void doDelete();
    virtual void doSave();
    virtual void doPrint();
    virtual void doAdjust();

private:
    void setButton(QChar which, bool on);
    void placeButtons();
    stdforms& form_;
};

}  // namespace orlex::framework

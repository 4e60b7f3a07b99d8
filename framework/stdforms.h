// The form set base: every window of the system is a stdforms with one form, Form1.
// It carries the edit state, the rights string, the value exchanged with list windows
// and the paths of the members the framework reaches; it runs the start-up (load,
// members, colour, adjustment script, entry record, icon, placement, rights) and the
// rights sweep at each activation, and owns the focus gate and the key map's targets.
#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <memory>

#include "core/common/Messages.h"
#include "framework/EditStateMachine.h"
#include "framework/FormEnvironment.h"
#include "framework/FormWindow.h"
#include "platform/ui/forms/FocusGate.h"
#include "platform/ui/forms/KeyMap.h"

class QEventLoop;
class QKeyEvent;
class QMdiSubWindow;
class QMenu;

namespace orlex::framework {

class FieldControl;

class stdforms : public QObject {
    Q_OBJECT
    // What scripts reach: the rights string only to read, and the edit state through the
    // rights of the toolbar buttons that lead into it.
    Q_PROPERTY(int pCondflag READ pCondflag WRITE setPCondflagGated)
    Q_PROPERTY(QString pKeyvalue MEMBER pKeyvalue)
    Q_PROPERTY(QString pUserright READ userRights)
    Q_PROPERTY(QVariant pfuture1 MEMBER pfuture1)
    Q_PROPERTY(QVariant pfuture2 MEMBER pfuture2)
    Q_PROPERTY(bool pnewflag MEMBER pnewflag)
    Q_PROPERTY(bool pupdmode MEMBER pupdmode)
    Q_PROPERTY(bool pshowmark MEMBER pshowmark)
    Q_PROPERTY(QString pscrprg MEMBER pscrprg)
    Q_PROPERTY(int pxytype MEMBER pxytype)
    Q_PROPERTY(int psetbackcolor MEMBER psetbackcolor)

public:
    enum class SessionKind { Shared, Private };

    // `name` is the form set's name (the form's name for data-entry windows, "stdforms"
    // for dialogs that keep the class's); `designedState` is pCondflag from the design.
    stdforms(const FormEnvironment& environment, const QString& name, SessionKind session = SessionKind::Shared,
             int designedState = int(EditState::Browse));
    ~stdforms() override;

    // Runs the start-up in its order. `arguments`: (menu column, menu row) from a menu,
    // anything else as a window of its own defines it.
    void start(const QVariantList& arguments = {});
    // Shows the window in the workspace (or on its own without one).
    void show();
    // Shows the window modally and returns pKeyvalue when it is released.
    QString exec();
    // Closes the window; exec() returns.
    void release();
    bool releasing() const { return releasing_; }

    FormWindow* form1() const { return form1_; }
    const QString& formSetName() const { return name_; }
    const FormEnvironment& environment() const { return environment_; }
    core::AppState& state() const { return *environment_.state; }
    core::Messages& messages() { return messages_; }
    db::DataSession& session() const;
    text::DateFormat dateFormat() const;
    bool english() const;
    // The user's form colour _xformrgb.
    QColor formColour() const;
    bool rightsControl() const;
    ui::FocusGate& gate() { return *gate_; }

    // ---- edit state
    int pCondflag() const { return editState_.value(); }
    void setPCondflag(int value);
    // As setPCondflag, but under rights control new entry (1) needs the New right and
    // editing (3) the Edit right; refused, the state stays as it is.
    void setPCondflagGated(int value);
    // Moves the edit state along the table; nullopt (state kept) when it has no such step.
    std::optional<EditStep> fire(EditEvent event);
    const EditStateMachine& editState() const { return editState_; }

    // ---- members by path ("Fgetkey1", "Xbrowse1.Grid1", "thisform.Getkey1"), under Form1
    QWidget* member(const QString& path) const;

    // ---- fields
    void registerField(FieldControl* field);
    void unregisterField(FieldControl* field);
    const QList<FieldControl*>& fields() const { return fields_; }
    // The field whose input is `widget` or holds it; null when none.
    FieldControl* fieldHolding(const QWidget* widget) const;
    // Whether a field's input is on show, enabled, reached by Tab and takes typing now.
    bool takesTyping(const QWidget* widget) const;
    // Focuses the first widget from `start` on in the tab order that takes typing; when
    // none does, `start` itself.
    void focusFirstEntryFrom(QWidget* start);
    // Shows every bound field of the current rows again.
    void refresh();

    // ---- key map
    void pressToolbarKey(ui::KeyMap::Action action);  // Save or Undo
    // 5 .. 12; false when the form names no target for the key, which then goes on to
    // the window (F10 to the menu bar).
    bool focusKey(int functionKey);
    QString focusPath(int functionKey) const;

    // ---- rights, menu, messages
    void activate();  // the rights sweep
    const QString& userRights() const { return pUserright; }
    // Whether the form set's initialisation has set pUserright; before it (while the
    // adjustment script runs) no right is known yet.
    bool rightsTaken() const { return rightsTaken_; }
    // Whether a position (1-based) of pUserright allows its action; always without
    // rights control.
    bool allows(int position) const;
    // Whether the user may be in an edit state: new entry (1) needs the New right,
    // editing (3) the Edit right; every other state is free.
    bool allowsState(int state) const;
    QMenu* buildContextMenu();
    // The framework fields' own message box "訊息視窗" with the stop icon and OK.
    void showFieldMessage(const QString& chinese, const QString& english);
    // Framework hook: keys that reached the form itself.
    void formKeyPressed(QKeyEvent* event);

    // ---- properties of the form set (names as the windows and scripts know them)
    bool pnewflag = false;
    bool pupdmode = false;
    long pnowpos = 0;
    QString pKeyvalue;
    bool pshowmark = false;
    long pshowfind = 0;
    QString pmenucol, pmenurow;
    QString pUserright = QString(10, QLatin1Char(' '));
    QString pgetkey = QStringLiteral("Fgetkey1.Text1");
    QString ppointer = QStringLiteral("Fpointer1");
    QString pcmdmenu = QStringLiteral("Cmdmenu1");
    QString pfocus_f5 = QStringLiteral("Fgetkey1"), pfocus_f6 = QStringLiteral("Xbrowse1.Grid1"),
            pfocus_f7 = QStringLiteral("Getkey1"), pfocus_f8, pfocus_f9, pfocus_f10, pfocus_f11, pfocus_f12;
    QVariant pfuture1, pfuture2;
    QString pscrprg;
    int psetbackcolor = 1;
    int pxytype = 0;
    QString pshortcut1, pshortcut2, pshortcut3, pshortcut4, pshortcut5;
    QString peoffile = QStringLiteral("@");
    int pqtydec = 0, ptotdec = 0, ptotdec2 = 0, ppridec = 0;
    bool mailIcon = false;  // the window shows the mail icon

    static QString windowsMark() { return QStringLiteral("WINDOWS"); }

Q_SIGNALS:
    // After the members were created and before the first form's initialisation: members
    // compute what depends on their final properties (the range pickers' start values).
    void membersCreated();
    void stateChanged(int state);
    void released();
    // After refresh() showed the bound fields: windows show their unbound figures.
    void refreshed();

protected:
    // The load step: a private data session runs the start-up's mode 2.
    virtual void load();
    // The form's declaration: its cursors and controls.
    virtual void createMembers() {}
    // Colour, adjustment script, entry record, icon, placement.
    virtual void initFirstForm();
    // False: a form with a start-up of its own runs no adjustment script and writes no
    // entry record.
    bool runsFormStartUp = true;
    // The rights string from the arguments.
    virtual void initFormSet(const QVariantList& arguments);
    // The adjustment script's path in prg, or empty when there is none.
    QString adjustmentScriptPath() const;
    // Steps of the first form's initialisation, for forms that replace it.
    void applyColour();
    // Runs the adjustment script when there is one; a failing script is told, and the
    // start goes on.
    void runAdjustmentScript();

private:
    void writeEntryRecord();
    void place();
    void applyState();

    FormEnvironment environment_;
    QString name_;
    SessionKind sessionKind_;
    std::unique_ptr<db::DataSession> privateSession_;
    core::SessionSwitches privateSwitches_;
    core::Messages messages_;
    EditStateMachine editState_;
    QPointer<FormWindow> form1_;  // owned; a workspace that goes first may delete it
    QPointer<QMdiSubWindow> subWindow_;
    ui::FocusGate* gate_ = nullptr;
    QList<FieldControl*> fields_;
    QEventLoop* modalLoop_ = nullptr;
    bool releasing_ = false;
    bool rightsTaken_ = false;
};

}  // namespace orlex::framework

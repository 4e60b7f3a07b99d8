// Start-up, state, members, key map targets and rights of the form set base.
#include "framework/stdforms.h"

#include <QDir>
#include <QEventLoop>
#include <QPointer>
#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScreen>

#include "core/common/Init.h"
#include "core/common/RightsGuard.h"
#include "core/common/TempFiles.h"
#include "framework/AdjustmentScriptRunner.h"
#include "framework/EditMenu.h"
#include "framework/EntryLog.h"
#include "framework/FieldControl.h"
#include "framework/FormWindow.h"
#include "framework/GatedButton.h"
#include "platform/ui/forms/CharacterCellMetrics.h"

namespace orlex::framework {
namespace {

// Carries a form set from start-up to release. The constructor makes the window and the focus
// gate; start then loads the session, creates the members, sets up the window, reads the rights
// and refreshes. Registered fields follow each state change through applyState, and the gate asks
// their acceptField before the focus leaves. pUserright answers the rights questions while rights
// control is on. show opens the window without waiting, while exec blocks until release. Controls
// are looked up by object name, without regard to case.
QObject* childNamed(QObject* parent, const QString& name) {
    for (QObject* child : parent->children()) {
        if (child->objectName().compare(name, Qt::CaseInsensitive) == 0) return child;
    }
    // Deeper levels are searched only after all direct children have failed, so a near control
    // wins over one of the same name nested inside an earlier sibling.
    for (QObject* child : parent->children()) {
        if (QObject* found = childNamed(child, name)) return found;
    }
    return nullptr;
}

// A file of the folder whose name, without regard to case, is `name` or `name` + ".js".
QString fileInFolder(const QString& folder, const QString& name) {
    const QDir dir(folder);
    const QString js = name + QStringLiteral(".js");
    // The folder is listed instead of testing one path, so the match ignores case on every file
    // system and the result carries the spelling on disk.
    for (const QString& entry : dir.entryList(QDir::Files)) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0 || entry.compare(js, Qt::CaseInsensitive) == 0) {
            return dir.filePath(entry);
        }
    }
    return {};
}

}  // namespace

stdforms::stdforms(const FormEnvironment& environment, const QString& name, SessionKind session, int designedState)
    : environment_(environment),
      name_(name),
      sessionKind_(session),
      messages_(*environment.state, environment.ui),
      editState_(designedState) {
    setObjectName(name);
    form1_ = new FormWindow(*this);
    gate_ = new ui::FocusGate(form1_);
}

stdforms::~stdforms() {
    // Deleting the window destroys the controls in it, so the list is emptied first and holds no
    // pointers to them meanwhile.
    fields_.clear();
    delete form1_.data();
}

db::DataSession& stdforms::session() const { return privateSession_ ? *privateSession_ : *environment_.session; }

text::DateFormat stdforms::dateFormat() const {
    // A private session has switches of its own, filled in load; otherwise the shared ones of the
    // state count.
    return (privateSession_ ? privateSwitches_ : state().switches).dateFormat();
}

QColor stdforms::formColour() const {
    // One number holds the colour with red in the lowest byte: 255 is pure red, 65280 pure green
    // and 16711680 pure blue.
    const long long v = state()._xformrgb.toLongLong();
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

bool stdforms::english() const { return state().englishTexts(); }

bool stdforms::rightsControl() const { return state().getmark(40, 1) == QStringLiteral("1"); }

void stdforms::start(const QVariantList& arguments) {
    // The order matters. applyState reaches only fields that createMembers has registered, and the
    // adjustment script in initFirstForm finds the members in place. The arguments are read after
    // that, so the script runs before pUserright is taken from them.
    load();
    createMembers();
    Q_EMIT membersCreated();
    applyState();
    initFirstForm();
    initFormSet(arguments);
    rightsTaken_ = true;
    refresh();
}

void stdforms::load() {
    // When this returns early, session() keeps answering with the environment's session.
    if (sessionKind_ != SessionKind::Private || !environment_.openPrivateSession) return;
    privateSession_ = environment_.openPrivateSession();
    if (environment_.ui.clock) {
        core::TempFiles temp(state());
        core::Init init(state(), messages_, *environment_.ui.clock, temp);
        init.run(2, &privateSwitches_);
    }
}

void stdforms::initFirstForm() {
    if (psetbackcolor != 0) applyColour();
    if (runsFormStartUp) {
        runAdjustmentScript();
        writeEntryRecord();
    }
    mailIcon = !fileInFolder(state().workdir, QStringLiteral("odm.ini")).isEmpty();
    if (mailIcon) form1_->setWindowIcon(QIcon(state().workPath(QStringLiteral("jpg/kvemail.ico"))));
    place();
}

void stdforms::applyColour() {
    QPalette palette = form1_->palette();
    palette.setColor(QPalette::Window, formColour());
    form1_->setPalette(palette);
    form1_->setAutoFillBackground(true);
}

QString stdforms::adjustmentScriptPath() const {
    // A form named pdesset without a pscrprg looks for Scr_pdesset or Scr_pdesset.js in the prg
    // folder.
    const QString script = pscrprg.trimmed().isEmpty() ? QStringLiteral("Scr_") + name_ : pscrprg.trimmed();
    return fileInFolder(state().workPath(QStringLiteral("prg")), script);
}

void stdforms::runAdjustmentScript() {
    const QString path = adjustmentScriptPath();
    if (path.isEmpty() || !environment_.scripts) return;
    // A script that fails is reported, but start-up goes on.
    if (environment_.scripts->runFile(path, *this).ok) return;
    messages_.msgbox(english() ? QStringLiteral("WAdjustment program ") + path + QStringLiteral(" errors,please modify")
                               : QStringLiteral("W調整程式") + path + QStringLiteral("有誤,請修正"));
}

void stdforms::writeEntryRecord() {
    if (!environment_.entryLog || !environment_.entryLog->available()) return;
    LogRecord record;
    record.program = form1_->windowTitle();
    record.document = english() ? QStringLiteral("Enter ther form") : QStringLiteral("進入處理");
    record.action = form1_->objectName();
    // An available log is not enough: the record is written only while mark 104 is "1".
    if (state().getmark(104, 1) == QStringLiteral("1")) environment_.entryLog->write(record);
}

void stdforms::place() {
    const ui::CharacterCellMetrics cells(form1_->font());
    const text::Decimal* anchors[][2] = {{&state()._xtop1, &state()._xleft1},
                                        {&state()._xtop2, &state()._xleft2},
                                        {&state()._xtop3, &state()._xleft3},
                                        {&state()._xtop4, &state()._xleft4}};
    // Types 1 to 4 choose the anchor pair at index pxytype - 1, so 3 takes _xtop3 and _xleft3,
    // which count in character cells. Type 5 centres the window in the workspace, or on the screen
    // without one. Other values leave the position alone.
    if (pxytype >= 1 && pxytype <= 4) {
        form1_->move(cells.toPixels(anchors[pxytype - 1][0]->toDouble(), anchors[pxytype - 1][1]->toDouble()));
    } else if (pxytype == 5) {
        const QRect area = environment_.workspace ? environment_.workspace->rect()
                                                  : (form1_->screen() ? form1_->screen()->availableGeometry() : QRect());
        QRect frame(QPoint(), form1_->sizeHint().expandedTo(form1_->size()));
        frame.moveCenter(area.center());
        form1_->move(frame.topLeft());
    }
}

void stdforms::initFormSet(const QVariantList& arguments) {
    // Only a pair of arguments is read as a menu position; any other number of them gives all ten
    // rights.
    if (arguments.size() != 2) {
        pUserright = QStringLiteral("1111111111");
        return;
    }
    const int column = arguments.at(0).toInt();
    const int row = arguments.at(1).toInt();
    // The number is cut to its last two digits and padded: 4 becomes "04" and 112 becomes "12".
    const auto twoDigits = [](int n) { return QStringLiteral("%1").arg(n % 100, 2, 10, QLatin1Char('0')); };
    if (row != 0) {
        pmenucol = twoDigits(column);
        pmenurow = twoDigits(row);
        // pUserright can stay as it is here, because allows does not look at it while rights
        // control is off.
        if (!rightsControl()) return;
        // Fail closed: a cell no rights row filled grants nothing.
        pUserright = core::RightsGuard(state()).formRights(column, row);
    } else {
        // A function code: its table is never filled, so every right.
        pmenucol = arguments.at(0).toString();
        pmenurow = QStringLiteral("0");
        if (rightsControl()) pUserright = QStringLiteral("1111111111");
    }
}

void stdforms::show() {
    if (environment_.workspace && !subWindow_) {
        // Read before addSubWindow, which takes the window into a frame of its own; the frame is
        // then moved to the position that place worked out.
        const QPoint at = form1_->pos();
        subWindow_ = environment_.workspace->addSubWindow(
            form1_, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | form1_->titleBarButtons());
        if (pxytype >= 1 && pxytype <= 5) subWindow_->move(at);
        connect(environment_.workspace, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* w) {
            // The signal reports every subwindow of the workspace, and null when none is active,
            // so only this form's own frame may trigger the rights sweep.
            if (w && w == subWindow_) activate();
        });
        subWindow_->show();
        return;
    }
    if (!environment_.workspace) {
        form1_->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | form1_->titleBarButtons());
        form1_->show();
    }
}

QString stdforms::exec() {
    // Modality has to be set before the window is shown to take effect.
    form1_->setWindowModality(Qt::ApplicationModal);
    form1_->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    form1_->keepSize();
    // A window that does not place itself opens in the middle of the screen.
    if (!form1_->testAttribute(Qt::WA_Moved)) {
        if (QScreen* screen = form1_->screen()) {
            QRect frame(QPoint(), form1_->size());
            frame.moveCenter(screen->availableGeometry().center());
            form1_->move(frame.topLeft());
        }
    }
    // The window and control that had the keyboard get it back when this one closes.
    QPointer<QWidget> opener = QApplication::activeWindow();
    QPointer<QWidget> focused = QApplication::focusWidget();
    form1_->show();
    QEventLoop loop;
    modalLoop_ = &loop;
    // release may already have been called while the window was being shown. It found no loop to
    // quit then, so starting one now would never end.
    if (!releasing_) loop.exec();
    modalLoop_ = nullptr;
    if (opener && opener != form1_) {
        opener->activateWindow();
        if (focused && focused->isVisible()) focused->setFocus(Qt::ActiveWindowFocusReason);
    }
    return pKeyvalue;
}

void stdforms::release() {
    // A second call, even one made while the windows are closing, stops here, so released is
    // emitted only once.
    if (releasing_) return;
    releasing_ = true;
    if (subWindow_) subWindow_->close();
    form1_->close();
    if (modalLoop_) modalLoop_->quit();
    Q_EMIT released();
}

void stdforms::setPCondflag(int value) {
    // Sets the state without asking for rights; setPCondflagGated is the way that asks, and it
    // ignores a refused state silently.
    editState_.force(value);
    applyState();
}

void stdforms::setPCondflagGated(int value) {
    if (allowsState(value)) setPCondflag(value);
}

bool stdforms::allows(int position) const { return !rightsControl() || core::RightsGuard::granted(pUserright, position); }

bool stdforms::allowsState(int state) const {
    // Only the New and Edit states depend on a right; every other state is open to all users.
    if (state == int(EditState::New)) return allows(core::RightsGuard::kNew);
    if (state == int(EditState::Edit)) return allows(core::RightsGuard::kEdit);
    return true;
}

std::optional<EditStep> stdforms::fire(EditEvent event) {
    const auto step = editState_.fire(event);
    // An event that gives no step leaves the fields as they are, and the caller receives the empty
    // result.
    if (step) applyState();
    return step;
}

void stdforms::applyState() {
    for (FieldControl* field : fields_) field->applyEntryState();
    Q_EMIT stateChanged(editState_.value());
}

QWidget* stdforms::member(const QString& path) const {
    QStringList parts = path.trimmed().split(QLatin1Char('.'), Qt::SkipEmptyParts);
    // Leading owner names are dropped because the search starts at the window anyway:
    // "thisform.dept.Text1" looks for dept, then for Text1. A path of owner names alone gives
    // null.
    static const QStringList kOwners = {QStringLiteral("thisformset"), QStringLiteral("thisform"), QStringLiteral("form1")};
    while (!parts.isEmpty() && kOwners.contains(parts.first().toLower())) parts.removeFirst();
    if (parts.isEmpty()) return nullptr;
    QObject* at = form1_;
    for (const QString& part : parts) {
        // Each part is searched below the one found before it, at any depth, so "Cmdmenu1.newbtn"
        // cannot pick up a newbtn outside Cmdmenu1.
        at = childNamed(at, part);
        if (!at) return nullptr;
    }
    return qobject_cast<QWidget*>(at);
}

void stdforms::registerField(FieldControl* field) {
    fields_.append(field);
    // The gate's check holds the bare field pointer, so the field must outlive the check.
    gate_->guard(field->input(), [field] { return field->acceptField(); });
}

void stdforms::unregisterField(FieldControl* field) { fields_.removeAll(field); }

void stdforms::refresh() {
    for (FieldControl* field : fields_) field->refresh();
    Q_EMIT refreshed();
}

void stdforms::pressToolbarKey(ui::KeyMap::Action action) {
    QWidget* toolbar = member(pcmdmenu);
    if (!toolbar) return;
    const QKeySequence key = action == ui::KeyMap::Action::Save ? ui::KeyMap::saveAccessKey() : ui::KeyMap::undoAccessKey();
    QAbstractButton* button = ui::KeyMap::buttonWithAccessKey(toolbar, key);
    // A click from code does not move the focus, so the gate is asked here; otherwise the toolbar
    // could act on an entry that was never checked.
    if (button && (gate_->letsThrough(button) || gate_->mayLeaveFocused())) button->click();
}

FieldControl* stdforms::fieldHolding(const QWidget* widget) const {
    for (FieldControl* field : fields_)
        if (widget && field->input() && (field->input() == widget || field->input()->isAncestorOf(widget))) return field;
    return nullptr;
}

bool stdforms::takesTyping(const QWidget* widget) const {
    // Visibility is judged relative to the form, so the test also works before the window itself
    // is on screen.
    if (!widget || !widget->isEnabled() || !widget->isVisibleTo(form1_) || !(widget->focusPolicy() & Qt::TabFocus))
        return false;
    const FieldControl* field = fieldHolding(widget);
    // The widget must be the field's input itself; a child inside a compound input does not count
    // as a place to type.
    if (!field || field->input() != widget || !field->entryAllowed()) return false;
    const auto* line = qobject_cast<const QLineEdit*>(widget);
    return !line || !line->isReadOnly();
}

void stdforms::focusFirstEntryFrom(QWidget* start) {
    // start must not be null, since it receives the focus when nothing takes typing. The focus
    // chain is a ring, so the walk ends when the next widget is start again.
    for (QWidget* w = start; w; w = w->nextInFocusChain()) {
        if (form1_->isAncestorOf(w) && takesTyping(w)) {
            // Entered as Tab enters it; a box that has the focus already is selected again,
            // since showing a new row put the caret behind its text.
            if (auto* line = qobject_cast<QLineEdit*>(w); line && w->hasFocus()) line->selectAll();
            w->setFocus(Qt::TabFocusReason);
            return;
        }
        if (w->nextInFocusChain() == start) break;
    }
    start->setFocus(Qt::OtherFocusReason);
}

QString stdforms::focusPath(int functionKey) const {
    switch (functionKey) {
    case 5: return pfocus_f5;
    case 6: return pfocus_f6;
    case 7: return pfocus_f7;
    case 8: return pfocus_f8;
    case 9: return pfocus_f9;
    case 10: return pfocus_f10;
    case 11: return pfocus_f11;
    case 12: return pfocus_f12;
    default: return {};
    }
}

bool stdforms::focusKey(int functionKey) {
    const QString path = focusPath(functionKey).trimmed();
    if (path.isEmpty()) return false;
    if (QWidget* target = member(path)) gate_->moveFocus(target, Qt::ShortcutFocusReason);
    // A configured key counts as handled even if its path leads to no member or the gate keeps the
    // focus where it is.
    return true;
}

void stdforms::activate() {
    if (!rightsControl()) return;
    static const char* const kToolbar[] = {"newbtn", "seabtn", "editbtn", "delbtn", "prnbtn", "showbtn"};
    static const char* const kPrintSetter[] = {"prtbtn", "prvbtn", "trsbtn", "prtsetbtn", "exportbtn", "prgsetbtn"};
    const auto sweep = [this](const QString& owner, const auto& names) {
        for (const char* name : names) {
            // A name without a matching member gives null and is passed over, which lets one sweep
            // serve forms that have only some of these owners and buttons.
            auto* button = qobject_cast<GatedButton*>(member(owner + QLatin1Char('.') + QLatin1String(name)));
            if (button && button->isEnabled() && !button->isHidden()) button->entryTest();
        }
    };
    sweep(QStringLiteral("Cmdmenu1"), kToolbar);
    sweep(QStringLiteral("Prtseter1"), kPrintSetter);
    sweep(QStringLiteral("Prtseter2"), kPrintSetter);
}

QMenu* stdforms::buildContextMenu() {
    QWidget* focused = form1_->focusWidget();
    QMenu* menu = EditMenu::build(focused ? focused : form1_, english());
    const QString shortcuts[] = {pshortcut1, pshortcut2, pshortcut3, pshortcut4, pshortcut5};
    for (const QString& entry : shortcuts) {
        // The first blank entry ends the list: with pshortcut2 blank, pshortcut3 to pshortcut5 are
        // not shown even if they are filled.
        if (entry.trimmed().isEmpty()) break;
        menu->addSeparator();
        // Split at the first @, so "Recount@calc" shows Recount and runs calc; any later @ stays
        // in the command.
        const int at = entry.indexOf(QLatin1Char('@'));
        const QString caption = at < 0 ? entry : entry.left(at);
        const QString command = at < 0 ? QString() : entry.mid(at + 1).trimmed();
        menu->addAction(caption, this, [this, command] {
            if (environment_.scripts) environment_.scripts->runCommand(command, *this);
        });
    }
    return menu;
}

void stdforms::showFieldMessage(const QString& chinese, const QString& englishText) {
    ui::MessageRequest request;
    request.kind = QLatin1Char('W');
    request.title = english() ? QStringLiteral("Message window") : QStringLiteral("訊息視窗");
    request.text = english() ? englishText : chinese;
    request.icon = ui::MessageIcon::Stop;
    request.buttons = {ui::MessageButton::Ok};
    // With OK as the only button, Esc gives the same answer as pressing it.
    request.escapeAnswer = int(ui::MessageButton::Ok);
    environment_.ui.messages->ask(request);
}

void stdforms::formKeyPressed(QKeyEvent* event) {
    // Esc never closes a data-entry form; list windows give it their own meaning. In a
    // field it throws the change away unchecked: the field shows its stored value again.
    if (event->key() == Qt::Key_Escape)
        if (FieldControl* field = fieldHolding(QApplication::focusWidget()); field && field->entryAllowed()) field->cancelField();
    // Esc is accepted even when there was no field to restore, so it goes no further; every other
    // key is passed on.
    event->setAccepted(event->key() == Qt::Key_Escape);
}

}  // namespace orlex::framework

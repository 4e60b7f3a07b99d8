// Declaration of the users form: its views, fields, toolbar, navigator and rights grid.
#include "shell/users/usermark.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "framework/slabel.h"
#include "shell/users/AsteriskEcho.h"
#include "platform/db/Cursor.h"
#include "platform/ui/forms/KeyMap.h"

namespace orlex::shell::users {

// Creates no widgets: the member pointers stay null until createMembers() runs, so methods that
// use them, such as typedCode(), must not be called earlier.
usermark::usermark(const framework::FormEnvironment& environment, UsersServices services)
    : stdforms(environment, QStringLiteral("usermark"), SessionKind::Private), services_(std::move(services)) {}

std::filesystem::path usermark::catalogueFile() const {
    return std::filesystem::path(state().workPath(QStringLiteral("data")).toStdString()) / "menuitem.db";
}

QString usermark::typedCode() const { return Fgetkey1->Text1->text().trimmed(); }

// Reads the usermark table through a second cursor with its own alias, so the row shown in
// usermark_v does not move. The code must come in trimmed, as only the stored side is trimmed
// here. An empty code, or a table that cannot be opened, gives false.
bool usermark::codeTaken(const QString& code) const {
    if (code.isEmpty()) return false;
    db::DataSession& s = session();
    // The alias selected before the scan is put back afterwards, so the caller goes on working on
    // its own view.
    const std::string remembered = s.selectedAlias();
    db::Cursor* users = s.use("usermark", "users_codes");
    if (!users) return false;
    bool taken = false;
    for (users->goTop(); !users->eof() && !taken; users->skip()) {
        const QString stored = QString::fromStdString(users->value("logno").text());
        // Stored codes are cut to ten characters before comparing: a stored BOSS01234567 counts as
        // BOSS012345 and blocks that code, while BOSS stays free.
        taken = stored.left(kCodeLength).trimmed() == code;
    }
    s.close("users_codes");
    if (!remembered.empty()) s.select(remembered);
    return taken;
}

// The order matters: the views are opened before the fields name them as sources, placeFields()
// needs every widget to exist, and followState() comes last because it works on Password1.
void usermark::createMembers() {
    db::DataSession& s = session();
    db::Cursor* users = s.openView("usermark_v");
    // One user is edited at a time, so row buffering is enough here; the rights view buffers the
    // whole table because an edit can touch many of a user's rows before Save.
    users->setBuffering(db::Buffering::OptimisticRow);
    users->goTop();
    db::Cursor* rights = s.openView("useritem_v");
    rights->setBuffering(db::Buffering::OptimisticTable);
    // Makes the user view the current one again after the rights view was opened.
    s.select("usermark_v");
    form1()->setWindowTitle(QStringLiteral("系統權限設定"));

    Fgetkey1 = new framework::fgetkey(*this, form1());
    Fgetkey1->Label1->setText(QStringLiteral("使用識別碼"));
    framework::CodeBox* code = Fgetkey1->Text1;
    code->setMainKey(true);
    code->pshowform = QStringLiteral("seekuser");
    code->pshowselect = QStringLiteral("usermark");
    code->pshowkey = QStringLiteral("logno");
    code->setSource(QStringLiteral("usermark_v.logno"));
    code->setMaxLength(kCodeLength);
    // Returning true accepts the code. Only a new user is checked: codeTaken() scans all stored
    // rows, so an existing user's own code would be reported as taken.
    code->pfurthercheck = [this](const QString& typed) {
        if (pCondflag() != int(framework::EditState::New) || !codeTaken(typed.trimmed())) return true;
        showFieldMessage(QStringLiteral("此編號已存在檔內"), QStringLiteral("This number already exists within the file"));
        return false;
    };

    // Captions hold Chinese text and need fromUtf8(); the object and column names are plain ASCII.
    const auto field = [this](const char* name, const char* caption, const char* source) {
        auto* f = new framework::getkey(*this, form1(), QLatin1String(name));
        f->Label1->setText(QString::fromUtf8(caption));
        f->Text1->setSource(QStringLiteral("usermark_v.") + QLatin1String(source));
        return f;
    };
    Getkey1 = field("Getkey1", "名    稱", "logname");
    Getkey2 = field("Getkey2", "地      址", "address");
    Getkey3 = field("Getkey3", "連絡電話", "tel");
    Getkey4 = field("Getkey4", "部    門", "deptno");
    Getkey5 = field("Getkey5", "一級主管", "logname2");
    Getkey6 = field("Getkey6", "二級主管", "logname3");
    Getkey7 = field("Getkey7", "三級主管", "logname4");
    Getkey8 = field("Getkey8", "四級主管", "logname5");
    Textget1 = new framework::textget(*this, form1(), QStringLiteral("Textget1"));
    Textget1->setSource(QStringLiteral("usermark_v.rem"));
    Password1 = new QLineEdit(form1());
    Password1->setObjectName(QStringLiteral("Password1"));
    showAsterisks(Password1);
    // Lets eventFilter() see the keys pressed in the box before the box handles them.
    Password1->installEventFilter(this);
    Password1->setMaxLength(kPasswordLength);

    Cmdmenu1 = new UsersToolbar(*this, form1());
    Cmdmenu1->ptablename = QStringLiteral("usermark_v");
    Cmdmenu1->pitemtable = QStringLiteral("useritem_v");
    Cmdmenu1->potom = true;
    Cmdmenu1->pviewdbf = true;
    Cmdmenu1->pmainfield = QStringLiteral("logno");
    // Hidden and also disabled, because a button that is only hidden can still be clicked from
    // code.
    Cmdmenu1->seabtn->setEnabled(false);
    Cmdmenu1->seabtn->hide();
    Cmdmenu1->showbtn->setEnabled(false);
    Cmdmenu1->showbtn->hide();

    Fpointer1 = new framework::fpointer(*this, form1());
    // The view, key and detail names repeat those given to the toolbar; both work on the same pair
    // of views, so change them together.
    Fpointer1->ptablename = QStringLiteral("usermark_v");
    Fpointer1->pmainkey = QStringLiteral("logno");
    Fpointer1->pviewdbf = true;
    Fpointer1->potom = true;
    Fpointer1->pitemtable = QStringLiteral("useritem_v");

    Xbrowse1 = new RightsGrid(*this, form1());
    Fhelp1 = new framework::fhelp(*this, form1());
    placeFields();

    connect(this, &stdforms::stateChanged, this, &usermark::followState);
    // Moving to another user drops a half-typed password, so it cannot be saved for the wrong one.
    connect(users, &db::Cursor::pointerMoved, Password1, &QLineEdit::clear);
    // The signal reports later changes only, so the state the form starts in is applied once by
    // hand.
    followState(pCondflag());
}

// Only a key press in the password box that KeyMap translates to Save or Undo is taken: it goes to
// the toolbar, and true keeps it from the box. Everything else is left to stdforms.
bool usermark::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Password1 && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const ui::KeyMap::Hit hit = ui::KeyMap::actionFor(key->key(), key->modifiers());
        if (hit.action == ui::KeyMap::Action::Save || hit.action == ui::KeyMap::Action::Undo) {
            pressToolbarKey(hit.action);
            return true;
        }
    }
    return stdforms::eventFilter(watched, event);
}

// Outside entry states the box is read-only and cannot take the focus. Browse and New blank it;
// other states leave its text alone, so what is typed during an edit stays until Save.
void usermark::followState(int state) {
    const bool entry = framework::EditStateMachine::isEntry(state);
    Password1->setReadOnly(!entry);
    Password1->setFocusPolicy(entry ? Qt::StrongFocus : Qt::NoFocus);
    if (state == int(framework::EditState::Browse) || state == int(framework::EditState::New)) Password1->clear();
}

void usermark::placeFields() {
    auto* layout = new QVBoxLayout(form1());
    layout->addWidget(Cmdmenu1);
    // Created without a parent: addLayout() below hands it to the outer layout, which then owns
    // it. The widgets themselves belong to form1().
    auto* grid = new QGridLayout;
    grid->addWidget(Fgetkey1, 0, 0);
    grid->addWidget(Getkey1, 0, 1);
    // The last two numbers are row and column span: the address fills both columns, as do the
    // remark and password rows.
    grid->addWidget(Getkey2, 1, 0, 1, 2);
    grid->addWidget(Getkey3, 2, 0);
    grid->addWidget(Getkey4, 2, 1);
    grid->addWidget(Getkey5, 3, 0);
    grid->addWidget(Getkey6, 3, 1);
    grid->addWidget(Getkey7, 4, 0);
    grid->addWidget(Getkey8, 4, 1);
    auto* remark = new QHBoxLayout;
    remark->addWidget(new framework::slabel(form1(), QStringLiteral("備    註")));
    Textget1->setMaximumHeight(60);
    remark->addWidget(Textget1);
    grid->addLayout(remark, 5, 0, 1, 2);
    auto* password = new QHBoxLayout;
    password->addWidget(new framework::slabel(form1(), QStringLiteral("使用者密碼")));
    password->addWidget(Password1);
    password->addStretch();
    grid->addLayout(password, 6, 0, 1, 2);
    layout->addLayout(grid);
    // The stretch of 1 gives spare height to the rights grid when the window grows; the remark box
    // stays capped at 60 pixels.
    layout->addWidget(Xbrowse1, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Fpointer1);
    bottom->addStretch();
    bottom->addWidget(Fhelp1);
    layout->addLayout(bottom);
    form1()->resize(900, 640);
}

}  // namespace orlex::shell::users

// Moves of the record navigator and the browse protocol.
#include "framework/editing/fpointer.h"

#include <QHBoxLayout>

#include "core/common/TempFiles.h"
#include "framework/stdforms.h"
#include "platform/db/DataSession.h"
#include "platform/db/KeyOrder.h"
#include "platform/ui/forms/DialogServices.h"
#include "platform/ui/forms/KeyMap.h"

namespace orlex::framework {
namespace {

// Moves a form's main cursor and brings the window into line with the new row. Each of the four
// moves hands move() a step that positions the cursor and returns a button mode, or 0 when it
// stopped; move() then switches the buttons, re-queries the details when potom is set and
// refreshes the form. browse() goes its own way: it fills a temporary list, lets the user pick a
// key and locates it in the main cursor, leaving the buttons alone. Table names and flags are read
// at each call, so a window may set them after construction.
struct ButtonText {
    const char* name;
    const char* chinese;
    const char* english;
    char key;
    const char* tip;
    const char* englishTip;
};

// The order must match made[0] to made[4] in the constructor. The key is appended to the caption
// behind the mark \<, so the first row gives 首筆\<I.
constexpr ButtonText kButtons[] = {
    {"topbtn", "首筆", " Top", 'I', "最前一筆", "Top data"},
    {"backbtn", "上筆", "Back", 'J', "上筆", "Back data"},
    {"nextbtn", "下筆", "Next", 'K', "下筆", "Next data"},
    {"endbtn", "尾筆", " End", 'L', "最後一筆", " End data"},
    {"browbtn", "瀏灠", "Brow", 'M', "瀏灠", "Brower data"},
};

}  // namespace

fpointer::fpointer(stdforms& form, QWidget* parent, const QString& name) : QWidget(parent), form_(form) {
    setObjectName(name);
    const bool english = form.english();
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    QPushButton* made[5];
    for (int i = 0; i < 5; ++i) {
        const ButtonText& t = kButtons[i];
        const QString caption = QString::fromUtf8(english ? t.english : t.chinese) + QStringLiteral("\\<") + QLatin1Char(t.key);
        made[i] = new QPushButton(ui::KeyMap::accessKeyCaption(caption), this);
        made[i]->setObjectName(QLatin1String(t.name));
        made[i]->setToolTip(QString::fromUtf8(english ? t.englishTip : t.tip));
        row->addWidget(made[i]);
    }
    topbtn = made[0];
    backbtn = made[1];
    nextbtn = made[2];
    endbtn = made[3];
    browbtn = made[4];
    if (form.state().getmark(29, 1) == QStringLiteral("!")) browbtn->hide();
    connect(topbtn, &QPushButton::clicked, this, [this] { first(); });
    connect(backbtn, &QPushButton::clicked, this, [this] { previous(); });
    connect(nextbtn, &QPushButton::clicked, this, [this] { next(); });
    connect(endbtn, &QPushButton::clicked, this, [this] { last(); });
    // The action is looked up at the click, so a window may assign it after building the
    // navigator.
    connect(browbtn, &QPushButton::clicked, this, [this] {
        if (browseAction) browseAction();
    });
}

// Mode 1 turns First and Previous off, mode 2 Next and Last, and mode 3 turns all four on; the
// browse button is never touched here.
void fpointer::onoffbtn(int mode) {
    if (mode < 1 || mode > 3) return;
    topbtn->setEnabled(mode != 1);
    backbtn->setEnabled(mode != 1);
    nextbtn->setEnabled(mode != 2);
    endbtn->setEnabled(mode != 2);
}

void fpointer::setAllEnabled(bool on) {
    for (QPushButton* b : {topbtn, backbtn, nextbtn, endbtn, browbtn}) b->setEnabled(on);
}

db::Cursor* fpointer::mainCursor() const { return form_.session().cursor(ptablename.trimmed().toStdString()); }

QStringList fpointer::detailAliases() const {
    QStringList out{pitemtable};
    for (const QString& a : {pitemtable2, pitemtable3, pitemtable4, pitemtable5, pitemtable6, pitemtable7, pitemtable8,
                             pitemtable9, pitemtablea})
        if (!a.trimmed().isEmpty()) out.append(a);
    return out;
}

// Call it once the main cursor stands on its row, since the details follow that row. Every open
// view is re-queried before the first one goes to its top; an alias without a cursor is passed
// over.
void fpointer::followDetails() {
    db::DataSession& session = form_.session();
    const QStringList aliases = detailAliases();
    for (const QString& a : aliases)
        if (db::Cursor* c = session.cursor(a.trimmed().toStdString())) c->requery();
    for (const QString& a : aliases)
        if (db::Cursor* c = session.cursor(a.trimmed().toStdString())) c->goTop();
}

void fpointer::move(const std::function<int(db::Cursor&)>& position) {
    db::DataSession& session = form_.session();
    // With nothing selected, the main table's alias is the one selected after the move.
    std::string remembered = session.selectedAlias();
    if (remembered.empty()) remembered = ptablename.trimmed().toStdString();
    db::Cursor* main = mainCursor();
    if (!main) return;
    const int mode = position(*main);
    // Restored before the mode is tested, so a stopped step leaves the selection as it was too.
    session.select(remembered);
    if (mode == 0) return;
    onoffbtn(mode);
    if (potom) {
        followDetails();
        session.select(remembered);
    }
    form_.refresh();
}

// Message of First and Last: the message call, information in Chinese, stop in English.
void fpointer::stopMessage(const QString& chinese, const QString& english, bool) {
    form_.messages().msgbox(form_.english() ? QStringLiteral("W") + english : QStringLiteral("S") + chinese);
}

// Message of Previous and Next: the framework's own box, after the bell when asked.
void fpointer::exclamation(const QString& chinese, const QString& english, bool bell) {
    if (bell && form_.environment().ui.sound) form_.environment().ui.sound->play(QString());
    form_.showFieldMessage(chinese, english);
}

void fpointer::first() {
    move([this](db::Cursor& c) {
        if (pviewdbf) c.requery();
        c.goTop();
        if (c.eof()) {
            stopMessage(QStringLiteral("檔內無任何資料"), QStringLiteral("File without any data"), false);
            return 0;
        }
        return 1;
    });
}

void fpointer::last() {
    move([this](db::Cursor& c) {
        if (pviewdbf) c.requery();
        c.goBottom();
        if (c.count() == 0) {
            c.skip(1);
            stopMessage(QStringLiteral("檔內無任何資料"), QStringLiteral("File without any data"), false);
            return 0;
        }
        return 2;
    });
}

// After a re-query, the first row whose key is at or after the key of the row shown.
bool fpointer::repositionOnKey(db::Cursor& c) {
    if (!pviewdbf || pmainkey.trimmed().isEmpty()) return true;
    const std::string key = pmainkey.trimmed().toStdString();
    // Read before the re-query, which can remove or shift the row shown.
    const db::Value shown = c.value(key);
    if (!c.requery()) return true;
    // A null key has no place to return to, so the cursor is left past the last row.
    if (shown.isNull()) {
        c.goBottom();
        c.skip(1);
        return false;
    }
    // Relies on the view being in key order. With rows 001, 004 and 007, and 003 shown but deleted
    // since, this lands on 004, and previous() then goes to 001.
    c.locate([&](const db::Cursor& row) { return db::compareInKeyOrder(row.value(key), shown) >= 0; });
    return !c.eof();
}

void fpointer::previous() {
    move([this](db::Cursor& c) {
        repositionOnKey(c);
        if (c.eof()) {
            exclamation(QStringLiteral("檔內無任何資料"), QStringLiteral("File without any data"), false);
            return 0;
        }
        // With three rows and the second shown, one press shows the first with mode 3; the next
        // runs past the top, returns to the first row and gives mode 1.
        c.skip(-1);
        if (c.bof()) {
            exclamation(QStringLiteral("已最上一筆"), QStringLiteral("The first data"), true);
            c.goTop();
            return 1;
        }
        return 3;
    });
}

void fpointer::next() {
    move([this](db::Cursor& c) {
        repositionOnKey(c);
        if (c.count() == 0) {
            exclamation(QStringLiteral("檔內無任何資料"), QStringLiteral("File without any data"), true);
            return 0;
        }
        // A cursor left past the end is first put on the last row, so the skip runs off it and the
        // last-row message follows.
        if (c.eof()) c.goBottom();
        c.skip(1);
        if (c.eof()) {
            if (form_.environment().ui.sound) form_.environment().ui.sound->play(QString());
            c.goBottom();
            form_.showFieldMessage(QStringLiteral("已最後一筆"), QStringLiteral("Has been for the last data"));
            return 2;
        }
        return 3;
    });
}

QString fpointer::browse(const Browse& how) {
    db::DataSession& session = form_.session();
    core::TempFiles temp(form_.state());
    const QString cTfileBrs = temp.tempfile(QStringLiteral("C"));
    db::DbResult filled;
    // When the query gives no cursor, the key stays blank and the rest runs as after a cancel.
    db::Cursor* list = session.query(how.sql, how.params, cTfileBrs.toStdString(), &filled, how.types);
    QString key;
    if (list) {
        list->goTop();
        const auto* dialogs = form_.environment().ui.dialogs;
        if (dialogs && dialogs->picks) {
            ui::PickRequest request{how.listForm, cTfileBrs, 5, 20, &form_, {}};
            key = dialogs->picks->pick(request);
        }
        session.close(cTfileBrs.toStdString());
    }
    if (key == ui::noShow()) key.clear();
    key = key.trimmed();

    db::Cursor* main = mainCursor();
    if (!main) return key;
    if (how.onlyWhenChosen && key.isEmpty()) return key;
    session.select(ptablename.trimmed().toStdString());
    if (how.requeryMain) main->requery();
    const std::string field = pmainkey.trimmed().toStdString();
    const std::string wanted = key.toStdString();
    // The key must equal the field's text exactly. A chosen key that is not found goes to the
    // first row, even with onlyWhenChosen set.
    if (key.isEmpty() || !main->locate([&](const db::Cursor& row) { return row.value(field).text() == wanted; }))
        main->goTop();
    if (potom) followDetails();
    session.select(ptablename.trimmed().toStdString());
    form_.refresh();
    return key;
}

}  // namespace orlex::framework

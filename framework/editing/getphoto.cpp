// Picture stored in the current row.
#include "framework/editing/getphoto.h"

#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QPixmap>

#include "framework/stdforms.h"
#include "platform/host/ProgramLauncher.h"
#include "platform/ui/forms/DialogServices.h"

namespace orlex::framework {

// Stores a picked picture in the field of the selected row that pphofield names, and shows it
// again from that row. The field's type decides the form of storage, and addPicture() and
// showPicture() must agree on it. pphobjname separately remembers the path for editPicture(). No
// state signal is connected here, so the buttons are brought up to date when the mouse or the
// focus enters, and again at the start of addPicture().
getphoto::getphoto(stdforms& form, QWidget* parent, const QString& name) : QFrame(parent), form_(form) {
    setObjectName(name);
    photokey = new QLabel(this);
    photokey->setObjectName(QStringLiteral("photokey"));
    photokey->setScaledContents(true);
    photokey->setMinimumSize(80, 60);
    Slabel1 = new slabel(this, QStringLiteral("照片處理"));
    Slabel1->setObjectName(QStringLiteral("Slabel1"));
    Scmdbtn1 = new scmdbtn(this, QStringLiteral("Scmdbtn1"), QStringLiteral("新增"));
    Scmdbtn2 = new scmdbtn(this, QStringLiteral("Scmdbtn2"), QStringLiteral("修改"));
    Scmdbtn3 = new scmdbtn(this, QStringLiteral("Scmdbtn3"), QStringLiteral("放大"));
    auto* layout = new QGridLayout(this);
    layout->addWidget(photokey, 0, 0, 1, 3);
    layout->addWidget(Slabel1, 1, 0, 1, 3);
    layout->addWidget(Scmdbtn1, 2, 0);
    layout->addWidget(Scmdbtn2, 2, 1);
    layout->addWidget(Scmdbtn3, 2, 2);
    connect(Scmdbtn1, &QPushButton::clicked, this, [this] { addPicture(); });
    connect(Scmdbtn2, &QPushButton::clicked, this, [this] { editPicture(); });
    // Entering the container (any of its buttons) sets the buttons by the edit state.
    for (QWidget* w : std::initializer_list<QWidget*>{this, Scmdbtn1, Scmdbtn2, Scmdbtn3}) w->installEventFilter(this);
    applyState();
}

// The event is only observed: it goes on to the base class, so the buttons still handle their own
// focus and mouse entry.
bool getphoto::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::Enter) applyState();
    return QFrame::eventFilter(watched, event);
}

void getphoto::applyState() {
    const bool entry = EditStateMachine::isEntry(form_.pCondflag());
    for (scmdbtn* b : {Scmdbtn1, Scmdbtn2, Scmdbtn3}) b->setEnabled(entry);
}

void getphoto::addPicture() {
    // The edit state may have changed since the last entry event, so the button is set afresh
    // before its enabled flag is used as the permission to go on.
    applyState();
    if (!Scmdbtn1->isEnabled()) return;
    const auto* dialogs = form_.environment().ui.dialogs;
    if (!dialogs || !dialogs->files) return;
    const QString chosen = dialogs->files->openFile(QStringLiteral("請選一張圖形檔:"), QStringLiteral("BMP (*.bmp)"));
    if (chosen.isEmpty()) return;
    db::Cursor* row = form_.session().selected();
    const std::string field = pphofield.trimmed().toStdString();
    const db::FieldDef* def = row ? row->field(field) : nullptr;
    // A non-null def implies a non-null row, which is why row->eof() can be called here without
    // its own test.
    if (!def || row->eof()) {
        form_.messages().msgbox(QStringLiteral("W無照片欄位:") + pphofield.trimmed());
        return;
    }
    db::DbResult stored;
    // Base64 turns the file's bytes into plain text for the memo. showPicture() makes the same
    // type test to decode it, so the two branches must change together.
    if (def->type == db::FieldType::Memo) {
        QFile file(chosen);
        if (!file.open(QIODevice::ReadOnly)) {
            form_.messages().msgbox(QStringLiteral("W無法讀取圖形檔:") + chosen);
            return;
        }
        stored = row->replace(field, db::Value::memo(file.readAll().toBase64().toStdString()));
    } else {
        stored = row->replace(field, db::Value::character(chosen.toStdString()));
    }
    if (!stored) {
        form_.messages().msgbox(QStringLiteral("W") + QString::fromStdString(stored.message));
        return;
    }
    // Set only after the row took the value; every earlier return leaves the previous path in
    // place for editPicture().
    pphobjname = chosen;
    form_.refresh();
    showPicture();
}

void getphoto::editPicture() {
    host::ProgramLauncher* launcher = form_.environment().launcher;
    if (!launcher || pphobjname.trimmed().isEmpty()) return;
    const QString opener = launcher->findProgram(QStringLiteral("xdg-open"));
    // The start is tried only when an opener was found; a missing opener and a failed start end in
    // the same message.
    if (opener.isEmpty() || !launcher->startDetached(opener, {pphobjname.trimmed()}))
        form_.messages().msgbox(QStringLiteral("W無法開啟圖形檔:") + pphobjname.trimmed());
}

void getphoto::showPicture() {
    db::Cursor* row = form_.session().selected();
    const db::FieldDef* def = row ? row->field(pphofield.trimmed().toStdString()) : nullptr;
    // Stays null when there is no row, no such field, no current record or no readable picture, so
    // setPixmap() then clears the picture shown before.
    QPixmap picture;
    if (def && !row->eof()) {
        const QByteArray stored = QByteArray::fromStdString(row->value(def->name).text());
        if (def->type == db::FieldType::Memo) {
            picture.loadFromData(QByteArray::fromBase64(stored));
        } else {
            picture.load(QString::fromUtf8(stored).trimmed());
        }
    }
    photokey->setPixmap(picture);
}

}  // namespace orlex::framework

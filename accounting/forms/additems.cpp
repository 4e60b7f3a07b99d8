// The chart form's add window.
#include "accounting/forms/additems.h"

#include <QEvent>

#include "accounting/ChartSave.h"
#include "platform/db/Cursor.h"
#include "platform/text/StringFunctions.h"
#include "platform/ui/MessageRequest.h"

namespace orlex::accounting {

namespace {

// Lets the user type in accounts one after another and appends each through addAccount.
// createCriteria builds the boxes and loads the kinds into a combo box; leaving the kind or
// department box then fills the read-only name that belongs to it. confirm gathers the boxes into
// a ChartRow and returns true just when the row was added and no further account is wanted. A
// refused row keeps its text in the boxes for correction.
std::string boxText(const QLineEdit* box) { return text::rtrim(box->text().toStdString()); }

// Reads the item's data, which is the bare code, and not the shown text with the name behind it.
// The blank first item yields an empty code.
std::string kindOf(const QComboBox* kinds) { return kinds->currentData().toString().toStdString(); }

}  // namespace

additems::additems(const framework::FormEnvironment& environment)
    : QueryWindow(environment, QStringLiteral("additems"), QStringLiteral("新增會計科目視窗")) {}

void additems::run(const framework::FormEnvironment& environment) {
    additems window(environment);
    // The qualified name is needed because the static run of this class hides the one in
    // QueryWindow.
    window.QueryWindow::run();
}

void additems::createCriteria(QGridLayout& layout) {
    const auto labelled = [this, &layout](const QString& caption, int width, const QString& name) {
        auto* field = new framework::getkey(*this, form1(), name);
        field->Label1->setText(caption);
        field->Text1->setByteWidth(width);
        addRow(layout, QString(), field);
        return field;
    };
    // Without focus the box drops out of the tab order, while code can still set its text.
    const auto readOnly = [](framework::getkey* field) {
        field->Text1->setReadOnly(true);
        field->Text1->setFocusPolicy(Qt::NoFocus);
    };
    Code = new framework::fgetkey(*this, form1(), QStringLiteral("Fgetkey1"));
    Code->Label1->setText(QStringLiteral("科目代號"));
    Code->Text1->pshowform = QStringLiteral("seekitem");
    Code->Text1->pshowselect = QStringLiteral("items");
    Code->Text1->pshowkey = QStringLiteral("itemno");
    Code->Text1->pshoworder = QStringLiteral("itemsn");
    Code->Text1->pexitcond = true;  // a new code is the point; the agreement rule runs at OK
    Code->Text1->setByteWidth(8);
    addRow(layout, QString(), Code);
    Name = labelled(QStringLiteral("科目名稱"), 40, QStringLiteral("Getkey1"));
    EnglishName = labelled(QStringLiteral("英文名稱"), 40, QStringLiteral("Getkey2"));
    Side = labelled(QStringLiteral("+/-"), 2, QStringLiteral("Getkey3"));

    Kind = new QComboBox(form1());
    Kind->setObjectName(QStringLiteral("Combo1"));
    // The blank item comes first and does not depend on the query, so index 0 means no kind
    // chosen; clear() relies on that.
    Kind->addItem(QString(), QString());
    if (db::Cursor* kinds = session().query("SELECT kindno, kindname FROM kind ORDER BY kindno COLLATE BIG5", {}, "_kinds")) {
        for (kinds->goTop(); !kinds->eof(); kinds->skip()) {
            const QString code = QString::fromStdString(text::rtrim(kinds->value("kindno").text()));
            Kind->addItem(code + QStringLiteral("  ") + QString::fromStdString(text::rtrim(kinds->value("kindname").text())), code);
        }
        session().close("_kinds");
    }
    // Lets eventFilter see the combo box lose the focus, which is when the kind's name is filled
    // in.
    Kind->installEventFilter(this);
    addRow(layout, QStringLiteral("類別代號"), Kind);
    KindName = labelled(QStringLiteral("類別名稱"), 14, QStringLiteral("Getkey4"));
    readOnly(KindName);

    Dept = new framework::fgetkey(*this, form1(), QStringLiteral("Fgetkey2"));
    Dept->Label1->setText(QStringLiteral("部門代號"));
    Dept->Text1->pshowform = QStringLiteral("seekdept");
    Dept->Text1->pshowselect = QStringLiteral("dept");
    Dept->Text1->pshowkey = QStringLiteral("deptno");
    Dept->Text1->pshoworder = QStringLiteral("deptn");
    Dept->Text1->setByteWidth(2);
    addRow(layout, QString(), Dept);
    connect(Dept->Text1, &QLineEdit::editingFinished, this, &additems::showDeptName);
    DeptName = labelled(QStringLiteral("部門名稱"), 20, QStringLiteral("Getkey5"));
    readOnly(DeptName);
    // Must stay last: clear() dereferences every box created above.
    clear();
}

bool additems::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Kind && event->type() == QEvent::FocusOut) showKindName();
    return QueryWindow::eventFilter(watched, event);
}

void additems::clear() {
    for (framework::getkey* field : {Name, EnglishName, Side, KindName, DeptName}) field->Text1->clear();
    Code->Text1->clear();
    Dept->Text1->clear();
    Kind->setCurrentIndex(0);
}

// Takes the name from behind the first two blanks of the shown text. For "A1  Cash" the gap is at
// 2 and mid(4) gives "Cash"; the blank item has no gap and empties the name.
void additems::showKindName() {
    const QString shown = Kind->currentText();
    const qsizetype gap = shown.indexOf(QStringLiteral("  "));
    KindName->Text1->setText(gap < 0 ? QString() : shown.mid(gap + 2));
}

void additems::showDeptName() {
    const std::string dept = boxText(Dept->Text1);
    if (dept.empty()) return;
    QString name;
    db::Params params;
    params.set("dept", db::Value::character(dept));
    // A code without a department leaves name empty, so the name of an earlier code does not stay
    // on show.
    if (auto found = session().queryValue("SELECT deptname FROM dept WHERE deptno = :dept LIMIT 1", params))
        name = QString::fromStdString(text::rtrim(found->text()));
    DeptName->Text1->setText(name);
}

bool additems::confirm() {
    ChartRow row;
    row.itemno = boxText(Code->Text1);
    row.itemname = boxText(Name->Text1);
    row.eitemname = boxText(EnglishName->Text1);
    row.side = Side->Text1->text().toStdString();
    row.kindno = kindOf(Kind);
    row.deptno = boxText(Dept->Text1);
    const ChartSaveResult added = addAccount(session(), row);
    // The boxes are left as they are, so the user corrects the refused account instead of typing
    // it again.
    if (!added.ok()) {
        messages().msgbox(QString::fromStdString(added.message));
        return false;
    }
    // The account is already stored at this point. Yes empties the boxes for the next one and
    // returns false, so the window is not finished.
    if (messages().msgbox(QStringLiteral("Y存檔完成,是否繼續新增?")) == int(ui::MessageButton::Yes)) {
        clear();
        Code->Text1->setFocus();
        return false;
    }
    return true;
}

}  // namespace orlex::accounting

// The edit range, range delete and add windows of the classification window.
#include "reference/forms/ClassificationDialogs.h"

#include <QIntValidator>

#include "platform/text/Big5.h"
#include "platform/text/StringFunctions.h"
#include "reference/Classifications.h"

namespace orlex::reference {

namespace {

// Only trailing blanks are cut; a leading blank stays part of the code.
std::string boxText(const QLineEdit* box) { return text::rtrim(box->text().toStdString()); }

CodeRange rangeOf(const framework::pchoice_w& range) {
    return {boxText(range.xbeginno), boxText(range.xendno)};
}

}  // namespace

ClassificationRangeWindow::ClassificationRangeWindow(const framework::FormEnvironment& environment, const QString& caption)
    : QueryWindow(environment, QStringLiteral("stdforms"), caption) {}

void ClassificationRangeWindow::createCriteria(QGridLayout& layout) {
    Pchoice_w1 = new framework::pchoice_w(*this, form1());
    Pchoice_w1->Slabel1->setText(QStringLiteral("分類代號 從"));
    // Both ends choose from the same list of asno codes, and each box is wide enough for a full
    // code.
    for (framework::bgetkey* box : {Pchoice_w1->xbeginno, Pchoice_w1->xendno}) {
        box->pshowform = QStringLiteral("seekasno");
        box->pshowselect = QStringLiteral("asno");
        box->pshowkey = QStringLiteral("asfixno");
        box->pshoworder = QStringLiteral("asnon");
        box->setByteWidth(kClassificationCodeWidth);
    }
    Pchoice_w1->xbeginno->pdispvalue = 1;
    Pchoice_w1->xendno->pdispvalue = 2;
    // Qt sends customContextMenuRequested only under this policy; without it a right click on the
    // end box would not reach copyStartToEnd.
    Pchoice_w1->xendno->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Pchoice_w1->xendno, &QWidget::customContextMenuRequested, Pchoice_w1, &framework::pchoice_w::copyStartToEnd);
    addRow(layout, QString(), Pchoice_w1);
}

asnoqry::asnoqry(const framework::FormEnvironment& environment)
    : ClassificationRangeWindow(environment, QStringLiteral("請選擇欲查詢之分類代號")) {}

// Only confirm fills result, so a window left without OK gives back the empty string it started
// with.
QString asnoqry::ask(const framework::FormEnvironment& environment) {
    asnoqry window(environment);
    window.run();
    return window.result;
}

// Packs both ends into one text of two fixed halves: A1 and B2 become A1, 18 blanks, B2, 18
// blanks. asno::editRange splits it again at 20, so the padding must stay. Two blank boxes give 40
// blanks and not an empty text, which is why the caller trims before it tests.
bool asnoqry::confirm() {
    const CodeRange range = rangeOf(*Pchoice_w1);
    result = QString::fromStdString(text::big5Pad(range.first, kClassificationCodeWidth) +
                                    text::big5Pad(range.last, kClassificationCodeWidth));
    return true;
}

asnodel::asnodel(const framework::FormEnvironment& environment)
    : ClassificationRangeWindow(environment, QStringLiteral("請選擇欲刪除之分類代號")) {}

void asnodel::run(const framework::FormEnvironment& environment) {
    asnodel window(environment);
    // The base class must be named, because the static run of this class hides the inherited one.
    window.QueryWindow::run();
}

// The rows are deleted from the table itself, not from the caller's grid, so the caller has to
// reload its grid afterwards. After a failure the false result keeps the window open with the
// range still in its boxes.
bool asnodel::confirm() {
    const db::WriteCount removed = deleteRange(session(), rangeOf(*Pchoice_w1));
    if (!removed.ok()) {
        messages().msgbox(QStringLiteral("S存檔不成功,請重存!"));
        return false;
    }
    messages().msgbox(QStringLiteral("S 刪除完成"));
    return true;
}

addasno::addasno(const framework::FormEnvironment& environment)
    : QueryWindow(environment, QStringLiteral("additems"), QStringLiteral("新增財物分類視窗")) {}

void addasno::run(const framework::FormEnvironment& environment) {
    addasno window(environment);
    window.QueryWindow::run();
}

// Code and Kind are fields with a pick list, the others plain fields made by labelled. The rows
// appear in the order they are added here. The byte widths matter, since confirm passes the texts
// on without cutting them.
void addasno::createCriteria(QGridLayout& layout) {
    const auto labelled = [this, &layout](const QString& caption, int width, const QString& name) {
        auto* field = new framework::getkey(*this, form1(), name);
        field->Label1->setText(caption);
        field->Text1->setByteWidth(width);
        addRow(layout, QString(), field);
        return field;
    };
    Code = new framework::fgetkey(*this, form1(), QStringLiteral("Fgetkey1"));
    Code->Label1->setText(QStringLiteral("分類代號"));
    Code->Text1->pshowform = QStringLiteral("seekasno");
    Code->Text1->pshowselect = QStringLiteral("asno");
    Code->Text1->pshowkey = QStringLiteral("asfixno");
    Code->Text1->pshoworder = QStringLiteral("asnon");
    Code->Text1->pexitcond = true;  // any code may be typed; a stored one is refused at OK
    Code->Text1->setByteWidth(kClassificationCodeWidth);
    addRow(layout, QString(), Code);
    Name = labelled(QStringLiteral("分類名稱"), 60, QStringLiteral("Getkey1"));
    Kind = new framework::fgetkey(*this, form1(), QStringLiteral("Fgetkey2"));
    Kind->Label1->setText(QStringLiteral("資產類別"));
    Kind->Text1->pshowform = QStringLiteral("seekastkind");
    Kind->Text1->pshowselect = QStringLiteral("astkind");
    Kind->Text1->pshowkey = QStringLiteral("kindno");
    Kind->Text1->pshoworder = QStringLiteral("kindn");
    Kind->Text1->setByteWidth(10);
    addRow(layout, QString(), Kind);
    // The name is looked up when editing of the kind ends, not at each keystroke. Setting a text
    // from code does not send editingFinished, so clear has to empty the name box itself.
    connect(Kind->Text1, &QLineEdit::editingFinished, this, &addasno::showKindName);
    KindName = labelled(QStringLiteral("類別名稱"), 40, QStringLiteral("Getkey2"));
    // The name is for display only: it cannot be typed or reached by Tab, and confirm does not
    // store it.
    KindName->Text1->setReadOnly(true);
    KindName->Text1->setFocusPolicy(Qt::NoFocus);
    Unit = labelled(QStringLiteral("單       位"), 4, QStringLiteral("Getkey3"));
    Life = labelled(QStringLiteral("耐用年限"), 2, QStringLiteral("Getkey4"));
    // The validator keeps out letters and signs, but the box can still be emptied; toInt in
    // confirm then yields 0.
    Life->Text1->setValidator(new QIntValidator(0, 99, Life->Text1));
    Construction = labelled(QStringLiteral("構        造"), 120, QStringLiteral("Getkey5"));
    clear();
}

// Runs at the end of createCriteria and again after a successful add, so the first entry and the
// following ones start alike, with a life of "0".
void addasno::clear() {
    for (QLineEdit* box : {static_cast<QLineEdit*>(Code->Text1), static_cast<QLineEdit*>(Name->Text1),
                           static_cast<QLineEdit*>(Kind->Text1), static_cast<QLineEdit*>(KindName->Text1),
                           static_cast<QLineEdit*>(Unit->Text1), static_cast<QLineEdit*>(Construction->Text1)})
        box->clear();
    Life->Text1->setText(QStringLiteral("0"));
}

// The name starts out empty and is always written to the box, so a blank or unknown kind also
// wipes the name of the kind entered before.
void addasno::showKindName() {
    QString name;
    const std::string kind = boxText(Kind->Text1);
    if (!kind.empty()) {
        db::Params params;
        params.set("kind", db::Value::character(kind));
        if (auto found = session().queryValue("SELECT kindname FROM astkind WHERE kindno = :kind LIMIT 1", params))
            name = QString::fromStdString(text::rtrim(found->text()));
    }
    KindName->Text1->setText(name);
}

bool addasno::confirm() {
    Classification row;
    row.asfixno = boxText(Code->Text1);
    row.asfixname = boxText(Name->Text1);
    row.kindno = boxText(Kind->Text1);
    row.nusey = Life->Text1->text().trimmed().toInt();
    row.unit = boxText(Unit->Text1);
    row.confrem = boxText(Construction->Text1);
    db::Params params;
    params.set("code", db::Value::character(row.asfixno));
    // This test must come before saveRange, which first deletes the stored rows of its range: with
    // the range A1 to A1 a stored A1 would be replaced without notice.
    if (session().queryValue("SELECT asfixno FROM asno WHERE asfixno = :code LIMIT 1", params)) {
        messages().msgbox(QStringLiteral("S此分類代號已存在無法新增,請修正!"));
        return false;
    }
    // The range of just this code holds nothing: the save adds the one row.
    if (!saveRange(session(), {row.asfixno, row.asfixno}, {row}).ok()) {
        messages().msgbox(QStringLiteral("S存檔不成功,請重存!"));
        return false;
    }
    // The row is already stored at this point. Yes empties the fields and returns false, which
    // keeps the window open for the next entry; any other answer lets it close.
    if (messages().msgbox(QStringLiteral("Y存檔完成,是否繼續新增?")) == int(ui::MessageButton::Yes)) {
        clear();
        Code->Text1->setFocus();
        return false;
    }
    return true;
}

}  // namespace orlex::reference

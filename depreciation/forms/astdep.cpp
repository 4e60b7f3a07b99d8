// The batch amortisation form's criteria, options and run.
#include "depreciation/forms/astdep.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/text/DateFunctions.h"
#include "platform/text/NumberMask.h"
#include "platform/text/StringFunctions.h"
#include "register/forms/asetsfmt.h"
#include "reports/forms/TickListPickers.h"

namespace orlex::depreciation {

// Gathers the criteria and options for amortising many assets at once and starts the run.
// createMembers builds the boxes, connects them to their lookups and fills in the widest asset
// number and acquisition ranges found in the asset table. On the OK button runBatch reads the
// widgets through criteria() and options(), adds settings from the state's marks and passes all of
// it to runBatchAmortisation, then reports the result. The form has a private session and opens in
// the edit state, with no record of its own to load.
astdep::astdep(const framework::FormEnvironment& environment)
    : stdforms(environment, QStringLiteral("astdep"), SessionKind::Private, int(framework::EditState::Edit)) {}

// Shared set-up for the code boxes: the list form to open, the table and key to check against, and
// the entry width in bytes, not characters. Behaviour that differs between boxes, such as
// pexitcond or afterAccept, is added by createMembers afterwards.
framework::fgetkey* astdep::codeBox(const QString& name, const QString& caption, const QString& list, const QString& table,
                                    const QString& key, int width) {
    auto* box = new framework::fgetkey(*this, form1(), name);
    box->Label1->setText(caption);
    box->Text1->pshowform = list;
    box->Text1->pshowselect = table;
    box->Text1->pshowkey = key;
    box->Text1->setByteWidth(width);
    return box;
}

void astdep::createMembers() {
    // Text that is not a number reads as 0, and the clamp keeps the result within 0 to 4, so a
    // mark of 7 gives 4 decimals. The count and the matching amount picture go into the shared
    // state before any box is built. runBatch repeats the same clamp, and the two must stay alike
    // or the display and the calculation would round differently.
    const int decimals = std::clamp(state().getmark(201, 1).toInt(), 0, 4);
    state().cAmodec = QString::number(decimals);
    state().cAmopic = QString::fromStdString(text::getpiccomma(13, decimals));
    form1()->setWindowTitle(QStringLiteral("資產整批攤提作業處理"));
    QWidget* parent = form1();
    auto* layout = new QVBoxLayout(parent);
    auto* grid = new QGridLayout;
    int row = 0;
    const auto nameBox = [parent] {
        auto* b = new QLineEdit(parent);
        b->setReadOnly(true);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    const QString all = QStringLiteral("(空白表全部)");

    AstnoFrom = codeBox(QStringLiteral("AstnoFrom"), QStringLiteral("資產編號 從"), QStringLiteral("seekasset"), QStringLiteral("asset"),
                        QStringLiteral("astno"), 20);
    AstnoTo = codeBox(QStringLiteral("AstnoTo"), QStringLiteral("至"), QStringLiteral("seekasset"), QStringLiteral("asset"),
                      QStringLiteral("astno"), 20);
    // The lambda copies the pointer, so each box's right click fills that box. A capture by
    // reference would refer to a loop variable that no longer exists when the click comes.
    for (framework::fgetkey* bound : {AstnoFrom, AstnoTo}) {
        bound->Text1->pexitcond = true;
        bound->Text1->rightClickAction = [this, bound] { queryAsset(bound); };
    }
    grid->addWidget(AstnoFrom, row, 0, 1, 2);
    grid->addWidget(AstnoTo, row, 2, 1, 2);
    ++row;
    Deptno = codeBox(QStringLiteral("Deptno"), QStringLiteral("部門代號"), QStringLiteral("seekdept"), QStringLiteral("dept"),
                     QStringLiteral("deptno"), 10);
    Deptname = nameBox();
    // The name is looked up once a code is accepted. The category and keeper boxes below work the
    // same way, each with its own table and fields.
    Deptno->Text1->afterAccept = [this] { showName(Deptname, "dept", "deptno", "deptname", Deptno->Text1->text()); };
    grid->addWidget(Deptno, row, 0);
    grid->addWidget(Deptname, row, 1);
    grid->addWidget(new QLabel(all, parent), row, 2);
    ++row;
    Kindno = codeBox(QStringLiteral("Kindno"), QStringLiteral("資產類別"), QStringLiteral("seekastkind"), QStringLiteral("astkind"),
                     QStringLiteral("kindno"), 10);
    Kindname = nameBox();
    Kindno->Text1->afterAccept = [this] { showName(Kindname, "astkind", "kindno", "kindname", Kindno->Text1->text()); };
    grid->addWidget(Kindno, row, 0);
    grid->addWidget(Kindname, row, 1);
    grid->addWidget(new QLabel(all, parent), row, 2);
    ++row;
    GetdateFrom = new framework::StrictDateBox(*this, parent, QStringLiteral("GetdateFrom"));
    GetdateTo = new framework::StrictDateBox(*this, parent, QStringLiteral("GetdateTo"));
    grid->addWidget(new QLabel(QStringLiteral("取得期間 從"), parent), row, 0);
    grid->addWidget(GetdateFrom, row, 1);
    grid->addWidget(new QLabel(QStringLiteral("至"), parent), row, 2);
    grid->addWidget(GetdateTo, row, 3);
    ++row;
    Keeperno = codeBox(QStringLiteral("Keeperno"), QStringLiteral("保管人代號"), QStringLiteral("seekkeeper"), QStringLiteral("keeper"),
                       QStringLiteral("keeperno"), 10);
    Keepname = nameBox();
    Keeperno->Text1->afterAccept = [this] { showName(Keepname, "keeper", "keeperno", "keepname", Keeperno->Text1->text()); };
    grid->addWidget(Keeperno, row, 0);
    grid->addWidget(Keepname, row, 1);
    grid->addWidget(new QLabel(all, parent), row, 2);
    ++row;
    Titleno = codeBox(QStringLiteral("Titleno"), QStringLiteral("公司代號"), QStringLiteral("seekcompany"), QStringLiteral("company"),
                      QStringLiteral("titleno"), 10);
    grid->addWidget(Titleno, row, 0);
    grid->addWidget(new QLabel(all, parent), row, 2);
    ++row;
    Conditions = new QLineEdit(parent);
    Conditions->setObjectName(QStringLiteral("Conditions"));
    PickConditions = new QPushButton(QStringLiteral("輸入"), parent);
    connect(PickConditions, &QPushButton::clicked, this, &astdep::pickConditions);
    grid->addWidget(new QLabel(QStringLiteral("資 產 狀 況"), parent), row, 0);
    grid->addWidget(Conditions, row, 1, 1, 2);
    grid->addWidget(PickConditions, row, 3);
    grid->addWidget(new QLabel(all, parent), row, 4);
    layout->addLayout(grid);

    auto* kind = new QGroupBox(QStringLiteral("折舊期別"), parent);
    auto* kindLine = new QHBoxLayout(kind);
    Yearly = new QRadioButton(QStringLiteral("年"), kind);
    Monthly = new QRadioButton(QStringLiteral("月"), kind);
    // One button is checked from the start, and the exclusive group keeps exactly one checked, so
    // options() needs to test just Monthly and can take anything else as yearly.
    Yearly->setChecked(true);
    auto* group = new QButtonGroup(kind);
    group->addButton(Yearly);
    group->addButton(Monthly);
    kindLine->addWidget(Yearly);
    kindLine->addWidget(Monthly);
    auto* options = new QHBoxLayout;
    options->addWidget(kind);
    RemainderToResidual = new QCheckBox(QStringLiteral("未提餘額加入殘值"), parent);
    ReplanExisting = new QCheckBox(QStringLiteral("已攤提是否重新計算"), parent);
    Post = new QCheckBox(QStringLiteral("提列"), parent);
    PostUpTo = new framework::StrictDateBox(*this, parent, QStringLiteral("PostUpTo"));
    auto* postLabel = new QLabel(QStringLiteral("日期"), parent);
    // The posting date and its label start hidden to match the unticked Post box, because toggled
    // fires only on a change and would not set the first state.
    PostUpTo->setVisible(false);
    postLabel->setVisible(false);
    // The label has no member, so the handler keeps its own copy of the pointer. Unticking also
    // clears the date: a date typed, hidden and shown again comes back empty instead of returning
    // unnoticed.
    connect(Post, &QCheckBox::toggled, this, [this, postLabel](bool on) {
        PostUpTo->setVisible(on);
        postLabel->setVisible(on);
        if (!on) PostUpTo->clear();
    });
    for (QWidget* w : {static_cast<QWidget*>(RemainderToResidual), static_cast<QWidget*>(ReplanExisting), static_cast<QWidget*>(Post),
                       static_cast<QWidget*>(postLabel), static_cast<QWidget*>(PostUpTo)})
        options->addWidget(w);
    options->addStretch();
    layout->addLayout(options);
    layout->addWidget(new QLabel(QStringLiteral("註:此功能只適用平均法"), parent));

    auto* buttons = new QHBoxLayout;
    Okbtn = new QPushButton(QStringLiteral("確定"), parent);
    Cancelbtn = new QPushButton(QStringLiteral("取消"), parent);
    connect(Okbtn, &QPushButton::clicked, this, &astdep::runBatch);
    connect(Cancelbtn, &QPushButton::clicked, this, [this] { release(); });
    buttons->addStretch();
    buttons->addWidget(Okbtn);
    buttons->addWidget(Cancelbtn);
    layout->addLayout(buttons);

    // Defaults: the lowest and highest asset number, the earliest and latest acquisition.
    const auto first = [this](const char* sql) {
        const auto v = session().queryValue(sql);
        return v ? v->text() : std::string();
    };
    AstnoFrom->Text1->setText(QString::fromStdString(first("SELECT min(astno) FROM asset")));
    AstnoTo->Text1->setText(QString::fromStdString(first("SELECT max(astno) FROM asset")));
    // Turns the stored date text into the form's display format; a blank or unparsable date leaves
    // the box empty. Borrowing the lambda above by reference is fine because both are used only
    // inside this method.
    const auto dated = [this, &first](const char* sql) {
        const std::optional<text::Date> d = text::Date::fromDtos(first(sql));
        return d && !d->isEmpty() ? QString::fromStdString(text::dtoc(*d, dateFormat())) : QString();
    };
    GetdateFrom->setText(dated("SELECT min(getdate) FROM asset"));
    GetdateTo->setText(dated("SELECT max(getdate) FROM asset"));
}

// Table and field names cannot be bound as parameters, so they are joined into the SQL text and
// must be fixed names from the code, as they are at every call here. The typed code is always
// bound. For the department box the statement reads SELECT deptname FROM dept WHERE deptno = :code
// LIMIT 1. A blank code runs no query, and a blank or unknown code empties the name box.
void astdep::showName(QLineEdit* box, const char* table, const char* key, const char* nameField, const QString& code) {
    const std::string c = text::rtrim(code.toStdString());
    db::Params p;
    p.set("code", db::Value::character(c));
    const auto v = c.empty() ? std::nullopt
                             : session().queryValue(std::string("SELECT ") + nameField + " FROM " + table + " WHERE " + key +
                                                        " = :code LIMIT 1",
                                                    p);
    box->setText(v ? QString::fromStdString(v->text()) : QString());
}

void astdep::queryAsset(framework::fgetkey* bound) {
    state().cAstno = QStringLiteral("NOSHOW");
    // Works on a copy of the environment with its session pointer set to this form's session, so
    // that the query window runs in that session and the form's own environment stays as it was.
    framework::FormEnvironment own = environment();
    own.session = &session();
    assets::asetsfmt::ask(own);
    if (state().cAstno != QStringLiteral("NOSHOW")) bound->Text1->setText(state().cAstno.trimmed());
    bound->Text1->setFocus(Qt::OtherFocusReason);
}

void astdep::pickConditions() { Conditions->setText(reports::pickConditions(*this)); }

// Takes the codes exactly as they stand in the boxes, without trimming. A date that is empty or
// cannot be read becomes the blank date, so no missing value has to be handled separately further
// on.
BatchCriteria astdep::criteria() const {
    BatchCriteria c;
    const auto code = [](const framework::fgetkey* box) { return box->Text1->text().toStdString(); };
    c.astnoFrom = code(AstnoFrom);
    c.astnoTo = code(AstnoTo);
    c.getdateFrom = GetdateFrom->date().value_or(text::Date());
    c.getdateTo = GetdateTo->date().value_or(text::Date());
    c.deptno = code(Deptno);
    c.kindno = code(Kindno);
    c.keeperno = code(Keeperno);
    c.titleno = code(Titleno);
    c.conditions = Conditions->text().toStdString();
    return c;
}

// The posting date is read only when posting is ticked; otherwise postUpTo keeps its default.
// Ticked with an empty date box, it passes on the blank date.
BatchOptions astdep::options() const {
    BatchOptions o;
    o.kind = Monthly->isChecked() ? PeriodKind::Month : PeriodKind::Year;
    o.remainderToResidual = RemainderToResidual->isChecked();
    o.replanExisting = ReplanExisting->isChecked();
    o.post = Post->isChecked();
    if (o.post) o.postUpTo = PostUpTo->date().value_or(text::Date());
    return o;
}

// The marks are read again at each run instead of being taken from cAmodec, so the settings do not
// depend on what other code has since put into the shared state. firstPeriodByDays is on only for
// the exact text "1"; a blank or any other value leaves it off.
void astdep::runBatch() {
    ScheduleSettings settings;
    settings.amountDecimals = std::clamp(state().getmark(201, 1).toInt(), 0, 4);
    settings.firstPeriodByDays = state().get2mark(53, 1) == QStringLiteral("1");
    const BatchResult result = runBatchAmortisation(session(), criteria(), options(), settings);
    // A failed run shows just the failure message and returns, so neither the skipped list nor the
    // completion message can follow it.
    if (!result.ok()) {
        messages().msgbox(QString::fromUtf8(batchmessages::kSaveFailed));
        return;
    }
    // Skipped assets do not make the run a failure: their message comes first, when there is one,
    // and the completion message follows in either case. The form stays open for another run.
    if (const std::string skipped = result.skippedMessage(); !skipped.empty()) messages().msgbox(QString::fromStdString(skipped));
    messages().msgbox(QString::fromUtf8(batchmessages::kDone));
}

}  // namespace orlex::depreciation

// The rows, foot and steps the single-record tracking forms share.
#include "tracking/forms/SingleRecordForm.h"

#include <QLabel>
#include <QVBoxLayout>

#include "framework/DialogWindow.h"
#include "framework/editing/DocumentBar.h"
#include "tracking/forms/SlipNumbering.h"
#include "tracking/forms/TrackingFormKit.h"
#include "tracking/forms/TrackingLists.h"

namespace orlex::tracking {

// Runs a one-table form from its Design. createMembers() opens the table, builds the boxes and
// wires the toolbar's New, Save and Search, and the foot's Browse, to the methods below. These
// look the cursor up by the table's name each time and select the table again before they refresh
// or save, because a dialog or a numbering call may have moved the work area. Search and Browse
// both end in showRecord(), which places the cursor by number. newRecord() and save() use numbers_
// unchecked, so load() has to have run before either.
SingleRecordForm::SingleRecordForm(const framework::FormEnvironment& environment, Design design)
    : stdforms(environment, design.name, SessionKind::Private), design_(std::move(design)) {}

// Defined here because the header only forward-declares SlipNumbering, and the unique_ptr needs
// the full type to delete it.
SingleRecordForm::~SingleRecordForm() = default;

void SingleRecordForm::load() {
    stdforms::load();
    setAmountMask(*this);
    numbers_ = std::make_unique<SlipNumbering>(*this, design_.modeMark, design_.letterMark, design_.counter);
}

// False until load() has made numbers_, so asking early reads as "the user types the number".
bool SingleRecordForm::serialNumbers() const { return numbers_ && numbers_->serial(); }

framework::getkey* SingleRecordForm::textField(QWidget* parent, const QString& name, const QString& caption, const char* field) {
    auto* box = new framework::getkey(*this, parent, name);
    box->Label1->setText(caption);
    // The source is "table.field": table "as_asfix" with field "datadate" binds to
    // "as_asfix.datadate".
    box->Text1->setSource(QString::fromLatin1(design_.table) + QLatin1Char('.') + QLatin1String(field));
    return box;
}

void SingleRecordForm::addShown(QGridLayout& grid, int row, const QString& caption, QLineEdit* box, int column) {
    // A column here is a caption and box pair: column 0 fills grid cells 0 and 1, column 1 fills
    // cells 2 and 3.
    grid.addWidget(new QLabel(caption, box->parentWidget()), row, column * 2);
    grid.addWidget(box, row, column * 2 + 1);
}

void SingleRecordForm::createMembers() {
    db::DataSession& data = session();
    // When the table gives no cursor the form is still built; newRecord(), save() and showRecord()
    // then find no cursor and return.
    if (db::Cursor* rows = data.use(design_.table)) {
        rows->setBuffering(db::Buffering::OptimisticRow);
        if (design_.order) rows->setOrder(design_.order);
        rows->goTop();
    }
    data.select(design_.table);
    form1()->setWindowTitle(design_.title);
    QWidget* parent = form1();
    auto* layout = new QVBoxLayout(parent);
    auto* grid = new QGridLayout;
    int row = 0;
    const QString table = QString::fromLatin1(design_.table);
    const QString number = QString::fromLatin1(design_.numberField);
    Fgetkey1 = codeField(*this, parent, QStringLiteral("Fgetkey1"), design_.numberCaption, table + QLatin1Char('.') + number,
                         design_.numberList, table, number);
    Fgetkey1->Text1->setMainKey(true);
    Datadate = textField(parent, QStringLiteral("Datadate"), design_.dateCaption, "datadate");
    grid->addWidget(Fgetkey1, row, 0, 1, 2);
    grid->addWidget(Datadate, row, 2, 1, 2);
    ++row;
    Astno = codeField(*this, parent, QStringLiteral("Astno"), QStringLiteral("資產編號"), table + QStringLiteral(".astno"),
                      QStringLiteral("seekasset"), QStringLiteral("asset"), QStringLiteral("astno"));
    Astno->Text1->afterAccept = [this] { showNames(); };
    AssetQuery = new QPushButton(QStringLiteral("..."), parent);
    AssetQuery->setObjectName(QStringLiteral("Command1"));
    AssetQuery->setToolTip(QStringLiteral("按此鈕可查詢資產資料"));
    connect(AssetQuery, &QPushButton::clicked, this, [this] { queryAssetInto(*this, Astno->Text1); });
    grid->addWidget(Astno, row, 0, 1, 2);
    grid->addWidget(AssetQuery, row, 2);
    ++row;
    Astname = shownBox(parent, 40, QStringLiteral("Astname"));
    addShown(*grid, row, QStringLiteral("資產名稱"), Astname, 0);
    Astspec = shownBox(parent, 20);
    addShown(*grid, row, design_.specCaption, Astspec, 1);
    ++row;
    // row is 3 here, as the number, asset and name rows took 0 to 2. The form's own rows start
    // there.
    createFields(parent, *grid, row);
    layout->addLayout(grid);

    Cmdmenu1 = new TrackingToolbar(*this, parent, {[this] { newRecord(); }, [this] { save(); }, {}, [this] { search(); }, {}});
    Cmdmenu1->prnbtn->setVisible(false);
    const framework::DocumentBar bar =
        framework::placeDocumentBar(*this, *layout, Cmdmenu1, {table, number, QString()}, [this] { browse(); });
    Fpointer1 = bar.navigator;
    Fhelp1 = bar.help;

    // The name boxes are bound to no field, so a refresh does not fill them; showNames() has to
    // follow each one, as it follows an accepted asset number.
    connect(this, &stdforms::refreshed, this, &SingleRecordForm::showNames);
    connect(this, &stdforms::stateChanged, this, [this] { AssetQuery->setEnabled(inEntryState(*this)); });
    // The handler above runs only on a change of state, so the starting state is set by hand.
    AssetQuery->setEnabled(false);
    numberField(*this, *Fgetkey1, serialNumbers(), [this](const QString& number) { showRecord(number); });
}

void SingleRecordForm::newRecord() {
    Cmdmenu1->baseNew();
    // Tested after baseNew(), not before: unless the form really reached the new state, the
    // replaces below would write into the record being browsed.
    if (pCondflag() != int(framework::EditState::New)) return;
    db::Cursor* rows = session().cursor(design_.table);
    if (!rows) return;
    // The number is only shown, not taken. A failed preview gives an empty string, and save()
    // still takes a number of its own.
    if (numbers_->serial()) rows->replace(design_.numberField, db::Value::character(numbers_->preview().toStdString()));
    rows->replace("datadate", db::Value::date(state()._xtoday));
    session().select(design_.table);
    refresh();
}

void SingleRecordForm::save() {
    if (!inEntryState(*this)) return;
    db::Cursor* rows = session().cursor(design_.table);
    if (!rows) return;
    // This text stands for an edited record or a typed number; in serial mode a new record's
    // number is replaced below.
    QString number = Fgetkey1->Text1->text();
    if (pCondflag() == int(framework::EditState::New) && numbers_->serial()) {
        // The preview may be out of date: if it showed 12 and another workstation saved 12
        // meanwhile, this take gives 13. A failed take returns before baseSave(), so the record
        // stays unsaved in the form.
        const std::optional<QString> taken = numbers_->take();
        if (!taken) return;
        rows->replace(design_.numberField, db::Value::character(taken->toStdString()));
        // The box still shows the preview, so it is read again from the row.
        Fgetkey1->Text1->refresh();
        number = *taken;
    }
    if (design_.saveHandsNumberBack) state().*design_.answer = number;
    session().select(design_.table);
    Cmdmenu1->baseSave();
}

void SingleRecordForm::showRecord(const QString& number) {
    db::Cursor* rows = session().cursor(design_.table);
    if (!rows) return;
    // An empty or unknown number lands on the first record.
    locateOrFirst(*rows, design_.numberField, number);
    session().select(design_.table);
    refresh();
}

void SingleRecordForm::search() {
    if (pCondflag() != int(framework::EditState::Browse)) return;
    QString& answer = state().*design_.answer;
    // Cleared so that a number left from an earlier search is not taken for this window's answer.
    answer.clear();
    const std::string remembered = session().selectedAlias();
    framework::openDialog(*this, design_.searchWindow);
    if (!remembered.empty()) session().select(remembered);
    // Without the flag, "NOSHOW" goes on to showRecord() as if it were a number, matches no such
    // record and so shows the first one.
    if (design_.cancelledSearchStays && answer.trimmed() == QStringLiteral("NOSHOW")) return;
    showRecord(answer);
}

void SingleRecordForm::browse() {
    state().*design_.answer = QString(10, QLatin1Char(' '));
    framework::fpointer::Browse how;
    how.listForm = design_.browseList;
    how.sql = browseSql(how.listForm);
    how.types = browseTypes(how.listForm);
    // A blank result is trimmed to an empty key, so it leads to the first record.
    showRecord(Fpointer1->browse(how));
}

}  // namespace orlex::tracking

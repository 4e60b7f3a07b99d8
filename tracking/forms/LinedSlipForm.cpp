// The numbering, foot and steps the tracking slip forms with lines share.
#include "tracking/forms/LinedSlipForm.h"

#include "framework/CodeBox.h"
#include "framework/editing/DocumentBar.h"
#include "platform/db/DataSession.h"
#include "platform/text/NumberMask.h"
#include "tracking/forms/SlipNumbering.h"
#include "tracking/forms/TrackingFormKit.h"

namespace orlex::tracking {

// Runs the steps common to slip forms by handing the names in the design to helper functions and
// to the slip's numbering. load has to come first, since it creates the numbering object that New,
// Save and the number field use. placeFoot then sets the toolbar and navigator, which startNewSlip
// and browse use without a test, so neither may run before it.
LinedSlipForm::LinedSlipForm(const framework::FormEnvironment& environment, Design design)
    : stdforms(environment, design.name, SessionKind::Private), design_(std::move(design)) {}

// Defined here because the unique_ptr can delete SlipNumbering only where its full type is known;
// the header just declares it.
LinedSlipForm::~LinedSlipForm() = default;

void LinedSlipForm::load() {
    stdforms::load();
    setAmountMask(*this);
    state().cQtydec = QStringLiteral("0");
    state().cQtypic = QString::fromStdString(text::getimk(14, "0"));
    numbers_ = std::make_unique<SlipNumbering>(*this, design_.modeMark, design_.letterMark, design_.counter);
}

QVBoxLayout* LinedSlipForm::openPage(const QString& title, std::initializer_list<const char*> alsoOpen) {
    return openSlipPage(
        *this, design_.slips, design_.lines, title, [this](QWidget* page, QGridLayout& grid) { createHeader(page, grid); },
        alsoOpen);
}

framework::GridColumn LinedSlipForm::assetField(const char16_t* header, const char* field) {
    return assetColumn(session(), header, field);
}

db::Cursor* LinedSlipForm::startNewSlip() {
    Cmdmenu1->baseNew();
    // baseNew may end without entering the new state; the caller then gets null and must not fill
    // in a slip.
    if (pCondflag() != int(framework::EditState::New)) return nullptr;
    db::Cursor* slips = session().cursor(design_.slips);
    // This number is only a preview for display; takeNumber puts the one really taken in its place
    // at save.
    if (slips && numbers_->serial())
        slips->replace(design_.numberField, db::Value::character(numbers_->preview().toStdString()));
    return slips;
}

bool LinedSlipForm::takeNumber(db::Cursor& slips, framework::CodeBox& numberBox) {
    // True also when there is nothing to take: an edited slip keeps its number, and so does a new
    // slip without serial numbers.
    if (pCondflag() != int(framework::EditState::New) || !numbers_->serial()) return true;
    const std::optional<QString> number = numbers_->take();
    // The header is still unchanged at this point, so the save can stop here.
    if (!number) return false;
    slips.replace(design_.numberField, db::Value::character(number->toStdString()));
    numberBox.refresh();
    return true;
}

void LinedSlipForm::placeFoot(QVBoxLayout& layout, TrackingToolbar* toolbar) {
    Cmdmenu1 = toolbar;
    // The function passed in calls the virtual browse(), so a form that overrides it gets its own
    // list.
    const framework::DocumentBar bar = framework::placeDocumentBar(
        *this, layout, toolbar,
        {QString::fromLatin1(design_.slips), QString::fromLatin1(design_.numberField), QString::fromLatin1(design_.lines)},
        [this] { browse(); });
    Fpointer1 = bar.navigator;
    Fhelp1 = bar.help;
}

void LinedSlipForm::placeLines(KeyedLineGrid* grid, const QString& pbrowmark) {
    Xbrowse1 = grid;
    Xbrowse1->pbrowselect = QString::fromLatin1(design_.lines);
    Xbrowse1->pbrowmark = pbrowmark;
}

void LinedSlipForm::placeNumber(framework::fgetkey& field) {
    numberField(*this, field, numbers_->serial(), [this](const QString& number) { showSlip(number); });
}

void LinedSlipForm::showSlip(const QString& number) {
    showSlipWithLines(*this, design_.slips, design_.lines, design_.numberField, number);
}

void LinedSlipForm::search() { searchSlipThrough(*this, design_.searchWindow, design_.slips, design_.lines, design_.numberField); }

void LinedSlipForm::browse() {
    browseSlipThrough(*this, *Fpointer1, design_.browseList, design_.slips, design_.lines, design_.numberField);
}

}  // namespace orlex::tracking

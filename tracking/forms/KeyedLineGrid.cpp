// Line keys of the tracking slips' grids.
#include "tracking/forms/KeyedLineGrid.h"

#include "framework/editing/DetailGridView.h"
#include "platform/db/DataSession.h"
#include "tracking/TrackingLookups.h"
#include "tracking/forms/TrackingFormKit.h"

namespace orlex::tracking {

// Adds keys to the plain grid's insert and copy: the base class makes the line, then the slip's
// next key goes into its pkno. The slip cursor is found by its alias each time a key is taken.
KeyedLineGrid::KeyedLineGrid(framework::stdforms& form, QWidget* parent, std::string slipsAlias, bool keyOnInsert)
    : xbrowse(form, parent), slips_(std::move(slipsAlias)), keyOnInsert_(keyOnInsert) {}

std::int32_t KeyedLineGrid::newKey() {
    db::Cursor* slips = formSet().session().cursor(slips_);
    return slips ? takeLineKey(*slips) : 0;
}

void KeyedLineGrid::insertRow() {
    db::Cursor* c = cursor();
    // Here the new line stays without a key from this class until firstColumnReached gives it one.
    if (!keyOnInsert_) {
        xbrowse::insertRow();
        return;
    }
    if (!c || c->eof() || !inEntryState(formSet())) return;
    xbrowse::insertRow();
    if (!c->eof()) c->replace("pkno", db::Value::integer(newKey()));
    Grid1->viewport()->update();
}

void KeyedLineGrid::copyRow() {
    db::Cursor* c = cursor();
    if (!c || c->eof() || !inEntryState(formSet())) return;
    xbrowse::copyRow();
    // The copy is taken to be the last line. It needs its own key, or it would share the pkno of
    // its source.
    c->goBottom();
    if (!c->eof()) {
        c->replace("pkno", db::Value::integer(newKey()));
        copied(*c);
    }
    Grid1->viewport()->update();
}

void KeyedLineGrid::copied(db::Cursor&) {}

void KeyedLineGrid::firstColumnReached(int row) {
    if (!inEntryState(formSet())) return;
    db::Cursor* lines = cursor();
    if (!lines || lines->eof()) return;
    // Number and key are tested separately, so a line that has one of them keeps it and gets just
    // the other.
    if (lines->value("line_no").number() == text::Decimal()) lines->replace("line_no", db::Value::numeric(row));
    if (lines->value("pkno").number() == text::Decimal()) lines->replace("pkno", db::Value::integer(newKey()));
    Grid1->viewport()->update();
}

}  // namespace orlex::tracking

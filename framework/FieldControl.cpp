// Shared behaviour of the input controls.
#include "framework/FieldControl.h"

#include "framework/FieldEventFilter.h"
#include "framework/stdforms.h"

namespace orlex::framework {

// Ties an input widget to its form set and to a bound field, and moves values between the two. A
// derived control supplies showValue(), controlValue() and check(); acceptField() calls these in a
// fixed order and writes to the cursor's buffer, while acceptRecord() and cancelRecord() settle or
// drop the buffered row. Construction registers the control with the form set and destruction
// takes it off again.
FieldControl::FieldControl(stdforms& form, QWidget* input, EntryRule rule) : form_(form), input_(input), rule_(rule) {
    watch(input);
    form_.registerField(this);
}

FieldControl::~FieldControl() {
    // A filter refers to this control, so it must not outlive it. Where the widget has already
    // deleted its filter, the QPointer is null and the delete does nothing.
    for (const QPointer<QObject>& filter : filters_) delete filter.data();
    form_.unregisterField(this);
}

void FieldControl::watch(QWidget* widget) {
    auto* filter = new FieldEventFilter(*this, widget);
    widget->installEventFilter(filter);
    filters_.append(filter);
}

void FieldControl::setSource(const QString& aliasDotField) {
    binding_ = FieldBinding(&form_.session(), aliasDotField);
    // Runs before refresh(), so the control knows the field's width or type when the first value
    // is shown.
    sourceBound();
    refresh();
}

void FieldControl::setEntryRule(EntryRule rule) {
    rule_ = rule;
    applyEntryState();
}

bool FieldControl::entryAllowed() const {
    switch (rule_) {
    case EntryRule::Always: return true;
    case EntryRule::EditStates: return form_.editState().inputAllowed();
    case EntryRule::MainKey: return form_.editState().mainKeyInputAllowed();
    }
    return false;
}

void FieldControl::setEnterable(bool enterable) {
    if (input_) input_->setFocusPolicy(enterable ? Qt::StrongFocus : Qt::NoFocus);
}

void FieldControl::applyEntryState() { setEnterable(entryAllowed()); }

void FieldControl::refresh() {
    if (binding_.bound()) showValue(binding_.read());
}

bool FieldControl::acceptField() {
    // A field closed to entry counts as accepted, with no hook, check or write, so it cannot hold
    // up a caller.
    if (!entryAllowed()) return true;
    if (beforeCheck) beforeCheck();
    if (!check()) return false;
    if (binding_.bound() && binding_.cursor() && !binding_.cursor()->eof()) {
        const db::Value value = controlValue();
        // An unchanged value is not written, which leaves the row's buffer untouched.
        if (!(value == binding_.read())) {
            const db::DbResult written = binding_.write(value);
            if (!written) {
                form_.showFieldMessage(QString::fromStdString(written.message), QString::fromStdString(written.message));
                return false;
            }
        }
        // A date typed as digits alone shows in the date format once taken.
        if (binding_.field() && binding_.field()->type == db::FieldType::Date) refresh();
    }
    if (afterAccept) afterAccept();
    return true;
}

db::DbResult FieldControl::acceptRecord() {
    db::Cursor* c = binding_.cursor();
    if (!c) return db::DbResult::success();
    return c->tableUpdate(db::UpdateScope::CurrentRow);
}

void FieldControl::cancelRecord() {
    if (db::Cursor* c = binding_.cursor()) c->tableRevert(db::UpdateScope::CurrentRow);
    refresh();
}

}  // namespace orlex::framework

// What every input control of the library shares: the entry test over the form set's
// edit state, the key map, the edit menu, a double-click action, the binding to
// "alias.field" and the editing contract. A control class derives from its Qt widget
// and from this, and says only how it shows and reads a value and what it checks.
#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>

#include "framework/EditContract.h"
#include "framework/FieldBinding.h"

namespace orlex::framework {

class stdforms;

// When a control may be entered: always, in states 1 and 3, or (a main key) in state 1.
enum class EntryRule { Always, EditStates, MainKey };

class FieldControl : public EditContract {
public:
    FieldControl(stdforms& form, QWidget* input, EntryRule rule);
    ~FieldControl() override;
    FieldControl(const FieldControl&) = delete;
    FieldControl& operator=(const FieldControl&) = delete;

    stdforms& formSet() const { return form_; }
    QWidget* input() const { return input_; }

    void setSource(const QString& aliasDotField);
    const FieldBinding& binding() const { return binding_; }

    EntryRule entryRule() const { return rule_; }
    void setEntryRule(EntryRule rule);
    // The entry test: asked anew from the form set's state each time.
    bool entryAllowed() const;
    // Makes the widget enterable or not after a change of state.
    void applyEntryState();

    // Shows the bound field of the current row.
    void refresh();

    bool acceptField() override;
    void cancelField() override { refresh(); }
    db::DbResult acceptRecord() override;
    void cancelRecord() override;

    // Entering switches to the phonetic keyboard layout and leaving back to US English,
    // while mark0 129 is "!" (text-entry controls).
    bool pimemode7 = false;

    // Hooks of the event filter. A right-click action, when set, replaces the edit menu.
    std::function<void()> rightClickAction;
    // A form's own steps around accepting the field (only while it may be entered):
    // beforeCheck runs before the control's check, afterAccept once the value is accepted
    // (written, or unchanged).
    std::function<void()> beforeCheck;
    std::function<void()> afterAccept;
    virtual bool hasEditMenu() const { return true; }
    virtual bool picksOnF2() const { return false; }
    virtual void pick() {}
    virtual void doubleClicked() {}
    // The widgets that carry the key map (all by default: the input only).
    virtual QList<QWidget*> keyMapWidgets() const { return {input_}; }

protected:
    virtual db::Value controlValue() const = 0;
    virtual void showValue(const db::Value& value) = 0;
    // Checks the value before it is written; false keeps the focus in the field.
    virtual bool check() { return true; }
    virtual void setEnterable(bool enterable);
    // After setSource: a control may take the field's width or type.
    virtual void sourceBound() {}
    // Installs the event filter on further widgets (after the control built them).
    void watch(QWidget* widget);

private:
    stdforms& form_;
    QPointer<QWidget> input_;
    EntryRule rule_;
    FieldBinding binding_;
    // The filters watch() put on input widgets, which can outlive the control while a
    // form is torn down; they go with the control.
    QList<QPointer<QObject>> filters_;
};

}  // namespace orlex::framework

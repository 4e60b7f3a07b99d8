// The calendar window over a row's date field.
#include "framework/editing/CalendarPick.h"

#include <QDate>

#include "core/common/AppState.h"
#include "framework/FieldControl.h"
#include "framework/stdforms.h"
#include "platform/db/DataSession.h"
#include "platform/ui/forms/CalendarService.h"
#include "platform/ui/forms/DialogServices.h"

namespace orlex::framework {

bool pickDateInto(stdforms& form, db::Cursor& rows, const std::string& field, FieldControl& box) {
    if (rows.eof()) return false;
    text::Date current = rows.value(field).dateValue();
    if (current.isEmpty()) {
        current = form.state()._xtoday;
        rows.replace(field, db::Value::date(current));
        box.refresh();
    }
    const auto* dialogs = form.environment().ui.dialogs;
    if (!dialogs || !dialogs->calendar) return false;
    const std::string remembered = form.session().selectedAlias();
    const QDate picked = dialogs->calendar->pickDate(QDate(current.year(), current.month(), current.day()));
    if (!remembered.empty()) form.session().select(remembered);
    if (!picked.isValid()) return false;
    const auto day = text::Date::make(picked.year(), picked.month(), picked.day());
    if (!day) return false;
    rows.replace(field, db::Value::date(*day));
    box.refresh();
    return true;
}

}  // namespace orlex::framework

// The calendar button beside a date field: the field's date (today when it is empty,
// written at once) is offered in the calendar window, and the day picked is written into
// the row and shown.
#pragma once

#include <string>

namespace orlex::db { class Cursor; }

namespace orlex::framework {

class FieldControl;
class stdforms;

// True when a day was picked and written; false when the row, the calendar or a day is
// missing. The caller's selected work area is kept.
bool pickDateInto(stdforms& form, db::Cursor& rows, const std::string& field, FieldControl& box);

}  // namespace orlex::framework

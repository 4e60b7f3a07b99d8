// Grid columns that show a value found by code in a table of the data session, as the
// name look-ups do: blank when the code has no row. A found date shows in the grid's date
// format and a found amount through the column's mask, as the grid's own fields do.
#pragma once

#include "framework/GridColumnsModel.h"

namespace orlex::db { class DataSession; }

namespace orlex::framework {

// The column shows `nameField` of the first `table` row whose `keyField` equals the row's
// `codeField`; numbers through `mask` when one is given. The session must outlive the
// grid. Values are read once per code while the column lives (a list window's lifetime).
GridColumn lookupColumn(db::DataSession& session, const QString& header, const QString& codeField,
                        const QString& table, const QString& keyField, const QString& nameField,
                        const QString& mask = {});

// The column shows a numeric field through a display mask (getpiccomma), right-aligned.
GridColumn maskedColumn(const QString& field, const QString& header, const QString& mask);

}  // namespace orlex::framework

// Showing one record of a master view with its detail rows: the step the plan, posting
// and allocation forms take after a save, a query window or a browse list; and the
// toolbar's Search and Print of the plan and posting forms, which hand a key over to a
// satellite window in the form's session.
#pragma once

#include <QString>

#include <functional>

#include "framework/stdforms.h"

namespace orlex::depreciation {

// Re-queries `master` and goes to its row whose `keyField` equals `key` (trailing blanks
// aside), or to its first row when the key is blank or no row has it; re-queries `detail`
// onto its first row, selects `master` and refreshes the form. True when the key's row
// was found.
bool showMasterRow(framework::stdforms& form, const char* master, const char* detail, const char* keyField, const QString& key);

// The start of a form that another form opened for one asset: `enterState` tries the
// state the opener asked for, through the toolbar's gated actions, and tells whether the
// form is in it. When it is not (the user's rights refuse it), the form shows that
// asset's record in browse, or, when the asset has none, closes at once: the form shows
// that asset or nothing, never another asset's record.
void startForOneAsset(framework::stdforms& form, const char* master, const char* detail, const QString& astno,
                      const std::function<bool()>& enterState);

// A satellite window opened in the form's data session.
using SatelliteWindow = std::function<void(const framework::FormEnvironment& inFormSession)>;

// Search in browse state: `handOver` is blanked to `width`, the query window runs, and the
// record whose key it left in `handOver` is shown (the first one when none has it).
void searchMasterRow(framework::stdforms& form, const char* master, const char* detail, const char* keyField,
                     QString& handOver, int width, const SatelliteWindow& queryWindow);

// Print in browse state: the shown record's key goes into `handOver` (empty without a
// record), the print window runs, and the form is refreshed on `master`.
void printMasterRow(framework::stdforms& form, const char* master, const char* keyField, QString& handOver,
                    const SatelliteWindow& printWindow);

}  // namespace orlex::depreciation

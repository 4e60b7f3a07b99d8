/*
 * Moves a form's master view to one record, brings its detail rows along, and runs the query and
 * print windows around that step. showMasterRow does the moving; the search and the one-asset
 * start both go through it. The windows exchange a key with the form through the caller's handOver
 * string, and they work in the form's own data session.
 */
#include "depreciation/forms/MasterRow.h"

#include "platform/text/StringFunctions.h"

namespace orlex::depreciation {

bool showMasterRow(framework::stdforms& form, const char* master, const char* detail, const char* keyField, const QString& key) {
    db::DataSession& data = form.session();
    db::Cursor* records = data.cursor(master);
    db::Cursor* rows = data.cursor(detail);
    if (!records) return false;
    data.select(master);
    records->requery();
    const std::string wanted = text::rtrim(key.toStdString());
    // A blank key skips the search, so it cannot match a record whose key is blank.
    const bool found =
        !wanted.empty() &&
        records->locate([&](const db::Cursor& row) { return text::rtrim(row.value(keyField).text()) == wanted; });
    if (!found) records->goTop();
    if (rows) {
        rows->requery();
        rows->goTop();
    }
    // Selected again because the detail was re-queried in between; the refresh then runs with the
    // master current.
    data.select(master);
    form.refresh();
    return found;
}

void startForOneAsset(framework::stdforms& form, const char* master, const char* detail, const QString& astno,
                      const std::function<bool()>& enterState) {
    // An empty function counts as a state not entered.
    if (enterState && enterState()) return;
    if (!showMasterRow(form, master, detail, "astno", astno)) form.release();
}

namespace {

// A copy of the form's environment with only the session replaced, so the form's own stays
// unchanged.
framework::FormEnvironment inSessionOf(framework::stdforms& form) {
    framework::FormEnvironment own = form.environment();
    own.session = &form.session();
    return own;
}

}  // namespace

void searchMasterRow(framework::stdforms& form, const char* master, const char* detail, const char* keyField,
                     QString& handOver, int width, const SatelliteWindow& queryWindow) {
    if (form.pCondflag() != int(framework::EditState::Browse)) return;
    // Blanked first, so that a window closed without a choice does not leave an earlier key to be
    // searched for.
    handOver = QString(width, QLatin1Char(' '));
    queryWindow(inSessionOf(form));
    showMasterRow(form, master, detail, keyField, handOver);
}

void printMasterRow(framework::stdforms& form, const char* master, const char* keyField, QString& handOver,
                    const SatelliteWindow& printWindow) {
    if (form.pCondflag() != int(framework::EditState::Browse)) return;
    const db::Cursor* records = form.session().cursor(master);
    handOver = records && !records->eof() ? QString::fromStdString(records->value(keyField).text()) : QString();
    printWindow(inSessionOf(form));
    form.session().select(master);
    form.refresh();
}

}  // namespace orlex::depreciation

// Pieces the tracking slip forms share: shown-only boxes, the asset query behind "...",
// code fields over a table, positioning on a number, and the edit-state test.
#pragma once

#include <QLineEdit>
#include <QString>
#include <functional>
#include <initializer_list>
#include <string>

#include "framework/GridColumnsModel.h"
#include "framework/editing/fpointer.h"
#include "framework/fgetkey.h"
#include "framework/stdforms.h"
#include "framework/textget.h"
#include "platform/db/Value.h"

namespace orlex::db { class Cursor; }
class QGridLayout;
class QVBoxLayout;

namespace orlex::framework {
class FieldControl;
class xbrowse;
}  // namespace orlex::framework

namespace orlex::tracking {

// A read-only box that takes no focus, about `width` characters wide.
QLineEdit* shownBox(QWidget* parent, int width = 12, const QString& name = {});
// A code field bound to `source` ("as_risk.kindno"), validated against `table`.`key`
// and picked from `list`.
framework::fgetkey* codeField(framework::stdforms& form, QWidget* parent, const QString& name, const QString& caption,
                              const QString& source, const QString& list, const QString& table, const QString& key);
bool inEntryState(const framework::stdforms& form);
// The slip's number field. Under serial numbers it only shows the number: read-only in
// every edit state, so the previewed number is neither typed over nor checked. Whenever it
// takes no typing, a click or F5 still reaches it (Tab passes it by), and F2 or a double
// click opens its pick list: in browse state the slip chosen there is shown (`show`); in
// the new and edit states the list is only looked at.
void numberField(framework::stdforms& form, framework::fgetkey& field, bool serial,
                 std::function<void(const QString&)> show);
// Chains the tab order through `fields` (their boxes), in the order given; the widgets
// not named follow the last.
void tabOrder(std::initializer_list<QWidget*> fields);
// The asset query window with cAstno "NOSHOW"; the chosen number into `box`, focused.
void queryAssetInto(framework::stdforms& form, QLineEdit* box);
// The same for a grid cell (row and column 1-based), in the new or edit state: true when
// a number was chosen and put into the cell.
bool queryAssetIntoCell(framework::stdforms& form, framework::xbrowse& grid, int row, int column);
// Puts `cursor` on the row whose `field` equals `key` (blanks aside), else its first row.
void locateOrFirst(db::Cursor& cursor, const std::string& field, const QString& key);

// Shows the slip whose numberField holds number (else the first), its lines from the top.
void showSlipWithLines(framework::stdforms& form, const char* slipsAlias, const char* linesAlias,
                       const std::string& numberField, const QString& number);

// Opens a slip form's views: the slips with one row buffered, their lines with all rows
// buffered, then the tables in `alsoOpen`; titles the form and lays out the header rows
// that `header` places. Returns the page's layout, for the grid and the foot.
QVBoxLayout* openSlipPage(framework::stdforms& form, const char* slipsAlias, const char* linesAlias, const QString& title,
                          const std::function<void(QWidget* parent, QGridLayout& grid)>& header,
                          std::initializer_list<const char*> alsoOpen = {});
// A memo box of a slip's header, two lines high, bound to `source`, placed with its caption
// across the rest of the grid row.
framework::textget* headerMemo(framework::stdforms& form, QWidget* parent, QGridLayout& grid, int row, const QString& name,
                               const QString& caption, const QString& source);
// A grid column of a line field; a grid column of the line's asset (its `field`).
framework::GridColumn lineColumn(const char* field, const char16_t* header);
framework::GridColumn assetColumn(db::DataSession& session, const char16_t* header, const char* field);
// The asset number column of a line grid (1-based): checked against the assets, picked
// from the asset list.
void assetCodeColumn(framework::xbrowse& grid, int column);
// After the form's Save: once the form is back in browse state, the slip shown with its
// lines from the top.
void showSavedSlip(framework::stdforms& form, const char* slipsAlias, const char* linesAlias);
// The Browse step of a slip form: the list, then the slip chosen in it with its lines
// (nothing chosen: the form stays where it is).
void browseSlipThrough(framework::stdforms& form, framework::fpointer& navigator, const QString& listForm,
                       const char* slipsAlias, const char* linesAlias, const std::string& numberField);

// The Search step of a slip form in browse state: the query window by name, then the slip it
// answers in cTradeno (an answer starting "NOSHOW" shows nothing).
void searchSlipThrough(framework::stdforms& form, const QString& queryWindow, const char* slipsAlias,
                       const char* linesAlias, const std::string& numberField);
// One value of the first row of `sql` with one parameter :k, "" when none; the caller's
// selected work area kept.
std::string lookupText(db::DataSession& session, const char* sql, const std::string& key);
// The same value as it stands; null when none.
db::Value lookupValue(db::DataSession& session, const char* sql, const std::string& key);
// A date field that takes today's date when it is entered empty in the new or edit state.
void todayWhenEnteredEmpty(framework::stdforms& form, QLineEdit* box, const std::string& alias, const std::string& field);
// The amount decimals (mark 201) and mask, cAmodec and cAmopic, for the form's run.
void setAmountMask(framework::stdforms& form);
// Every field that takes input accepts what it shows, but `except` (the slip's number).
void acceptEntries(framework::stdforms& form, const framework::FieldControl* except);
// The numeric mask of a decimals setting: fourteen 9s for "0", else (13 - d) 9s, a point
// and d 9s; a blank setting gives thirteen 9s and a point.
QString decimalsMask(const QString& decimals);

}  // namespace orlex::tracking

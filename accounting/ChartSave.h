// The chart of accounts' batch save: the working rows of a loaded code range become the
// range's new content. Rows named with a leading "@" are removed, a code on two rows is
// refused, rows whose first four code characters are blank are dropped, and the chart as
// it will be stored must balance its debit and credit opening balances. The accounts the
// save changes are record-locked first (another workstation's lock is waited for through
// the engine's wait hook); the check and the writes then run in one write transaction, so
// a refused, cancelled or failed save stores nothing.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/text/Decimal.h"

namespace orlex::db { class DataSession; }

namespace orlex::accounting {

// The ten fields of an account that the chart form edits.
struct ChartRow {
    std::string itemno, itemname, side, kindno, deptno, eitemname, lgitemno;
    text::Decimal remaina, remainb, pricep;
};

struct ChartSaveResult {
    enum class Status { Done, Refused, Failed };
    Status status = Status::Done;
    std::string message;            // the message to show; empty when Done
    std::vector<ChartRow> working;  // the rows left after the "@" removal, the form's grid
    bool ok() const { return status == Status::Done; }
};

// True when the name's first non-blank character is "@".
bool markedForRemoval(const ChartRow& row);
// The side cell's rule: blank, "+ " and "- " are accepted.
bool validSide(const std::string& side);

// The checks a save has passed, for its status window.
enum class ChartSaveStep { DuplicatesChecked, BalanceChecked };

// `first` and `last` are the loaded range's ends (a blank end loads and deletes nothing).
ChartSaveResult saveChart(db::DataSession& session, const std::string& first, const std::string& last,
                          std::vector<ChartRow> working, const std::function<void(ChartSaveStep)>& progress = {});

// Blank, or any eight characters under mark 348 "1"; otherwise "9999-XXX", the dash the
// fifth character (typed or not). nullopt for a code that does not fit.
std::optional<std::string> fitChartCode(const std::string& typed, bool freeCodes);

// The add window's rule and write: refused when a stored code agrees with the code over
// the shorter of the two lengths; otherwise one account appended, checked and written
// in one write transaction.
ChartSaveResult addAccount(db::DataSession& session, const ChartRow& account);

}  // namespace orlex::accounting

// The chart of accounts' batch save: the working rows of a loaded code range become the
// range's new content. Rows named with a leading "@" are removed, a code on two rows is
// refused, rows whose first four code characters are blank are dropped, and the chart as
// it will be stored must balance its debit and credit opening balances. The check and
// the writes run in one write transaction, so a refused or failed save stores nothing.
#pragma once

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

// `first` and `last` are the loaded range's ends (a blank end loads and deletes nothing).
ChartSaveResult saveChart(db::DataSession& session, const std::string& first, const std::string& last,
                          std::vector<ChartRow> working);

// The add window's rule and write: refused when a stored code agrees with the code over
// the shorter of the two lengths; otherwise one account appended, checked and written
// in one write transaction.
ChartSaveResult addAccount(db::DataSession& session, const ChartRow& account);

}  // namespace orlex::accounting

// Criteria of the report windows as SQL conditions with bound parameters. A blank
// criterion sets no condition; a single code is padded to its field width and compared
// whole; a code list holds each code at its full width followed by a comma, and a row
// passes when its own code, so padded, occurs in it; ranges include both ends, and a
// blank value sorts before every other, so a blank start sets no lower bound and a blank
// end admits only blank values. Typed text never becomes part of the SQL text.
#pragma once

#include <set>
#include <string>

#include "platform/db/Record.h"
#include "platform/text/Date.h"

namespace orlex::reports {

// The data-type option on the off-book flag tabchk.
enum class DataType { ExcludeOffBook = 1, OffBookOnly = 2, All = 3 };

// The typed code as its table stores it: padded (or cut) to the width, trailing blanks off.
std::string storedCode(const std::string& typed, int width);
bool isBlank(const std::string& typed);
// The stored forms of the codes that a code list admits: each run of `width` bytes (of the
// list's Big5 form) that a comma follows. A list typed without the padding admits no code
// shorter than the width.
std::set<std::string> codeListEntries(const std::string& list, int width);
// A typed posting month as the postings store it (year in four digits, month in two);
// under the Republic-of-China year the usual five-digit form "11512" is read as "011512".
// Empty when the text names no month.
std::string postingMonthCode(const std::string& typed, bool rocYear);

class ReportFilter {
public:
    // `alias` qualifies every field ("a" gives "a.deptno") but those named with their own
    // alias ("h.titleno").
    explicit ReportFilter(std::string alias = "a") : alias_(std::move(alias)) {}

    void dataType(int option);                                           // on tabchk
    void code(const std::string& field, const std::string& typed, int width);
    void codeList(const std::string& field, const std::string& list, int width);
    // Text range on a code field; the ends as they will be compared (already padded or cut).
    void textRange(const std::string& field, const std::string& from, const std::string& to);
    void dateRange(const std::string& field, const text::Date& from, const text::Date& to);
    // The field, stripped of blanks at both ends, holds the text, so stripped, literally.
    void contains(const std::string& field, const std::string& typed);

    // The field matches the pattern made of the stripped text between two "%" wildcards,
    // case-sensitively, a typed "%" or "_" acting as a wildcard. Blank: no condition.
    void pattern(const std::string& field, const std::string& typed);
    // A condition of the report's own over bound values (see bind()).
    void condition(const std::string& sql) { where_ += " AND " + sql; }
    // A parameter holding `value`; its ":name" for the SQL.
    std::string bind(db::Value value);

    // " AND ..." for every condition set, "" when none.
    const std::string& where() const { return where_; }
    db::Params& params() { return params_; }
    const db::Params& params() const { return params_; }

private:
    std::string field(const std::string& name) const;

    std::string alias_;
    std::string where_;
    db::Params params_;
    int next_ = 0;
};

}  // namespace orlex::reports

/*
 * Turns typed report criteria into SQL conditions with bound values. Each ReportFilter method
 * appends text beginning with AND to where_ and passes its values through bind, so the text and
 * params_ grow together and a query must take both from the same filter. Columns go through field,
 * which makes null compare as an empty text. The free functions bring typed codes, code lists and
 * posting months into their stored form.
 */
#include "reports/ReportCriteria.h"

#include <algorithm>

#include "platform/text/Big5.h"
#include "platform/text/StringFunctions.h"

namespace orlex::reports {

// Fits the text to the width in Big5 bytes and drops the trailing blanks, so a short code compares
// equal to its stored value.
std::string storedCode(const std::string& typed, int width) { return text::rtrim(text::big5Pad(typed, width)); }

bool isBlank(const std::string& typed) { return text::alltrim(typed).empty(); }

std::set<std::string> codeListEntries(const std::string& list, int width) {
    std::set<std::string> codes;
    if (width <= 0) return codes;
    const std::string bytes = text::toBig5(list);
    // An entry is the width bytes before a comma. With width 5, "N    ,U    ," gives N and U; text
    // after the last comma is not read. Searching bytes is sound because the comma's value never
    // occurs inside a Big5 character.
    for (std::size_t comma = bytes.find(','); comma != std::string::npos; comma = bytes.find(',', comma + 1)) {
        if (comma < std::size_t(width)) continue;
        const std::string entry = bytes.substr(comma - std::size_t(width), std::size_t(width));
        // With width 5, "12345,67," yields "45,67" at the second comma, which reaches into the
        // previous entry and is skipped.
        if (entry.find(',') != std::string::npos) continue;  // a code holds no comma
        codes.insert(text::rtrim(text::fromBig5(entry)));
    }
    return codes;
}

std::string ReportFilter::field(const std::string& name) const {
    // A name that contains a dot already has its table and is used unchanged.
    const bool qualified = alias_.empty() || name.find('.') != std::string::npos;
    return "coalesce(" + (qualified ? name : alias_ + "." + name) + ", '')";
}

std::string ReportFilter::bind(db::Value value) {
    // The counter rises with every call, so two conditions on the same column still get separate
    // placeholders.
    const std::string name = "f" + std::to_string(++next_);
    params_.set(name, std::move(value));
    return ":" + name;
}

void ReportFilter::dataType(int option) {
    const std::string flag = "coalesce(" + (alias_.empty() ? std::string() : alias_ + ".") + "tabchk, 0)";
    // A null tabchk counts as 0 and so as on the books. Any option other than these two selects
    // the rows whose flag is not 1.
    if (option == int(DataType::OffBookOnly)) where_ += " AND " + flag + " = 1";
    else if (option != int(DataType::All)) where_ += " AND " + flag + " <> 1";
}

void ReportFilter::code(const std::string& name, const std::string& typed, int width) {
    if (isBlank(typed)) return;
    where_ += " AND " + field(name) + " = " + bind(db::Value::character(storedCode(typed, width)));
}

void ReportFilter::codeList(const std::string& name, const std::string& list, int width) {
    if (isBlank(list)) return;
    const std::set<std::string> codes = codeListEntries(list, width);
    // A list was typed but holds no usable code. The condition must then match nothing; leaving it
    // out would select every row.
    if (codes.empty()) {
        where_ += " AND 0";
        return;
    }
    std::string in;
    for (const std::string& code : codes) in += (in.empty() ? "" : ", ") + bind(db::Value::character(code));
    where_ += " AND " + field(name) + " IN (" + in + ")";
}

void ReportFilter::textRange(const std::string& name, const std::string& from, const std::string& to) {
    // A blank start drops the lower bound, but the upper bound is always applied. A blank end
    // therefore leaves only rows whose column is empty.
    if (!isBlank(from)) where_ += " AND " + field(name) + " COLLATE BIG5 >= " + bind(db::Value::character(text::rtrim(from)));
    where_ += " AND " + field(name) + " COLLATE BIG5 <= " + bind(db::Value::character(text::rtrim(to)));
}

void ReportFilter::dateRange(const std::string& name, const text::Date& from, const text::Date& to) {
    // Without a start date, rows with no date pass too, since an empty text sorts before any date;
    // with one, they drop out.
    if (!from.isEmpty()) where_ += " AND " + field(name) + " >= " + bind(db::Value::character(from.storageText()));
    where_ += " AND " + field(name) + " <= " + bind(db::Value::character(to.storageText()));
}

void ReportFilter::contains(const std::string& name, const std::string& typed) {
    const std::string needle = text::alltrim(typed);
    if (needle.empty()) return;
    // instr looks for the text literally, so % and _ have no special meaning here, unlike in
    // pattern.
    where_ += " AND instr(trim(" + field(name) + "), " + bind(db::Value::character(needle)) + ") > 0";
}

void ReportFilter::pattern(const std::string& name, const std::string& typed) {
    const std::string text = text::alltrim(typed);
    if (text.empty()) return;
    // GLOB is case-sensitive; its own wildcards typed in the text stand for themselves.
    std::string glob = "*";
    // Typed % and _ become the GLOB wildcards, so "50%_a*" turns into "*50*?a[*]*". The outer
    // stars let the text stand anywhere in the column.
    for (char ch : text) {
        switch (ch) {
        case '%': glob += '*'; break;
        case '_': glob += '?'; break;
        case '*': glob += "[*]"; break;
        case '?': glob += "[?]"; break;
        case '[': glob += "[[]"; break;
        default: glob += ch;
        }
    }
    glob += '*';
    where_ += " AND " + field(name) + " GLOB " + bind(db::Value::character(glob));
}

std::string postingMonthCode(const std::string& typed, bool rocYear) {
    std::string code = text::rtrim(typed);
    code.erase(0, code.find_first_not_of(' '));
    // An ROC month may be typed without its leading zero: "11203" becomes "011203".
    if (rocYear && code.size() == 5) code = "0" + code;
    // The digits are checked before stoi, which would throw on other text. An empty result means
    // the month is unusable, as for "202313" with month 13.
    if (code.size() != 6 || !std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; })) return {};
    const int month = std::stoi(code.substr(4));
    return month >= 1 && month <= 12 ? code : std::string();
}

}  // namespace orlex::reports

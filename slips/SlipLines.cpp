// Line preparation of the slips with lines.
#include "slips/SlipLines.h"

#include "slips/SlipTypes.h"

#include <algorithm>

namespace orlex::slips {

std::vector<db::Record> linesToStore(const std::vector<db::Record>& lines) {
    std::vector<db::Record> kept;
    text::Decimal highest;
    for (const db::Record& line : lines) {
        if (textOf(line, "astno").empty()) continue;
        kept.push_back(line);
        highest = std::max(highest, numberOf(line, "line_no"));
    }
    // Whole numbers after the highest one, in the order the lines are held.
    long next = highest.toLongLong();
    if (text::Decimal(next) < highest) ++next;
    for (db::Record& line : kept)
        if (numberOf(line, "line_no").isZero()) line.set("line_no", db::Value::numeric(text::Decimal(++next)));
    std::stable_sort(kept.begin(), kept.end(), [](const db::Record& a, const db::Record& b) {
        return numberOf(a, "line_no") < numberOf(b, "line_no");
    });
    return kept;
}

}  // namespace orlex::slips

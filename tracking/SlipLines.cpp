// Dropping and numbering a slip's lines.
#include "tracking/SlipLines.h"

#include <cstdint>
#include <vector>

#include "platform/db/Cursor.h"

namespace orlex::tracking {

void dropAndNumberLines(db::Cursor& lines, const std::function<bool(const db::Cursor& line)>& drop) {
    std::vector<std::int64_t> dropped;
    text::Decimal lastLine;
    for (lines.goTop(); !lines.eof(); lines.skip()) {
        if (drop(lines))
            dropped.push_back(lines.recno());
        else if (lines.value("line_no").number() > lastLine)
            lastLine = lines.value("line_no").number();
    }
    for (std::int64_t recno : dropped)
        if (lines.goRecord(recno)) lines.deleteRecord();
    for (lines.goTop(); !lines.eof(); lines.skip()) {
        if (lines.value("line_no").number() != text::Decimal()) continue;
        lastLine = lastLine + text::Decimal(1);
        lines.replace("line_no", db::Value::numeric(lastLine));
    }
}

}  // namespace orlex::tracking

// Comma-separated text: values separated by commas, a value may be enclosed in double
// quotes (commas, line ends and doubled quotes inside it belong to the value), records
// end with CRLF or LF. A record that holds nothing but
// blanks gives no row.
#pragma once

#include <string_view>
#include <vector>

#include "platform/office/SheetRows.h"

namespace orlex::office {

class CsvReader {
public:
    // The records of UTF-8 text; with a title line the first record is skipped. Each row's
    // line is the physical line it starts on (a quoted line end counts as a line).
    static std::vector<SheetRow> parse(std::string_view text, bool titleLine);
    // The same rows handed to `sink` as they are read, with `progress` (when set) told the
    // bytes read every so often; false when the sink or the progress stopped the reading.
    static bool parse(std::string_view text, bool titleLine, const RowSink& sink, const ReadProgress& progress = {});
};

}  // namespace orlex::office

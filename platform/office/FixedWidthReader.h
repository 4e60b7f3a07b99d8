// Fixed-width text: one record per line (CRLF or LF), the columns one after another
// without separators, each as wide as its width in Big5 bytes whatever the file's
// encoding (a Chinese character takes two). Characters beyond the last column are
// ignored; a short line leaves the columns it does not reach missing. A double-byte
// character straddling a column end belongs to neither column: the column it starts in
// ends with a blank there and the row counts as cut. Blank lines give no row.
#pragma once

#include <string_view>
#include <vector>

#include "platform/office/SheetRows.h"

namespace orlex::office {

class FixedWidthReader {
public:
    static std::vector<SheetRow> parse(std::string_view utf8Text, const std::vector<int>& widths);
    // The same rows handed to `sink` as they are read, with `progress` (when set) told the
    // bytes read every so often; false when the sink or the progress stopped the reading.
    static bool parse(std::string_view utf8Text, const std::vector<int>& widths, const RowSink& sink,
                      const ReadProgress& progress = {});
};

}  // namespace orlex::office

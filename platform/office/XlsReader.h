// The first worksheet of a BIFF8 workbook (.xls, Excel 97 to 2003), read by our own
// bounds-checked reader: the compound file's "Workbook" stream, the shared strings, the
// number formats and cell styles, and the cells of the first worksheet (NUMBER, RK, MULRK,
// LABEL, LABELSST, BOOLERR, and the cached results of FORMULA cells). Numbers whose style
// has a date format are date cells. A damaged file gives a failure and no rows, however
// its bytes were made.
#pragma once

#include <string>
#include <string_view>

#include "platform/office/SheetRows.h"

namespace orlex::office {

class XlsReader {
public:
    static SheetRead read(const std::string& path);
    // The same over the file's bytes; `file` names it in the result.
    static SheetRead parse(std::string_view bytes, const std::string& file = {});
};

}  // namespace orlex::office

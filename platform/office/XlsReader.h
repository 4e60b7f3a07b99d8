// The first worksheet of a BIFF workbook (.xls, Excel 97 to 2003) through FreeXL.
#pragma once

#include <string>

#include "platform/office/SheetRows.h"

namespace orlex::office {

class XlsReader {
public:
    static SheetRead read(const std::string& path);
};

}  // namespace orlex::office

// The first worksheet of an Office Open XML workbook (.xlsx), read with libzip and
// QXmlStreamReader: shared and inline strings, numbers, booleans, and numbers styled
// as dates (1900 and 1904 date systems) as date cells.
#pragma once

#include <string>

#include "platform/office/SheetRows.h"

namespace orlex::office {

class XlsxReader {
public:
    static SheetRead read(const std::string& path);
};

// A worksheet serial day number as a date "YYYYMMDD" (1900 system with its phantom
// 29 February 1900, or the 1904 system); empty when out of range.
std::string serialDate(double serial, bool system1904);
// Whether a number format (its built-in id, or the code of a custom one, UTF-8) shows dates.
bool isDateFormat(int id, const std::string& code);
// A spreadsheet number as plain decimal text: no exponent, no trailing zeros, no ".0".
std::string plainNumber(double value);

}  // namespace orlex::office

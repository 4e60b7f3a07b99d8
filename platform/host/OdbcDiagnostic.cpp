/*
 * Reads the diagnostic records of an ODBC handle into one text and masks password values in a
 * text. Neither function calls the other: the records come back unmasked, so masking is a separate
 * step for the caller.
 */
#include "platform/host/OdbcDiagnostic.h"

#include <sqlext.h>

#include <regex>

namespace orlex::host {

std::string withoutPasswords(std::string text) {
    // The braced form is tried first, so a ";" inside braces does not end the value:
    // "PWD={a;b};X=1" becomes "PWD=***;X=1".
    static const std::regex password(R"((\b(?:PWD|PASSWORD)\s*=\s*)(\{[^}]*\}|[^;]*))", std::regex::icase);
    return std::regex_replace(text, password, "$1***");
}

std::string odbcDiagnostic(SQLSMALLINT type, SQLHANDLE handle) {
    std::string text;
    SQLCHAR state[6] = {};
    SQLCHAR message[1024] = {};
    SQLINTEGER native = 0;
    SQLSMALLINT length = 0;
    // Records count from 1; the first call that does not succeed, normally for want of a further
    // record, ends the loop.
    for (SQLSMALLINT record = 1;
         SQL_SUCCEEDED(SQLGetDiagRec(type, handle, record, state, &native, message, sizeof message, &length));
         ++record) {
        if (!text.empty()) text += "; ";
        text += reinterpret_cast<const char*>(state);
        text += " ";
        text += reinterpret_cast<const char*>(message);
    }
    return text;
}

}  // namespace orlex::host

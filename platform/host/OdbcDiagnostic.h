// The driver manager's diagnostic records of a handle as one text, and the same text
// with any password of a connection string hidden.
#pragma once

#include <sql.h>

#include <string>

namespace orlex::host {

// "STATE message; STATE message" over every record of the handle.
std::string odbcDiagnostic(SQLSMALLINT type, SQLHANDLE handle);
// "PWD=secret" and "Password=secret" values replaced by "***".
std::string withoutPasswords(std::string text);

}  // namespace orlex::host

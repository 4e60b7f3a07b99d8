// The supplier query's criteria as SQL: the first non-blank criterion wins; phone begins
// with the text, name and company address contain it; "%" and "_" typed into these act as
// any text and any one character; matching is case-sensitive. Typed text only ever
// travels as a bound parameter.
#pragma once

#include <QString>
#include <optional>
#include <string>

#include "platform/db/Record.h"

namespace orlex::reference {

struct SupplierCriteria {
    QString code, taxNumber, phone, name, address;
};

struct SupplierSearch {
    enum class Kind { None, Code, TaxNumber, List } kind = Kind::None;
    QString code;       // Code: padded or cut to 10
    std::string sql;    // TaxNumber and List
    db::Params params;
};

SupplierSearch supplierSearch(const SupplierCriteria& criteria);

// A typed text as a case-sensitive GLOB pattern, "%" and "_" becoming "*" and "?", the
// GLOB's own special characters kept literal.
std::string globFromTyped(const std::string& typed);

}  // namespace orlex::reference

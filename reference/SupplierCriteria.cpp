/*
 * Turns the typed criteria of the supplier query into one search: either a padded code or a SELECT
 * with a single bound parameter. The criteria are tried in a fixed order and the first filled one
 * returns at once; when all are blank the kind stays None. Only field names from the fixed list
 * below are joined into the SQL text.
 */
#include "reference/SupplierCriteria.h"

#include "platform/text/Big5.h"
#include "platform/text/StringFunctions.h"

namespace orlex::reference {

std::string globFromTyped(const std::string& typed) {
    std::string glob;
    for (char c : typed) {
        switch (c) {
        case '%': glob += '*'; break;
        case '_': glob += '?'; break;
        // A class of one character keeps a GLOB special literal: typed "5%*" becomes "5*[*]".
        case '*': glob += "[*]"; break;
        case '?': glob += "[?]"; break;
        case '[': glob += "[[]"; break;
        default: glob += c;
        }
    }
    return glob;
}

SupplierSearch supplierSearch(const SupplierCriteria& c) {
    SupplierSearch search;
    const auto trimmed = [](const QString& s) { return text::alltrim(s.toStdString()); };
    if (!trimmed(c.code).empty()) {
        search.kind = SupplierSearch::Kind::Code;
        // The blank test trims, but the code is taken as typed, so leading blanks stay and count
        // toward the 10.
        search.code = QString::fromStdString(text::big5Pad(text::big5Cut(c.code.toStdString(), 10), 10));
        return search;
    }
    if (!trimmed(c.taxNumber).empty()) {
        // Stored texts are right-trimmed, so the padded number compares as its trimmed form.
        search.kind = SupplierSearch::Kind::TaxNumber;
        search.sql = "SELECT supno FROM sup WHERE idno = :idno ORDER BY idno COLLATE BIG5 LIMIT 1";
        search.params.set("idno", db::Value::character(text::rtrim(text::big5Pad(c.taxNumber.toStdString(), 8))));
        return search;
    }
    const struct {
        const QString& typed;
        const char* field;
        bool beginsWith;
    } lists[] = {{c.phone, "tel1", true}, {c.name, "supname", false}, {c.address, "addressc", false}};
    for (const auto& list : lists) {
        const std::string typed = trimmed(list.typed);
        if (typed.empty()) continue;
        search.kind = SupplierSearch::Kind::List;
        const std::string field = list.field;
        search.sql = "SELECT * FROM sup WHERE " + field + " GLOB :pattern ORDER BY " + field + " COLLATE BIG5";
        // Typed "02" gives the pattern "02*" for the phone and "*02*" for name and address.
        search.params.set("pattern", db::Value::character((list.beginsWith ? "" : "*") + globFromTyped(typed) + "*"));
        return search;
    }
    return search;
}

}  // namespace orlex::reference

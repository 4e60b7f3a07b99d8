/*
 * Turns the filled-in criteria into one SELECT, building the condition text and its bound
 * parameters side by side. The creation dates come first, then a condition for each text that is
 * not blank and each date limit that is given. A single counter names the parameters p1, p2 and so
 * on across both helpers, so no name is used twice.
 */
#include "register/AssetCriteria.h"

#include "platform/text/StringFunctions.h"

namespace orlex::assets {

AssetQuery assetQuery(const AssetCriteria& c) {
    AssetQuery q;
    std::string where = "datadate >= :cfrom AND datadate <= :cto";
    q.params.set("cfrom", db::Value::character(c.createdFrom.storageText()));
    q.params.set("cto", db::Value::character(c.createdTo.storageText()));
    int n = 0;
    // Blank text adds nothing and uses up no number: with just a name and a kind typed, the query
    // gains instr(astname, :p1) > 0 and kindno = :p2.
    const auto add = [&](const QString& typed, const std::string& field, bool contains) {
        const std::string value = text::alltrim(typed.toStdString());
        if (value.empty()) return;
        const std::string name = "p" + std::to_string(++n);
        where += contains ? " AND instr(" + field + ", :" + name + ") > 0" : " AND " + field + " = :" + name;
        q.params.set(name, db::Value::character(value));
    };
    add(c.name, "astname", true);
    add(c.spec, "astspec", true);
    add(c.condition, "condno", false);
    add(c.kind, "kindno", false);
    add(c.classification, "asfixno", false);
    add(c.brand, "mstyle", true);
    add(c.machineNo, "macno", true);
    add(c.machineType, "mactype", true);
    add(c.company, "titleno", false);
    add(c.keeper, "keeperno", false);
    add(c.department, "deptno", false);
    add(c.location, "inplace", true);
    // Takes four user fields at most, and a shorter list is fine. Index 0 goes to udcname1.
    for (int u = 0; u < c.userFields.size() && u < 4; ++u) add(c.userFields.at(u), "udcname" + std::to_string(u + 1), true);
    // Both limits are inclusive and independent, so either side may be left open.
    const auto range = [&](const text::Date& from, const text::Date& to, const std::string& field) {
        // An undated row ('') sorts before every date: a from-date removes it, a to-date keeps it.
        if (!from.isEmpty()) {
            const std::string name = "p" + std::to_string(++n);
            where += " AND " + field + " >= :" + name;
            q.params.set(name, db::Value::character(from.storageText()));
        }
        if (!to.isEmpty()) {
            const std::string name = "p" + std::to_string(++n);
            where += " AND " + field + " <= :" + name;
            q.params.set(name, db::Value::character(to.storageText()));
        }
    };
    range(c.acquiredFrom, c.acquiredTo, "getdate");
    range(c.warrantyFrom, c.warrantyTo, "pedate");
    q.sql = "SELECT * FROM asset WHERE " + where + " ORDER BY astno COLLATE BIG5";
    return q;
}

}  // namespace orlex::assets

/*
 * Describes the dining tables, areas, orders and users as data: field lists for the local engine,
 * one view for the table setup, and the mapping from local to server table names. The functions
 * build their result anew on each call and keep nothing. The field names are a contract with the
 * code that builds statements and reads rows by name, so a rename must be made on both sides.
 */
#include "pos/core/TableRecords.h"

namespace orlex::pos {

using db::FieldDef;

// Shares the name TSTABLE with areaRowDef(): the two are alternative layouts of one table. Here
// line_no carries one decimal, so a row can be ordered between two whole numbers.
db::TableDef tableRowDef() {
    return {"TSTABLE",
            {FieldDef::C("areano", 10),   FieldDef::N("pkno", 5),        FieldDef::N("line_no", 6, 1),
             FieldDef::C("tableno", 20),  FieldDef::C("tablename", 40),  FieldDef::N("tbtype", 2),
             FieldDef::N("tbpamt", 14, 4), FieldDef::N("tbcolor", 10),   FieldDef::C("tbfont", 40),
             FieldDef::N("tbtop", 14, 4), FieldDef::N("tbleft", 14, 4),  FieldDef::N("tbwidth", 14, 4),
             FieldDef::N("tbheight", 14, 4), FieldDef::N("acttop", 14, 4), FieldDef::N("actleft", 14, 4),
             FieldDef::N("actwidth", 14, 4), FieldDef::N("actheight", 14, 4), FieldDef::N("mpkno", 5),
             FieldDef::C("mtableno", 20), FieldDef::N("sonmark", 1),     FieldDef::N("kvmark", 1),
             FieldDef::N("tablebind", 1), FieldDef::C("btableno", 20),   FieldDef::N("usetime", 6),
             FieldDef::C("nowcond", 10),  FieldDef::C("intime", 5),      FieldDef::N("inpeople", 5),
             FieldDef::N("tamount", 14, 4), FieldDef::N("prncond", 1),   FieldDef::N("savemark", 1),
             FieldDef::N("opmark", 1),    FieldDef::C("opuser", 40)},
            {}};
}

// With tableGroups 2 the row has areano, usetime and the groups ttime1 to tabcolor1 and ttime2 to
// tabcolor2, ten fields in all. A count of 0 or less leaves just the first two.
db::TableDef areaRowDef(int tableGroups) {
    db::TableDef def{"TSTABLE", {FieldDef::C("areano", 10), FieldDef::N("usetime", 6)}, {}};
    for (int n = 1; n <= tableGroups; ++n) {
        const std::string k = std::to_string(n);
        def.fields.push_back(FieldDef::C("ttime" + k, 5));
        def.fields.push_back(FieldDef::N("tmqty" + k, 5));
        def.fields.push_back(FieldDef::N("tamo" + k, 14, 4));
        def.fields.push_back(FieldDef::N("tabcolor" + k, 10));
    }
    return def;
}

db::TableDef areaDef() { return {"TSAREA", {FieldDef::C("areano", 10), FieldDef::N("imaxno", 5)}, {}}; }

db::TableDef tableOrderDef() { return {"TOUTP", {FieldDef::C("tradeno", 20), FieldDef::C("deskno", 20)}, {}}; }

db::TableDef userMarkDef() { return {"PSUSERMARK", {FieldDef::C("logno", 10), FieldDef::C("salesno", 10)}, {}}; }

db::ViewDef tableSetupViewDef() {
    db::ViewDef view;
    view.name = "TSTABLE_V";
    view.from = "tstable";
    const db::TableDef table = tableRowDef();
    // The view's fields follow the order of this list, while their types are taken from the table
    // definition so that the two cannot drift apart. A name the table lacks is skipped without an
    // error.
    for (const char* name : {"pkno", "tableno", "tablename", "tbtype", "tbwidth", "tbheight", "tbcolor", "tbfont",
                             "tbleft", "tbtop"}) {
        for (const FieldDef& f : table.fields) {
            if (f.name == name) view.fields.push_back({f.name, "tstable." + f.name, f, f.name == "pkno", false, {}, false});
        }
    }
    // The parameter name here must equal param.name below. Both sides are trimmed, so padded area
    // codes still match.
    view.where = "trim(tstable.areano) = trim(:pnowareano)";
    view.orderBy = "tstable.line_no";
    view.param.source = db::ViewParamDef::Source::FormProperty;
    view.param.name = "pnowareano";
    view.param.type = FieldDef::C("areano", 10);
    return view;
}

// Names are compared exactly and expected in lower case. The area-row flag matters for tstable
// alone; other names just get the prefix, so tsarea becomes st_tsarea.
std::string serverTableOf(const std::string& localName, bool areaRows) {
    if (localName == "tstable") return areaRows ? "ts_tstable" : "st_tstable";
    if (localName == "psusermark") return "ts_usermark";
    return "st_" + localName;
}

}  // namespace orlex::pos

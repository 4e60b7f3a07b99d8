/*
 * Builds the read descriptions (table, key conditions, optional not-null field, sort order) that a
 * CatalogSource later turns into SQL; nothing here touches a database. Page reads carry a sort
 * order, while single-row look-ups by key leave it empty. The key helpers fix the width of text
 * keys, so callers may pass a number without its padding.
 */
#include "pos/core/CatalogQueries.h"

namespace orlex::pos::queries {

CatalogQuery menus() { return {"tsmenu", {}, {}, "tsmno"}; }

CatalogQuery kinds(const QString& tsmno) { return {"tsmmk", {menuKey("tsmno", tsmno)}, {}, "line_no, pkno"}; }

CatalogQuery kind(const QString& tsmno, long pkno) {
    return {"tsmmk", {menuKey("tsmno", tsmno), serialKey("pkno", pkno)}, {}, {}};
}

// kpkno is the pkno of the kind's row in tsmmk; in the deeper tables gpkno is likewise the pkno of
// the goods row in tsmmg.
CatalogQuery goodsRows(const QString& tsmno, long kpkno) {
    return {"tsmmg", {menuKey("tsmno", tsmno), serialKey("kpkno", kpkno)}, {}, "line_no, pkno"};
}

CatalogQuery goodsMaster(const QString& goodno) { return {"goods", {goodsKey("goodno", goodno)}, {}, {}}; }

CatalogQuery sizes(const QString& tsmno, long kpkno, long gpkno) {
    return {"tsmmgs", {menuKey("tsmno", tsmno), serialKey("kpkno", kpkno), serialKey("gpkno", gpkno)}, {},
            "line_no, pkno"};
}

CatalogQuery seasoningGroups(const QString& podatatype, const QString& tsmno, long kpkno, long gpkno) {
    if (podatatype == QStringLiteral("0")) {
        return {"tsmmgt", {menuKey("tsmno", tsmno), serialKey("kpkno", kpkno), serialKey("gpkno", gpkno)}, {},
                "line_no, gtstno"};
    }
    // Any podatatype other than "0" lands here, and gpkno plays no part: goods of one kind share
    // these groups.
    return {"tsmmkt", {menuKey("tsmno", tsmno), serialKey("kpkno", kpkno)}, {}, "line_no, gtstno"};
}

CatalogQuery setMealGroups(const QString& tsmno, long kpkno, long gpkno) {
    return {"tsmmgp", {menuKey("tsmno", tsmno), serialKey("kpkno", kpkno), serialKey("gpkno", gpkno)}, {},
            "line_no, gtstno"};
}

CatalogQuery seasoningHeader(const QString& gtstno) { return {"tstst", {groupKey("gtstno", gtstno)}, {}, {}}; }
CatalogQuery setMealHeader(const QString& gtstno) { return {"tststg", {groupKey("gtstno", gtstno)}, {}, {}}; }

CatalogQuery seasoningItems(const QString& gtstno, bool named) {
    // The third member is the not-null field, so an empty name sets no such condition.
    return {"tststm", {groupKey("gtstno", gtstno)}, named ? "tstname" : "", "line_no, pkno"};
}

CatalogQuery setMealItems(const QString& gtstno, bool named) {
    return {"tststgi", {groupKey("gtstno", gtstno)}, named ? "pkgoodname" : "", "line_no, pkno"};
}

CatalogQuery seasoningItem(const QString& gtstno, long pkno) {
    return {"tststm", {groupKey("gtstno", gtstno), serialKey("pkno", pkno)}, {}, {}};
}

CatalogQuery setMealItem(const QString& gtstno, long pkno) {
    return {"tststgi", {groupKey("gtstno", gtstno), serialKey("pkno", pkno)}, {}, {}};
}

}  // namespace orlex::pos::queries

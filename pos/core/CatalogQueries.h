// The catalogue reads of the panels: each page's rows in its order (equal line_no
// rows ordered by their serial, so every row shows on exactly one page) and the rows
// looked up by key.
#pragma once

#include <QString>

#include "pos/core/CatalogSource.h"

namespace orlex::pos::queries {

CatalogQuery menus();
CatalogQuery kinds(const QString& tsmno);
CatalogQuery kind(const QString& tsmno, long pkno);
CatalogQuery goodsRows(const QString& tsmno, long kpkno);
CatalogQuery goodsMaster(const QString& goodno);
CatalogQuery sizes(const QString& tsmno, long kpkno, long gpkno);
// podatatype "0": the goods row's groups (tsmmgt), else the kind's (tsmmkt).
CatalogQuery seasoningGroups(const QString& podatatype, const QString& tsmno, long kpkno, long gpkno);
CatalogQuery setMealGroups(const QString& tsmno, long kpkno, long gpkno);
CatalogQuery seasoningHeader(const QString& gtstno);
CatalogQuery setMealHeader(const QString& gtstno);
// `named`: only the rows whose name is not null (the group touch's count).
CatalogQuery seasoningItems(const QString& gtstno, bool named = false);
CatalogQuery setMealItems(const QString& gtstno, bool named = false);
CatalogQuery seasoningItem(const QString& gtstno, long pkno);
CatalogQuery setMealItem(const QString& gtstno, long pkno);

}  // namespace orlex::pos::queries

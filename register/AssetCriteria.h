// The asset query's criteria as one parameterised query over the register: creation
// dates always apply (a blank from-date admits every date, a blank to-date only undated
// assets); texts are contained (case counts), codes equal; the acquisition and warranty
// ranges apply from their given sides, an undated asset counting as earlier than every
// date. Rows come in asset-number order. Typed text only travels as bound parameters.
#pragma once

#include <QList>
#include <QString>
#include <string>

#include "platform/db/Record.h"
#include "platform/text/Date.h"

namespace orlex::assets {

struct AssetCriteria {
    text::Date createdFrom, createdTo;
    QString name, spec, condition, kind, classification, brand, machineNo, machineType, company, keeper, department,
        location;
    QList<QString> userFields;  // udcname1 .. udcname4; blank never filters
    text::Date acquiredFrom, acquiredTo, warrantyFrom, warrantyTo;
};

struct AssetQuery {
    std::string sql;
    db::Params params;
};

AssetQuery assetQuery(const AssetCriteria& criteria);

}  // namespace orlex::assets

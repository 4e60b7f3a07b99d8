// Conversions between the values of scripts and those of the program: variables
// (QVariant), table values and report values. Dates are JavaScript Date objects at
// local midnight, the empty date is null; numbers cross as doubles and come back as
// exact decimals of at most 15 significant digits.
#pragma once

#include <QJSEngine>
#include <QJSValue>
#include <QVariant>

#include <optional>

#include "platform/db/Schema.h"
#include "platform/db/Value.h"
#include "platform/report/engine/ReportValue.h"
#include "platform/text/Date.h"
#include "platform/text/Decimal.h"

namespace orlex::script {

class ScriptValueConverter {
public:
    explicit ScriptValueConverter(QJSEngine& engine) : engine_(engine) {}

    QJSValue fromVariant(const QVariant& value) const;
    QVariant toVariant(const QJSValue& value) const;

    QJSValue fromDate(const text::Date& date) const;
    // A Date object gives its local calendar day; null, undefined and "" the empty date;
    // nullopt for anything else.
    static std::optional<text::Date> toDate(const QJSValue& value);

    QJSValue fromValue(const db::Value& value) const;
    // The value for a field of that type; nullopt with *error for a value of a wrong kind.
    static std::optional<db::Value> toValue(const QJSValue& value, const db::FieldDef& field, QString* error);

    QJSValue fromReportValue(const report::ReportValue& value) const;
    static report::ReportValue toReportValue(const QJSValue& value);

    static text::Decimal toDecimal(double number);

private:
    QJSEngine& engine_;
};

}  // namespace orlex::script

// Name resolution of layout expressions.
#include "platform/script/ReportRowScope.h"

#include "platform/report/engine/ReportSource.h"
#include "platform/report/engine/ReportVariables.h"
#include "platform/script/ScriptBridge.h"

namespace orlex::script {
namespace {

// Resolves the names in a layout expression for one row of a report: page numbers first, then the
// source's fields, the report variables and the library. has and get follow the same order, so a
// field called _pageno is hidden by the page number. Values come from the context's current row
// and page, and nothing can be assigned.
bool isPageNumber(const QString& name) { return name.compare(QStringLiteral("_pageno"), Qt::CaseInsensitive) == 0; }
bool isPageTotal(const QString& name) { return name.compare(QStringLiteral("_pagetotal"), Qt::CaseInsensitive) == 0; }

}  // namespace

int ReportRowScope::field(const QString& name) const {
    // Without a source the answer is -1, which the callers take as "not a field".
    return context_.source ? context_.source->fieldIndex(name.toStdString()) : -1;
}

bool ReportRowScope::has(const QString& name) const {
    return isPageNumber(name) || isPageTotal(name) || field(name) >= 0 ||
           (context_.variables && context_.variables->contains(name.toStdString())) || bridge_.libraryHas(name);
}

QJSValue ReportRowScope::get(const QString& name) {
    if (isPageNumber(name)) return QJSValue(context_.pageNumber);
    if (isPageTotal(name)) return QJSValue(context_.pageTotal);
    if (const int f = field(name); f >= 0) {
        // A field index of 0 or more implies that there is a source, so it needs no null check.
        // Outside the rows the field is null; the search does not go on to a variable of the same
        // name.
        if (context_.row < 0 || context_.row >= context_.source->rowCount()) return QJSValue(QJSValue::NullValue);
        return bridge_.converter().fromReportValue(context_.source->value(context_.row, f));
    }
    if (context_.variables)
        if (const auto value = context_.variables->get(name.toStdString()))
            return bridge_.converter().fromReportValue(*value);
    return bridge_.library(name);
}

// Refuses whatever the name is, including one that has() knows.
bool ReportRowScope::set(const QString& name, const QJSValue&, QString* error) {
    if (error) *error = QStringLiteral("%1 cannot be assigned in a layout expression").arg(name);
    return false;
}

}  // namespace orlex::script

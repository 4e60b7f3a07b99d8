// Where reports find their layouts and pictures, on which workstation they run, and
// what evaluates their expressions.
#pragma once

#include <QString>
#include <QStringList>

#include "platform/report/engine/ReportVariables.h"
#include "platform/text/DateFunctions.h"

namespace orlex::report {

class ExpressionEvaluator;

struct ReportEnvironment {
    QStringList layoutFolders;   // the search path for layouts (rpt first)
    QStringList pictureFolders;  // relative picture names are looked up here
    QString workstation;         // the workstation's own printer settings of layouts
    ExpressionEvaluator* evaluator = nullptr;  // not owned; null: the built-in evaluator
    text::DateFormat dateFormat = text::DateFormat::YearMonthDay;  // how layouts print dates
    // Program-wide values a layout reads when the caller's variables have none of that
    // name (the amount decimals cAmodec and picture cAmopic).
    ReportVariables programValues;
};

}  // namespace orlex::report

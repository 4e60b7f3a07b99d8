// Where reports find their layouts and pictures, on which workstation they run, and
// what evaluates their expressions.
#pragma once

#include <QString>
#include <QStringList>

namespace orlex::report {

class ExpressionEvaluator;

struct ReportEnvironment {
    QStringList layoutFolders;   // the search path for layouts (rpt first)
    QStringList pictureFolders;  // relative picture names are looked up here
    QString workstation;         // the workstation's own printer settings of layouts
    ExpressionEvaluator* evaluator = nullptr;  // not owned; null: the built-in evaluator
};

}  // namespace orlex::report

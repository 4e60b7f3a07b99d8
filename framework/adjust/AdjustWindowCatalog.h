// Every adjust window of the program by name: the data-entry windows of the editing
// toolbars, the print windows of the print setters and the generic screen-script window
// that stands in for a form without a window of its own.
#pragma once

#include <QList>
#include <QString>

#include "framework/adjust/AdjustWindowDefinition.h"

namespace orlex::framework {

class AdjustWindowCatalog {
public:
    static inline const QString kGenericWindow = QStringLiteral("scr_stdadj");

    // The 57 windows of the forms, in no particular order (the generic window excluded).
    static const QList<AdjustWindowDefinition>& windows();
    // The window of that name, without regard to case ("Scr_dept" finds scr_dept); the
    // generic window too; null when there is none.
    static const AdjustWindowDefinition* find(const QString& name);
    static const AdjustWindowDefinition& generic();
};

}  // namespace orlex::framework

// What a caller hands a modal list window: its name, the start value and the window's
// position in character rows and columns, and the form set that opens it (the list works
// in that form set's data session).
#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>

namespace orlex::ui {

struct PickRequest {
    QString form;                // "seekdept", "lookphrase", "showphoto" ...
    QString startValue;          // passed unchanged
    double top = 5;              // character rows
    double left = 20;            // character columns
    QObject* caller = nullptr;   // the opening form set; not owned
    QVariantList extra;          // further arguments of a window that takes more
};

// The answer of a list that was cancelled.
inline QString noShow() { return QStringLiteral("NOSHOW"); }

}  // namespace orlex::ui

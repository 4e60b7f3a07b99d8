// Choosing the adjust window of a form set.
#include "framework/editing/AdjustWindows.h"

#include "framework/stdforms.h"

namespace orlex::framework {

void AdjustWindows::openFor(AdjustWindows* windows, stdforms& caller) {
    if (!windows) return;
    const QString own = QStringLiteral("Scr_") + caller.formSetName();
    const QString name = caller.pscrprg.trimmed().isEmpty() ? own : caller.pscrprg.trimmed();
    if (windows->open(name, caller, QString())) return;
    windows->open(QStringLiteral("scr_stdadj"), caller, own);
}

}  // namespace orlex::framework

// The report windows' factories and pickers, registered in the shell's form registry.
#pragma once

#include <QString>

#include "framework/FormEnvironment.h"
#include "framework/print/PrintSetterServices.h"

namespace orlex::reports {

// Opens the named report window modally; false when the name is no report window here.
bool openReportWindow(const QString& name, const framework::FormEnvironment& environment,
                      const framework::PrintSetterServices& services, const QVariantList& arguments);
// The report windows' names.
QStringList reportWindowNames();

}  // namespace orlex::reports

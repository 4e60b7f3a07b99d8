// The plan print "資產折舊攤提單列印": the plan's asset number (filled from cAstno, pick
// list seekasprice) and the print setter; the run method sets the head values of the
// plan and its asset and lists the schedule rows through the layout rpasprice1.
#pragma once

#include "framework/fgetkey.h"
#include "framework/print/PrintRequest.h"
#include "framework/print/prtseter.h"
#include "framework/stdforms.h"
#include "platform/report/engine/ReportVariables.h"

namespace orlex::depreciation {

class paspricef : public framework::stdforms {
    Q_OBJECT
public:
    paspricef(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services);
    // Shows the window modally in the caller's session.
    static void ask(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services);

    framework::fgetkey* Fgetkey1 = nullptr;  // 資產編號
    framework::prtseter* Prtseter1 = nullptr;

    void run(const framework::PrintRequest& request);
    // The head values of the plan of an asset number (empty values without a plan).
    report::ReportVariables headValues(const QString& astno);

protected:
    void createMembers() override;

private:
    framework::PrintSetterServices services_;
};

}  // namespace orlex::depreciation

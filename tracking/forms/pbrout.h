// The lending slip print "出借單列印": the slip number (shown, not typed) and the print
// setter; the run method sets the slip's head values and lists its stored lines, in line
// order, with their assets through the layout rpbrout.
#pragma once

#include "framework/fgetkey.h"
#include "framework/print/PrintRequest.h"
#include "framework/print/prtseter.h"
#include "framework/stdforms.h"
#include "platform/report/engine/ReportVariables.h"

namespace orlex::tracking {

class pbrout : public framework::stdforms {
    Q_OBJECT
public:
    pbrout(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services, const QString& broutno);
    static void ask(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services,
                    const QString& broutno);

    framework::fgetkey* Fgetkey1 = nullptr;  // 出借單號, disabled
    framework::prtseter* Prtseter1 = nullptr;

    // False (after "S 無列印明細") when the slip has no stored line.
    bool run(const framework::PrintRequest& request);
    report::ReportVariables headValues();

protected:
    void createMembers() override;

private:
    framework::PrintSetterServices services_;
    QString broutno_;
};

}  // namespace orlex::tracking

// The posting slip print "提列折舊列印報表": the slip number (filled from cTradeno, pick
// list seekasdep) and the print setter; the run lists the slip's lines with the assets'
// present names and units through the layout rpasdep1.
#pragma once

#include "framework/fgetkey.h"
#include "framework/print/PrintRequest.h"
#include "framework/print/prtseter.h"
#include "framework/stdforms.h"
#include "platform/report/engine/ReportVariables.h"

namespace orlex::depreciation {

class pasdepf : public framework::stdforms {
    Q_OBJECT
public:
    pasdepf(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services);
    static void ask(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services);

    framework::fgetkey* Fgetkey1 = nullptr;  // 提列單號
    framework::prtseter* Prtseter1 = nullptr;

    void run(const framework::PrintRequest& request);

protected:
    void createMembers() override;

private:
    framework::PrintSetterServices services_;
};

}  // namespace orlex::depreciation

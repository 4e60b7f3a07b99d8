// The supplier list print "廠商基本資料列印": a supplier code range (lowest to highest on file
// at start) and the print setter; the run method lists the suppliers of the range in code
// order through the layout rpsup.
#pragma once

#include "framework/pchoice_w.h"
#include "framework/print/prtseter.h"
#include "framework/stdforms.h"

namespace orlex::reference {

class psup : public framework::stdforms {
    Q_OBJECT
public:
    psup(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services);

    framework::pchoice_w* Pchoice_w1 = nullptr;
    framework::prtseter* Prtseter2 = nullptr;

    void run(const framework::PrintRequest& request);

protected:
    void createMembers() override;

private:
    framework::PrintSetterServices services_;
};

}  // namespace orlex::reference

// The classification list print "財物分類明細表": useful-life, category and classification
// ranges (category and classification ends start at the lowest and highest stored code of
// the caller's open asno and astkind) and the print setter; the run method lists the
// classifications in range with their category names through the layout rpasno.
#pragma once

#include "framework/pchoice_w.h"
#include "framework/pchoice_x.h"
#include "framework/print/prtseter.h"
#include "framework/stdforms.h"

namespace orlex::reference {

class pasno : public framework::stdforms {
    Q_OBJECT
public:
    pasno(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services);

    framework::pchoice_x* Pchoice_x1 = nullptr;  // 使用年限
    framework::pchoice_w* Pchoice_w1 = nullptr;  // 資產類別
    framework::pchoice_w* Pchoice_w2 = nullptr;  // 分類代號
    framework::prtseter* Prtseter2 = nullptr;

    void run(const framework::PrintRequest& request);

protected:
    void createMembers() override;

private:
    framework::PrintSetterServices services_;
};

}  // namespace orlex::reference

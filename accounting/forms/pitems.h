// The chart print "會計科目資料列印": the accounts of a code range, all of them or only
// those whose opening balances differ, with their kind and department names, through the
// layout rpitems. Works in its caller's data session.
#pragma once

#include <QRadioButton>

#include "framework/pchoice_w.h"
#include "framework/print/PrintRequest.h"
#include "framework/print/PrintSetterServices.h"
#include "framework/print/prtseter.h"
#include "framework/stdforms.h"

namespace orlex::accounting {

class pitems : public framework::stdforms {
    Q_OBJECT
public:
    pitems(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services);
    static void ask(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services);

    framework::pchoice_w* Pchoice_w1 = nullptr;  // 科目代號 從 .. 至
    QRadioButton* Balanced = nullptr;            // 有餘額 (the default)
    QRadioButton* All = nullptr;                 // 全 部
    framework::prtseter* Prtseter1 = nullptr;

    void run(const framework::PrintRequest& request);

protected:
    void createMembers() override;

private:
    framework::PrintSetterServices services_;
};

}  // namespace orlex::accounting

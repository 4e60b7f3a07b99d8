// The label form "固定資產標籤列印" (3, 1): the asset range and code criteria, the
// off-book and paper options, and the print setter running the label run on continuous
// labels (lplabelt) or A4 sheets (lplabelc).
#pragma once

#include "register/forms/LabelWindow.h"

namespace orlex::assets {

class plabelc : public LabelWindow {
    Q_OBJECT
public:
    plabelc(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services);

    framework::opkey* Paper = nullptr;  // 1 連續標籤紙, 2 A4 標籤紙

protected:
    void declareCriteria() override;
    QString layout() const override;
};

}  // namespace orlex::assets

// The allocation query window "部門分攤比例查詢視窗": one asset number with an allocation,
// checked against deptdrate and picked from seekdeptdrate. OK hands the number, padded
// to 20 characters, over in cAstno; Cancel leaves "NOSHOW" there.
#pragma once

#include <QGridLayout>

#include "framework/QueryWindow.h"
#include "framework/fgetkey.h"

namespace orlex::depreciation {

class deptdrsfmt : public framework::QueryWindow {
    Q_OBJECT
public:
    explicit deptdrsfmt(const framework::FormEnvironment& environment);
    // Opens the window in the caller's session and returns what it left in state().cAstno.
    static QString ask(const framework::FormEnvironment& environment);

    framework::fgetkey* Astno = nullptr;

    bool confirm() override;
    void cancelled() override;

protected:
    void createCriteria(QGridLayout& layout) override;
};

}  // namespace orlex::depreciation

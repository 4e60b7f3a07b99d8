// The plan query window "資產攤提建立管理系統查詢視窗": a typed asset number is handed over
// as it stands; otherwise the plans of a category, or of assets entered within a date
// range, are listed in lookasprice. The answer goes into cAstno ("NOSHOW" and four blanks
// on Cancel).
#pragma once

#include <QGridLayout>

#include "framework/QueryWindow.h"
#include "framework/editing/StrictDateBox.h"
#include "framework/fgetkey.h"

class QLineEdit;

namespace orlex::depreciation {

class aspricesfmt : public framework::QueryWindow {
    Q_OBJECT
public:
    explicit aspricesfmt(const framework::FormEnvironment& environment);
    // Opens the window in the caller's session; the answer is left in state().cAstno.
    static void ask(const framework::FormEnvironment& environment);

    framework::fgetkey* Astno = nullptr;
    framework::StrictDateBox* DatadateFrom = nullptr;
    framework::StrictDateBox* DatadateTo = nullptr;
    framework::fgetkey* Kindno = nullptr;
    QLineEdit* Kindname = nullptr;

    bool confirm() override;
    void cancelled() override;

protected:
    void createCriteria(QGridLayout& layout) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void criterionLeft(QObject* box);
};

}  // namespace orlex::depreciation

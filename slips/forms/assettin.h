// The batch fill's filter window "資產移轉代入查詢視窗": the acquisition date range (both
// today at start; a right click copies the start into the end), the old custodian,
// department and company the assets must have, and a new custodian and department for
// every line. Confirm hands the filter back; cancel hands back nothing.
#pragma once

#include <QLineEdit>
#include <optional>

#include "framework/QueryWindow.h"
#include "framework/editing/StrictDateBox.h"
#include "framework/fgetkey.h"
#include "slips/TransferSlip.h"

namespace orlex::slips {

class assettin : public framework::QueryWindow {
    Q_OBJECT
public:
    // `environment.session` is the caller's; the company filter starts with `company`.
    assettin(const framework::FormEnvironment& environment, const QString& company);

    // Runs the window; the filter when it was confirmed.
    static std::optional<BatchFilter> ask(const framework::FormEnvironment& environment, const QString& company);

    framework::StrictDateBox* DateFrom = nullptr;
    framework::StrictDateBox* DateTo = nullptr;
    framework::fgetkey* Keeperno = nullptr;
    framework::fgetkey* Deptno = nullptr;
    framework::fgetkey* Titleno = nullptr;
    framework::fgetkey* Nkeeperno = nullptr;
    framework::fgetkey* Ndeptno = nullptr;
    QList<QLineEdit*> Names;  // beside each code, in that order

    const std::optional<BatchFilter>& choice() const { return choice_; }
    bool confirm() override;
    void copyStartToEnd();

protected:
    void createCriteria(QGridLayout& layout) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString company_;
    std::optional<BatchFilter> choice_;
};

}  // namespace orlex::slips

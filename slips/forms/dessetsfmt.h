// The reduction slip query window "資產減損系統查詢視窗": a typed slip number is handed over
// unchecked; otherwise the slips of an asset within the date range, or of the date range,
// are listed in lookdesset. The answer goes into cTradeno ("NOSHOW" and four blanks on Cancel).
#pragma once

#include <QGridLayout>

#include "framework/QueryWindow.h"
#include "framework/editing/StrictDateBox.h"
#include "framework/fgetkey.h"

class QLineEdit;

namespace orlex::slips {

class dessetsfmt : public framework::QueryWindow {
    Q_OBJECT
public:
    explicit dessetsfmt(const framework::FormEnvironment& environment);
    // Opens the window in the caller's session and returns what it left in cTradeno.
    static QString ask(const framework::FormEnvironment& environment);

    framework::fgetkey* Tradeno = nullptr;
    framework::fgetkey* Astno = nullptr;
    QLineEdit* Astname = nullptr;
    framework::StrictDateBox* DatadateFrom = nullptr;
    framework::StrictDateBox* DatadateTo = nullptr;

    bool confirm() override;
    void cancelled() override;

protected:
    void createCriteria(QGridLayout& layout) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void criterionLeft(QObject* box);
    void assetLeft();
    QList<QWidget*> criteria() const;
};

}  // namespace orlex::slips

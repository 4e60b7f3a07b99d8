// The posting slip query window "折舊提列資料查詢視窗": a typed slip number is handed over
// as it stands; otherwise the slips of a category, or processed within a date range, are
// listed in lookasdep. The answer goes into cTradeno ("NOSHOW" and four blanks on Cancel).
#pragma once

#include <QGridLayout>

#include "framework/QueryWindow.h"
#include "framework/editing/StrictDateBox.h"
#include "framework/fgetkey.h"

class QLineEdit;

namespace orlex::depreciation {

class asdepsfmt : public framework::QueryWindow {
    Q_OBJECT
public:
    explicit asdepsfmt(const framework::FormEnvironment& environment);
    static void ask(const framework::FormEnvironment& environment);

    framework::fgetkey* Tradeno = nullptr;
    framework::fgetkey* Kindno = nullptr;
    QLineEdit* Kindname = nullptr;
    framework::StrictDateBox* DatadateFrom = nullptr;
    framework::StrictDateBox* DatadateTo = nullptr;

    bool confirm() override;
    void cancelled() override;

protected:
    void createCriteria(QGridLayout& layout) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void criterionLeft(QObject* box);
    QString firstDate_, lastDate_;
};

}  // namespace orlex::depreciation

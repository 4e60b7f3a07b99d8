// The supplier query window "廠商資料查詢": one criterion out of code, tax number, phone,
// name and company address (typing into one disables the others). It hands back the
// supplier code to show: the code, the tax number's supplier, or the one chosen in the
// result list ("NOSHOW" when that list was cancelled, "" when it chose in an empty list);
// ten blanks when nothing was searched; a cancel keeps the start value.
#pragma once

#include "framework/QueryWindow.h"
#include "framework/fgetkey.h"
#include "framework/getkey.h"

namespace orlex::reference {

class supssfmt : public framework::QueryWindow {
    Q_OBJECT
public:
    explicit supssfmt(const framework::FormEnvironment& environment);

    // Opens the window in the caller's session and returns cSupno afterwards.
    static QString ask(const framework::FormEnvironment& environment, const QString& cSupno = QString(10, QLatin1Char(' ')));

    framework::fgetkey* Fgetkey1 = nullptr;   // 廠商代號
    framework::getkey* Getkey1 = nullptr;     // 統一編號
    framework::getkey* Getkey2 = nullptr;     // 電話
    framework::getkey* Getkey3 = nullptr;     // 廠商名稱
    framework::getkey* Getkey4 = nullptr;     // 公司地址
    QString cSupno;

protected:
    void createCriteria(QGridLayout& layout) override;
    bool confirm() override;
};

}  // namespace orlex::reference

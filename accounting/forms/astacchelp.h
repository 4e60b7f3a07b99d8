// The transfer form's help window "說明視窗": what loading rows and building vouchers
// need, and what the print button does. Fixed texts, no data; "回主畫面" closes it.
#pragma once

#include <QLabel>

#include "framework/scmdbtn.h"
#include "framework/stdforms.h"

namespace orlex::accounting {

class astacchelp : public framework::stdforms {
    Q_OBJECT
public:
    explicit astacchelp(const framework::FormEnvironment& environment);
    static void ask(const framework::FormEnvironment& environment);

    QLabel* Label1 = nullptr;  // 讀入資料
    QLabel* Label2 = nullptr;  // 整理傳票資料
    QLabel* Label3 = nullptr;  // 傳票資料列印
    framework::scmdbtn* Command1 = nullptr;

protected:
    void createMembers() override;
};

}  // namespace orlex::accounting

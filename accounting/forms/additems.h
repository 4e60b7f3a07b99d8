// The chart form's add window "新增會計科目視窗": one account typed in and appended; a code
// that agrees with a stored code over the shorter length is refused. Works in its caller's
// data session, where items, kind and dept are open.
#pragma once

#include <QComboBox>

#include "framework/QueryWindow.h"
#include "framework/fgetkey.h"
#include "framework/getkey.h"

namespace orlex::accounting {

class additems final : public framework::QueryWindow {
    Q_OBJECT
public:
    explicit additems(const framework::FormEnvironment& environment);
    static void run(const framework::FormEnvironment& environment);

    framework::fgetkey* Code = nullptr;      // 科目代號
    framework::getkey* Name = nullptr;       // 科目名稱
    framework::getkey* EnglishName = nullptr;  // 英文名稱
    framework::getkey* Side = nullptr;       // +/-
    QComboBox* Kind = nullptr;               // 類別代號: the kinds, code and name
    framework::getkey* KindName = nullptr;   // 類別名稱
    framework::fgetkey* Dept = nullptr;      // 部門代號
    framework::getkey* DeptName = nullptr;   // 部門名稱

protected:
    void createCriteria(QGridLayout& layout) override;
    bool confirm() override;
    void cancelled() override { clear(); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void clear();
    void showKindName();
    void showDeptName();
};

}  // namespace orlex::accounting

// The classification window's dialogs, each in its caller's data session, where asno
// (order asnon) and astkind (order kindn) are open: the edit range asnoqry, the range
// delete asnodel and the add window addasno.
#pragma once

#include "framework/QueryWindow.h"
#include "framework/fgetkey.h"
#include "framework/getkey.h"
#include "framework/pchoice_w.h"

namespace orlex::reference {

// A from/to range of classification codes starting at the lowest and highest stored code.
class ClassificationRangeWindow : public framework::QueryWindow {
    Q_OBJECT
public:
    ClassificationRangeWindow(const framework::FormEnvironment& environment, const QString& caption);
    framework::pchoice_w* Pchoice_w1 = nullptr;

protected:
    void createCriteria(QGridLayout& layout) override;
};

// "請選擇欲查詢之分類代號": the first and last code, each padded to 20; empty when cancelled.
class asnoqry final : public ClassificationRangeWindow {
    Q_OBJECT
public:
    explicit asnoqry(const framework::FormEnvironment& environment);
    static QString ask(const framework::FormEnvironment& environment);
    QString result;

protected:
    bool confirm() override;
};

// "請選擇欲刪除之分類代號": OK deletes the range at once.
class asnodel final : public ClassificationRangeWindow {
    Q_OBJECT
public:
    explicit asnodel(const framework::FormEnvironment& environment);
    static void run(const framework::FormEnvironment& environment);

protected:
    bool confirm() override;
};

// "新增財物分類視窗": adds one classification; a stored code is refused.
class addasno final : public framework::QueryWindow {
    Q_OBJECT
public:
    explicit addasno(const framework::FormEnvironment& environment);
    static void run(const framework::FormEnvironment& environment);

    framework::fgetkey* Code = nullptr;       // 分類代號
    framework::getkey* Name = nullptr;        // 分類名稱
    framework::fgetkey* Kind = nullptr;       // 資產類別
    framework::getkey* KindName = nullptr;    // 類別名稱
    framework::getkey* Unit = nullptr;        // 單位
    framework::getkey* Life = nullptr;        // 耐用年限
    framework::getkey* Construction = nullptr;  // 構造

protected:
    void createCriteria(QGridLayout& layout) override;
    bool confirm() override;

private:
    void clear();
    void showKindName();
};

}  // namespace orlex::reference

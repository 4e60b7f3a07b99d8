// The batch amortisation form "資產整批攤提作業處理": criteria and options, and "確定" that
// writes straight-line plans for every matching asset in one run.
#pragma once

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "depreciation/posting/BatchAmortisation.h"
#include "framework/editing/StrictDateBox.h"
#include "framework/fgetkey.h"
#include "framework/stdforms.h"

namespace orlex::depreciation {

class astdep : public framework::stdforms {
    Q_OBJECT
public:
    explicit astdep(const framework::FormEnvironment& environment);

    framework::fgetkey* AstnoFrom = nullptr;     // 資產編號 從
    framework::fgetkey* AstnoTo = nullptr;       // 至
    framework::fgetkey* Deptno = nullptr;
    QLineEdit* Deptname = nullptr;
    framework::fgetkey* Kindno = nullptr;
    QLineEdit* Kindname = nullptr;
    framework::StrictDateBox* GetdateFrom = nullptr;  // 取得期間 從
    framework::StrictDateBox* GetdateTo = nullptr;
    framework::fgetkey* Keeperno = nullptr;
    QLineEdit* Keepname = nullptr;
    framework::fgetkey* Titleno = nullptr;
    QLineEdit* Conditions = nullptr;             // 資 產 狀 況
    QPushButton* PickConditions = nullptr;       // 輸入
    QRadioButton* Yearly = nullptr;              // 折舊期別 年
    QRadioButton* Monthly = nullptr;             // 月
    QCheckBox* RemainderToResidual = nullptr;    // 未提餘額加入殘值
    QCheckBox* ReplanExisting = nullptr;         // 已攤提是否重新計算
    QCheckBox* Post = nullptr;                   // 提列
    framework::StrictDateBox* PostUpTo = nullptr;  // 日期
    QPushButton* Okbtn = nullptr;                // 確定
    QPushButton* Cancelbtn = nullptr;            // 取消

    void runBatch();
    void pickConditions();
    BatchCriteria criteria() const;
    BatchOptions options() const;

protected:
    void createMembers() override;

private:
    framework::fgetkey* codeBox(const QString& name, const QString& caption, const QString& list, const QString& table,
                                const QString& key, int width);
    void showName(QLineEdit* box, const char* table, const char* key, const char* nameField, const QString& code);
    void queryAsset(framework::fgetkey* bound);
};

}  // namespace orlex::depreciation

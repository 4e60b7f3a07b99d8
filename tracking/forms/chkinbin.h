// The stock-take import window "盤點資料匯入": fills the lines of the slip open in the
// stock-take form from the asset register ("資產代入") or from the register and a scanner
// file ("盤點匯入"), by department, category, custodian and company. It runs in the slip
// form's data session and writes only into its buffered cursors chkas_v and chkaitem_v.
#pragma once

#include <QCheckBox>
#include <QLineEdit>

#include "framework/fgetkey.h"
#include "framework/getkey.h"
#include "framework/scmdbtn.h"
#include "framework/stdforms.h"
#include "tracking/StockTakeLines.h"

namespace orlex::tracking {

class chkinbin : public framework::stdforms {
    Q_OBJECT
public:
    // `keeperno`: the custodian criterion the window starts with (the slip's custodian).
    chkinbin(const framework::FormEnvironment& environment, const QString& keeperno);
    static void ask(const framework::FormEnvironment& environment, const QString& keeperno);

    framework::getkey* Filename = nullptr;   // 匯入檔案名稱
    framework::scmdbtn* Browse = nullptr;    // 瀏覽
    framework::fgetkey* Deptno = nullptr;    // 部門代號
    QLineEdit* Deptname = nullptr;
    framework::fgetkey* Kindno = nullptr;    // 資產類別
    QLineEdit* Kindname = nullptr;
    framework::fgetkey* Keeperno = nullptr;  // 保管人代號
    QLineEdit* Keepname = nullptr;
    framework::fgetkey* Titleno = nullptr;   // 公司代號
    QCheckBox* OffBook = nullptr;            // 排除無帳資產
    framework::scmdbtn* ScanImport = nullptr;  // 盤點匯入
    framework::scmdbtn* RegisterFill = nullptr;  // 資產代入
    framework::scmdbtn* Cancel = nullptr;    // 取消

    void browseFile();
    // Each closes the window unless a check of the file, its settings or the number of
    // lines refuses it.
    void fillFromRegister();
    void importScannerFile();
    RegisterCriteria criteria() const;

protected:
    void createMembers() override;

private:
    framework::fgetkey* criterion(QWidget* parent, const QString& name, const QString& caption, const QString& list,
                                  const QString& table, const QString& key);
    void showNames();
    // False when the user keeps the lines the slip has.
    bool replaceAgreed();
    std::unique_ptr<StockTakeLines> lines();
    // The slip's lines replaced; false (the user told) when they are too many.
    bool replaceLines(const std::vector<StockLine>& replaced);
    QString keeperno_;
};

}  // namespace orlex::tracking

// The depreciation transfer form "資產提列折舊轉帳處理": a slip header, the schedule rows it
// transfers (page "資產明細") and the vouchers built from them (page "傳票明細"). A new slip
// lives in the form's buffers until Save hands it to the transfer saver; a saved slip is
// only shown, printed or deleted.
#pragma once

#include "accounting/TransferSettings.h"
#include "accounting/TransferTypes.h"
#include "framework/editing/cmdmenu.h"
#include "framework/editing/fpointer.h"
#include "framework/editing/xbrowse.h"
#include "framework/fgetkey.h"
#include "framework/fhelp.h"
#include "framework/getkey.h"
#include "framework/scmdbtn.h"
#include "framework/stdforms.h"
#include "framework/stdpage.h"

#include <functional>
#include <memory>

namespace orlex::core {
class DocumentNumbers;
class TableHelpers;
}

namespace orlex::accounting {

class astacc : public framework::stdforms {
    Q_OBJECT
public:
    explicit astacc(const framework::FormEnvironment& environment);
    ~astacc() override;

    framework::fgetkey* Fgetkey1 = nullptr;   // 轉帳單號
    framework::getkey* Getkey1 = nullptr;     // 轉帳日期
    framework::getkey* Getkey2 = nullptr;     // 攤提日期 從
    framework::getkey* Getkey3 = nullptr;     // 至
    framework::fgetkey* Fgetkey2 = nullptr;   // 資產類別
    framework::getkey* Getkey4 = nullptr;     // the category's name
    framework::fgetkey* Fgetkey3 = nullptr;   // 所屬部門
    framework::getkey* Getkey5 = nullptr;     // the department's name
    framework::stdpage* Pageframe1 = nullptr;
    framework::xbrowse* Xbrowse1 = nullptr;   // the slip's rows
    framework::scmdbtn* Untick1 = nullptr;    // 整批選擇
    framework::fgetkey* Fgetkey4 = nullptr;   // 分錄代號
    framework::xbrowse* Xbrowse2 = nullptr;   // the voucher lines
    framework::getkey* Getkey6 = nullptr;     // hidden voucher date
    framework::scmdbtn* Load1 = nullptr;      // 讀入資料
    framework::scmdbtn* Build1 = nullptr;     // 整理傳票資料
    framework::scmdbtn* Help1 = nullptr;      // 說明
    framework::cmdmenu* Cmdmenu1 = nullptr;
    framework::fpointer* Fpointer1 = nullptr;
    framework::fhelp* Fhelp1 = nullptr;

    // The buttons' steps, public for the toolbar and the tests.
    void startSlip();
    void loadRows();
    void untickAll();
    void buildVouchers();
    void saveSlip();
    void deleteSlip();
    void undoSlip();
    void standOn(const std::string& astaccno);
    void search();  // the query window astaccsfmt
    void browse();  // the browse window lookastaccbrs
    void print();   // the voucher print pastacc

    // The slip as the buffers hold it.
    TransferSlip heldSlip() const;
    TransferSettings settings() const { return TransferSettings::fromState(state()); }

protected:
    void load() override;
    void createMembers() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool entering() const;
    void setButtons(bool on);
    void transferDateLeft();
    void putRows(const std::vector<SlipRow>& rows);
    void putLines(const std::vector<VoucherLine>& lines);
    void putName(const char* table, const char* key, const char* nameField, const QString& code, const char* target,
                 int width);
    void requeryAll();
    bool ask(std::string_view question);
    void show(const std::vector<std::string>& messages);

    std::unique_ptr<core::TableHelpers> tables_;
    std::unique_ptr<core::DocumentNumbers> documents_;
};

}  // namespace orlex::accounting

// The stock-take form "資產盤點管理系統": a stock-take slip's header (chkas_v) and its
// lines (chkaitem_v) with book and counted quantities and their difference, entered in
// the grid, by barcodes one at a time, or filled by chkinbin from the register or a
// scanner file; saved together by the framework's save. The slip changes no asset row.
#pragma once

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "framework/fgetkey.h"
#include "framework/getkey.h"
#include "framework/print/PrintSetterServices.h"
#include "framework/scmdbtn.h"
#include "framework/stdforms.h"
#include "tracking/forms/LinedSlipForm.h"

namespace orlex::tracking {

class StockTakeLines;

class chkas : public LinedSlipForm {
    Q_OBJECT
public:
    chkas(const framework::FormEnvironment& environment, const framework::PrintSetterServices& print);
    ~chkas() override;

    framework::fgetkey* Fgetkey1 = nullptr;  // 盤點單號
    framework::getkey* Datadate = nullptr;   // 盤點日期
    framework::scmdbtn* Calendar1 = nullptr;
    framework::fgetkey* Chkpno = nullptr;    // 初盤人員代號
    QLineEdit* Chkpname = nullptr;
    framework::fgetkey* Schkpno = nullptr;   // 複盤人員代號
    QLineEdit* Schkpname = nullptr;
    framework::fgetkey* Keeperno = nullptr;  // 保管人代號
    QLineEdit* Keepname = nullptr;           // 保管人名稱
    framework::scmdbtn* Import = nullptr;    // 盤點機匯入
    framework::scmdbtn* Barcode = nullptr;   // 條碼\<B
    framework::scmdbtn* Modify = nullptr;    // 修改\<N
    framework::scmdbtn* StopScan = nullptr;  // 取消\<H
    QLineEdit* Code = nullptr;               // 條碼編號
    QLineEdit* Book = nullptr;               // 帳列數量
    QLineEdit* Counted = nullptr;            // 實盤數量
    QLineEdit* LastCode = nullptr;           // the last scanned asset
    QPushButton* FocusBack = nullptr;        // hands the focus back to the code field

    // The slip's custodian as handed to the import window.
    QString lcKeeperno;

    void newSlip();
    void save();
    // The browse list hands its answer over in cTradeno.
    void browse() override;
    void print();
    // Barcode entry: begun, one code processed, the last line's count typed over, ended.
    void startScanning();
    void codeEntered();
    void modifyLast();
    void countedEntered();
    void stopScanning();
    // The import window over this form's cursors, then the custodian check of every line.
    void importLines();
    bool scanning() const { return scanning_; }

protected:
    void createMembers() override;
    void createHeader(QWidget* parent, QGridLayout& grid) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createGrid(QWidget* parent);
    QWidget* createScanRow(QWidget* parent);
    void showNames();
    void pickDate();
    bool prepareLines();
    void cellReached(int row, int column);
    void cellWritten(int column);
    void checkLineCustodian();
    void checkAllCustodians();
    void showScanControls();
    std::unique_ptr<StockTakeLines> lines();
    bool customCheck() const;

    framework::PrintSetterServices print_;
    bool scanning_ = false;
    QString rowAsset_;  // the asset of the current line when its cell was reached
};

}  // namespace orlex::tracking

// The barcode form "固定資產條碼列印處理" (3, 2): the label criteria with acquisition dates,
// a stock-take slip in place of the asset range, the barcode format and its remark. The
// barcode run hands the confirmed rows, with the custodian, department and company names,
// to the site script prg/plabelset, which writes the files or drives the label printer;
// the print setter runs the label run on the layout of the format option.
#pragma once

#include <QPushButton>
#include <functional>
#include <memory>

#include "framework/adjust/AdjustServices.h"
#include "register/forms/LabelWindow.h"

namespace orlex::script { class ScriptVariables; }

namespace orlex::assets {

class pasbarcode : public LabelWindow {
    Q_OBJECT
public:
    pasbarcode(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services,
               framework::AdjustServices adjust = {});

    framework::pchoice_x* Getdate = nullptr;
    framework::fgetkey* Tradeno = nullptr;
    framework::opkey* Codetype = nullptr;  // 1 標準格式, 2 自訂格式
    framework::getkey* FmtRem = nullptr;
    QPushButton* Printbtn = nullptr;   // 條碼列印
    QPushButton* Setbtn = nullptr;     // 參數調整
    QPushButton* Prgbtn = nullptr;     // 程式調整
    QPushButton* Exitbtn = nullptr;    // 結束離開

    BarcodeCriteria barcodeCriteria() const;
    void barcodeRun();
    void editScript();
    // The label-printer library of a service ("4" Argox, "5" Godex, "6" TSC), whose
    // functions the site script calls by their names; tests replace it.
    std::function<std::unique_ptr<QObject>(const QString& service)> makeLibrary;
    // The library the last printer run bound; it stays callable after the run.
    QObject* library() const { return library_.get(); }
    // Where the last barcode working table lived (for checks that it is gone).
    const QString& lastWorkingPath() const { return lastWorkingPath_; }

protected:
    void declareCriteria() override;
    void initFirstForm() override;
    QString layout() const override;

private:
    void fillVariables(script::ScriptVariables& v, const BarcodeCriteria& c, const QString& path,
                       const std::string& alias) const;
    framework::AdjustServices adjust_;
    QString lastWorkingPath_;
    std::unique_ptr<QObject> library_;
};

}  // namespace orlex::assets

// The asset card "資產增加單系統", also the asset addition slip: one row of `asset` at a
// time in a private data session with pessimistic row buffering, numbered under the
// eight numbering modes (preview at New, take at Save), with its code fields, cost
// figures, user fields, photos and the actions that lead to the windows around it.
#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "framework/editing/cmdmenu.h"
#include "framework/editing/fpointer.h"
#include "framework/editing/getimage.h"
#include "framework/fgetkey.h"
#include "framework/fhelp.h"
#include "framework/getkey.h"
#include "framework/scmdbtn.h"
#include "framework/stdforms.h"
#include "framework/textget.h"
#include "register/AssetNumbering.h"
#include "register/forms/AssetCardBoxes.h"
#include "register/forms/passet.h"

namespace orlex::core { class DocumentNumbers; class TableHelpers; }

namespace orlex::assets {

class asset : public framework::stdforms {
    Q_OBJECT
public:
    explicit asset(const framework::FormEnvironment& environment);
    ~asset() override;

    // Opens the named form modeless with its start-up arguments (the registry's seam);
    // unset: the amortisation and ratio buttons open nothing.
    std::function<void(const QString& name, const QVariantList& arguments)> openForm;
    // The print setter's services and the report output of the slip print.
    AssetPrintServices printing;

    // ---- fields in the card's order
    framework::fgetkey* Fgetkey1 = nullptr;   // 資產編號
    framework::getkey* Getkey1 = nullptr;     // 資產名稱
    framework::getkey* Eastname = nullptr;
    framework::getkey* Astspec = nullptr;
    framework::textget* Astspeci = nullptr;
    framework::fgetkey* Kindno = nullptr;
    ShownBox* Kindname = nullptr;
    framework::fgetkey* Asfixno = nullptr;
    ShownBox* Asfixname = nullptr;
    framework::scmdbtn* Asfixquery = nullptr;  // "..."
    CodeCombo* Condno = nullptr;
    ShownBox* Condname = nullptr;
    CodeCombo* Reasno = nullptr;
    ShownBox* Reasname = nullptr;
    framework::getkey *Unit = nullptr, *Tradeqty = nullptr, *Inplace = nullptr, *Areaname = nullptr, *Area = nullptr,
                      *Storey = nullptr, *Confrem = nullptr, *Satellite = nullptr, *Mstyle = nullptr, *Macno = nullptr,
                      *Mactype = nullptr, *Makeno = nullptr, *Pono = nullptr;
    framework::getkey *Datadate = nullptr, *Chgdate = nullptr, *Getdate = nullptr, *Pbdate = nullptr, *Pedate = nullptr;
    framework::scmdbtn *Datadatebtn = nullptr, *Chgdatebtn = nullptr, *Getdatebtn = nullptr, *Pbdatebtn = nullptr,
                       *Pedatebtn = nullptr;
    framework::getkey *Nusey = nullptr, *Usem = nullptr;
    framework::getkey *Getcost = nullptr, *Inccost = nullptr, *Incdate = nullptr, *Descost = nullptr, *Desdate = nullptr,
                      *Totcost = nullptr, *Restcost = nullptr, *Tdepcost = nullptr;
    ShownBox *Nowcost = nullptr, *Leftcost = nullptr;  // 資產現值, 未提金額
    framework::fgetkey* Supno = nullptr;
    ShownBox* Supname = nullptr;
    framework::fgetkey* Keeperno = nullptr;
    ShownBox *Keepname = nullptr, *Keepdept = nullptr;
    framework::fgetkey* Deptno = nullptr;
    ShownBox* Deptname = nullptr;
    framework::fgetkey* Titleno = nullptr;
    framework::fgetkey* Itemno = nullptr;
    ShownBox* Itemname = nullptr;
    framework::textget* Rem = nullptr;
    framework::getkey* Udcname[4] = {};
    FlagBox *Tabchk = nullptr, *Chkflok = nullptr, *Chkjew = nullptr;
    framework::getimage *Getimage1 = nullptr, *Getimage2 = nullptr;
    QLineEdit* Letter = nullptr;  // 自訂字母, hidden
    QPushButton *Copybtn = nullptr, *Pricebtn = nullptr, *Ratebtn = nullptr;
    framework::cmdmenu* Cmdmenu1 = nullptr;
    framework::fpointer* Fpointer1 = nullptr;
    framework::fhelp* Fhelp1 = nullptr;

    // ---- numbering (the toolbar's New and Save call these)
    // After the framework's New: the mode's prompt and preview, then quantity 1. False
    // when the prompt was quit and the new card undone.
    bool numberNewCard();
    // Before the framework's Save in state 1: the number taken, or false (refused, told).
    bool takeNumber();
    // Shows the proposal for the current codes again (modes 2, 3 and 4).
    void previewAgain();
    AssetNumbering numbering() const;

    // ---- actions
    void copyFrom();
    void openPlan();
    void openRatios();
    void search();
    void browse();
    void print();
    void pickDate(framework::getkey* box);
    void queryClassification();
    void zoomPhoto(int which);  // 1 or 2
    void browsePhoto(int which);

    // ---- field rules
    void categoryLeft();
    void classificationLeft();
    void recomputeTotal();

    // The card's environment with its own data session, for the dialogs it opens.
    framework::FormEnvironment dialogEnvironment() const;

protected:
    void load() override;
    void createMembers() override;
    void initFirstForm() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createFields(QWidget* page);
    void createButtons();
    void setRules();
    void showNumber(const QString& number);
    void replace(const char* field, const db::Value& value);
    db::Value value(const char* field) const;
    bool editing() const;
    db::Cursor* row() const;

    std::unique_ptr<core::Messages> coreMessages_;
    std::unique_ptr<core::TableHelpers> tables_;
    std::unique_ptr<core::DocumentNumbers> documents_;
    bool depreciationEditable_ = false;
};

}  // namespace orlex::assets

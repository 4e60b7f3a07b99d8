// The allocation-ratio form "部門分攤比例設定": one asset's department shares (default
// shares with a blank month, or shares for single posting months) in a share grid.
#pragma once

#include <QLineEdit>

#include "framework/editing/cmdmenu.h"
#include "framework/editing/fpointer.h"
#include "framework/editing/xbrowse.h"
#include "framework/fgetkey.h"
#include "framework/fhelp.h"
#include "framework/PickListDeclaration.h"
#include "framework/scmdbtn.h"
#include "framework/stdforms.h"

namespace orlex::ui { class RegisteredPickLists; }

namespace orlex::depreciation {

// The allocation pick list: the asset numbers with an allocation from a start value, with each asset's name.
framework::PickListDeclaration seekdeptdrate(db::DataSession& session);
void registerAllocationLists(ui::RegisteredPickLists& lists, const framework::FormEnvironment& environment);

class deptdrate : public framework::stdforms {
    Q_OBJECT
public:
    explicit deptdrate(const framework::FormEnvironment& environment);

    framework::fgetkey* Fgetkey1 = nullptr;   // 資產編號
    framework::scmdbtn* AssetQuery = nullptr; // ...
    QLineEdit* Astname = nullptr;             // 資產名稱
    framework::xbrowse* Xbrowse1 = nullptr;
    framework::cmdmenu* Cmdmenu1 = nullptr;
    framework::fpointer* Fpointer1 = nullptr;
    framework::fhelp* Fhelp1 = nullptr;

    // Drops the share rows without a percentage, stamps the asset number, then the framework's save.
    void save();
    // The current share row's line number when it has none: the highest of the rows plus one.
    void giveLineNumber();
    // Shows the allocation of the asset number, or the first allocation; the rows follow.
    void showAllocation(const QString& astno);
    void queryAsset();
    // Asks deptdrsfmt for an asset number and shows its allocation (the first one when none
    // has it); a cancelled window keeps the current allocation.
    void search();

protected:
    void createMembers() override;
    void initFormSet(const QVariantList& arguments) override;

private:
    bool checkAssetNumber(const QString& code);
    void showAssetName();
};

}  // namespace orlex::depreciation

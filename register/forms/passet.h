// The asset slip print "資產增加單列印": an asset-number box that starts with cAstno and
// the print setter, whose run method prints that asset with the names of its codes
// through the layout "rpasset". Runs modally in the card's data session.
#pragma once

#include <functional>

#include "framework/fgetkey.h"
#include "framework/print/PrintSetterServices.h"
#include "framework/print/prtseter.h"
#include "framework/stdforms.h"
#include "platform/report/output/ReportOutput.h"

namespace orlex::assets {

struct AssetPrintServices {
    framework::PrintSetterServices printSetter;
    // Null: the window prints nothing.
    std::function<report::ReportOutput(db::DataSession& session)> reportOutput;
};

class passet : public framework::stdforms {
    Q_OBJECT
public:
    // `environment.session` is the card's data session.
    passet(const framework::FormEnvironment& environment, const AssetPrintServices& services);

    void run();

    framework::fgetkey* Fgetkey1 = nullptr;  // 資產編號
    framework::prtseter* Prtseter1 = nullptr;

    // The print setter's run method.
    void print(const framework::PrintRequest& request);
    // The asset with the names of its six codes, by number (blank: no row), as a
    // SELECT over the register.
    static std::string printQuery();

protected:
    void createMembers() override;

private:
    const AssetPrintServices& services_;
};

}  // namespace orlex::assets

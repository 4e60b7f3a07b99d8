// The print windows of the four value and movement slips (pdessetf, pasidprif, pastranf,
// pasmovef), one window declared per member: a slip number (from cTradeno, its pick list,
// refused when not stored) and the print setter. Each output gathers the slip into a
// fresh print cursor, sets the head values its layout prints and removes the cursor after.
#pragma once

#include "framework/fgetkey.h"
#include "framework/print/PrintRequest.h"
#include "framework/print/prtseter.h"
#include "framework/stdforms.h"
#include "platform/report/engine/ReportVariables.h"
#include "slips/forms/SlipMember.h"

namespace orlex::ui { class RegisteredPickLists; }

namespace orlex::slips {

class SlipPrint : public framework::stdforms {
    Q_OBJECT
public:
    SlipPrint(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services, SlipMember member);
    static void ask(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services,
                    SlipMember member);
    static QString windowName(SlipMember member);

    framework::fgetkey* Fgetkey1 = nullptr;  // the slip number
    framework::prtseter* Prtseter1 = nullptr;

    void run(const framework::PrintRequest& request);
    // The slip of the number field, selected into a new cursor under `alias`.
    db::Cursor* gather(const std::string& alias);
    // What the layout is handed beside the rows: the head values from the first row (empty
    // without a row), the amount format and the page-count request.
    report::ReportVariables variables(db::Cursor* rows);

protected:
    void createMembers() override;

private:
    framework::PrintSetterServices services_;
    SlipMember member_;
};

void registerSlipPrints(ui::RegisteredPickLists& lists, const framework::FormEnvironment& environment,
                        const framework::PrintSetterServices& printing);

}  // namespace orlex::slips

// The copies list "固定資產標籤列印" of the label and barcode runs: an editable grid of
// ten columns over the table its caller has selected (the run's working table), where
// the user sets each asset's copies in 列印次數 and may correct what a label shows.
// Confirm answers "1", cancel "2" (the caller's cOkmark); it changes nothing but that
// table.
#pragma once

#include <QPushButton>

#include "framework/editing/xbrowse.h"
#include "framework/stdforms.h"

namespace orlex::assets {

class plabbroc : public framework::stdforms {
    Q_OBJECT
public:
    // `environment.session` is the caller's session, with the working table selected.
    explicit plabbroc(const framework::FormEnvironment& environment);

    // Opened over the caller's session; "1" confirmed, "2" cancelled.
    static QString ask(const framework::FormEnvironment& environment);

    framework::xbrowse* Xbrowse1 = nullptr;
    QPushButton* Command1 = nullptr;  // confirm
    QPushButton* Command2 = nullptr;  // cancel

protected:
    void createMembers() override;
};

}  // namespace orlex::assets

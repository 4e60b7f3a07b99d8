// The copy-source picker "資產基本資料拷貝視窗": asks for the asset whose data a new or
// edited card copies. Runs modally in the card's data session.
#pragma once

#include "framework/QueryWindow.h"
#include "framework/fgetkey.h"
#include "framework/scmdbtn.h"

namespace orlex::assets {

class assetref : public framework::QueryWindow {
    Q_OBJECT
public:
    explicit assetref(const framework::FormEnvironment& environment);
    // The chosen number padded to 20 characters (20 blanks for a blank box), or "" when
    // cancelled.
    static QString ask(const framework::FormEnvironment& environment);

    framework::fgetkey* Fgetkey1 = nullptr;
    framework::scmdbtn* Query1 = nullptr;  // "..."
    QString chosen;

    void query();

protected:
    void createCriteria(QGridLayout& layout) override;
    bool confirm() override;
    void cancelled() override { chosen.clear(); }
};

}  // namespace orlex::assets

// The asset card's toolbar: New numbers the new card, Save takes the number first,
// Search and Print open the asset windows instead of the framework's hooks.
#pragma once

#include "framework/editing/cmdmenu.h"

namespace orlex::assets {

class asset;

class AssetCardToolbar : public framework::cmdmenu {
    Q_OBJECT
public:
    AssetCardToolbar(asset& card, QWidget* parent);

    void doNew() override;
    void doSave() override;
    void seekprg() override;
    void printprg() override;

private:
    asset& card_;
};

}  // namespace orlex::assets

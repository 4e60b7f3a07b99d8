// New, Save, Search and Print of the asset card.
#include "register/forms/AssetCardToolbar.h"

#include "register/forms/asset.h"

namespace orlex::assets {

AssetCardToolbar::AssetCardToolbar(asset& card, QWidget* parent) : cmdmenu(card, parent), card_(card) {}

void AssetCardToolbar::doNew() {
    // The base action comes first: numberNewCard writes into the new card's fields and undoes the
    // action when the prompt is cancelled.
    cmdmenu::doNew();
    card_.numberNewCard();
}

void AssetCardToolbar::doSave() {
    // Only a new card takes a number, and a failed take leaves it open and unsaved.
    if (card_.pCondflag() == int(framework::EditState::New) && !card_.takeNumber()) return;
    cmdmenu::doSave();
}

void AssetCardToolbar::seekprg() { card_.search(); }
void AssetCardToolbar::printprg() { card_.print(); }

}  // namespace orlex::assets

// The asset card's windows over the current asset: the slip print and the photos.
#include "register/forms/asset.h"

#include "register/forms/petphoto.h"

namespace orlex::assets {

void asset::print() {
    // The number is stored before passet is constructed, so the window already finds it in the
    // shared state.
    state().cAstno = Fgetkey1->Text1->text();
    passet window(dialogEnvironment(), printing);
    window.run();
    // Makes the asset table current again, whatever the window left selected.
    session().select("asset");
}

void asset::zoomPhoto(int which) {
    framework::getimage* picture = which == 1 ? Getimage1 : Getimage2;
    const QString field = which == 1 ? QStringLiteral("asset.picpath1") : QStringLiteral("asset.picpath2");
    petphoto viewer(dialogEnvironment(), field, picture->Getkey1->Text1->text(), pCondflag());
    viewer.run();
    session().select("asset");
    refresh();
    picture->showPicture();
}

void asset::browsePhoto(int which) {
    framework::getimage* picture = which == 1 ? Getimage1 : Getimage2;
    // The binding's field name tells the chooser which of the two picture paths it is filling.
    const std::optional<QString> chosen = choosePhoto(*this, picture->Getkey1->Text1->binding().field());
    if (!chosen) return;
    picture->Getkey1->Text1->setText(*chosen);
    // The field accepts the path first, and only then is the picture shown.
    picture->Getkey1->Text1->acceptField();
    picture->showPicture();
}

}  // namespace orlex::assets

// The colour dialog as Qt's colour dialog.
#pragma once

#include "platform/ui/forms/ColourDialogService.h"

class QWidget;

namespace orlex::ui {

class QtColourDialogService final : public ColourDialogService {
public:
    explicit QtColourDialogService(QWidget* parent) : parent_(parent) {}
    long long chooseColour(long long startRgb) override;

private:
    QWidget* parent_;
};

}  // namespace orlex::ui

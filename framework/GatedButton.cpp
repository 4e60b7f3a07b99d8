// Rights test of a gated button.
#include "framework/GatedButton.h"

#include "core/common/RightsGuard.h"
#include "framework/stdforms.h"
#include "platform/ui/forms/KeyMap.h"

namespace orlex::framework {

GatedButton::GatedButton(stdforms& form, int position, const QString& designedCaption, QWidget* parent)
    : QPushButton(ui::KeyMap::accessKeyCaption(designedCaption), parent), form_(form), position_(position) {}

bool GatedButton::entryTest() {
    if (hiddenForGood_) return false;
    if (!form_.rightsControl()) return true;
    if (position_ >= 1 && !core::RightsGuard::granted(form_.pUserright, position_)) {
        setEnabled(false);
        hiddenForGood_ = true;
        QPushButton::setVisible(false);
        return false;
    }
    return true;
}

void GatedButton::setVisible(bool visible) { QPushButton::setVisible(visible && !hiddenForGood_); }

void GatedButton::focusInEvent(QFocusEvent* event) {
    if (!entryTest()) {
        focusNextChild();
        return;
    }
    QPushButton::focusInEvent(event);
}

}  // namespace orlex::framework

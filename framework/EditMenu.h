// The edit menu of the text-entry controls and of the form's surface: cut, copy, paste
// and select all, applied to a control's text.
#pragma once

class QMenu;
class QWidget;

namespace orlex::framework {

class EditMenu {
public:
    // A menu (deleted when it closes) whose actions apply to `target`; English captions
    // when `english`.
    static QMenu* build(QWidget* target, bool english);
};

}  // namespace orlex::framework

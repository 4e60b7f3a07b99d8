// A toolbar or print-setter button gated by a position of the rights string: when it is
// about to take the focus under rights control and its position holds "0", it disables
// and hides itself, and stays hidden for the life of the window.
#pragma once

#include <QPushButton>

namespace orlex::framework {

class stdforms;

class GatedButton : public QPushButton {
    Q_OBJECT
public:
    // `position` 1 .. 10 of pUserright; the caption may mark its access key with "\<".
    GatedButton(stdforms& form, int position, const QString& designedCaption, QWidget* parent);

    int rightsPosition() const { return position_; }
    bool hiddenByRights() const { return hiddenForGood_; }
    // The entry test; true when the button may take the focus.
    bool entryTest();

    void setVisible(bool visible) override;

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    stdforms& form_;
    int position_;
    bool hiddenForGood_ = false;
};

}  // namespace orlex::framework

// A toolbar or print-setter button gated by a position of the rights string: when it is
// shown, about to take the focus, clicked or pressed by its access key under rights
// control and its position holds "0", it disables and hides itself, stays hidden for the
// life of the window and lets nothing through. Its action runs on a click only after the
// entry test passed again, since a program's or a script's click() passes no event
// through the button.
#pragma once

#include <QPushButton>
#include <functional>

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
    // The button's action: run on a click that passes the entry test.
    void onClick(std::function<void()> action);

    void setVisible(bool visible) override;

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    stdforms& form_;
    int position_;
    bool hiddenForGood_ = false;
};

}  // namespace orlex::framework

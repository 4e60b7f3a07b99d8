// The status window of the main window: one frame at a character-cell position whose
// text each new status replaces. A waiting status returns after a key or a click; a
// passing one disappears at the user's next key press or mouse movement.
#pragma once

#include <QFrame>

#include "platform/ui/StatusTextService.h"

class QLabel;

namespace orlex::ui {

class StatusWindow final : public QFrame, public StatusTextService {
    Q_OBJECT
public:
    // The window belongs to `owner` (the main window) and sits at the given cell.
    explicit StatusWindow(QWidget* owner, int row = 12, int column = 30);
    void showStatus(const QString& text, StatusWait wait) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeAtCell();
    QLabel* label_;
    int row_;
    int column_;
    bool hideOnUserInput_ = false;
};

}  // namespace orlex::ui

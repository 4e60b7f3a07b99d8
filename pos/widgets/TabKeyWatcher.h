// The Tab key that gives up a server wait: watches the application's key presses from
// its creation and answers, after delivering pending events, whether Tab was pressed.
#pragma once

#include <QObject>

namespace orlex::pos {

class TabKeyWatcher : public QObject {
    Q_OBJECT
public:
    explicit TabKeyWatcher(QObject* parent = nullptr);
    ~TabKeyWatcher() override;
    // Delivers pending events, then tells whether Tab came since the last call.
    bool pressed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool seen_ = false;
};

}  // namespace orlex::pos

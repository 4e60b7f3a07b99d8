// The window the form opener places for a form set: it owns the started form set, shows
// its first form inside, follows its caption and closes when the form set is released.
// Like the form itself it refuses a close from the title bar.
#pragma once

#include <QWidget>
#include <memory>

namespace orlex::framework { class stdforms; }

namespace orlex::shell {

class FormSetWindow final : public QWidget {
    Q_OBJECT
public:
    explicit FormSetWindow(std::unique_ptr<framework::stdforms> formSet);
    ~FormSetWindow() override;

    framework::stdforms& formSet() const { return *formSet_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<framework::stdforms> formSet_;
};

}  // namespace orlex::shell

// The caption label of every field; a right click can be given a meaning by its owner.
#pragma once

#include <QLabel>
#include <functional>

namespace orlex::framework {

class slabel : public QLabel {
    Q_OBJECT
public:
    explicit slabel(QWidget* parent, const QString& caption = QStringLiteral("欄位說明"));
    // Runs instead of nothing on a right click.
    std::function<void()> onRightClick;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
};

}  // namespace orlex::framework

// The library's list box: a right click raises the edit menu.
#pragma once

#include <QListWidget>

namespace orlex::framework {

class stdforms;

class lbox : public QListWidget {
    Q_OBJECT
public:
    lbox(stdforms& form, QWidget* parent, const QString& name = QStringLiteral("Lbox1"));

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    stdforms& form_;
};

}  // namespace orlex::framework

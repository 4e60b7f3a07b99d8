// Page frame: every page takes the user's form colour; the first two pages refresh their
// fields each time they are activated, pages a form adds do not.
#pragma once

#include <QTabWidget>

namespace orlex::framework {

class stdforms;

class stdpage : public QTabWidget {
    Q_OBJECT
public:
    stdpage(stdforms& form, QWidget* parent, const QString& name,
            const QStringList& captions = {QStringLiteral("Page1"), QStringLiteral("Page2")});
    // Adds a page in the form colour.
    QWidget* addPage(const QString& caption);

private:
    void refreshPage(int index);
    stdforms& form_;
};

}  // namespace orlex::framework

// Page frame.
#include "framework/stdpage.h"

#include "framework/FieldControl.h"
#include "framework/stdforms.h"

namespace orlex::framework {

// Builds a tab widget whose pages are painted in the form set's colour and shows a page's fields
// again when it is opened. The pages are added before currentChanged is connected, so the first
// page becoming current during construction refreshes nothing.
stdpage::stdpage(stdforms& form, QWidget* parent, const QString& name, const QStringList& captions)
    : QTabWidget(parent), form_(form) {
    setObjectName(name);
    for (const QString& caption : captions) addPage(caption);
    connect(this, &QTabWidget::currentChanged, this, &stdpage::refreshPage);
}

QWidget* stdpage::addPage(const QString& caption) {
    auto* page = new QWidget(this);
    // count() is read before addTab, so the first page is Page1 whatever its caption.
    page->setObjectName(QStringLiteral("Page%1").arg(count() + 1));
    QPalette palette = page->palette();
    palette.setColor(QPalette::Window, form_.formColour());
    page->setPalette(palette);
    page->setAutoFillBackground(true);
    addTab(page, caption);
    return page;
}

void stdpage::refreshPage(int index) {
    // QTabWidget reports -1 when no page is current; widget(-1) would be null below.
    if (index < 0 || index > 1) return;
    QWidget* page = widget(index);
    for (FieldControl* field : form_.fields()) {
        if (page->isAncestorOf(field->input())) field->refresh();
    }
}

}  // namespace orlex::framework

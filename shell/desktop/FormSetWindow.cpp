// The first form laid out edge to edge; the form set goes before the widget's children
// so that it deletes its own form.
#include "shell/desktop/FormSetWindow.h"

#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QVBoxLayout>

#include "framework/FormWindow.h"
#include "framework/stdforms.h"

namespace orlex::shell {

FormSetWindow::FormSetWindow(std::unique_ptr<framework::stdforms> formSet) : formSet_(std::move(formSet)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    QWidget* form1 = formSet_->form1();
    // Where the form set placed its form (its placement setting): the workspace frame
    // goes there, as the form itself stands inside this window from now on.
    // The title-bar buttons the form was designed with, for the workspace frame.
    setProperty("orlexTitleButtons", int(formSet_->form1()->titleBarButtons()));
    if (formSet_->pxytype == 5) {
        setProperty("orlexCentred", true);
    } else if (form1->testAttribute(Qt::WA_Moved)) {
        setProperty("orlexPlacedAt", form1->pos());
    }
    layout->addWidget(form1);
    form1->show();
    setWindowTitle(form1->windowTitle());
    form1->installEventFilter(this);
    connect(formSet_.get(), &framework::stdforms::released, this, [this] {
        // The workspace frame closes with its form; on its own the window closes.
        if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
            frame->close();
        } else {
            close();
        }
    });
}

FormSetWindow::~FormSetWindow() {
    if (formSet_) formSet_->form1()->removeEventFilter(this);
    formSet_.reset();
}

void FormSetWindow::closeEvent(QCloseEvent* event) {
    if (formSet_->releasing()) {
        event->accept();
    } else {
        event->ignore();
    }
}

bool FormSetWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::WindowTitleChange && watched == formSet_->form1()) {
        setWindowTitle(formSet_->form1()->windowTitle());
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace orlex::shell

// A caption, the message and a close button.
#include "shell/windows/PlaceholderForm.h"

#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

namespace orlex::shell {

PlaceholderForm::PlaceholderForm(const QString& formName, QWidget* parent) : QWidget(parent) {
    setObjectName(formName);
    setWindowTitle(formName);
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(kText, this);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    auto* close = new QPushButton(QStringLiteral("離開(&C)"), this);
    close->setObjectName(QStringLiteral("closebtn"));
    // Closes the workspace window that holds the form, or the form itself when alone.
    connect(close, &QPushButton::clicked, this, [this] {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->close();
        else QWidget::close();
    });
    layout->addWidget(close, 0, Qt::AlignCenter);
}

}  // namespace orlex::shell

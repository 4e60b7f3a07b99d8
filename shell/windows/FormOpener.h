// Opens a form by name in the main window's workspace with or without a rights pair,
// gives it its rights string and keeps the open-form registry current while it lives.
#pragma once

#include <QObject>
#include <optional>

#include "core/common/OpenFormRegistry.h"
#include "core/common/RightsGuard.h"
#include "shell/windows/FormRegistry.h"

class QMdiArea;
class QMdiSubWindow;

namespace orlex::shell {

class FormOpener final : public QObject {
    Q_OBJECT
public:
    FormOpener(QMdiArea& workspace, const FormRegistry& forms, core::OpenFormRegistry& openForms,
               const core::RightsGuard& rights, QObject* parent = nullptr)
        : QObject(parent), workspace_(workspace), forms_(forms), openForms_(openForms), rights_(rights) {}

    // The workspace window holding the form; null when its factory made nothing.
    // `arguments` follow the pair among the form's start-up arguments.
    QMdiSubWindow* open(const QString& name, std::optional<std::pair<int, int>> pair, const QVariantList& arguments = {});

Q_SIGNALS:
    void formOpened(const QString& name);

private:
    QMdiArea& workspace_;
    const FormRegistry& forms_;
    core::OpenFormRegistry& openForms_;
    const core::RightsGuard& rights_;
};

}  // namespace orlex::shell

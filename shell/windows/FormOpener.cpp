// Placement in the workspace and registration of the open form.
#include "shell/windows/FormOpener.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace orlex::shell {

QMdiSubWindow* FormOpener::open(const QString& name, std::optional<std::pair<int, int>> pair,
                                const QVariantList& arguments) {
    FormRequest request;
    request.name = name.toLower();
    request.pair = pair;
    request.arguments = arguments;
    request.openForm = [this](const QString& other, const QVariantList& all) {
        if (all.size() < 2) {
            open(other, std::nullopt, all);
            return;
        }
        open(other, std::make_pair(all.at(0).toInt(), all.at(1).toInt()), all.mid(2));
    };
    request.rights = pair ? rights_.formRights(pair->first, pair->second) : rights_.formRightsWithoutPair();
    QWidget* form = forms_.create(request);
    if (!form) return nullptr;
    form->setProperty("orlexRights", request.rights);
    QMdiSubWindow* window = workspace_.addSubWindow(form);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setObjectName(request.name);
    openForms_.opened(request.name);
    connect(window, &QObject::destroyed, this, [this, formName = request.name] { openForms_.released(formName); });
    window->show();
    Q_EMIT formOpened(request.name);
    return window;
}

}  // namespace orlex::shell

// Placement in the workspace and registration of the open form.
#include "shell/windows/FormOpener.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>

namespace orlex::shell {

namespace {

// A form opened from the menu bar or the home form takes the keyboard at once: the
// control the form chose, else the first one in its tab order.
void focusFirstControl(QMdiSubWindow* window) {
    QWidget* form = window->widget();
    if (!form) return;
    if (QWidget* current = QApplication::focusWidget(); current && window->isAncestorOf(current)) return;
    QWidget* target = form->focusWidget();
    for (QWidget* w = form->nextInFocusChain(); !target && w && w != form; w = w->nextInFocusChain())
        if (form->isAncestorOf(w) && w->isVisibleTo(form) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
            target = w;
    if (target) target->setFocus(Qt::ActiveWindowFocusReason);
}

// The workspace places a new window to overlap the open ones least, which puts a window
// wider than the free space partly off the workspace's left edge: move it back inside,
// its top left corner first where it is larger than the workspace.
void keepInside(QMdiArea& workspace, QMdiSubWindow* window) {
    const QSize area = workspace.viewport()->size();
    const QRect frame = window->geometry();
    const int x = std::clamp(frame.x(), 0, std::max(0, area.width() - frame.width()));
    const int y = std::clamp(frame.y(), 0, std::max(0, area.height() - frame.height()));
    if (QPoint(x, y) != frame.topLeft()) window->move(x, y);
}

}  // namespace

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
    keepInside(workspace_, window);
    workspace_.setActiveSubWindow(window);
    focusFirstControl(window);
    Q_EMIT formOpened(request.name);
    return window;
}

}  // namespace orlex::shell

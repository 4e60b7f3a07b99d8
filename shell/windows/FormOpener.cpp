// Placement in the workspace and registration of the open form.
#include "shell/windows/FormOpener.h"

#include <algorithm>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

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
    // A form set's frame carries the title-bar buttons its form was designed with; the
    // framework's forms have no close box.
    const QVariant buttons = form->property("orlexTitleButtons");
    QMdiSubWindow* window =
        buttons.isValid() ? workspace_.addSubWindow(form, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                              Qt::WindowFlags(buttons.toInt()))
                          : workspace_.addSubWindow(form);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setObjectName(request.name);
    openForms_.opened(request.name);
    connect(window, &QObject::destroyed, this, [this, formName = request.name] { openForms_.released(formName); });
    window->show();
    // The frame at the size its contents ask for, which it takes once laid out.
    window->resize(window->size().expandedTo(window->sizeHint()));
    // Where the form placed itself, else in the middle of the workspace.
    if (const QVariant placed = form->property("orlexPlacedAt"); placed.isValid() && !form->property("orlexCentred").toBool()) {
        window->move(placed.toPoint());
    } else {
        QRect frame(window->pos(), window->size());
        frame.moveCenter(workspace_.viewport()->rect().center());
        window->move(frame.topLeft());
    }
    // The workspace's own placement may put a window wider than the free room partly past
    // its left or top edge: keep its frame, caption and toolbar on the workspace.
    const QSize room = workspace_.viewport()->size();
    window->move(std::clamp(window->x(), 0, std::max(0, room.width() - window->width())),
                 std::clamp(window->y(), 0, std::max(0, room.height() - window->height())));
    workspace_.setActiveSubWindow(window);
    focusFirstControl(window);
    Q_EMIT formOpened(request.name);
    return window;
}

}  // namespace orlex::shell

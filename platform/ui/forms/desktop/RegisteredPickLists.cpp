// Registry of list windows by name.
#include "platform/ui/forms/desktop/RegisteredPickLists.h"

#include <QDebug>

namespace orlex::ui {

void RegisteredPickLists::add(const QString& form, Opener opener) { openers_.insert(form.toLower(), std::move(opener)); }

bool RegisteredPickLists::contains(const QString& form) const { return openers_.contains(form.toLower()); }

QString RegisteredPickLists::pick(const PickRequest& request) {
    // Lowercased just as add() stores the key, so "SeekDept" and "seekdept" reach the same opener.
    const auto it = openers_.constFind(request.form.toLower());
    if (it != openers_.cend()) return (*it)(request);
    qCritical("pick list \"%s\" is not registered", qUtf8Printable(request.form));
    // The handler is optional: with none set, the log line is the only report and the caller still
    // gets its answer.
    if (unknown_) unknown_(request.form);
    return noShow();
}

}  // namespace orlex::ui

// Registry of list windows by name.
#include "platform/ui/forms/desktop/RegisteredPickLists.h"

namespace orlex::ui {

void RegisteredPickLists::add(const QString& form, Opener opener) { openers_.insert(form.toLower(), std::move(opener)); }

bool RegisteredPickLists::contains(const QString& form) const { return openers_.contains(form.toLower()); }

QString RegisteredPickLists::pick(const PickRequest& request) {
    const auto it = openers_.constFind(request.form.toLower());
    return it == openers_.cend() ? noShow() : (*it)(request);
}

}  // namespace orlex::ui

// The desktop pick-list service: list windows registered by name, each opened modally
// by its opener, which hands back the key or "NOSHOW".
#pragma once

#include <QHash>
#include <functional>

#include "platform/ui/forms/PickListService.h"

namespace orlex::ui {

class RegisteredPickLists final : public PickListService {
public:
    using Opener = std::function<QString(const PickRequest& request)>;

    // Names are matched without regard to case; a later registration replaces an earlier.
    void add(const QString& form, Opener opener);
    bool contains(const QString& form) const;
    // A list that is not registered hands back "NOSHOW".
    QString pick(const PickRequest& request) override;

private:
    QHash<QString, Opener> openers_;
};

}  // namespace orlex::ui

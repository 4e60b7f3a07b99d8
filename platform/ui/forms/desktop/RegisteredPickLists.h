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
    // A list that is not registered is a programming error: the handler reports it (the
    // program shows a message naming it) and the answer is "NOSHOW".
    QString pick(const PickRequest& request) override;
    void setUnknownHandler(std::function<void(const QString& form)> handler) { unknown_ = std::move(handler); }

private:
    QHash<QString, Opener> openers_;
    std::function<void(const QString& form)> unknown_;
};

}  // namespace orlex::ui

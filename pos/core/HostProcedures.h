// The host procedures a generic button runs by name ("<button>_click"), matched
// without regard to case.
#pragma once

#include <QMap>
#include <QString>
#include <functional>

namespace orlex::pos {

class HostProcedures {
public:
    void registerProcedure(const QString& name, std::function<void()> procedure) {
        procedures_.insert(name.toLower(), std::move(procedure));
    }
    // False when there is no such procedure or it threw.
    bool run(const QString& name) const {
        const auto it = procedures_.find(name.toLower());
        if (it == procedures_.end() || !*it) return false;
        try {
            (*it)();
        } catch (...) {
            return false;
        }
        return true;
    }

private:
    QMap<QString, std::function<void()>> procedures_;
};

}  // namespace orlex::pos

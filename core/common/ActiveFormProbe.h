// Reads a property of a control on the form that has the focus, by a dotted path of
// container, control and property ("Cmdmenu1.Newbtn.Enabled"). The form framework
// implements it over its windows.
#pragma once

#include <QString>
#include <optional>

namespace orlex::core {

class ActiveFormProbe {
public:
    virtual ~ActiveFormProbe() = default;
    // nullopt when no form is active or a container or control of the path is missing.
    virtual std::optional<bool> flag(const QString& path) const = 0;

    // The property's value; false when there is nothing to read.
    static bool isSenabled(const ActiveFormProbe* probe, const QString& path) {
        return probe ? probe->flag(path).value_or(false) : false;
    }
};

}  // namespace orlex::core

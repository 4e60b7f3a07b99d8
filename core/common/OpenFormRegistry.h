// Which form sets are open, by the name they are open under, counting copies. A form set
// registers on opening and unregisters on release; the menu greys a bar while any copy
// of its form is open.
#pragma once

#include <QHash>
#include <QString>

namespace orlex::core {

class OpenFormRegistry {
public:
    void opened(const QString& formName) { ++copies_[normalised(formName)]; }
    // One copy fewer; the name is free when the last copy goes.
    void released(const QString& formName) {
        const auto it = copies_.find(normalised(formName));
        if (it == copies_.end()) return;
        if (--it.value() <= 0) copies_.erase(it);
    }

    // True when the form set named by the part of `name` before the first "." is open
    // ("asset.form1.name" asks about "asset"). Names are matched without regard to case.
    bool isnullobj(const QString& name) const { return copies_.contains(normalised(name.section(QLatin1Char('.'), 0, 0))); }
    int copies(const QString& formName) const { return copies_.value(normalised(formName)); }

private:
    static QString normalised(const QString& name) { return name.trimmed().toLower(); }
    QHash<QString, int> copies_;
};

}  // namespace orlex::core

// Which form sets are open, by the name they are open under. A form set registers on
// opening and unregisters on release; the menu greys a bar while its form is open.
#pragma once

#include <QSet>
#include <QString>

namespace orlex::core {

class OpenFormRegistry {
public:
    void opened(const QString& formName) { names_.insert(normalised(formName)); }
    void released(const QString& formName) { names_.remove(normalised(formName)); }

    // True when the form set named by the part of `name` before the first "." is open
    // ("asset.form1.name" asks about "asset"). Names are matched without regard to case.
    bool isnullobj(const QString& name) const { return names_.contains(normalised(name.section(QLatin1Char('.'), 0, 0))); }

private:
    static QString normalised(const QString& name) { return name.trimmed().toLower(); }
    QSet<QString> names_;
};

}  // namespace orlex::core

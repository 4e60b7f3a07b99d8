// The variables of the procedure that runs a script: a name-to-value map whose names
// match without regard to case. The caller fills it, the script reads and assigns, and
// the caller reads the changes back. Values are QString, double/int, bool, QDate (an
// invalid QDate is the empty date), QVariantList and QVariantMap.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace orlex::script {

class ScriptVariables {
public:
    // Adds the variable or replaces its value; an existing variable keeps its spelling.
    void set(const QString& name, const QVariant& value);
    QVariant value(const QString& name) const;  // invalid QVariant when absent
    bool contains(const QString& name) const;
    void remove(const QString& name);
    // Names as first spelled, in the order they were added.
    QStringList names() const { return names_; }
    // The spelling under which a name is kept; empty when absent.
    QString spelling(const QString& name) const;

private:
    static QString key(const QString& name) { return name.toLower(); }
    QHash<QString, QVariant> values_;  // by lower-case name
    QStringList names_;
};

}  // namespace orlex::script

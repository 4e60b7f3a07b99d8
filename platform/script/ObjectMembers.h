// What a script sees of a QObject: its members (named descendants, reached through
// unnamed containers) and its properties, all by name without regard to case, with the
// customary names mapped onto Qt's: caption, value, left/top/width/height, fontname,
// fontsize, fontbold, fontitalic, name and parent.
#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

namespace orlex::script {

class ObjectMembers {
public:
    enum class Write { Done, Unknown, Refused };

    // The member of that name: a direct child, or a descendant reached only through
    // children without a name (layout containers); nullptr when none.
    static QObject* member(const QObject* object, const QString& name);
    // The property's value; false when the object has no property of that name.
    static bool read(const QObject* object, const QString& name, QVariant* value);
    // Refused (with *error) for a read-only property or a value it cannot take.
    static Write write(QObject* object, const QString& name, const QVariant& value, QString* error);
    // The spelling of a callable method (slot or invokable, not QObject's own) of that
    // name; empty when none.
    static QString method(const QObject* object, const QString& name);
};

}  // namespace orlex::script

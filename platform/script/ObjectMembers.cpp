// Case-insensitive members and properties of QObjects for scripts.
#include "platform/script/ObjectMembers.h"

#include <QFont>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QRect>

#include <array>
#include <optional>

namespace orlex::script {
namespace {

// Maps the names a script uses onto a QObject's children, properties and methods. Reading and
// writing try the name itself first, then the Qt properties that may stand for it, and last the
// parts of the geometry or the font. The private helpers handle one property name at a time,
// declared before dynamic, and the public methods combine them. Apart from member, the methods
// need a non-null object.
bool same(const QString& a, const char* b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

// A declared or dynamic property by case-insensitive name.
std::optional<QMetaProperty> metaProperty(const QObject* object, const QString& name) {
    // The index runs from the base class to the derived one, so the first match is the one nearest
    // QObject.
    const QMetaObject* meta = object->metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i)
        if (same(name, meta->property(i).name())) return meta->property(i);
    return std::nullopt;
}

QByteArray dynamicProperty(const QObject* object, const QString& name) {
    for (const QByteArray& n : object->dynamicPropertyNames())
        if (same(name, n.constData())) return n;
    return {};
}

// The Qt property that stands for a customary name, in order of preference.
QList<const char*> candidates(const QString& name) {
    // Order matters because a widget can have several of these. A group box answers with its
    // title; windowTitle comes last because all widgets have it.
    if (same(name, "caption")) return {"caption", "text", "title", "windowTitle"};
    // "checked" stands before "text" because a check box has both, and its value is its state
    // rather than its label.
    if (same(name, "value")) return {"value", "checked", "text", "currentText"};
    if (same(name, "name")) return {"objectName"};
    return {};
}

// read uses these numbers as array positions, so their order must match its list of x, y, width
// and height.
enum class Edge { None, Left, Top, Width, Height };
Edge edgeOf(const QString& name) {
    if (same(name, "left")) return Edge::Left;
    if (same(name, "top")) return Edge::Top;
    if (same(name, "width")) return Edge::Width;
    if (same(name, "height")) return Edge::Height;
    return Edge::None;
}

enum class FontPart { None, Name, Size, Bold, Italic, Underline };
FontPart fontPartOf(const QString& name) {
    if (same(name, "fontname")) return FontPart::Name;
    if (same(name, "fontsize")) return FontPart::Size;
    if (same(name, "fontbold")) return FontPart::Bold;
    if (same(name, "fontitalic")) return FontPart::Italic;
    if (same(name, "fontunderline")) return FontPart::Underline;
    return FontPart::None;
}

// Leaves *value untouched when it returns false, so the caller can go on to another name.
bool readNamed(const QObject* object, const QString& name, QVariant* value) {
    if (const auto property = metaProperty(object, name)) {
        *value = property->read(object);
        return true;
    }
    const QByteArray dynamic = dynamicProperty(object, name);
    if (!dynamic.isEmpty()) {
        *value = object->property(dynamic.constData());
        return true;
    }
    return false;
}

// Unknown means that no such property exists and the caller may try another name. Refused means
// that it exists but did not take the value, which ends the search.
ObjectMembers::Write writeNamed(QObject* object, const QString& name, const QVariant& value, QString* error) {
    if (const auto property = metaProperty(object, name)) {
        if (!property->isWritable()) {
            if (error) *error = QStringLiteral("%1 is read-only").arg(name);
            return ObjectMembers::Write::Refused;
        }
        // A copy, because convert() changes the variant in place. The text "12" written to an int
        // property becomes the number 12 here.
        QVariant converted = value;
        // A property of type QVariant takes any value as it is.
        const bool anyValue = property->metaType() == QMetaType::fromType<QVariant>();
        if (!anyValue && property->metaType().isValid() && converted.metaType() != property->metaType() &&
            !converted.convert(property->metaType())) {
            if (error) *error = QStringLiteral("%1 cannot take that value").arg(name);
            return ObjectMembers::Write::Refused;
        }
        if (!property->write(object, converted)) {
            if (error) *error = QStringLiteral("%1 cannot take that value").arg(name);
            return ObjectMembers::Write::Refused;
        }
        return ObjectMembers::Write::Done;
    }
    const QByteArray dynamic = dynamicProperty(object, name);
    if (!dynamic.isEmpty()) {
        // Stored without conversion, so the property takes on the type of the new value. In Qt an
        // invalid variant removes a dynamic property.
        object->setProperty(dynamic.constData(), value);
        return ObjectMembers::Write::Done;
    }
    return ObjectMembers::Write::Unknown;
}

}  // namespace

// Searches level by level, so the match nearest the object wins.
QObject* ObjectMembers::member(const QObject* object, const QString& name) {
    if (!object || name.isEmpty()) return nullptr;
    QObjectList level = object->children();
    while (!level.isEmpty()) {
        QObjectList next;
        for (QObject* child : level) {
            // Only unnamed children are opened. A control inside a named panel is therefore not a
            // member of the form but of the panel.
            if (child->objectName().isEmpty()) next.append(child->children());
            else if (child->objectName().compare(name, Qt::CaseInsensitive) == 0) return child;
        }
        level = next;
    }
    return nullptr;
}

bool ObjectMembers::read(const QObject* object, const QString& name, QVariant* value) {
    if (readNamed(object, name, value)) return true;
    for (const char* candidate : candidates(name))
        if (readNamed(object, QLatin1String(candidate), value)) return true;
    // Reached when the object has no property of that name. A widget's "width" is answered above,
    // while its "left" is taken from the geometry here.
    if (const Edge edge = edgeOf(name); edge != Edge::None) {
        QVariant geometry;
        if (!readNamed(object, QStringLiteral("geometry"), &geometry)) return false;
        const QRect r = geometry.toRect();
        // None is 0, so the index is one less than the enum value: Top is 2 and picks parts[1],
        // which is y.
        const std::array<int, 4> parts = {r.x(), r.y(), r.width(), r.height()};
        *value = parts[size_t(edge) - 1];
        return true;
    }
    if (const FontPart part = fontPartOf(name); part != FontPart::None) {
        QVariant font;
        if (!readNamed(object, QStringLiteral("font"), &font)) return false;
        const QFont f = font.value<QFont>();
        switch (part) {
        case FontPart::Name: *value = f.family(); break;
        // Qt gives -1 here for a font whose size was set in pixels.
        case FontPart::Size: *value = f.pointSizeF(); break;
        case FontPart::Bold: *value = f.bold(); break;
        case FontPart::Italic: *value = f.italic(); break;
        case FontPart::Underline: *value = f.underline(); break;
        case FontPart::None: break;
        }
        return true;
    }
    // An object without a parent still counts as read, with a null pointer as the value.
    if (same(name, "parent")) {
        *value = QVariant::fromValue(object->parent());
        return true;
    }
    return false;
}

ObjectMembers::Write ObjectMembers::write(QObject* object, const QString& name, const QVariant& value, QString* error) {
    // QWidget's width and height are read-only; positions are then set through the geometry.
    const auto own = metaProperty(object, name);
    // A class with a writable width of its own is still written directly.
    const bool viaGeometry = edgeOf(name) != Edge::None && own && !own->isWritable();
    if (!viaGeometry)
        if (const Write w = writeNamed(object, name, value, error); w != Write::Unknown) return w;
    // The first candidate that exists decides; if it refuses the value, the later ones are not
    // tried.
    for (const char* candidate : candidates(name))
        if (const Write w = writeNamed(object, QLatin1String(candidate), value, error); w != Write::Unknown) return w;
    if (const Edge edge = edgeOf(name); edge != Edge::None) {
        QVariant geometry;
        if (!readNamed(object, QStringLiteral("geometry"), &geometry)) return Write::Unknown;
        bool ok = false;
        const int n = value.toInt(&ok);
        if (!ok) {
            if (error) *error = QStringLiteral("%1 needs a number").arg(name);
            return Write::Refused;
        }
        QRect r = geometry.toRect();
        // Moving keeps the size and resizing keeps the top left corner. From x 10 and width 100,
        // left = 30 gives x 30 and width 100, while width = 80 leaves x at 10.
        switch (edge) {
        case Edge::Left: r.moveLeft(n); break;
        case Edge::Top: r.moveTop(n); break;
        case Edge::Width: r.setWidth(n); break;
        case Edge::Height: r.setHeight(n); break;
        case Edge::None: break;
        }
        // The whole rectangle goes back through writeNamed, so a read-only geometry is refused,
        // with the error naming "geometry".
        return writeNamed(object, QStringLiteral("geometry"), r, error);
    }
    if (const FontPart part = fontPartOf(name); part != FontPart::None) {
        QVariant font;
        if (!readNamed(object, QStringLiteral("font"), &font)) return Write::Unknown;
        // Changes one part of a copy of the current font, so family, size and styles not named are
        // kept.
        QFont f = font.value<QFont>();
        switch (part) {
        case FontPart::Name: f.setFamily(value.toString()); break;
        case FontPart::Size: f.setPointSizeF(value.toDouble()); break;
        case FontPart::Bold: f.setBold(value.toBool()); break;
        case FontPart::Italic: f.setItalic(value.toBool()); break;
        case FontPart::Underline: f.setUnderline(value.toBool()); break;
        case FontPart::None: break;
        }
        return writeNamed(object, QStringLiteral("font"), f, error);
    }
    return Write::Unknown;
}

QString ObjectMembers::method(const QObject* object, const QString& name) {
    const QMetaObject* meta = object->metaObject();
    // Starting past QObject's own methods keeps deleteLater and the like out of a script's reach.
    for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
        const QMetaMethod m = meta->method(i);
        if (m.access() != QMetaMethod::Public) continue;
        // Signals and constructors are passed over. Overloads share one name, so the result does
        // not tell them apart.
        if (m.methodType() != QMetaMethod::Slot && m.methodType() != QMetaMethod::Method) continue;
        if (same(name, m.name().constData())) return QString::fromLatin1(m.name());
    }
    return {};
}

}  // namespace orlex::script

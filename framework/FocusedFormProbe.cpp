// The focused form set is found from the focus widget up to its form window.
#include "framework/FocusedFormProbe.h"

#include <QApplication>
#include <QMetaProperty>
#include <QWidget>

#include "framework/FormWindow.h"
#include "framework/stdforms.h"

namespace orlex::framework {

// Climbs from the focus widget through its parents to the nearest form window, then reads a named
// property of one of that form's controls through Qt's meta-object. A miss on the way gives
// nullopt, which keeps "unknown" apart from false.
stdforms* FocusedFormProbe::focusedFormSet() {
    for (QWidget* at = QApplication::focusWidget(); at; at = at->parentWidget()) {
        if (auto* window = qobject_cast<FormWindow*>(at)) return &window->formSet();
    }
    return nullptr;
}

std::optional<bool> FocusedFormProbe::flag(const QString& path) const {
    stdforms* form = focusedFormSet();
    // The last dot splits the path: "Cmdmenu1.Newbtn.Enabled" gives the member "Cmdmenu1.Newbtn"
    // and the property "Enabled".
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    if (!form || dot <= 0) return std::nullopt;
    const QWidget* control = form->member(path.left(dot));
    if (!control) return std::nullopt;
    const QString property = path.mid(dot + 1).trimmed();
    const QMetaObject* meta = control->metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        // Qt matches property names by exact case ("enabled"), so the names are compared one by
        // one here.
        if (QString::fromLatin1(meta->property(i).name()).compare(property, Qt::CaseInsensitive) == 0) {
            return meta->property(i).read(control).toBool();
        }
    }
    return std::nullopt;
}

}  // namespace orlex::framework

// What one adjust window is: its name and caption, the items of its option group (what
// each opens), the chooser that picks between two layouts of its print form, and its
// pictures. The catalogue holds one definition per window; one window class shows them all.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace orlex::framework {

enum class AdjustAction {
    Report,  // the print form's layout, in the layout editor
    Screen,  // a screen script: edit, notice, syntax check
    Export,  // the print form's export script ex_<print form>: edit, notice, syntax check
};

struct AdjustItem {
    QString caption;
    AdjustAction action = AdjustAction::Screen;
    QString script;       // Screen: the script edited; empty: the window's own script
    bool hidden = false;  // designed but neither shown nor choosable
};

// The layout selector of a print window: none, a check box or a second option group.
// State 0 is the unticked box or option 1; state 1 the ticked box or option 2.
struct AdjustChooser {
    enum class Kind { None, CheckBox, Options };
    Kind kind = Kind::None;
    QStringList captions;  // CheckBox: one caption; Options: one per option
    QString label;         // the options' label, when they have one
    QStringList notes;     // explanatory lines beside the options
};

struct AdjustWindowDefinition {
    enum class Variant { Entry, Print, Generic };

    QString name;     // "scr_dept": the window serves the form after "scr_"
    Variant variant = Variant::Entry;
    QString caption;  // "調整視窗" or "調整處理視窗"
    QList<AdjustItem> items;
    AdjustChooser chooser;
    QStringList layouts;        // Report: the layout of chooser state 0, 1 (one entry: no chooser)
    bool labelLayouts = false;  // the layouts are label layouts
    QString closePicture = QStringLiteral("kvclose2.bmp");

    // The layout for a chooser state; the only layout when there is no chooser.
    QString layoutFor(int state) const { return layouts.value(state, layouts.value(0)); }
    // Number (1-based) of the first item that is shown; 0 when none is.
    int firstShownItem() const {
        for (int i = 0; i < items.size(); ++i)
            if (!items.at(i).hidden) return i + 1;
        return 0;
    }
};

}  // namespace orlex::framework

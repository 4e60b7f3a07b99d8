// The four entries of the pop-up edit menu, as data for the window that shows it.
#pragma once

#include <array>
#include <string>

namespace orlex::host {

enum class EditAction { Cut, Copy, Paste, SelectAll };

struct EditMenuEntry {
    int bar;                     // 1 to 4, the order of the menu
    const char* caption;         // Chinese caption, blanks as shown
    const char* englishCaption;  // caption with mark0 97 "!"
    EditAction action;           // the standard edit action on the focused control
};

// Cut, copy, paste and select all, in menu order.
const std::array<EditMenuEntry, 4>& editMenuEntries();

inline std::string editMenuCaption(const EditMenuEntry& entry, bool english) {
    return english ? entry.englishCaption : entry.caption;
}

}  // namespace orlex::host

// The catalogue of every settings position the settings form edits: page, row, caption,
// string and position, width, control kind and option captions. The form builds its
// pages from it and the codec turns controls back into stored characters by it.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "core/common/SettingsMarks.h"

namespace orlex::maintenance {

enum class SettingKind {
    Option,  // option group: shown = digit + 1, stored = option - 1
    Check,   // check box: "1" ticked, "0" not
    Text,    // text box over a run: trimmed, then padded or cut to the run
    Spin,    // spinner over one digit
    Flag,    // a hidden show flag: written back as one digit, "0" for a non-digit
};

struct SettingItem {
    int page;             // 1..5
    int row;              // order on its page
    QString caption;
    QString key;          // the settings string: "" main, "2", "4"
    int position;
    int width;
    SettingKind kind;
    QStringList options;  // option captions
    bool hidden = false;
};

const std::vector<SettingItem>& settingsCatalogue();

// A page-2 "目前編號" box: the counter field it is bound to.
struct CounterItem {
    int row;          // the page-2 row it sits on
    QString table;    // "asseqno" or "tseqno"
    QString field;
};
const std::vector<CounterItem>& counterCatalogue();

// ---- the codec of the control kinds
int shownOption(const QString& stored);
QString storedOption(int option);
bool shownCheck(const QString& stored);
QString storedCheck(bool ticked);
QString storedText(const QString& typed, int width);
int shownSpin(const QString& stored);
QString storedSpin(int value);
QString storedFlag(const QString& loaded);

// What a control shows for an item, as text: the option number, "1"/"0" for a check
// box, the run for a text box (the sibling folder for an all-"0" linked path), the digit
// for a spinner.
QString shownValue(const SettingItem& item, const core::SettingsMarks& marks);
// The characters to store for a control value given as shownValue gives it.
QString storedValue(const SettingItem& item, const QString& value);

// Writes every catalogued position from `values` (one per catalogue item, in catalogue
// order, as shownValue) into `marks`; every other position keeps its characters. The
// batch reserve rows "00" become "20".
void applySettings(core::SettingsMarks& marks, const QStringList& values);

// The temporary folder to store for the typed text: trimmed, a final "\" added; empty
// when the box is blank (refused by the form).
QString storedTempPath(const QString& typed);
// The box's text: the first 30 characters of the stored folder, padded to 30.
QString shownTempPath(const QString& stored);

}  // namespace orlex::maintenance

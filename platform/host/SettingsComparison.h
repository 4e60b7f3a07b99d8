// Snapshot of the settings strings and the position-by-position report of what
// changed since, for checking what a settings form really wrote.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace orlex::host {

// The ten compared strings in report order: main, 2, 3, 4, 5, 6, 7, 8, 9, 0.
using SettingsStrings = std::array<std::string, 10>;

struct SettingsMarkAnswer {
    std::string text;
    bool showAsInformation = false;  // the caller shows `text` as a kind "S" message
};

// The differences between snapshot and current strings, empty when there are none.
// Positions count characters (UTF-8); "^" stands for a position past a string's end.
// `english` selects the tags "<Parameter4>" .. "<Parameter0>" for strings 4 to 0.
std::string settingsDifferences(const SettingsStrings& snapshot, const SettingsStrings& current,
                                bool english);

// "INIT" copies `current` into `snapshot` and answers "INIT"; "COMP" answers the
// differences; any other action does nothing and answers "INIT". With `reportToUser`
// (mark 107 "!") a "COMP" answer is to be shown, an empty one as "參數無異動".
SettingsMarkAnswer chksysMark(std::string_view action, SettingsStrings& snapshot,
                              const SettingsStrings& current, bool english, bool reportToUser);

}  // namespace orlex::host

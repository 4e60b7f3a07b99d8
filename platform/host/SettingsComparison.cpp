// Report format: per string its tag, an optional length note and one
// "pppp:old/new," entry per differing position.
#include "platform/host/SettingsComparison.h"

#include <algorithm>
#include <cstdio>

#include "platform/host/Utf8Characters.h"

namespace orlex::host {
namespace {

// `index` is the place in SettingsStrings, 0 to 9, and kDigits turns it into the label: 3 gives
// "4" and 9 gives "0". The first three strings keep the Chinese tag even when `english` is set.
std::string tagOf(std::size_t index, bool english) {
    static constexpr const char* kDigits[10] = {" ", "2", "3", "4", "5", "6", "7", "8", "9", "0"};
    if (english && index >= 3) return std::string("<Parameter") + kDigits[index] + ">";
    return std::string("<參") + kDigits[index] + ">";
}

// Compares position by position without realigning, so one inserted character shifts everything
// after it. "AB" against "XAB" in English gives "Original length:2New length:3," and then "
// 1:A/X,   2:B/A,   3:^/B,".
std::string differencesOf(const std::string& before, const std::string& after, bool english) {
    const std::vector<std::string> old = utf8Characters(before);
    const std::vector<std::string> now = utf8Characters(after);
    std::string part;
    if (old.size() != now.size()) {
        part += english ? "Original length:" : "原長:";
        part += std::to_string(old.size());
        part += english ? "New length:" : "新長:";
        part += std::to_string(now.size());
        part += ",";
    }
    const std::size_t length = std::max(old.size(), now.size());
    for (std::size_t i = 0; i < length; ++i) {
        const std::string& a = i < old.size() ? old[i] : std::string("^");
        const std::string& b = i < now.size() ? now[i] : std::string("^");
        if (a == b) continue;
        char position[24];
        // Positions are shown from 1 and padded with blanks to four places; a longer number is
        // written in full.
        std::snprintf(position, sizeof position, "%4zu", i + 1);
        part += position;
        part += ":" + a + "/" + b + ",";
    }
    return part;
}

}  // namespace

std::string settingsDifferences(const SettingsStrings& snapshot, const SettingsStrings& current,
                                bool english) {
    std::string report;
    for (std::size_t i = 0; i < snapshot.size(); ++i) {
        const std::string part = differencesOf(snapshot[i], current[i], english);
        // The tag is added only when there is something to report, so equal settings leave the
        // whole report empty.
        if (!part.empty()) report += tagOf(i, english) + part;
    }
    return report;
}

SettingsMarkAnswer chksysMark(std::string_view action, SettingsStrings& snapshot,
                              const SettingsStrings& current, bool english, bool reportToUser) {
    if (action == "INIT") {
        // Replaces any earlier snapshot. "COMP" leaves it alone, so repeated comparisons all
        // measure against the last "INIT".
        snapshot = current;
        return {"INIT", false};
    }
    if (action != "COMP") return {"INIT", false};
    SettingsMarkAnswer answer{settingsDifferences(snapshot, current, english), reportToUser};
    // An empty report also counts as blank, because the search finds nothing in it. The text is
    // replaced only for a report to the user; otherwise the caller gets the empty text itself.
    const bool blank = answer.text.find_first_not_of(' ') == std::string::npos;
    if (reportToUser && blank) answer.text = english ? "Parameter no change" : "參數無異動";
    return answer;
}

}  // namespace orlex::host

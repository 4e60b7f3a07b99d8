// Rights decisions over the rights matrix and the "rights control" setting (mark 40).
// Rights fail closed: under rights control a (menu, bar) cell that no rights row filled
// refuses the function.
#pragma once

#include <QString>

#include "core/common/AppState.h"

namespace orlex::core {

class RightsGuard {
public:
    static inline const QString kAllRights = QStringLiteral("1111111111");
    static inline const QString kNoRights = QStringLiteral("0000000000");
    // Positions of the rights string that the toolbars and the print setter test.
    static constexpr int kUsable = 1, kNew = 2, kSearch = 3, kEdit = 4, kDelete = 5, kPrint = 6, kScreen = 7;

    explicit RightsGuard(const AppState& state) : state_(state) {}

    bool rightsControl() const { return state_.getmark(40, 1) == QStringLiteral("1"); }

    // A position (1-based) of a rights string grants only when it holds "1": a blank, any
    // other character or a position past the end of a right-trimmed string refuses.
    static bool granted(const QString& rights, int position) {
        return position >= 1 && position <= rights.size() && rights.at(position - 1) == QLatin1Char('1');
    }

    // True when the bar of (menu, bar) must be skipped: under rights control, a cell
    // whose first position does not grant (empty, "0" or anything but "1").
    bool isgetright(int menu, int bar) const;

    // The ten-character rights string a form set opened with (menu, bar) copies: every
    // right without rights control; the cell's string under it, none for an empty cell.
    QString formRights(int menu, int bar) const;
    // A form opened without a (menu, bar) pair.
    QString formRightsWithoutPair() const { return kAllRights; }

private:
    const AppState& state_;
};

}  // namespace orlex::core

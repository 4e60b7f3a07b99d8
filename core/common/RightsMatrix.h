// The logged-in user's rights strings by (menu, bar): 60 menus x 200 bars, each cell
// empty (no rights row) or a ten-character string of "1"/"0".
#pragma once

#include <QString>
#include <vector>

namespace orlex::core {

class RightsMatrix {
public:
    static constexpr int kMenus = 60;
    static constexpr int kBars = 200;

    RightsMatrix() : cells_(size_t(kMenus) * kBars) {}

    // Empty outside the matrix and for cells no rights row filled.
    QString cell(int menu, int bar) const {
        return inside(menu, bar) ? cells_[index(menu, bar)] : QString();
    }
    void setCell(int menu, int bar, const QString& rights) {
        if (inside(menu, bar)) cells_[index(menu, bar)] = rights;
    }
    void clear() { cells_.assign(cells_.size(), QString()); }

private:
    static bool inside(int menu, int bar) { return menu >= 1 && menu <= kMenus && bar >= 1 && bar <= kBars; }
    static size_t index(int menu, int bar) { return size_t(menu - 1) * kBars + size_t(bar - 1); }
    std::vector<QString> cells_;
};

}  // namespace orlex::core

// The users form's rights grid: code, name, the ten tick columns and the remark of
// every rights row. Ticks are set only in New and Edit; the usable tick pulls the
// other nine with it, and a right click on a tick column's header inverts that
// column on every row.
#pragma once

#include "framework/editing/xbrowse.h"

namespace orlex::shell::users {

class RightsGrid : public framework::xbrowse {
    Q_OBJECT
public:
    static constexpr int kFirstFlagColumn = 2;  // 0-based: "可用"
    static constexpr int kFlagCount = 10;

    RightsGrid(framework::stdforms& form, QWidget* parent);

    // The header's right click on a shown column (0-based); outside New and Edit, and
    // on a column that is no tick column, nothing happens.
    void invertColumn(int column);

    void enterGrid(bool toRememberedCell = true) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void usableTicked(const QModelIndex& index);
    bool entry() const;
};

}  // namespace orlex::shell::users

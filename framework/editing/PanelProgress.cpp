// Progress arithmetic in whole numbers, so that the last step gives the full bar exactly.
#include "framework/editing/PanelProgress.h"

namespace orlex::framework {

int PanelProgress::barWidth(int boxWidth) const {
    if (total <= 0) return boxWidth;
    return static_cast<int>(static_cast<long long>(boxWidth) * done / total);
}

QString PanelProgress::percentText() const {
    const long long percent = total <= 0 ? 100 : static_cast<long long>(done) * 100 / total;
    return QStringLiteral("%1%").arg(percent, 4);
}

}  // namespace orlex::framework

// Progress of a run on the data maintenance panel: steps done out of a total, shown as
// the width of the bar laid over the percentage box and as the box's text.
#pragma once

#include <QString>

namespace orlex::framework {

struct PanelProgress {
    int done = 0;
    int total = 0;

    // The integer part of boxWidth / total * done; the full width when total is 0.
    int barWidth(int boxWidth) const;
    // The integer part of done / total * 100, right-aligned in four characters, then "%".
    QString percentText() const;
};

}  // namespace orlex::framework

// Progress of a maintenance run: tables done out of a total, shown as the width of the
// bar laid over the percentage box and as the box's text.
#pragma once

#include <QString>

namespace orlex::data {

struct MaintenanceProgress {
    int done = 0;
    int total = 0;

    // The integer part of boxWidth / total * done; the full width when total is 0.
    int barWidth(int boxWidth) const;
    // The integer part of done / total * 100, right-aligned in four characters, then "%".
    QString percentText() const;
    bool operator==(const MaintenanceProgress&) const = default;
};

}  // namespace orlex::data

// The page-range question before a report goes to the printer: all pages, a typed
// range, or no print at all.
#pragma once

#include <QString>

namespace orlex::report {

class PageRangePicker {
public:
    static inline const QString kAll = QStringLiteral("ALL");
    static inline const QString kNoPrint = QStringLiteral("NOPRT");

    virtual ~PageRangePicker() = default;
    // Shows the picker in a window with that caption and answers "ALL", the typed range
    // without surrounding blanks ("1-100", "3-5", "-"), or "NOPRT" when the user
    // cancelled or closed the window.
    virtual QString pick(const QString& caption) = 0;
};

}  // namespace orlex::report

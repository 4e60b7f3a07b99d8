// The small first-page / last-page window of the older print call: shows the page
// count and lets the user type the two pages.
#pragma once

#include <QString>

#include <utility>

namespace orlex::report {

class PageNumberPicker {
public:
    virtual ~PageNumberPicker() = default;
    // The typed (first, last), starting from (first, last) as given; `total` is shown.
    virtual std::pair<int, int> pick(const QString& caption, int total, int first, int last) = 0;
};

}  // namespace orlex::report

// The program's message call as the report output uses it: the first character of the
// text chooses the window (S W Y ... message boxes, C the status window); the answer is
// returned.
#pragma once

#include <QString>

namespace orlex::report {

class ReportMessages {
public:
    static constexpr int kYes = 6;

    virtual ~ReportMessages() = default;
    virtual int msgbox(const QString& text) = 0;
};

}  // namespace orlex::report

// What the report output reads of the program's settings, and the one hand-over value it
// resets; the program supplies them.
#pragma once

#include <QString>

#include "platform/text/DateFunctions.h"

namespace orlex::report {

class ReportSettings {
public:
    virtual ~ReportSettings() = default;
    // `len` characters of the settings string from position `n`.
    virtual QString getmark(int n, int len) const = 0;
    virtual bool englishTexts() const = 0;
    // The working folder, and a path below it.
    virtual QString workFolder() const = 0;
    virtual QString workPath(const QString& relative) const = 0;
    // How dates print, the amount decimals and the amount mask of the run.
    virtual text::DateFormat reportDateFormat() const = 0;
    virtual QString amountDecimals() const = 0;
    virtual QString amountMask() const = 0;
    // Clears the answer a question left behind before the next question is asked.
    virtual void clearChoice() = 0;
};

}  // namespace orlex::report

// Opens a spreadsheet file in the workstation's spreadsheet program, visibly.
#pragma once

#include <QString>

namespace orlex::framework {

class SpreadsheetOpener {
public:
    virtual ~SpreadsheetOpener() = default;
    virtual void open(const QString& path) = 0;
};

}  // namespace orlex::framework

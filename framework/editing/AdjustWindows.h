// Opens a window's adjust window by name. The adjust windows themselves live elsewhere;
// the toolbars reach them only through this.
#pragma once

#include <QString>

namespace orlex::framework {

class stdforms;

class AdjustWindows {
public:
    virtual ~AdjustWindows() = default;
    // Opens the adjust window `name` modally for `caller`; false when there is no such
    // window. `cAdjPrgname` is handed to the standard adjust window (empty otherwise).
    virtual bool open(const QString& name, stdforms& caller, const QString& cAdjPrgname) = 0;

    // The Adjust button of both toolbars: the window's own adjust window (pscrprg, or
    // "Scr_" and the form set's name), else the standard one.
    static void openFor(AdjustWindows* windows, stdforms& caller);
};

}  // namespace orlex::framework

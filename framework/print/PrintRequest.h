// One call of a print form's run method: the output kind, the page range and, for an
// export, the name of the form's export script. The run method hands these on to
// xReport2 unchanged.
#pragma once

#include <QString>

namespace orlex::framework {

struct PrintRequest {
    enum Kind { Printer = 1, Preview = 2, Converter = 3, Export = 6 };

    int lnPrint = Printer;
    int lnBpageno = 0;  // first page; 0 and 0 mean all pages
    int lnEpageno = 0;  // last page
    QString lcXr2exp_prg;  // "ex_" + the form set's name, for Export only

    friend bool operator==(const PrintRequest&, const PrintRequest&) = default;
};

}  // namespace orlex::framework

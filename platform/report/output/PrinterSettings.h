// What the current printer is set to, as far as layouts keep it: paper size code,
// paper length and width (1/10 mm), paper source and copies.
#pragma once

namespace orlex::report {

struct PrinterSettings {
    int paperSize = 9;     // the usual printer-driver codes: 1 letter, 9 A4 ...
    int paperLength = 2970;
    int paperWidth = 2100;
    int defaultSource = 7;  // automatic
    int copies = 1;
    bool landscape = false;
};

}  // namespace orlex::report

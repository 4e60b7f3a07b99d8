// The counts of a layout pass that callers ask for: how many pages it made and the
// number printed on the last one (groups can restart numbering).
#pragma once

namespace orlex::report {

struct PageTally {
    int pages = 0;
    int lastPageNumber = 0;
};

}  // namespace orlex::report

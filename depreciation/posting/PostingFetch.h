// "產生提列": the due, open schedule rows of a period as the lines of a posting slip.
#pragma once

#include <string>
#include <vector>

#include "depreciation/posting/PostingSlip.h"
#include "platform/db/DataSession.h"

namespace orlex::depreciation {

struct PostingFetchCriteria {
    text::Date bdate;              // empty: every open row due up to edate
    text::Date edate;
    std::string deptno;            // blank: every department
    std::string kindno;            // blank: every category
    std::string ownTradeno;        // a saved slip being regenerated keeps the rows it holds
    int blankLines = 20;
};

struct PostingFetch {
    db::DbResult result;
    long fetched = 0;              // rows due in the period before the code criteria
    std::vector<PostingLine> lines;  // numbered 1, 2, ... with the blank lines, all ticked
};

// The number of blank lines mark 203 asks for: its two characters as a number, 20 for 0.
int blankLineCount(const std::string& mark203);

// Rows of `aspitem` with depdate in [bdate, edate], not posted (or held by the slip
// `ownTradeno` as stored), of an asset on the books (tabchk not 1), by asset number
// and period; then those whose asset's current department and category differ from a
// given criterion dropped. When nothing is due, `fetched` is 0 and `lines` empty.
PostingFetch fetchPostingLines(db::DataSession& session, const PostingFetchCriteria& criteria);

}  // namespace orlex::depreciation

// A depreciation posting slip as its rules see it: the header and the lines, each line
// naming one schedule row (astno, secno) and copying the amounts it posts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/text/Date.h"
#include "platform/text/Decimal.h"

namespace orlex::depreciation {

struct PostingHeader {
    std::string tradeno;
    text::Date datadate;
    text::Date bdate;
    text::Date edate;
    std::string kindno;
    std::string deptno;
    std::string remark;
    std::string monthno;
};

struct PostingLine {
    text::Decimal line_no;
    std::string astno;       // blank on a blank line
    text::Decimal secno;
    std::string astname;     // copies of the asset when the line was made
    std::string unit;
    text::Decimal totcost;
    text::Decimal restcost;
    text::Decimal accdep;    // the schedule row's accumulated depreciation
    text::Decimal depcost;   // the charge the line posts
    int depmark = 1;         // 1 to be posted
    std::int64_t itemRow = 0;  // the schedule row's record number as fetched; 0: found by astno and secno

    bool isBlank() const;
};

// The lines a save keeps: ticked and naming an asset, in the given order.
std::vector<PostingLine> linesToPost(const std::vector<PostingLine>& lines);

}  // namespace orlex::depreciation

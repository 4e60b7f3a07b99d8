// Spreading a month's posted depreciation over departments by allocation shares.
// Plain rows in, one row per asset out; the report lays the result into its table.
#pragma once

#include "platform/text/Decimal.h"

#include <array>
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

namespace orlex::depreciation {

// Fourteen named department columns and the "other" column dep15.
constexpr int kNamedDepartmentColumns = 14;
constexpr int kDepartmentColumns = kNamedDepartmentColumns + 1;

// One share row of an asset's allocation, in line_no order. A blank month is a default share.
struct DepartmentShare {
    std::string monthno;
    std::string deptno;
    text::Decimal drate;  // per cent
};

// One posting line of the month, with the asset's own department.
struct AllocationLine {
    std::string astno;
    std::string ownDeptno;
    text::Decimal depcost;
};

struct AllocatedAsset {
    std::string astno;
    std::size_t firstLine = 0;     // index of the asset's first posting line in the input
    text::Decimal depcost;         // the sum of the asset's posting lines
    std::array<text::Decimal, kDepartmentColumns> columns{};  // dep1 .. dep15, corrected
    text::Decimal deptot;          // the sum of the columns before the correction
    std::string firstDeptno;       // department and amount of the asset's first allocation row
    text::Decimal firstAmount;
};

struct DepartmentAllocation {
    std::vector<std::string> columnCodes;  // the departments of dep1 .. dep14, at most fourteen
    std::vector<AllocatedAsset> assets;    // in the order of the assets' first lines
};

// Share rows per asset number (codes without trailing blanks).
using SharesByAsset = std::unordered_map<std::string, std::vector<DepartmentShare>>;

// Allocates every asset's charge of the month `monthno`: its shares of that month, else
// its default shares, else its own department takes the whole charge. Each share amount
// is charge x drate / 100 rounded half away from zero to `decimals`. An asset with
// several lines is allocated once on their sum. Department codes get columns in ascending
// byte order; the blank code and codes after the fourteenth go to dep15. Each asset's
// columns are then corrected to add up to its charge: a shortfall goes to dep15; an excess
// is taken off the highest-numbered non-zero column that can take it whole, else off the
// columns in turn from dep15 down, each lowered at most to 0.
DepartmentAllocation allocateToDepartments(const std::vector<AllocationLine>& lines, const SharesByAsset& shares,
                                           const std::string& monthno, int decimals);

}  // namespace orlex::depreciation

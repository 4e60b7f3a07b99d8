// The allocation of a month's charges over department columns, with its correction.
#include "depreciation/DepartmentAllocation.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace orlex::depreciation;
using orlex::text::Decimal;

namespace {

// The month whose shares apply. A share with this code counts for the run, one with a blank month
// is a default, and one for "011511" is ignored.
const std::string kMonth = "011512";

// The text must parse, since the result is dereferenced unchecked.
Decimal dec(const std::string& text) { return *Decimal::parse(text); }

DepartmentShare share(const char* month, const std::string& dept, const char* rate) {
    return {month, dept, dec(rate)};
}

// One asset's expected figures: department code -> amount, "" for dep15 (zero columns omitted).
using Columns = std::map<std::string, std::string>;

struct Case {
    const char* name;
    std::vector<AllocationLine> lines;
    SharesByAsset shares;
    Columns expected;        // of the first asset
    const char* deptot;      // before the correction
};

AllocationLine line(const char* astno, const char* dept, const char* amount) { return {astno, dept, dec(amount)}; }

// Turns the column positions into department codes, so a case can state its figures without
// knowing the positions. Leaving zeros out makes a column that the correction emptied equal to one
// never used.
Columns columnsOf(const DepartmentAllocation& result, const AllocatedAsset& asset) {
    Columns columns;
    for (int c = 0; c < kDepartmentColumns; ++c) {
        const Decimal amount = asset.columns[std::size_t(c)];
        if (amount.isZero()) continue;
        // A position counts as named only if the run has a code for it; the last column, and any
        // position beyond the codes, goes under "".
        const bool named = c < kNamedDepartmentColumns && std::size_t(c) < result.columnCodes.size();
        columns[named ? result.columnCodes[std::size_t(c)] : std::string()] = amount.toString(2);
    }
    return columns;
}

std::vector<DepartmentShare> sixteenDepartments() {
    std::vector<DepartmentShare> shares;
    // 16 × 6.25 = 100 percent, so nothing is left to correct. The padded numbers make D01 to D16
    // sort in numeric order.
    for (int i = 1; i <= 16; ++i) shares.push_back(share("", (i < 10 ? "D0" : "D") + std::to_string(i), "6.25"));
    return shares;
}

}  // namespace

TEST(DepartmentAllocation, SpreadsAndCorrectsEachCharge) {
    // Just under a third: each share of 100 rounds to 33.33, the sum is 99.99, and the missing
    // 0.01 goes to dep15.
    const char* three = "33.3333";
    const std::vector<Case> cases = {
        {"no shares: own department", {line("X1", "A", "1000")}, {}, {{"A", "1000.00"}}, "1000"},
        {"default 60/40", {line("X1", "Z", "1000")},
         {{"X1", {share("", "A", "60"), share("", "B", "40")}}}, {{"A", "600.00"}, {"B", "400.00"}}, "1000"},
        {"month shares replace the defaults",
         {line("X1", "Z", "1000")},
         {{"X1", {share("", "A", "60"), share("", "B", "40"), share("011512", "C", "100"), share("011511", "D", "100")}}},
         {{"C", "1000.00"}}, "1000"},
        {"thirds leave a cent in dep15", {line("X1", "Z", "100")},
         {{"X1", {share("", "A", three), share("", "B", three), share("", "C", three)}}},
         {{"A", "33.33"}, {"B", "33.33"}, {"C", "33.33"}, {"", "0.01"}}, "99.99"},
        {"a cent too many off the last column", {line("X1", "Z", "100")},
         {{"X1", {share("", "A", "33.336"), share("", "B", "33.336"), share("", "C", "33.328")}}},
         {{"A", "33.34"}, {"B", "33.34"}, {"C", "33.32"}}, "100.01"},
        {"50/40: the rest to dep15", {line("X1", "Z", "1000")},
         {{"X1", {share("", "A", "50"), share("", "B", "40")}}},
         {{"A", "500.00"}, {"B", "400.00"}, {"", "100.00"}}, "900"},
        {"80/80 lowers B", {line("X1", "Z", "1000")},
         {{"X1", {share("", "A", "80"), share("", "B", "80")}}}, {{"A", "800.00"}, {"B", "200.00"}}, "1600"},
        {"90/90 lowers B", {line("X1", "Z", "1000")},
         {{"X1", {share("", "A", "90"), share("", "B", "90")}}}, {{"A", "900.00"}, {"B", "100.00"}}, "1800"},
        {"60/60/60: taken off the columns in turn", {line("X1", "Z", "1000")},
         {{"X1", {share("", "A", "60"), share("", "B", "60"), share("", "C", "60")}}},
         {{"A", "600.00"}, {"B", "400.00"}}, "1800"},
        {"a blank department goes to dep15", {line("X1", "Z", "1000")},
         {{"X1", {share("", "A", "70"), share("", "", "30")}}}, {{"A", "700.00"}, {"", "300.00"}}, "1000"},
        {"two lines of one asset allocated on their sum",
         {line("X1", "Z", "0.05"), line("X1", "Z", "0.05")},
         {{"X1", {share("", "A", "50"), share("", "B", "50")}}}, {{"A", "0.05"}, {"B", "0.05"}}, "0.1"},
    };
    // A sum above the charge is lowered from the last column backwards, none going below zero.
    // 60/60/60 of 1000 gives 1800, 800 too much: C loses its 600 and B 200, leaving 600 and 400.
    // Two lines of 0.05 are added first; halved singly, each 0.025 would round to 0.03 and give A
    // 0.06 in place of 0.05.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DepartmentAllocation result = allocateToDepartments(c.lines, c.shares, kMonth, 2);
        ASSERT_EQ(result.assets.size(), 1u);
        const AllocatedAsset& asset = result.assets.front();
        EXPECT_EQ(columnsOf(result, asset), c.expected);
        // deptot keeps the rounded sum from before the correction, so it may differ from the
        // charge, as 1800 does from 1000.
        EXPECT_EQ(asset.deptot, dec(c.deptot));
        // The rule behind all the cases: after the correction the columns add up to the asset's
        // charge exactly.
        Decimal total;
        for (const Decimal& amount : asset.columns) total += amount;
        EXPECT_EQ(total, asset.depcost);
    }
}

TEST(DepartmentAllocation, ColumnsFollowTheCodesOfTheWholeRun) {
    // Sixteen departments: the first fourteen codes get columns, the last two share dep15.
    const SharesByAsset shares = {{"X2", sixteenDepartments()}};
    // X2 stands first in the lines and must come first in the result, so assets keep the order of
    // their lines and are not sorted by number.
    const auto result = allocateToDepartments({line("X2", "Z", "1600"), line("X1", "D03", "10")}, shares, kMonth, 2);
    ASSERT_EQ(result.columnCodes.size(), 14u);
    EXPECT_EQ(result.columnCodes.front(), "D01");
    EXPECT_EQ(result.columnCodes.back(), "D14");
    ASSERT_EQ(result.assets.size(), 2u);
    const AllocatedAsset& many = result.assets[0];
    EXPECT_EQ(many.astno, "X2");
    // 6.25 percent of 1600 is 100 for each department; D15 and D16 have no column of their own and
    // together make the 200 at index 14.
    for (int c = 0; c < kNamedDepartmentColumns; ++c) EXPECT_EQ(many.columns[std::size_t(c)], dec("100"));
    EXPECT_EQ(many.columns[14], dec("200"));
    EXPECT_EQ(many.firstDeptno, "D01");
    EXPECT_EQ(many.firstAmount, dec("100"));
    // The asset without shares lands in its own department's column, shared across the run.
    const AllocatedAsset& own = result.assets[1];
    // firstLine counts from zero, so 1 is the second line given.
    EXPECT_EQ(own.firstLine, 1u);
    // D03 is the third code of the run, hence index 2, although X1 itself uses no other
    // department.
    EXPECT_EQ(own.columns[2], dec("10"));
    EXPECT_EQ(own.firstDeptno, "D03");
}

TEST(DepartmentAllocation, RoundsHalfAwayFromZeroToTheDecimals) {
    const SharesByAsset shares = {{"X1", {share("", "A", "50"), share("", "B", "50")}}};
    const auto whole = allocateToDepartments({line("X1", "Z", "3")}, shares, kMonth, 0);
    EXPECT_EQ(whole.assets[0].columns[0], dec("2"));  // 1.5 -> 2 in A, and B lowered to 1
    EXPECT_EQ(whole.assets[0].columns[1], dec("1"));
    // 1.5 rounds to 2 in both columns, so the sum before the correction is 4, one more than the
    // charge.
    EXPECT_EQ(whole.assets[0].deptot, dec("4"));
    // The same with the sign turned: −1.5 rounds to −2 twice, and the correction has to raise B to
    // −1 for the total to be −3.
    const auto negative = allocateToDepartments({line("X1", "Z", "-3")}, shares, kMonth, 0);
    Decimal total;
    for (const Decimal& amount : negative.assets[0].columns) total += amount;
    EXPECT_EQ(negative.assets[0].columns[0], dec("-2"));
    EXPECT_EQ(total, dec("-3"));
}

/*
 * Adds up the posting lines per asset, splits each sum into department pieces and lays them out as
 * one row per asset. The pieces of all assets are made first, because columns go to departments in
 * code order and every code must be known before the first row is filled. Each row is then summed
 * and corrected so that rounding does not change the asset's total.
 */
#include "depreciation/DepartmentAllocation.h"

#include "platform/text/StringFunctions.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace orlex::depreciation {

using text::Decimal;

namespace {

// Zero-based index 14, the column dep15.
constexpr int kOther = kDepartmentColumns - 1;

struct Piece {
    std::string deptno;
    Decimal amount;
};

struct AssetCharge {
    std::string astno;
    std::string ownDeptno;
    std::size_t firstLine = 0;
    Decimal depcost;
    std::vector<Piece> pieces;
};

// Never returns an empty list, which the front() calls of the caller rely on. The month must come
// without trailing blanks, as it is compared with trimmed share months.
std::vector<Piece> piecesOf(const AssetCharge& asset, const SharesByAsset& shares, const std::string& month,
                            int decimals) {
    std::vector<Piece> pieces;
    const auto found = shares.find(asset.astno);
    if (found != shares.end()) {
        // Each piece is rounded by itself, so pieces may miss the charge: 100 at three shares of
        // 33.33 with 0 decimals gives 33 + 33 + 33 = 99, and correct() puts the missing 1 into
        // dep15.
        const Decimal hundredth = *Decimal::parse("0.01");
        auto take = [&](bool ofMonth) {
            for (const DepartmentShare& share : found->second) {
                const std::string shareMonth = text::rtrim(share.monthno);
                if (ofMonth ? shareMonth == month : shareMonth.empty())
                    pieces.push_back({text::rtrim(share.deptno), (asset.depcost * share.drate * hundredth).rounded(decimals)});
            }
        };
        if (!month.empty()) take(true);
        // Default shares are used only if the month gave none; the two sets are never mixed.
        if (pieces.empty()) take(false);
    }
    if (pieces.empty()) pieces.push_back({asset.ownDeptno, asset.depcost});
    return pieces;
}

// Changes the columns only; deptot keeps the uncorrected sum.
void correct(AllocatedAsset& row) {
    auto& columns = row.columns;
    if (row.deptot < row.depcost) {
        columns[kOther] += row.depcost - row.deptot;
        return;
    }
    Decimal excess = row.deptot - row.depcost;
    if (excess.isZero()) return;
    for (int c = kOther; c >= 0; --c) {
        if (!columns[std::size_t(c)].isZero() && columns[std::size_t(c)] >= excess) {
            columns[std::size_t(c)] -= excess;
            return;
        }
    }
    // Reached when no single column covers the excess. With columns 2 and 2 and a charge of 1 the
    // excess is 3: the higher column drops to 0 and the lower to 1.
    for (int c = kOther; c >= 0 && excess > Decimal(0); --c) {
        Decimal& column = columns[std::size_t(c)];
        if (column <= Decimal(0)) continue;
        const Decimal taken = std::min(column, excess);
        column -= taken;
        excess -= taken;
    }
    // Only negative charges or shares leave an excess here; the other column takes it so
    // the row still adds up to its charge.
    if (excess > Decimal(0)) columns[kOther] -= excess;
}

}  // namespace

DepartmentAllocation allocateToDepartments(const std::vector<AllocationLine>& lines, const SharesByAsset& shares,
                                           const std::string& monthno, int decimals) {
    decimals = std::clamp(decimals, 0, 4);
    const std::string month = text::rtrim(monthno);

    std::vector<AssetCharge> assets;
    std::unordered_map<std::string, std::size_t> indexOf;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string astno = text::rtrim(lines[i].astno);
        // The size is read before the push, so a new asset's entry points at the slot about to be
        // filled.
        auto [at, isNew] = indexOf.try_emplace(astno, assets.size());
        if (isNew) assets.push_back({astno, text::rtrim(lines[i].ownDeptno), i, Decimal(0), {}});
        assets[at->second].depcost += lines[i].depcost;
    }

    // The set sorts the codes and drops duplicates; leaving out the blank code keeps it from using
    // up a named column.
    std::set<std::string> codes;
    for (AssetCharge& asset : assets) {
        asset.pieces = piecesOf(asset, shares, month, decimals);
        for (const Piece& piece : asset.pieces)
            if (!piece.deptno.empty()) codes.insert(piece.deptno);
    }

    DepartmentAllocation result;
    std::unordered_map<std::string, int> columnOf;
    for (const std::string& code : codes) {
        if (int(result.columnCodes.size()) == kNamedDepartmentColumns) break;
        columnOf.emplace(code, int(result.columnCodes.size()));
        result.columnCodes.push_back(code);
    }

    result.assets.reserve(assets.size());
    for (const AssetCharge& asset : assets) {
        AllocatedAsset row;
        row.astno = asset.astno;
        row.firstLine = asset.firstLine;
        row.depcost = asset.depcost;
        row.firstDeptno = asset.pieces.front().deptno;
        row.firstAmount = asset.pieces.front().amount;
        for (const Piece& piece : asset.pieces) {
            const auto column = columnOf.find(piece.deptno);
            row.columns[std::size_t(column == columnOf.end() ? kOther : column->second)] += piece.amount;
        }
        // Must run before correct(), which compares this sum with the charge.
        for (const Decimal& amount : row.columns) row.deptot += amount;
        correct(row);
        result.assets.push_back(std::move(row));
    }
    return result;
}

}  // namespace orlex::depreciation

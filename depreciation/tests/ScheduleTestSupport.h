// Small builders for the schedule rule tests.
#pragma once

#include "depreciation/AssetFigures.h"
#include "depreciation/Plan.h"
#include "depreciation/ScheduleResult.h"
#include "depreciation/ScheduleRow.h"

#include <ostream>
#include <string>
#include <vector>

namespace orlex::text {
// GoogleTest finds PrintTo by argument-dependent lookup, so both overloads have to live in the
// namespace of the types they print. Elsewhere failures would not show readable values.
inline void PrintTo(const Decimal& value, std::ostream* os) { *os << value.toString(); }
inline void PrintTo(const Date& value, std::ostream* os) { *os << '"' << value.dtos() << '"'; }
}  // namespace orlex::text

namespace orlex::depreciation::testing {

// The parse result is dereferenced without a check, so the text must be a valid number.
inline text::Decimal dec(const char* text) { return *text::Decimal::parse(text); }
// Needs a date that exists: day(2023, 2, 29) would dereference an empty result.
inline text::Date day(int y, int m, int d) { return *text::Date::make(y, m, d); }

// The values are placed by position, so the order must match the members of AssetFigures.
inline AssetFigures assetOf(const char* total, const char* accumulated, const char* residual, text::Date acquired) {
    return {dec(total), dec(accumulated), dec(residual), acquired};
}

// The open count is derived and may go negative, as with 2 periods and 3 done. Tests that need
// contradictory counts overwrite the fields afterwards.
inline Plan planOf(Method method, PeriodKind kind, int periods, const char* rate = "0", int done = 0) {
    Plan plan;
    plan.astno = "A001";
    plan.deptype = method;
    plan.sectype = kind;
    plan.depsec = periods;
    plan.deprate = dec(rate);
    plan.donesec = done;
    plan.nodosec = periods - done;
    return plan;
}

// "charge/accumulated/book" of every row, shortest notation.
inline std::vector<std::string> figures(const std::vector<ScheduleRow>& rows) {
    std::vector<std::string> out;
    for (const auto& row : rows)
        out.push_back(row.depcost.toString() + "/" + row.accdep.toString() + "/" + row.baldep.toString());
    return out;
}

// Charges as text, so a comparison covers their notation, order and number at once.
inline std::vector<std::string> charges(const std::vector<ScheduleRow>& rows) {
    std::vector<std::string> out;
    for (const auto& row : rows) out.push_back(row.depcost.toString());
    return out;
}

// The figures are not checked against each other. Callers pass ones that agree, such as 1000 - 369
// = 631.
inline ScheduleRow postedRow(int period, text::Date begin, text::Date end, const char* charge, const char* accumulated,
                             const char* book, const char* opening) {
    ScheduleRow row;
    row.astno = "A001";
    row.secno = text::Decimal(period);
    row.bdepdate = begin;
    row.edepdate = end;
    row.depdate = end;
    row.initdep = dec(opening);
    row.depcost = dec(charge);
    row.accdep = dec(accumulated);
    row.baldep = dec(book);
    // Sets all three marks of a posted row, whereas the generated fixtures set depmark alone.
    row.depmark = 1;
    row.tsecno = "T-" + std::to_string(period);
    row.accmark = 1;
    return row;
}

}  // namespace orlex::depreciation::testing

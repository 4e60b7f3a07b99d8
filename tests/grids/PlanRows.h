// Rows the grid tests store before a plan form opens: asset P1 with a plan of twelve
// monthly periods of 100 each.
#pragma once

#include <gtest/gtest.h>

#include "platform/db/TableWrites.h"
#include "platform/text/Date.h"

namespace orlex::gridtests {

// The first `posted` periods are posted.
inline void storePlanPosted(db::DataSession& data, int posted) {
    const auto num = [](int n) { return db::Value::numeric(text::Decimal(n)); };
    // The result of make is dereferenced unchecked, so pass only dates that exist in the calendar.
    const auto day = [](int y, int m, int d) { return db::Value::date(*text::Date::make(y, m, d)); };
    // A failed assertion returns from this helper alone: the later inserts are skipped, but the
    // calling test runs on.
    ASSERT_TRUE(db::insertRows(data, "asset", {"astno", "astname", "totcost", "nusey", "getdate"},
                               std::vector<std::vector<db::Value>>{
                                   {db::Value::character("P1"), db::Value::character("伺服器"), num(1200), num(1), day(2024, 1, 1)}})
                    .ok());
    ASSERT_TRUE(db::insertRows(data, "asprice", {"astno", "deptype", "sectype", "depsec", "nodosec"},
                               std::vector<std::vector<db::Value>>{{db::Value::character("P1"), num(1), num(2), num(12), num(12)}})
                    .ok());
    std::vector<std::vector<db::Value>> rows;
    for (int m = 1; m <= 12; ++m) {
        // 2024 is a leap year, so period 2 ends on February 29, the date the posted-period key
        // test relies on.
        const int last = text::Date::daysInMonth(2024, m);
        // Values follow the column order of the insert below. The running total reaches 1200 in
        // period 12, equal to the asset's totcost. With posted = 1 only period 1 gets depmark 1;
        // with 0 none does.
        rows.push_back({db::Value::character("P1"), num(m), day(2024, m, 1), day(2024, m, last), day(2024, m, last), num(100),
                        num(100 * m), num(m <= posted ? 1 : 0)});
    }
    ASSERT_TRUE(db::insertRows(data, "aspitem", {"astno", "secno", "bdepdate", "edepdate", "depdate", "depcost", "accdep", "depmark"},
                               rows)
                    .ok());
}

}  // namespace orlex::gridtests

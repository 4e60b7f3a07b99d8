// An `as` container from its builder in a temporary folder, a data session over it and
// helpers that put assets, plans and schedule rows in and read figures back.
#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/Builders.h"
#include "platform/db/Cursor.h"
#include "platform/db/DataSession.h"
#include "platform/db/TableWrites.h"
#include "platform/db/locks/WaitHook.h"

namespace orlex::depreciation::testing {

using Field = std::pair<std::string, db::Value>;

// Dereferences the parse result unchecked, so the text must be a valid number; day() below
// likewise needs a real calendar date.
inline text::Decimal dec(const char* t) { return *text::Decimal::parse(t); }
inline text::Date day(int y, int m, int d) { return *text::Date::make(y, m, d); }
inline db::Value txt(const std::string& t) { return db::Value::character(t); }
inline db::Value num(const char* t) { return db::Value::numeric(dec(t)); }
inline db::Value num(int n) { return db::Value::numeric(text::Decimal(n)); }
inline db::Value dat(text::Date d) { return db::Value::date(d); }

class PostingFixture : public ::testing::Test {
protected:
    // The order matters: the container is built in the folder before a session attaches to it. The
    // checks are EXPECT because a fatal ASSERT returns from its function, which gtest does not
    // allow in a constructor.
    PostingFixture() {
        db::setNoWaitForTests(true);
        folder = std::filesystem::path(dir.path().toStdString()) / "data";
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(data::indexAs(folder).ok());
        session = openSession();
    }

    // Gives the caller its own session over the same folder, so a test can let two sessions work
    // on one set of tables.
    std::unique_ptr<db::DataSession> openSession() const {
        auto s = std::make_unique<db::DataSession>();
        EXPECT_TRUE(s->attachContainer(folder, "as").ok());
        return s;
    }

    // A failed write ends only the helper, as a fatal ASSERT returns from the function it stands
    // in; the calling test is marked failed but runs on.
    void insert(const std::string& table, const std::vector<Field>& row) { insertAll(table, {row}); }
    // Rows naming the same fields, in one write.
    void insertAll(const std::string& table, const std::vector<std::vector<Field>>& rows) {
        // Field names come from the first row and values are matched by position. There must be at
        // least one row, and the rows must list their fields in the same order.
        std::vector<std::string> fields;
        for (const auto& [field, value] : rows.front()) fields.push_back(field);
        std::vector<std::vector<db::Value>> values;
        for (const auto& row : rows) {
            values.emplace_back();
            for (const auto& [field, value] : row) values.back().push_back(value);
        }
        const db::WriteCount w = db::insertRows(*session, table, fields, values);
        ASSERT_TRUE(w.ok()) << table << ": " << w.result.message;
    }

    // An asset with a monthly plan of `periods` rows of `charge` from `first`'s month.
    void assetWithPlan(const std::string& astno, int cost, int periods, int charge, text::Date first,
                       const std::string& dept = "D1", const std::string& kind = "K1", int residual = 0) {
        insert("asset", {{"astno", txt(astno)}, {"astname", txt(astno + " name")}, {"unit", txt("台")}, {"totcost", num(cost)},
                         {"restcost", num(residual)}, {"deptno", txt(dept)}, {"kindno", txt(kind)}, {"getdate", dat(first)}});
        // The plan starts with every period open, nodosec being equal to depsec, and sectype 2 for
        // monthly periods.
        insert("asprice", {{"astno", txt(astno)}, {"deptype", num(1)}, {"sectype", num(2)}, {"depsec", num(periods)},
                           {"nodosec", num(periods)}});
        std::vector<std::vector<Field>> rows;
        text::Date start = first;
        for (int k = 1; k <= periods; ++k) {
            // Each period ends on its month's last day and the next starts the day after:
            // 2024-02-01 to 2024-02-29, then 2024-03-01. A start in mid-month shortens only the
            // first period.
            const text::Date end = *text::Date::make(start.year(), start.month(), text::Date::daysInMonth(start.year(), start.month()));
            // Running figures follow from k: cost 1200 and charge 100 give period 3 an accdep of
            // 300 and a baldep of 900. The residual is not taken off baldep.
            rows.push_back({{"astno", txt(astno)}, {"secno", num(k)}, {"bdepdate", dat(start)}, {"edepdate", dat(end)},
                            {"depdate", dat(end)}, {"initdep", num(cost)}, {"depcost", num(charge)},
                            {"accdep", num(charge * k)}, {"baldep", num(cost - charge * k)}});
            start = end.addDays(1);
        }
        insertAll("aspitem", rows);
    }

    std::string value(const std::string& sql) const {
        const auto v = session->queryValue(sql);
        return v ? v->display() : std::string("none");
    }
    // An empty result gives -1, so a missing row cannot pass for a count or total of 0.
    long number(const std::string& sql) const {
        const auto v = session->queryValue(sql);
        return v ? long(v->number().toLongLong()) : -1;
    }
    // Every row of the five posting tables, one text, for before/after comparisons.
    std::string snapshot() const {
        std::string out;
        const char* queries[] = {
            "SELECT astno, secno, depmark FROM aspitem ORDER BY astno, secno",
            "SELECT astno, donesec, nodosec FROM asprice ORDER BY astno",
            "SELECT astno, tdepcost, tabchk FROM asset ORDER BY astno",
            "SELECT tradeno, monthno FROM asdep ORDER BY tradeno",
            "SELECT tradeno, line_no, astno, secno FROM asdpitem ORDER BY tradeno, line_no"};
        // Fields end in a comma, rows in a semicolon and tables in a bar, so a row that moves or
        // disappears changes the text. The sorted queries keep physical record order out of the
        // comparison.
        for (const char* q : queries) {
            db::Cursor* c = session->query(q, {}, "_snap");
            if (!c) return "no " + std::string(q);
            for (c->goTop(); !c->eof(); c->skip()) {
                for (int i = 0; i < int(c->fields().size()); ++i) out += c->value(i).display() + ",";
                out += ";";
            }
            out += "|";
            session->close("_snap");
        }
        return out;
    }

    // Members are destroyed in reverse order: the session goes first and the temporary folder
    // last, so the tables are no longer held open when their files are removed.
    QTemporaryDir dir;
    std::filesystem::path folder;
    std::unique_ptr<db::DataSession> session;
};

}  // namespace orlex::depreciation::testing

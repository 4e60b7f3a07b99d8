// A goods touch with all five promotion kinds on, over a local catalogue of 5,000 goods
// and an order of 200 lines, against the click's own catalogue reads (recorded once) done
// on SQLite alone, each giving the rows the engine gave. Each side runs its rounds 5
// times; the best run counts. Prints "ratio: X" (target <= 3).
#include <QCoreApplication>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "bench/BareSqlite.h"
#include "platform/db/DataSession.h"
#include "platform/text/StringFunctions.h"
#include "platform/ui/FixedClock.h"
#include "platform/ui/FixedHostIdentity.h"
#include "platform/ui/ScriptedMessageService.h"
#include "pos/core/GoodsAdder.h"
#include "pos/testing/ScriptedHostDialogs.h"
#include "pos/testing/fixture/PosCatalogue.h"

namespace {

using namespace orlex;
using namespace orlex::pos;
constexpr int kGoods = 5000;
constexpr int kLines = 200;
// Clicks in one timed run. Both sides repeat it, so it cancels out of the ratio.
constexpr int kRounds = 50;
constexpr int kRuns = 5;

void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "benchmark set-up failed: %s\n", what);
        std::exit(1);
    }
}

// Times whole calls of `work` and returns the shortest in seconds. The first run replaces the
// starting 1e30; taking the minimum drops runs that other load on the machine slowed down.
double best(const std::function<void()>& work) {
    double fastest = 1e30;
    for (int run = 0; run < kRuns; ++run) {
        const auto start = std::chrono::steady_clock::now();
        work();
        fastest = std::min(fastest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return fastest;
}

// Passes every read on and keeps a copy of it.
class RecordingSource final : public CatalogSource {
public:
    explicit RecordingSource(CatalogSource& real) : real_(real) {}
    std::vector<std::pair<CatalogQuery, long>> reads;
    // Switched on for a single click only: `reads` must stay fixed while BareReads holds a
    // reference to it, and the timed clicks should not pay for copying queries.
    bool recording = false;
    // Counts are passed on without a copy, so the bare side replays row reads only.
    std::optional<long> count(const CatalogQuery& q) override { return real_.count(q); }
    std::optional<std::vector<db::Record>> rows(const CatalogQuery& q, long limit) override {
        if (recording) reads.emplace_back(q, limit);
        return real_.rows(q, limit);
    }

private:
    CatalogSource& real_;
};

// Stands in for the screen: box values live in a map, a box that was not set reads as an empty
// string, and grid refresh and focus do nothing, so no drawing time enters the click.
class MemoryControls final : public OrderingControls {
public:
    QString customerNumber() const override { return {}; }
    QString invoiceKind() const override { return QStringLiteral("三聯"); }
    text::Decimal taxBox() const override { return {}; }
    void setBox(const QString& name, const QString& value) override { boxes_[name] = value; }
    QString box(const QString& name) const override { return boxes_.value(name); }
    void refreshGrid() override {}
    void focusGrid(int) override {}
    void activateNextRow() override {}

private:
    QMap<QString, QString> boxes_;
};

void append(db::DataSession& session, const std::string& table, const pos::testing::PosCatalogue::Row& row) {
    std::string error;
    check(pos::testing::PosCatalogue::insertLocal(session, table, row, &error), error.c_str());
}

// Joins the columns common to the five promotion tables with the caller's own. The period runs
// through 2026 from 0:00 to 23:59, so main's fixed noon of 28 December lies inside it.
// promotion(5, {{"promprice", "98"}}) gives nine columns: the eight here and the price.
pos::testing::PosCatalogue::Row promotion(int gpkno, pos::testing::PosCatalogue::Row own) {
    pos::testing::PosCatalogue::Row row{{"tsmno", "M09"}, {"gpkno", std::to_string(gpkno)}, {"begdate", "2026-01-01"},
                                        {"enddate", "2026-12-31"}, {"beghour", "0"}, {"begmin", "0"},
                                        {"endhour", "23"}, {"endmin", "59"}};
    row.insert(row.end(), own.begin(), own.end());
    return row;
}

// The click's reads on SQLite alone: each read a SELECT of the same table, keys, order
// and limit over the live rows, prepared, bound and stepped as it is issued, with every
// column read into std::string, double or int64_t.
class BareReads {
public:
    // The SQL texts are built here, outside the timed part; sql_[i] belongs to reads[i]. Only a
    // reference to `reads` is kept, so the vector must outlive this object and stay unchanged. A
    // read of goods by goodno with limit 1 becomes SELECT * FROM goods WHERE _deleted = 0 AND
    // goodno = ? LIMIT 1.
    BareReads(const std::string& file, const std::vector<std::pair<CatalogQuery, long>>& reads) : db_(file), reads_(reads) {
        for (const auto& [query, limit] : reads) {
            std::string sql = "SELECT * FROM " + query.table + " WHERE _deleted = 0";
            for (const CatalogKey& key : query.keys) sql += " AND " + key.field + " = ?";
            if (!query.notNull.empty()) sql += " AND " + query.notNull + " IS NOT NULL";
            if (!query.order.empty()) sql += " ORDER BY " + query.order;
            // A negative limit means no limit; 0 would give LIMIT 0 and so no rows.
            if (limit >= 0) sql += " LIMIT " + std::to_string(limit);
            sql_.push_back(std::move(sql));
        }
    }
    // Runs read `i`; the rows it gave.
    std::size_t step(std::size_t i) {
        // Prepared anew at each call, so parsing and planning count as part of the bare time.
        sqlite3_stmt* st = db_.prepare(sql_[i]);
        const CatalogQuery& query = reads_[i].first;
        for (std::size_t k = 0; k < query.keys.size(); ++k) {
            const db::Value& v = query.keys[k].value;
            // SQLite numbers parameters from 1, hence k + 1, in the order in which the constructor
            // wrote the question marks.
            if (v.kind() == db::ValueKind::Numeric)
                sqlite3_bind_double(st, int(k) + 1, v.number().toDouble());
            else
                bench::BareSqlite::bindText(st, int(k) + 1, text::rtrim(v.text()));
        }
        std::size_t rows = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            ++rows;
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                // SQLite keeps a type with each value, not with the column, so the type is asked
                // again for every row.
                switch (sqlite3_column_type(st, c)) {
                case SQLITE_INTEGER: integers_.push_back(sqlite3_column_int64(st, c)); break;
                case SQLITE_FLOAT: reals_.push_back(sqlite3_column_double(st, c)); break;
                default: texts_.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, c)));
                }
            }
            // clear() keeps the vectors' storage, so later rows and calls don't pay for growing
            // them again.
            texts_.clear();
            reals_.clear();
            integers_.clear();
        }
        sqlite3_finalize(st);
        return rows;
    }

private:
    bench::BareSqlite db_;
    const std::vector<std::pair<CatalogQuery, long>>& reads_;
    std::vector<std::string> sql_;
    std::vector<std::string> texts_;
    std::vector<double> reals_;
    std::vector<std::int64_t> integers_;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    db::DataSession session;
    std::string error;
    check(pos::testing::PosCatalogue::buildLocal(dir.path() + QStringLiteral("/data"), session, &error), error.c_str());
    {
        // The 12,508 rows go in under one transaction, which spares a commit per row. It must be
        // committed before BareReads opens its own connection to pos.db, which would not see
        // uncommitted rows.
        db::TransactionGuard guard(session);
        for (int g = 1; g <= kGoods; ++g) {
            // Good 5 becomes number 1005, code B1005 and name 商品1005, the values that `touch`
            // carries below.
            const std::string n = std::to_string(1000 + g);
            append(session, "tsmmg", {{"tsmno", "M09"}, {"kpkno", "1"}, {"pkno", std::to_string(g)}, {"line_no", n},
                                      {"goodno", "B" + n}, {"goodname2", "商品" + n}, {"listprice", "100"}});
            append(session, "goods", {{"goodno", "B" + n}, {"goodname", "商品" + n}, {"listprice", "100"}, {"cost", "40"}});
            // Every tenth good gets a row in the five tables, 2,500 in all. Good 5 is not among
            // them: its only promotions are the five rows added after the loop.
            if (g % 10 == 0) {
                for (const char* table : {"promotion1", "promotion2", "promotion3", "promotion4", "promotion5"})
                    append(session, table, promotion(g, {{"promprice", "90"}}));
            }
        }
        for (const char* day : {"2026-01-01", "2026-02-16", "2026-10-10"}) append(session, "holitem", {{"holdate", day}});
        append(session, "promotion1", promotion(5, {{"promprice", "95"}, {"day1", "1"}, {"day2", "1"}}));
        append(session, "promotion2", promotion(5, {{"tsmno2", "M09"}, {"gpkno2", "6"}, {"tradeqty", "1000"}, {"tradeqty2", "1"}}));
        append(session, "promotion3", promotion(5, {{"promprice", "98"}}));
        append(session, "promotion4", promotion(5, {{"dstype", "2"}, {"setamo", "10"}, {"promprice", "93"}}));
        append(session, "promotion5", promotion(5, {{"promno", "P5"}, {"line_no", "1"}, {"tsmno2", "M09"}, {"gpkno2", "7"},
                                                    {"tradeqty", "1000"}, {"tradeqty2", "1"}}));
        check(guard.commit().ok(), "commit");
    }

    ui::ScriptedMessageService messages([](const QString& f) { std::fprintf(stderr, "%s\n", f.toStdString().c_str()); });
    ui::FixedClock clock(QDateTime(QDate(2026, 12, 28), QTime(12, 0)));
    ui::FixedHostIdentity host(QStringLiteral("POS01#bench"));
    PosEnvironment env;
    env.host.workdir = dir.path();
    env.host.marks.normalise();
    env.ui = {&messages, &messages, &clock, &host, &messages, nullptr};
    for (int position = 362; position <= 366; ++position)
        env.host.marks.setMark(QStringLiteral("8"), position, QStringLiteral("1"));

    LocalCatalogSource local(session);
    RecordingSource source(local);
    pos::testing::ScriptedHostDialogs dialogs;
    MemoryControls controls;
    OrderBuffer buffer;
    Order start;
    for (int i = 1; i <= kLines; ++i) {
        OrderLine line;
        line.line_no = line.pkno = line.bpkno = i;
        line.tsmno = QStringLiteral("M09       ");
        line.tsgno = 1 + i % 50;
        line.tradeqty = 1;
        line.saleprice = line.saleprice2 = 100;
        start.append(line);
    }
    start.header.imaxno = start.header.bmaxno = kLines;
    const GoodsTouch touch{QStringLiteral("B1005"), QStringLiteral("商品1005"), QStringLiteral("M09"), 1, 5, 100};
    // Puts the 200-line order back before each add; without that the order would grow by a line
    // per click and later rounds would cost more. This reset is part of the timed click.
    const auto click = [&] {
        buffer.commit(start);
        GoodsAdder(OrderingContext{env, source, dialogs, session, buffer, controls, false, nullptr, 1, nullptr}).add(touch);
    };
    source.recording = true;
    click();
    source.recording = false;
    check(buffer.order().lines.size() == kLines + 1, "the click adds its line");
    // Shows that the click went through repricing, so the recorded reads include that work.
    check(buffer.order().lines.back().okind == kinds::promoted, "the promotions reprice it");

    const double clicks = best([&] {
        for (int r = 0; r < kRounds; ++r) click();
    });
    BareReads bareReads(dir.path().toStdString() + "/data/pos.db", source.reads);
    // Compares row counts, read by read, before anything is timed on the bare side; column values
    // are not compared.
    for (std::size_t i = 0; i < source.reads.size(); ++i)
        check(long(bareReads.step(i)) == long(local.rows(source.reads[i].first, source.reads[i].second)->size()),
              "the bare read gives the click's rows");
    const double bare = best([&] {
        for (int r = 0; r < kRounds; ++r)
            for (std::size_t i = 0; i < source.reads.size(); ++i) bareReads.step(i);
    });
    // `clicks` is the seconds for 50 clicks: 0.25 s would print as 0.25 * 1000 / 50 = 5 ms a
    // click.
    std::printf("goods click with five promotions, %d goods, %d lines: %.3f ms; bare reads (%zu): %.3f ms\n", kGoods,
                kLines, clicks * 1000 / kRounds, source.reads.size(), bare * 1000 / kRounds);
    std::printf("ratio: %.2f (target <= 3)\n", clicks / bare);
    return 0;
}

// A working folder with the `as`, `ga` and `sg` containers from the builders (the `ga`
// optionally in a ledger folder of its own), a data session with them attached, the
// core's document numbers over it, and small helpers to put rows in and read them back.
#pragma once

#include "core/tests/CoreFixture.h"

#include "accounting/TransferSettings.h"
#include "accounting/TransferTypes.h"
#include "core/common/DocumentNumbers.h"
#include "core/common/TableHelpers.h"
#include "data/Builders.h"
#include "platform/db/Cursor.h"
#include "platform/db/DataSession.h"
#include "platform/db/locks/WaitHook.h"

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace orlex::text {
// Sets up a fresh on-disk data environment for a test and gives it short ways to make values. The
// constructor creates the folders, indexes the containers, attaches them to a session and then
// builds the table helpers and document numbers on that session. The row helpers go through the
// same session, under cursor names of their own that they close when done. The two printers sit in
// the namespace of the types they print because GoogleTest finds them by argument-dependent
// lookup.
inline void PrintTo(const Decimal& value, std::ostream* os) { *os << value.toString(); }
inline void PrintTo(const Date& value, std::ostream* os) { *os << '"' << value.dtos() << '"'; }
}  // namespace orlex::text

namespace orlex::accounting::testing {

using Field = std::pair<std::string, db::Value>;

// The result is dereferenced unchecked, so pass only text that parses; day() likewise needs a real
// calendar date.
inline text::Decimal dec(const char* t) { return *text::Decimal::parse(t); }
inline text::Date day(int y, int m, int d) { return *text::Date::make(y, m, d); }
inline db::Value txt(const std::string& t) { return db::Value::character(t); }
inline db::Value num(const char* t) { return db::Value::numeric(dec(t)); }
inline db::Value dat(text::Date d) { return db::Value::date(d); }

class TransferFixture : public core::testing::CoreFixture {
protected:
    explicit TransferFixture(bool ledgerElsewhere = false) {
        db::setNoWaitForTests(true);
        root = std::filesystem::path(dir.path().toStdString());
        dataFolder = root / "data";
        // By default both paths are the same folder, and creating it a second time below does
        // nothing.
        ledgerFolder = ledgerElsewhere ? root / "ledger" / "data" : dataFolder;
        std::filesystem::create_directories(dataFolder);
        std::filesystem::create_directories(ledgerFolder);
        expectOk(data::indexAs(dataFolder));
        expectOk(data::indexSg(dataFolder));
        expectOk(data::indexGa(ledgerFolder));
        // The containers must be indexed before they are attached, and the session must exist
        // before the two helpers that are constructed on it.
        session = std::make_unique<db::DataSession>();
        attach(*session);
        tables = std::make_unique<core::TableHelpers>(state, messages, *session);
        documents = std::make_unique<core::DocumentNumbers>(*tables, messages, *session);
    }

    // EXPECT rather than ASSERT, because the constructor calls this and ASSERT's return does not
    // compile there.
    static void expectOk(const db::DbResult& r) { EXPECT_TRUE(r.ok()) << r.message; }

    void attach(db::DataSession& s) const {
        expectOk(s.attachContainer(dataFolder, "as"));
        expectOk(s.attachContainer(ledgerFolder, "ga"));
        expectOk(s.attachContainer(dataFolder, "sg"));
    }

    // A failed ASSERT leaves only this function; the calling test goes on.
    void insert(const std::string& table, const std::vector<std::vector<Field>>& rows) {
        db::Cursor* c = session->use(table, "_fill");
        ASSERT_NE(c, nullptr) << table;
        for (const auto& row : rows) {
            ASSERT_TRUE(c->appendBlank().ok());
            for (const auto& [field, value] : row) ASSERT_TRUE(c->replace(field, value).ok()) << table << "." << field;
        }
        session->close("_fill");
    }

    long count(const std::string& table, const std::string& where = {}) {
        const auto v = session->queryValue("SELECT COUNT(*) FROM " + table + (where.empty() ? "" : " WHERE " + where));
        // -1 means the query gave no value, which keeps a failure apart from an empty table's 0.
        return v ? long(v->number().toLongLong()) : -1;
    }

    // One column of every row, in the order given, each value's display text.
    std::vector<std::string> column(const std::string& sql) {
        std::vector<std::string> out;
        db::Cursor* c = session->query(sql, {}, "_column");
        if (!c) {
            // ASSERT cannot be used in a function that returns a value, so the failure is recorded
            // and the empty list returned.
            ADD_FAILURE() << sql;
            return out;
        }
        for (c->goTop(); !c->eof(); c->skip()) out.push_back(c->value(0).display());
        session->close("_column");
        return out;
    }

    void registerRows(const std::string& table, const std::vector<std::string>& values) {
        std::vector<std::vector<Field>> rows;
        for (const auto& v : values) rows.push_back({{"seqno", txt(v)}});
        insert(table, rows);
    }

    std::filesystem::path root;
    std::filesystem::path dataFolder;
    std::filesystem::path ledgerFolder;
    // Declared before the helpers built on it, so it is destroyed after them.
    std::unique_ptr<db::DataSession> session;
    std::unique_ptr<core::TableHelpers> tables;
    std::unique_ptr<core::DocumentNumbers> documents;
};

// All arguments are plain strings in the aggregate's field order, so a swapped pair still
// compiles.
inline TransferSettings settingsOf(const char* dateType, const char* slipMode, const char* letter,
                                   const char* voucherFormat, const char* dateSource = "0") {
    return {dateType, slipMode, letter, voucherFormat, dateSource};
}

}  // namespace orlex::accounting::testing

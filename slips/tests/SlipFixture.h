// The containers built empty in a fresh folder, a data session over them, the core's
// document numbers, and helpers to put assets, plans and schedule rows in and read the
// asset register back.
#pragma once

#include "core/tests/CoreFixture.h"

#include "core/common/DocumentNumbers.h"
#include "core/common/TableHelpers.h"
#include "data/Containers.h"
#include "platform/db/Container.h"
#include "platform/db/Cursor.h"
#include "platform/db/DataSession.h"
#include "platform/db/TableWrites.h"
#include "platform/db/locks/WaitHook.h"
#include "slips/SlipTypes.h"

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace orlex::text {
// GoogleTest finds these printers by argument-dependent lookup, so they have to live in the
// namespace of the types they print.
inline void PrintTo(const Decimal& value, std::ostream* os) { *os << value.toString(); }
inline void PrintTo(const Date& value, std::ostream* os) { *os << '"' << value.dtos() << '"'; }
}  // namespace orlex::text

namespace orlex::slips::testing {

using Field = std::pair<std::string, db::Value>;

// The parse result is dereferenced unchecked, so the text must be a valid number; day() likewise
// needs a real calendar date.
inline text::Decimal dec(const char* t) { return *text::Decimal::parse(t); }
inline text::Date day(int y, int m, int d) { return *text::Date::make(y, m, d); }
inline db::Value txt(const std::string& t) { return db::Value::character(t); }
inline db::Value num(const char* t) { return db::Value::numeric(dec(t)); }
// A literal 0 picks this overload as an exact match, not the pointer one.
inline db::Value num(int n) { return db::Value::numeric(text::Decimal(n)); }
inline db::Value dat(text::Date d) { return db::Value::date(d); }

inline db::Record record(const std::vector<Field>& fields) {
    db::Record r;
    for (const auto& [name, value] : fields) r.set(name, value);
    return r;
}

// Base for the slip suites. Each test gets its own containers, and the values it reads back come
// from SQL on the session, not from the slip objects.
class SlipFixture : public core::testing::CoreFixture {
protected:
    // The order matters: the containers have to exist before openSession() attaches them, and the
    // table helpers and document numbers are built on that session. Checks here are EXPECT because
    // ASSERT returns a value-less statement, which a constructor does not allow.
    SlipFixture() {
        db::setNoWaitForTests(true);
        state.marks.normalise();
        folder = std::filesystem::path(dir.path().toStdString()) / "data";
        std::filesystem::create_directories(folder);
        for (const db::ContainerDef& def : {data::asContainer(), data::stContainer(), data::gaContainer(), data::sgContainer()}) {
            std::string error;
            EXPECT_TRUE(db::buildContainer(folder, def, {}, &error)) << error;
        }
        session = openSession();
        tables = std::make_unique<core::TableHelpers>(state, messages, *session);
        documents = std::make_unique<core::DocumentNumbers>(*tables, messages, *session);
    }

    // Every call attaches a further session to the same folder, which lets a test play a second
    // workstation.
    std::unique_ptr<db::DataSession> openSession() const {
        auto s = std::make_unique<db::DataSession>();
        for (const char* name : {"as", "st", "ga", "sg"}) EXPECT_TRUE(s->attachContainer(folder, name).ok());
        return s;
    }

    void setMark(int position, const char* value) { state.marks.setMark(QString(), position, QString::fromUtf8(value)); }
    // Reads the marks as they are now, so call setMark() first.
    SlipNumbering numbering(const SlipKind& kind) const { return SlipNumbering::of(state, kind); }

    // A failed ASSERT only leaves this helper; the calling test runs on with the failure recorded.
    void insert(const std::string& table, const std::vector<Field>& row) {
        std::vector<std::string> names;
        std::vector<db::Value> values;
        for (const auto& [n, v] : row) names.push_back(n), values.push_back(v);
        const db::WriteCount w = db::insertRows(*session, table, names, std::vector<std::vector<db::Value>>{values});
        ASSERT_TRUE(w.ok()) << w.result.message;
    }
    // The number is put in front of the given fields, so callers leave astno out.
    void asset(const std::string& astno, std::vector<Field> more = {}) {
        more.insert(more.begin(), {"astno", txt(astno)});
        insert("asset", more);
    }

    // "none" means the query gave no value, which keeps a missing row apart from an empty text.
    std::string text(const std::string& sql) {
        const auto v = session->queryValue(sql);
        return v ? v->text() : std::string("none");
    }
    // -999999 plays the same part for numbers, so a missing row cannot pass for zero.
    text::Decimal number(const std::string& sql) {
        const auto v = session->queryValue(sql);
        return v ? v->number() : text::Decimal(-999999);
    }
    text::Decimal assetNumber(const std::string& astno, const std::string& field) {
        return number("SELECT " + field + " FROM asset WHERE astno = '" + astno + "'");
    }
    std::string assetText(const std::string& astno, const std::string& field) {
        return text("SELECT " + field + " FROM asset WHERE astno = '" + astno + "'");
    }
    long count(const std::string& sql) { return long(number(sql).toLongLong()); }

    std::filesystem::path folder;
    // Members are destroyed in reverse order, so the document numbers and table helpers go before
    // their session.
    std::unique_ptr<db::DataSession> session;
    std::unique_ptr<core::TableHelpers> tables;
    std::unique_ptr<core::DocumentNumbers> documents;
};

}  // namespace orlex::slips::testing

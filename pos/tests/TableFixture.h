// The dining-table records beside the catalogue: the table-row layout in the local
// container "tb" and in the server file, with a store over either source and helpers
// that set and read table rows in both.
#pragma once

#include "pos/core/TableStore.h"
#include "pos/testing/fixture/PosTables.h"
#include "pos/tests/PosTestFixture.h"

namespace orlex::pos::testing {

class TableFixture : public PosTestFixture {
protected:
    TableFixture() {
        std::string error;
        EXPECT_TRUE(PosTables::buildLocal(dir.path() + QStringLiteral("/tables"), session, &error)) << error;
        setMark("8", 369, QStringLiteral("1"));  // the staff number from the user's row
    }
    void SetUp() override {
        PosTestFixture::SetUp();
        if (IsSkipped()) return;
        std::string error;
        ASSERT_TRUE(PosTables::buildServer(odbc, withPaylock, &error)) << error;
    }

    TableStore store(bool server) { return TableStore(session, &odbc, server); }

    // Sets fields of a table (by area and pkno) in both sources.
    void setTable(const char* area, long pkno, const std::vector<db::FieldAssignment>& values) {
        for (bool server : {false, true}) {
            const TableWrite w = store(server).updateTable(QString::fromLatin1(area), pkno, values);
            ASSERT_TRUE(w.ok && w.rows == 1) << w.error;
        }
    }
    db::Record tableRow(bool server, const char* area, long pkno) {
        const TableRows r = store(server).tableByPk(QString::fromLatin1(area), pkno);
        EXPECT_TRUE(r.ok) << r.error;
        return r.first() ? *r.first() : db::Record();
    }
    bool hasTable(bool server, const char* area, long pkno) {
        return store(server).tableByPk(QString::fromLatin1(area), pkno).first() != nullptr;
    }
    void addOrder(const char* tradeno, const char* deskno) {
        for (bool server : {false, true}) {
            const TableWrite w = store(server).insert("toutp", {"tradeno", "deskno"},
                                                      {db::Value::character(tradeno), db::Value::character(deskno)});
            ASSERT_TRUE(w.ok) << w.error;
        }
    }
    QString deskOf(bool server, const char* tradeno) {
        const TableRows r = store(server).select("toutp", "LTRIM(RTRIM(tradeno)) = ?", {db::Value::character(tradeno)});
        return r.first() ? rowText(*r.first(), "deskno") : QString();
    }

    static db::FieldAssignment set(const char* field, const char* value) {
        return db::FieldAssignment::set(field, db::Value::character(value));
    }
    static db::FieldAssignment set(const char* field, long value) {
        return db::FieldAssignment::set(field, db::Value::numeric(text::Decimal(value)));
    }

    void setMark(const char* k, int position, const QString& value) {
        env.host.marks.setMark(QString::fromLatin1(k), position, value);
    }

    bool withPaylock = true;
};

}  // namespace orlex::pos::testing

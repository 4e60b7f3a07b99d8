// A working folder with a small "as" container shaped like the tables the helpers serve
// (departments, assets, lending slips and lines, the document counter), a data session
// on it and the core helpers over that session.
#pragma once

#include "core/tests/CoreFixture.h"

#include "core/common/ChangeLog.h"
#include "core/common/DocumentNumbers.h"
#include "core/common/NameLookups.h"
#include "core/common/TableHelpers.h"
#include "platform/db/Container.h"
#include "platform/db/Cursor.h"
#include "platform/db/DataSession.h"
#include "platform/db/locks/WaitHook.h"

namespace orlex::core::testing {

inline db::ContainerDef fixtureContainer() {
    using db::FieldDef;
    db::ContainerDef def;
    def.name = "as";
    def.tables.push_back({"DEPT", {FieldDef::C("deptno", 10), FieldDef::C("deptname", 30)}, {}});
    def.tables.push_back({"ASSET", {FieldDef::C("astno", 20), FieldDef::C("deptno", 10)}, {}});
    def.tables.push_back({"AS_BROUT", {FieldDef::C("broutno", 10), FieldDef::D("tradedate")}, {}});
    def.tables.push_back(
        {"AS_BROITEM", {FieldDef::C("broutno", 10), FieldDef::C("astno", 20), FieldDef::N("tradeqty", 12, 2)}, {}});
    db::TableDef counter{"ASSEQNO", {}, {}};
    for (const char* f : {"astno", "dessetno", "asidprino", "astranno", "asmoveno", "asdepno", "broutno",
                          "riskseqno", "asfixno", "bkinno", "chkasno", "astaseqno"}) {
        counter.fields.push_back(FieldDef::C(f, 10));
    }
    def.tables.push_back(counter);
    return def;
}

class DataFixture : public CoreFixture {
protected:
    DataFixture() {
        // A lock held elsewhere fails at once instead of waiting, whatever the environment.
        db::setNoWaitForTests(true);
        std::string error;
        const std::filesystem::path data = std::filesystem::path(dir.path().toStdString()) / "data";
        std::filesystem::create_directories(data);
        if (!db::buildContainer(data, fixtureContainer(), {}, &error)) ADD_FAILURE() << error;
        const db::DbResult attached = session.attachContainer(data, "as");
        if (!attached) ADD_FAILURE() << attached.message;
        std::filesystem::create_directories(data.parent_path() / "upd");
    }

    // Appends rows of texts to an open table.
    void addRows(const std::string& table, const std::vector<std::vector<std::pair<std::string, db::Value>>>& rows) {
        db::Cursor* c = session.use(table, table + "_fill");
        ASSERT_NE(c, nullptr);
        for (const auto& row : rows) {
            ASSERT_TRUE(c->appendBlank().ok());
            for (const auto& [field, value] : row) ASSERT_TRUE(c->replace(field, value).ok()) << field;
        }
        session.close(table + "_fill");
    }

    static db::Value text(const char* s) { return db::Value::character(s); }

    db::DataSession session;
    TableHelpers tables{state, messages, session};
    NameLookups lookups{session};
    DocumentNumbers numbers{tables, messages, session};
    ChangeLog log{state, messages, tables, session, services};
};

}  // namespace orlex::core::testing

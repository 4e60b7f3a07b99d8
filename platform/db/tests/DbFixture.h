// A fresh temporary folder with a small container for every test.
#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <filesystem>

#include "platform/db/Container.h"
#include "platform/db/DataSession.h"
#include "platform/db/TableWrites.h"

namespace orlex::db::testing {

// Several tests lean on these exact widths and flags. life, N(5,1), takes 999.0 but not 1000.0,
// and a second as_brout row with the same broutno is a key clash, because that tag sets both
// trailing flags. The astkind tags set neither.
inline ContainerDef sampleContainer(const std::string& name = "as") {
    ContainerDef def;
    def.name = name;
    TableDef kind{"ASTKIND",
                  {FieldDef::C("kindno", 10), FieldDef::C("kindname", 30), FieldDef::N("life", 5, 1),
                   FieldDef::N("cost", 14, 4), FieldDef::D("buydate"), FieldDef::M("note"), FieldDef::L("active"),
                   FieldDef::I("pkno")},
                  {TagDef{"kindn", {TagPart::F("kindno")}}, TagDef{"kindl", {TagPart::F("kindno"), TagPart::Str("life", 5, 1)}},
                   TagDef{"kindd", {TagPart::F("buydate")}}}};
    TableDef lend{"AS_BROUT",
                  {FieldDef::C("broutno", 10), FieldDef::D("tradedate"), FieldDef::C("memo", 20)},
                  {TagDef{"as_broutn", {TagPart::F("broutno")}, true, true}}};
    TableDef items{"CHKAITEM",
                   {FieldDef::C("tradeno", 10), FieldDef::I("pkno"), FieldDef::C("astno", 20), FieldDef::N("qty", 8, 2)},
                   {TagDef{"chkaitempk", {TagPart::F("tradeno"), TagPart::Str("pkno", 5, 0)}, true, true}}};
    def.tables = {kind, lend, items};
    return def;
}

class DbTest : public ::testing::Test {
protected:
    // The steps build on each other: the folder must exist before the container is written into
    // it, and the container before the session attaches it. A derived fixture calls this first,
    // before it stores rows.
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        folder_ = dir_.path().toStdString();
        std::string error;
        ASSERT_TRUE(buildContainer(folder_, sampleContainer(), {}, &error)) << error;
        ASSERT_TRUE(session_.attachContainer(folder_, "as").ok());
    }

    // astkind K2, K1, K3 (lives 2, 1, 3, bought on the 2nd, 1st and 3rd of January 2024),
    // K3 deleted.
    void storeKindsOneDeleted() {
        const auto date = [](int d) { return Value::date(*text::Date::make(2024, 1, d)); };
        // K2 goes in before K1, so record order differs from kindno order and a test of ORDER BY
        // can't pass by chance.
        WriteCount w = insertRows(session_, "astkind", {"kindno", "kindname", "life", "buydate"},
                                  {{Value::character("K2"), Value::character("二"), Value::numeric(text::Decimal(2)), date(2)},
                                   {Value::character("K1"), Value::character("一"), Value::numeric(text::Decimal(1)), date(1)},
                                   {Value::character("K3"), Value::character("三"), Value::numeric(text::Decimal(3)), date(3)}});
        ASSERT_TRUE(w.ok()) << w.result.message;
        ASSERT_TRUE(deleteWhere(session_, "astkind", "kindno = 'K3'").ok());
    }

    // Without a session argument the fixture's own is used. The check is an EXPECT because ASSERT
    // needs a function that returns void, so after a failed open the caller still gets c back and
    // has to test it itself.
    Cursor* open(const std::string& table, DataSession* s = nullptr) {
        DbResult r;
        Cursor* c = (s ? s : &session_)->use(table, {}, &r);
        EXPECT_TRUE(r.ok()) << r.message;
        return c;
    }

    // Members are destroyed in reverse order, so session_ goes before dir_, whose destructor
    // deletes the folder. Keep dir_ declared first, or the folder would be removed under a live
    // session.
    QTemporaryDir dir_;
    std::filesystem::path folder_;
    DataSession session_;
};

}  // namespace orlex::db::testing

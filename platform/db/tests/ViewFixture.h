// A container with a header table and its lines, and views over them.
#pragma once

#include "platform/db/tests/DbFixture.h"

namespace orlex::db::testing {

inline ViewFieldDef vf(const std::string& table, const FieldDef& f, bool key, bool updatable, const std::string& container = "as") {
    return {f.name, table + "." + f.name, f, key, updatable, container + "." + table + "." + f.name, false};
}

inline ContainerDef slipContainer(const std::string& name = "as") {
    ContainerDef def;
    def.name = name;
    const FieldDef tradeno = FieldDef::C("tradeno", 10), tradedate = FieldDef::D("tradedate"), memo = FieldDef::C("memo", 20);
    const FieldDef lno = FieldDef::C("tradeno", 10), pkno = FieldDef::I("pkno"), astno = FieldDef::C("astno", 20),
                   qty = FieldDef::N("qty", 8, 2), note = FieldDef::M("note");
    def.tables = {
        TableDef{"CHKAS", {tradeno, tradedate, memo}, {TagDef{"chkasn", {TagPart::F("tradeno")}}}},
        TableDef{"CHKAITEM", {lno, pkno, astno, qty, note},
                 {TagDef{"chkaitempk", {TagPart::F("tradeno"), TagPart::Str("pkno", 5, 0)}, true, true}}},
    };
    ViewDef header{"CHKAS_V", "", "chkas", std::nullopt,
                   {vf("chkas", tradeno, true, true), vf("chkas", tradedate, false, true), vf("chkas", memo, false, true)},
                   "", "chkas.tradeno", {}, true, "chkas"};
    ViewParamDef headerKey{ViewParamDef::Source::CursorField, "tradeno", "chkas_v", "tradeno", FieldDef::C("tradeno", 10)};
    ViewDef lines{"CHKAITEM_V", "", "chkaitem", std::nullopt,
                  {vf("chkaitem", lno, true, true), vf("chkaitem", pkno, true, true), vf("chkaitem", astno, false, true),
                   vf("chkaitem", qty, false, true), vf("chkaitem", note, false, true)},
                  "chkaitem.tradeno = :tradeno", "chkaitem.pkno", headerKey, true, "chkaitem"};
    ViewParamDef startKey{ViewParamDef::Source::FormProperty, "pkeyvalue", "", "", FieldDef::C("tradeno", 10)};
    ViewDef pick{"CHKAS_SV", "", "chkas", std::nullopt,
                 {vf("chkas", tradeno, false, false), vf("chkas", memo, false, false)},
                 "chkas.tradeno >= :pkeyvalue", "chkas.tradeno", startKey, false, "chkas"};
    ViewDef local = header;
    local.name = "CHKASLOCAL_V";
    local.sendUpdates = false;
    def.views = {header, lines, pick, local};
    return def;
}

class ViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        folder_ = dir_.path().toStdString();
        std::string error;
        ASSERT_TRUE(buildContainer(folder_, slipContainer(), {}, &error)) << error;
        ASSERT_TRUE(session_.attachContainer(folder_, "as").ok());
        Cursor* h = session_.use("chkas");
        Cursor* l = session_.use("chkaitem");
        for (const char* t : {"A001", "B001", "C001"}) {
            h->appendBlank();
            h->replace("tradeno", Value::character(t));
            h->replace("memo", Value::character(std::string("memo ") + t));
        }
        for (auto [t, n] : std::vector<std::pair<const char*, int>>{{"A001", 1}, {"A001", 2}, {"B001", 1}}) {
            l->appendBlank();
            l->replace("tradeno", Value::character(t));
            l->replace("pkno", Value::integer(n));
            l->replace("astno", Value::character(std::string(t) + "-" + std::to_string(n)));
        }
        session_.close("chkas");
        session_.close("chkaitem");
    }

    Cursor* view(const std::string& name, DataSession* s = nullptr, ParameterProvider p = {}) {
        DbResult r;
        Cursor* c = (s ? s : &session_)->openView(name, {}, true, std::move(p), &r);
        EXPECT_TRUE(r.ok()) << r.message;
        return c;
    }

    std::vector<std::string> column(Cursor* c, const std::string& field) {
        std::vector<std::string> out;
        for (c->goTop(); !c->eof(); c->skip()) out.push_back(c->value(field).display());
        return out;
    }

    QTemporaryDir dir_;
    std::filesystem::path folder_;
    DataSession session_;
};

}  // namespace orlex::db::testing

// The fixture of the tracking form tests: the containers with a few assets, custodians,
// a company and a reason, private sessions over the same folder, and small readers.
#pragma once

#include <QDir>

#include "framework/testing/ContainerFormFixture.h"
#include "platform/db/TableWrites.h"
#include "platform/text/DateFunctions.h"
#include "platform/text/StringFunctions.h"
#include "platform/ui/forms/testing/FormDriver.h"

namespace orlex::tracking::testing {

// Fills the containers of the base fixture with a few master rows and gives derived tests the
// means to open a form, type into it and read tables back. These rows are stored before a derived
// fixture's constructor runs, so slips inserted there can refer to them. Reads go through the
// fixture's own session, while code that asks the environment for a private session gets a new one
// over the same data folder.
constexpr int kOk = 1, kYes = 6, kNo = 7;

class TrackingFormFixture : public framework::testing::ContainerFormFixture {
protected:
    TrackingFormFixture() {
        setMark(64, QStringLiteral("0"));
        setMark(201, QStringLiteral("0"));
        // The lambda holds this, so it may be called only while the fixture lives.
        environment.openPrivateSession = [this] { return openSession(); };
        insert("keeper", {{"keeperno", c("K1")}, {"keepname", c("王大明")}});
        insert("keeper", {{"keeperno", c("K2")}, {"keepname", c("李小華")}});
        insert("asset", {{"astno", c("A1")}, {"astname", c("電腦主機")}, {"astspec", c("i7")}, {"unit", c("台")},
                         {"keeperno", c("K1")}, {"getcost", num(30000)}, {"makeno", c("M1")}});
        // K9 has no keeper row and A3 below names no custodian, so name look-ups meet both a
        // dangling key and an empty one.
        insert("asset", {{"astno", c("A2")}, {"astname", c("投影機")}, {"unit", c("台")}, {"keeperno", c("K9")}});
        insert("asset", {{"astno", c("A3")}, {"astname", c("白板")}, {"unit", c("個")}});
        insert("company", {{"titleno", c("C1")}, {"titlename", c("歐亞科技股份有限公司")}});
        insert("reason", {{"reasno", c("R1")}, {"reasname", c("電源故障")}});
        insert("astkind", {{"kindno", c("K01")}, {"kindname", c("電腦設備")}});
    }
    // A single-record tracking form of pad 2's bar `bar`, started and shown.
    template <class Form>
    std::unique_ptr<Form> open(int bar) {
        auto form = std::make_unique<Form>(environment);
        form->start({2, bar});
        ui::testing::FormDriver::showActive(form->form1());
        return form;
    }
    std::unique_ptr<db::DataSession> openSession() {
        auto own = std::make_unique<db::DataSession>();
        const std::filesystem::path folder = std::filesystem::path(dir.path().toStdString()) / "data";
        // A fatal assertion needs a function returning void, so a failed attach is recorded and
        // the session is still handed back.
        for (const char* name : {"as", "st", "ga", "sg"}) EXPECT_TRUE(own->attachContainer(folder, name).ok());
        return own;
    }
    static db::Value num(long n) { return db::Value::numeric(text::Decimal(n)); }
    // The result of make is dereferenced unchecked, so the arguments must form a real date.
    static db::Value day(int y, int m, int d) { return db::Value::date(*text::Date::make(y, m, d)); }
    // A query without a value gives "none", which keeps a missing row apart from a blank field.
    std::string text(const std::string& sql) {
        const auto v = session.queryValue(sql);
        return v ? v->text() : std::string("none");
    }
    std::string number(const std::string& sql) {
        const auto v = session.queryValue(sql);
        return v ? v->number().toString(0) : std::string("none");
    }
    // The values of one column of every row, joined by blanks.
    std::string column(const std::string& sql) {
        std::string out;
        // A query that fails gives the same empty string as one without rows. The alias is closed
        // after the loop, so that the next call can use it again.
        if (db::Cursor* c = session.query(sql, {}, "_column")) {
            for (c->goTop(); !c->eof(); c->skip()) {
                const db::Value v = c->value(0);
                const std::string t = v.kind() == db::ValueKind::Numeric || v.kind() == db::ValueKind::Integer
                                          ? v.number().toString(0) : v.text();
                out += (out.empty() ? "" : " ") + t;
            }
            session.close("_column");
        }
        return out;
    }
    // Tab takes the focus out of the box, so whatever the form does on leaving a field happens
    // before the test goes on.
    void typeInto(QWidget* box, const QString& text) {
        ui::testing::FormDriver::typeOver(box, text);
        ui::testing::FormDriver::press(Qt::Key_Tab);
    }
};

}  // namespace orlex::tracking::testing

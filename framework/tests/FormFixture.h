// A fresh working folder with a small container (departments, phrases, cards), the
// program state, scripted messages and dialogs, and a QApplication for headless forms.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <memory>

#include "core/common/AppState.h"
#include "framework/FormEnvironment.h"
#include "platform/db/Container.h"
#include "platform/db/DataSession.h"
#include "platform/ui/FixedClock.h"
#include "platform/ui/FixedHostIdentity.h"
#include "platform/ui/ScriptedMessageService.h"
#include "platform/ui/forms/ScriptedDialogService.h"

namespace orlex::framework::testing {

// Prepares everything a form needs to run in a test: one QApplication for the whole process, and
// for each test a temporary folder with a freshly built database container. The fixture's
// constructor fills the program state, builds the container, attaches it to the session and then
// puts pointers to its own members into the environment from which forms are constructed. Tests
// add rows through the same session the forms read, and queue answers in the scripted services
// before triggering a dialog. A form must not outlive the fixture, since the environment points
// into it.
inline QApplication& application() {
    // QApplication keeps a reference to argc and uses argv for as long as it lives, so these must
    // be static and not locals.
    static int argc = 1;
    static char name[] = "framework_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

class FormFixture : public ::testing::Test {
protected:
    FormFixture()
        : messages([](const QString& f) { ADD_FAILURE() << f.toStdString(); }),
          dialogs([](const QString& f) { ADD_FAILURE() << f.toStdString(); }),
          clock(QDateTime(QDate(2024, 1, 15), QTime(9, 0))),
          host(QStringLiteral("WS01#alice")) {
        // Qt needs the application before the first widget. Widgets that a derived fixture holds
        // as members are constructed after this constructor, so they find it in place.
        application();
        state.workdir = dir.path();
        state.marks.normalise();
        state._xformrgb = 14215660;
        buildContainer();
        dialogBundle = dialogs.services();
        environment.state = &state;
        // One message service fills three of the slots, so whatever is sent through them meets the
        // same script of expectations.
        environment.ui = {&messages, &messages, &clock, &host, &messages, &dialogBundle};
        environment.session = &session;
    }

    void setMark(int position, const QString& value) { state.marks.setMark(QString(), position, value); }

    void addDept(const char* no, const char* name) { insert("dept", {{"deptno", no}, {"deptname", name}}); }
    void addPhrase(const char* no, const char* text, const char* group) {
        insert("phrase", {{"phraseno", no}, {"phrasename", text}, {"phmstno", group}});
    }
    void addCard(const char* no, const char* dept) { insert("card", {{"cardno", no}, {"deptno", dept}}); }

    // Appends one row through a cursor of its own alias, fill_ plus the table name, which keeps it
    // apart from a cursor a form has open on that table. The values are written as character
    // values, so it suits character fields; fields not listed stay as appendBlank left them.
    void insert(const std::string& table, const std::vector<std::pair<std::string, std::string>>& values) {
        db::Cursor* c = session.use(table, "fill_" + table);
        ASSERT_NE(c, nullptr);
        ASSERT_TRUE(c->appendBlank().ok());
        for (const auto& [field, value] : values) ASSERT_TRUE(c->replace(field, db::Value::character(value)).ok());
        // Writes the appended row to the table; the cursor is closed right after.
        ASSERT_TRUE(c->tableUpdate().ok());
        session.close("fill_" + table);
    }

    // Members are destroyed in reverse order: the session goes before the folder that holds its
    // tables is removed.
    QTemporaryDir dir;
    ui::ScriptedMessageService messages;
    ui::ScriptedDialogService dialogs;
    ui::DialogServices dialogBundle;
    ui::FixedClock clock;
    ui::FixedHostIdentity host;
    core::AppState state;
    db::DataSession session;
    FormEnvironment environment;

private:
    // A void function of its own because the ASSERT macros return from the function they are in,
    // which a constructor does not permit. After a fatal failure here googletest does not run the
    // test body.
    void buildContainer() {
        using db::FieldDef;
        db::TableDef dept{"DEPT", {FieldDef::C("deptno", 4), FieldDef::C("deptname", 20)},
                          {db::TagDef{"deptno", {db::TagPart::F("deptno")}, false, true}}};
        db::TableDef phrase{"PHRASE",
                            {FieldDef::C("phraseno", 20), FieldDef::C("phrasename", 60), FieldDef::C("phmstno", 40),
                             FieldDef::I("pkno")},
                            {}};
        db::TableDef card{"CARD",
                          {FieldDef::C("cardno", 6), FieldDef::C("deptno", 4), FieldDef::C("remark", 10),
                           FieldDef::N("amount", 12, 2), FieldDef::L("active"), FieldDef::L("selmark")},
                          {db::TagDef{"cardno", {db::TagPart::F("cardno")}, false, true}}};
        db::ViewDef deptPick;
        deptPick.name = "DEPT_SV";
        deptPick.from = "dept";
        deptPick.fields = {{"deptno", "dept.deptno", FieldDef::C("deptno", 4)},
                           {"deptname", "dept.deptname", FieldDef::C("deptname", 20)}};
        // The parameter is a lower bound, not an exact match: with 0002 the view lists 0002 and
        // every higher number, in order.
        deptPick.where = "dept.deptno >= :pkeyvalue";
        deptPick.orderBy = "dept.deptno";
        // The bound is read from the form's property pkeyvalue, so a form using this view needs
        // that property.
        deptPick.param = {db::ViewParamDef::Source::FormProperty, "pkeyvalue", {}, {}, FieldDef::C("pkeyvalue", 4)};
        // The container name st has to match the one passed to attachContainer below.
        const db::ContainerDef def{"st", 1, {dept, phrase, card}, {deptPick}};
        std::string error;
        const std::filesystem::path folder = std::filesystem::path(dir.path().toStdString()) / "data";
        std::filesystem::create_directories(folder);
        ASSERT_TRUE(db::buildContainer(folder, def, {}, &error)) << error;
        ASSERT_TRUE(session.attachContainer(folder, "st").ok());
    }
};

}  // namespace orlex::framework::testing

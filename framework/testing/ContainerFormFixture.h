// A fresh working folder with the program's four containers built empty, the program
// state, scripted messages and dialogs and a QApplication: the fixture of the subsystem
// form tests. Rows are inserted directly with insert().
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/common/AppState.h"
#include "data/Containers.h"
#include "framework/FormEnvironment.h"
#include "platform/db/Container.h"
#include "platform/db/DataSession.h"
#include "platform/ui/FixedClock.h"
#include "platform/ui/FixedHostIdentity.h"
#include "platform/ui/ScriptedMessageService.h"
#include "platform/ui/forms/ScriptedDialogService.h"

namespace orlex::framework::testing {

inline QApplication& formApplication() {
    static int argc = 1;
    static char name[] = "form_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = QApplication::instance() ? nullptr : new QApplication(argc, argv);
    (void)app;
    return *qobject_cast<QApplication*>(QCoreApplication::instance());
}

class ContainerFormFixture : public ::testing::Test {
protected:
    using Row = std::vector<std::pair<std::string, db::Value>>;

    ContainerFormFixture()
        : messages([](const QString& f) { ADD_FAILURE() << f.toStdString(); }),
          dialogs([](const QString& f) { ADD_FAILURE() << f.toStdString(); }),
          clock(QDateTime(QDate(2024, 3, 15), QTime(9, 0))),
          host(QStringLiteral("WS01#alice")) {
        formApplication();
        state.workdir = dir.path();
        state.marks.normalise();
        state._xtoday = *text::Date::make(2024, 3, 15);
        const std::filesystem::path folder = std::filesystem::path(dir.path().toStdString()) / "data";
        std::filesystem::create_directories(folder);
        std::filesystem::create_directories(std::filesystem::path(dir.path().toStdString()) / "temp");
        for (const db::ContainerDef& def : {data::asContainer(), data::stContainer(), data::gaContainer(), data::sgContainer()}) {
            std::string error;
            EXPECT_TRUE(db::buildContainer(folder, def, {}, &error)) << error;
            EXPECT_TRUE(session.attachContainer(folder, def.name).ok());
        }
        dialogBundle = dialogs.services();
        environment.state = &state;
        environment.ui = {&messages, &messages, &clock, &host, &messages, &dialogBundle};
        environment.session = &session;
    }

    void setMark(int position, const QString& value) { state.marks.setMark(QString(), position, value); }
    // The two settings a print's table of dates and amounts runs under: ROC dates with no
    // amount decimals, or Gregorian dates with two (mark 31 as start-up reads it, mark 201).
    void useDateAndAmountSettings(bool gregorian) {
        const QString mark = QString::fromLatin1(gregorian ? "2" : "0");
        setMark(31, mark);
        state.switches.dateType = gregorian ? '2' : '0';
        setMark(201, mark);
    }

    // Appends one row to a table of the containers.
    void insert(const std::string& table, const Row& values) {
        db::Cursor* c = session.use(table, "fill_" + table);
        ASSERT_NE(c, nullptr) << table;
        ASSERT_TRUE(c->appendBlank().ok());
        for (const auto& [field, value] : values) ASSERT_TRUE(c->replace(field, value).ok()) << table << "." << field;
        ASSERT_TRUE(c->tableUpdate().ok());
        session.close("fill_" + table);
    }
    static db::Value c(const char* text) { return db::Value::character(text); }

    QTemporaryDir dir;
    ui::ScriptedMessageService messages;
    ui::ScriptedDialogService dialogs;
    ui::DialogServices dialogBundle;
    ui::FixedClock clock;
    ui::FixedHostIdentity host;
    core::AppState state;
    db::DataSession session;
    FormEnvironment environment;
};

}  // namespace orlex::framework::testing

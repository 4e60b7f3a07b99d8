// A fresh folder with the host's catalogue in a local container and in a server file
// reached over ODBC, the host's environment with scripted messages and dialogs, and a
// server link that fails on purpose when a test says so.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include "platform/db/DataSession.h"
#include "platform/ui/FixedClock.h"
#include "platform/ui/FixedHostIdentity.h"
#include "platform/ui/ScriptedMessageService.h"
#include "pos/core/PosEnvironment.h"
#include "pos/testing/FaultyServerLink.h"
#include "pos/testing/ScriptedHostDialogs.h"
#include "pos/testing/fixture/PosCatalogue.h"

namespace orlex::pos::testing {

inline QApplication& application() {
    static int argc = 1;
    static char name[] = "pos_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

class PosTestFixture : public ::testing::Test {
protected:
    PosTestFixture()
        : messages([](const QString& f) { ADD_FAILURE() << f.toStdString(); }),
          clock(QDateTime(QDate(2026, 12, 28), QTime(12, 0))),
          host(QStringLiteral("POS01#cashier")),
          faulty(odbc) {
        application();
        env.host.workdir = dir.path();
        env.host.marks.normalise();
        env.host._xtoday = *text::Date::make(2026, 12, 28);
        env.host._xnowuser = QStringLiteral("A01");
        // Work tables go to a folder of the test, where what is left behind shows.
        env.host._xtemppath = dir.path() + QStringLiteral("/temp/");
        QDir().mkpath(env.host._xtemppath);
        env.ui = {&messages, &messages, &clock, &host, &messages, nullptr};
        env.pauseBetweenTries = [] {};
        std::string error;
        EXPECT_TRUE(PosCatalogue::buildLocal(dir.path() + QStringLiteral("/data"), session, &error)) << error;
    }

    void SetUp() override {
        if (PosCatalogue::odbcDriver().isEmpty()) GTEST_SKIP() << "SQLite ODBC driver not installed";
        std::string error;
        ASSERT_TRUE(odbc.connect(PosCatalogue::connectionString(dir.path() + QStringLiteral("/server.db")), &error)) << error;
        ASSERT_TRUE(PosCatalogue::buildServer(odbc, &error)) << error;
        env.server = &faulty;
    }

    void setMark(const QString& k, int position, const QString& value) { env.host.marks.setMark(k, position, value); }
    // The files in the temporary folder: a work table's data and lock files until erased.
    QStringList tempFilesLeft() const { return QDir(env.host._xtemppath).entryList(QDir::Files); }

    QTemporaryDir dir;
    ui::ScriptedMessageService messages;
    ui::FixedClock clock;
    ui::FixedHostIdentity host;
    db::DataSession session;
    OdbcServerLink odbc;
    FaultyServerLink faulty;
    PosEnvironment env;
    ScriptedHostDialogs dialogs;
};

}  // namespace orlex::pos::testing

// A fresh working folder with the as container, the state with every setting "0",
// scripted messages and dialogs, a fixed clock and host identity, a scripted launcher
// and the form environment the home form and the bulletin editor are built on.
#pragma once

#include <QDir>
#include <QFile>
#include <QTableView>

#include "data/Builders.h"
#include "framework/FormEnvironment.h"
#include "platform/db/Cursor.h"
#include "platform/db/DataSession.h"
#include "platform/host/ScriptedProgramLauncher.h"
#include "platform/ui/forms/ScriptedDialogService.h"
#include "platform/script/ScriptHost.h"
#include "platform/ui/forms/testing/FormDriver.h"
#include "shell/desktop/FormScriptRunner.h"
#include "shell/tests/ShellFixture.h"

namespace orlex::shell::home::testing {

using ui::testing::FormDriver;

// Sets up the data, state and services the home form and the bulletin editor run on, and gives
// tests helpers to write, delete and read bulletin rows. The constructor prepares the folder, the
// index and the attached session first and then points the environment at the fixture's own
// members, so a form built on it must be gone before the fixture is. addMessage and deleteMessage
// work through the shared session under aliases they close again. storedMessages reads through a
// session of its own, so a test sees what reached the table and not what an editor still holds in
// its buffer.
class HomeFixture : public shell::testing::ShellFixture {
protected:
    // What the scripted dialogs report becomes a non-fatal failure: the test is marked failed but
    // runs on to its end.
    HomeFixture() : dialogs([](const QString& f) { ADD_FAILURE() << f.toStdString(); }) {
        state.marks.declare();
        state.marks.normalise();
        // Tests then switch single positions with setMark: 40 turns on the zone rights, 115 the
        // custom pictures.
        state.marks.setString(QString(), QString(500, QLatin1Char('0')));
        state._xverno = QString::fromLatin1(core::AppState::kProgramVersion);
        state._xlogin_time = QStringLiteral("09:05:00");
        // The blanks matter: HomeFormTest expects the title label to show this name without them.
        state._xtitle = QStringLiteral("測試 有限 公司");
        state._xformrgb = text::Decimal(core::AppState::kDefaultFormColour);
        EXPECT_TRUE(QDir().mkpath(dataFolder()));
        // The order counts: the folder must exist before it is indexed, and the session attaches
        // it last, under the name "as" that the SELECT in storedMessages uses.
        EXPECT_TRUE(data::indexAs(dataFolder().toStdString()).ok());
        EXPECT_TRUE(session.attachContainer(dataFolder().toStdString(), "as").ok());
        dialogBundle = dialogs.services();
        environment.state = &state;
        // The services are assigned first and the dialogs pointer after them; the other way round
        // the assignment would overwrite the pointer to dialogBundle.
        environment.ui = services;
        environment.ui.dialogs = &dialogBundle;
        environment.session = &session;
        environment.launcher = &launcher;
        script::ScriptEnvironment scriptEnvironment;
        scriptEnvironment.locator = script::ScriptLocator(dir.path(), {QStringLiteral("prg")});
        scriptEnvironment.tempFolder = dir.path();
        scriptEnvironment.session = &session;
        scriptHost = std::make_unique<script::ScriptHost>(scriptEnvironment);
        // The runner takes a reference to the host, so the host is created first and also declared
        // first, which makes it outlive the runner on destruction.
        scripts = std::make_unique<FormScriptRunner>(*scriptHost, state, &session, &clock);
        environment.scripts = scripts.get();
        // Each call gives a new session on the same folder, and the caller owns it.
        environment.openPrivateSession = [this] {
            auto own = std::make_unique<db::DataSession>();
            EXPECT_TRUE(own->attachContainer(dataFolder().toStdString(), "as").ok());
            return own;
        };
    }

    // Types into a grid cell through its editor and confirms with Return.
    static void typeCell(QTableView* grid, int row, int column, const QString& value) {
        EXPECT_TRUE(FormDriver::typeIntoCell(grid, row, column, value)) << "row " << row << " column " << column;
    }

    QString dataFolder() const { return dir.path() + QStringLiteral("/data"); }
    void setMark(int position, const QString& value) { state.marks.setMark(QString(), position, value); }
    void writeFile(const QString& relative, const QByteArray& content) {
        const QString path = QDir(dir.path()).filePath(relative);
        // A failed ASSERT leaves only this helper, and the calling test goes on. The parent folder
        // is made first, so "prg/scr_fmenu.js" also works when prg does not exist yet.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // A bulletin row written straight into the table; `date` as YYYYMMDD or empty.
    void addMessage(int pkno, const char* date, const QString& rem, const QString& memo = {}, int pubmark = 1,
                    int runmark = 0, int runorder = 0) {
        db::Cursor* c = session.use("cr_pubmsg", "fill");
        ASSERT_NE(c, nullptr);
        ASSERT_TRUE(c->appendBlank().ok());
        ASSERT_TRUE(c->replace("pkno", db::Value::integer(pkno)).ok());
        // An empty date skips the replace, so pubdate stays as the blank row has it.
        if (*date) {
            ASSERT_TRUE(c->replace("pubdate", db::Value::date(*text::Date::fromDtos(date))).ok());
        }
        ASSERT_TRUE(c->replace("pubrem", db::Value::character(rem.toStdString())).ok());
        ASSERT_TRUE(c->replace("pubmemo", db::Value::memo(memo.toStdString())).ok());
        ASSERT_TRUE(c->replace("pubmark", db::Value::integer(pubmark)).ok());
        ASSERT_TRUE(c->replace("runmark", db::Value::integer(runmark)).ok());
        ASSERT_TRUE(c->replace("runorder", db::Value::integer(runorder)).ok());
        ASSERT_TRUE(c->tableUpdate().ok());
        session.close("fill");
    }

    void deleteMessage(int pkno) {
        db::Cursor* c = session.use("cr_pubmsg", "drop");
        ASSERT_NE(c, nullptr);
        // deleteRecord works on the row that locate has stopped at, so a number that is not found
        // must end the helper here.
        ASSERT_TRUE(c->locate([pkno](const db::Cursor& row) { return row.value("pkno").integerValue() == pkno; }));
        ASSERT_TRUE(c->deleteRecord().ok());
        ASSERT_TRUE(c->tableUpdate().ok());
        session.close("drop");
    }

    // The stored rows as "pkno|date|rem|memo|runmark|runorder", by number.
    QStringList storedMessages() {
        db::DataSession reader;
        EXPECT_TRUE(reader.attachContainer(dataFolder().toStdString(), "as").ok());
        QStringList rows;
        db::Cursor* c = reader.query("SELECT * FROM \"as\".cr_pubmsg ORDER BY pkno", {}, "rows");
        if (!c) return rows;
        for (c->goTop(); !c->eof(); c->skip()) {
            // Tests pick fields with section('|', n) counted from 0: 1 is the date as YYYYMMDD, 3
            // the full text, 4 runmark. A '|' inside a text would shift the fields after it.
            rows << QStringLiteral("%1|%2|%3|%4|%5|%6")
                        .arg(c->value("pkno").integerValue())
                        .arg(QString::fromStdString(c->value("pubdate").dateValue().storageText()),
                             QString::fromStdString(c->value("pubrem").text()),
                             QString::fromStdString(c->value("pubmemo").text()))
                        .arg(c->value("runmark").integerValue())
                        .arg(c->value("runorder").integerValue());
        }
        return rows;
    }

    std::unique_ptr<script::ScriptHost> scriptHost;
    std::unique_ptr<FormScriptRunner> scripts;
    ui::ScriptedDialogService dialogs;
    // The environment holds a pointer to this bundle, so a test class can still exchange a service
    // in it after construction, as PubmsgTest does with picks.
    ui::DialogServices dialogBundle;
    host::ScriptedProgramLauncher launcher;
    db::DataSession session;
    framework::FormEnvironment environment;
};

}  // namespace orlex::shell::home::testing

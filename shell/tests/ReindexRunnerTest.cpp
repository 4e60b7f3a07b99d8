// The structure-update runner over a built working folder: the re-index form is opened,
// driven and closed, and the runner reports whether a structure update succeeded while
// the shell's session let go of the containers and took them up again.
#include <QDir>

#include "data/Builders.h"
#include "data/reindex/MaintenanceCommandRunner.h"
#include "maintenance/forms/autondx.h"
#include "platform/ui/forms/testing/FormDriver.h"
#include "shell/tests/ShellFixture.h"
#include "shell/windows/ReindexStructureUpdateRunner.h"

namespace orlex::shell {
namespace {

using ui::testing::FormDriver;

// Drives the structure-update runner over a data folder built for each test, with a callback in
// place of the user at the modal form. The constructor builds the tables, hands the runner its
// parts and attaches callbacks for releasing and taking up the containers. A test then calls
// runWith(), whose callback clicks buttons on the open form, and checks the result, the files or
// the recorded commands. The callbacks and the form write to one list of steps, so comparing that
// list checks their order too.
class ReindexRunnerTest : public testing::ShellFixture {
protected:
    ReindexRunnerTest() {
        state.marks.setString(QStringLiteral("2"), QString(500, QLatin1Char('0')));
        const std::filesystem::path data = QDir(dir.path()).filesystemAbsolutePath() / "data";
        std::filesystem::create_directories(data);
        // The loop runs over function pointers, so the four builders must keep one common
        // signature; a builder with other parameters cannot join this list.
        for (auto* build : {&data::indexAs, &data::indexSt, &data::indexGa, &data::indexSg}) (*build)(data, {});
        ReindexStructureUpdateRunner::Parts parts;
        // The runner keeps working on the fixture's own state, so marks and user set later in a
        // test body still reach it.
        parts.state = &state;
        parts.services = services;
        parts.seedFolder = QStringLiteral(ORLEX_TEST_DATA_DIR "/../dist/seed");
        runner = std::make_unique<ReindexStructureUpdateRunner>(parts);
        runner->attachShellData(
            session, [this] { steps << QStringLiteral("release"); }, [this] {
                steps << QStringLiteral("take up");
                return true;
            });
    }

    // Runs the form with `drive` standing in for the user.
    bool runWith(const std::function<void(maintenance::autondx&)>& drive) {
        // `drive` is captured by reference and lives only as long as this call, so a test must go
        // through runWith() each time rather than call run() on the runner itself.
        runner->setModalRun([&](maintenance::autondx& form) {
            FormDriver::showActive(form.form1());
            steps << QStringLiteral("form");
            drive(form);
        });
        return runner->run();
    }

    db::DataSession session;
    std::unique_ptr<ReindexStructureUpdateRunner> runner;
    QStringList steps;
};

TEST_F(ReindexRunnerTest, ClosingTheFormReportsNotRun) {
    // Only Scmdbtn4 is clicked, so no update is started. The take-up must still follow the form,
    // or the session would stay without its containers after a cancelled run.
    EXPECT_FALSE(runWith([](maintenance::autondx& form) { FormDriver::click(form.Gendbc1->Scmdbtn4); }));
    EXPECT_EQ(steps, (QStringList{QStringLiteral("release"), QStringLiteral("form"), QStringLiteral("take up")}));
}

TEST_F(ReindexRunnerTest, SuccessfulStructureUpdateReportsSuccess) {
    messages.expect(QLatin1Char('S'), QStringLiteral("^資料結構更新完成"), 1);
    EXPECT_TRUE(runWith([](maintenance::autondx& form) { FormDriver::click(form.Gendbc1->Scmdbtn3); }));
    // The file check stands beside the return value, so a run that reports success without leaving
    // bak/as.db fails.
    EXPECT_TRUE(QFile::exists(QDir(dir.path()).filePath(QStringLiteral("bak/as.db"))));
}

// Stands in for the script host: records what the command line hands over.
class RecordingCommands final : public data::MaintenanceCommandRunner {
public:
    bool run(const QString& statement, QString*) override {
        statements << statement;
        return true;
    }
    QStringList statements;
};

TEST_F(ReindexRunnerTest, TypedCommandsOfARightfulUserGoToTheRunnerWiredAfterConstruction) {
    state._xnowuser = QStringLiteral("ADMIN");
    state.marks.setString(QString(), QString(500, QLatin1Char('0')));
    // Set after the 500 zeros, because filling the string afterwards would reset position 40 to
    // "0".
    state.marks.setMark(QString(), 40, QStringLiteral("1"));
    state._xur.setCell(9, 1, QStringLiteral("1111111111"));
    RecordingCommands commands;
    runner->setCommandRunner(&commands);
    messages.expect(QLatin1Char('S'), QStringLiteral("^完成pack all指令"), 1);
    runWith([](maintenance::autondx& form) {
        FormDriver::focus(form.Gendbc1->Getkey1->Text1);
        // Ctrl+A selects what the box already holds, so the typed text replaces it instead of
        // being added to it.
        FormDriver::press(Qt::Key_A, Qt::ControlModifier);
        FormDriver::type(QStringLiteral("@pack all"));
        FormDriver::click(form.Gendbc1->Scmdbtn1);
        FormDriver::click(form.Gendbc1->Scmdbtn4);
    });
    // The box received "@pack all" and the runner gets "pack all": the leading "@" is not part of
    // the statement.
    EXPECT_EQ(commands.statements, QStringList{QStringLiteral("pack all")});
}

}  // namespace
}  // namespace orlex::shell

// A working folder with a register table in a container, the report cursor selected
// over it, the application state and scripted services, and fakes for the printer and
// the preview windows.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "ReportFixture.h"
#include "core/common/AppState.h"
#include "core/common/Messages.h"
#include "core/common/TempFiles.h"
#include "platform/db/Container.h"
#include "platform/db/DataSession.h"
#include "platform/report/output/CurrentPrinter.h"
#include "platform/report/output/ReportJob.h"
#include "platform/report/output/ReportPreviewer.h"
#include "platform/ui/ScriptedMessageService.h"

namespace orlex::report::testing {

// Records every page printed, over every job of the session.
class FakePrinter : public CurrentPrinter {
public:
    struct Printed {
        int index = 0;       // page position in its document
        QStringList texts;   // the page's texts
    };
    QString printerName() const override { return current; }
    QString defaultPrinterName() const override { return QStringLiteral("office"); }
    bool selectPrinter(const QString& name) override { current = name; return true; }
    PrinterSettings settings() const override { return printerSettings; }
    // The settings are logged before broken is looked at, so a refused job still leaves its entry
    // in jobSettings while jobs and pages stay as they were. The device returned refers back to
    // this printer and must not outlive it.
    std::unique_ptr<PrintDevice> openDevice(const QString& layoutSettings) override {
        jobSettings << layoutSettings;
        if (broken) return nullptr;
        return std::make_unique<Device>(*this);
    }

    // Read at each openDevice call, so a test may switch it between two jobs.
    bool broken = false;  // the printer takes no job
    QString current = QStringLiteral("office");
    PrinterSettings printerSettings;
    QStringList jobSettings;
    std::vector<Printed> pages;
    // Counts begin calls, not opened devices: a device that is opened and then dropped before
    // begin adds nothing here.
    int jobs = 0;

private:
    // Holds no data of its own. Whatever it is given goes straight to the owner, so pages of
    // successive jobs pile up in one list and can still be read after the device is destroyed.
    class Device : public PrintDevice {
    public:
        explicit Device(FakePrinter& owner) : owner_(owner) {}
        ReportResult begin(const ReportDocument&) override { ++owner_.jobs; return ReportResult::success(); }
        ReportResult printPage(const ReportPage& page, int index) override {
            // Only the index and the texts are kept, so the page itself need not live beyond this
            // call.
            owner_.pages.push_back({index, pageTexts(page)});
            return ReportResult::success();
        }
        ReportResult end() override { return ReportResult::success(); }
    private:
        FakePrinter& owner_;
    };
};

class FakePreviewer : public ReportPreviewer {
public:
    // Keeps a copy, so a test can look at the document after the caller's own one is gone.
    void showWriterPreview(const ReportDocument& document) override { shown.push_back(document); }
    // Runs the job at once inside the call. The counter and the layout name are set before the
    // run, so they tell of the attempt even when the run fails; shown grows only on success.
    void openConverterPreview(ReportJob& job) override {
        ++converterOpened;
        layoutName = job.layoutName();
        ReportDocument document;
        if (job.run(document)) shown.push_back(document);
    }
    std::vector<ReportDocument> shown;
    int converterOpened = 0;
    QString layoutName;
};

class OutputTest : public ::testing::Test {
protected:
    // The order matters: the container has to be on disk before it is attached, and the table
    // filled before the query reads it. A failed ASSERT leaves SetUp at once, and GoogleTest then
    // skips the test body, so tests may use report_ without checking it.
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        state_.workdir = dir_.path();
        state_._xtemppath = QStringLiteral("temp/");
        for (const QString& key : {QString(), QStringLiteral("0")}) state_.marks.setString(key, QString(500, u' '));
        QDir(dir_.path()).mkpath(QStringLiteral("prg"));
        QDir(dir_.path()).mkpath(QStringLiteral("data"));
        const std::filesystem::path data = (dir_.path() + QStringLiteral("/data")).toStdString();
        db::ContainerDef def;
        def.name = "as";
        def.tables = {db::TableDef{"REGISTER",
                                   {db::FieldDef::C("astno", 10), db::FieldDef::C("astname", 30), db::FieldDef::C("deptno", 4),
                                    db::FieldDef::N("cost", 14, 2), db::FieldDef::D("getdate")},
                                   {}}};
        std::string error;
        ASSERT_TRUE(db::buildContainer(data, def, {}, &error)) << error;
        ASSERT_TRUE(session_.attachContainer(data, "as").ok());
        db::Cursor* table = session_.use("register");
        ASSERT_NE(table, nullptr);
        for (const RegisterRow& r : registerRows()) {
            // replace names a field but no row, so the blank record appended here is the one that
            // the five calls below fill.
            ASSERT_TRUE(table->appendBlank().ok());
            table->replace("astno", db::Value::character(r.astno));
            table->replace("astname", db::Value::character(r.astname));
            table->replace("deptno", db::Value::character(r.deptno));
            // The parse result is dereferenced unchecked, so every cost in registerRows must be a
            // valid decimal.
            table->replace("cost", db::Value::numeric(*text::Decimal::parse(r.cost)));
            table->replace("getdate", db::Value::date(r.getdate));
        }
        db::DbResult queried;
        // Sorting by deptno first keeps the rows of one department together, whatever order they
        // were appended in.
        report_ = session_.query("SELECT * FROM register ORDER BY deptno, astno", {}, "rpt_cursor", &queried);
        ASSERT_TRUE(queried.ok()) << queried.message;
        report_->goBottom();  // the output starts from the first row whatever row is current
    }

    ReportEnvironment environment() const { return {{fixtureDir()}, {fixtureDir()}, QStringLiteral("ws01"), nullptr}; }
    // The temp folder is not made by SetUp; as long as it does not exist the list is simply empty.
    QStringList tempFiles() const {
        return QDir(dir_.path() + QStringLiteral("/temp")).entryList(QDir::Files);
    }

    // Declared first so that it is destroyed last: the folder is deleted only after the session
    // and the other members working in it are gone. Further down, services_ needs script_, and
    // messages_ and temp_ need state_, so the order of these members must be kept.
    QTemporaryDir dir_;
    core::AppState state_;
    ui::ScriptedMessageService script_;
    // The same script_ object fills three of the slots, so whichever of them is used, a test sets
    // up and inspects one place. The null slots offer no service.
    ui::UiServices services_{&script_, &script_, nullptr, nullptr, &script_, nullptr};
    core::Messages messages_{state_, services_};
    core::TempFiles temp_{state_};
    db::DataSession session_;
    db::Cursor* report_ = nullptr;
    FakePrinter printer_;
    FakePreviewer previewer_;
};

}  // namespace orlex::report::testing

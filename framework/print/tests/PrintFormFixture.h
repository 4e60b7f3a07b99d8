// A sample print form carrying the print setter, whose run method records its calls,
// with scripted page-range answers, recording printer dialogs, a current printer, adjust
// windows and change log, over the framework's headless form fixture.
#pragma once

#include <QVBoxLayout>

#include <memory>
#include <optional>
#include <ostream>

#include "framework/EntryLog.h"
#include "framework/editing/AdjustWindows.h"
#include "framework/fgetkey.h"
#include "framework/print/prtseter.h"
#include "framework/stdforms.h"
#include "framework/tests/FormFixture.h"
#include "platform/report/output/CurrentPrinter.h"
#include "platform/report/output/PrinterDialogService.h"
#include "platform/report/output/ScriptedPageRangePicker.h"

namespace orlex::framework {

inline void PrintTo(const PrintRequest& r, std::ostream* os) {
    *os << "(" << r.lnPrint << ", " << r.lnBpageno << ", " << r.lnEpageno << ", \"" << r.lcXr2exp_prg.toStdString()
        << "\")";
}

}  // namespace orlex::framework

namespace orlex::framework::testing {

class FakePrinter final : public report::CurrentPrinter {
public:
    QString current = QStringLiteral("Office");
    QString printerName() const override { return current; }
    QString defaultPrinterName() const override { return QStringLiteral("Office"); }
    bool selectPrinter(const QString& name) override {
        current = name;
        return true;
    }
    report::PrinterSettings settings() const override { return {}; }
    std::unique_ptr<report::PrintDevice> openDevice(const QString&) override { return nullptr; }
};

class RecordingPrinterDialogs final : public report::PrinterDialogService {
public:
    std::optional<report::PageSetupChoice> pageSetupAnswer;  // nullopt: cancelled
    QString chosenPrinter;                                   // empty: cancelled
    QStringList calls;

    std::optional<report::PageSetupChoice> pageSetup() override {
        calls << QStringLiteral("pageSetup");
        return pageSetupAnswer;
    }
    bool currentPageSetup(report::CurrentPrinter&) override {
        calls << QStringLiteral("currentPageSetup");
        return true;
    }
    bool choosePrinter(report::CurrentPrinter& printer) override {
        calls << QStringLiteral("choosePrinter");
        return !chosenPrinter.isEmpty() && printer.selectPrinter(chosenPrinter);
    }
};

class RecordingAdjustWindows final : public AdjustWindows {
public:
    QStringList existing;  // the windows that open
    QStringList opened;    // "name|caller|cAdjPrgname" of every attempt
    bool open(const QString& name, stdforms& caller, const QString& cAdjPrgname) override {
        opened << name + QLatin1Char('|') + caller.formSetName() + QLatin1Char('|') + cAdjPrgname;
        return existing.contains(name);
    }
};

class RecordingLog final : public EntryLog {
public:
    bool present = true;
    QList<LogRecord> records;
    bool available() const override { return present; }
    void write(const LogRecord& record) override { records << record; }
};

class SamplePrintForm : public stdforms {
public:
    SamplePrintForm(const FormEnvironment& environment, const PrintSetterServices& services, const QString& setterName)
        : stdforms(environment, QStringLiteral("pdesset"), SessionKind::Shared, 3),
          services_(services),
          setterName_(setterName) {}

    fgetkey* dept = nullptr;  // a criterion: department code
    prtseter* setter = nullptr;
    QList<PrintRequest> runs;
    QList<bool> runboyShown;  // per run: runboy was visible while it ran

protected:
    void createMembers() override {
        form1()->setWindowTitle(QStringLiteral("減損明細表"));
        auto* layout = new QVBoxLayout(form1());
        dept = new fgetkey(*this, form1());
        dept->Label1->setText(QStringLiteral("部門代號"));
        dept->Text1->pshowselect = QStringLiteral("dept");
        dept->Text1->pshowkey = QStringLiteral("deptno");
        layout->addWidget(dept);
        setter = new prtseter(*this, services_, form1(), setterName_);
        setter->setRunMethod([this](const PrintRequest& request) {
            runs << request;
            runboyShown << !setter->runboy->isHidden();
        });
        layout->addWidget(setter);
    }

private:
    PrintSetterServices services_;
    QString setterName_;
};

class PrintFormFixture : public FormFixture {
protected:
    PrintFormFixture() : pageRanges([](const QString& f) { ADD_FAILURE() << f.toStdString(); }) {
        environment.entryLog = &log;
        services = {&pageRanges, &printerDialogs, &printer, &adjustWindows};
    }

    // A print form opened with `arguments` (a menu position, or none as a slip print).
    std::unique_ptr<SamplePrintForm> open(const QVariantList& arguments = {},
                                          const QString& setterName = QStringLiteral("Prtseter2")) {
        auto form = std::make_unique<SamplePrintForm>(environment, services, setterName);
        form->start(arguments);
        return form;
    }
    void setEnglish(bool english) {
        state.marks.setMark(QStringLiteral("0"), 97, english ? QStringLiteral("!") : QStringLiteral(" "));
    }

    report::ScriptedPageRangePicker pageRanges;
    RecordingPrinterDialogs printerDialogs;
    FakePrinter printer;
    RecordingAdjustWindows adjustWindows;
    RecordingLog log;
    PrintSetterServices services;
};

}  // namespace orlex::framework::testing

// The running program for report menu tests: the shipped layouts in the working folder,
// kind 1 into a PDF-file printer, and each writer preview printed into a PDF of its own.
#pragma once

#include <QApplication>
#include <QDir>
#include <QPrinter>
#include <QTimer>

#include <memory>

#include "framework/print/prtseter.h"
#include "framework/testing/PdfReportOutput.h"
#include "platform/report/widgets/DesktopReportEnvironment.h"
#include "platform/report/widgets/QtCurrentPrinter.h"
#include "platform/report/widgets/WriterPreviewDialog.h"
#include "shell/ShippedFiles.h"
#include "shell/tests/ProgramRunFixture.h"

namespace orlex::reports::testing {

class ReportMenuFixture : public shell::testing::ProgramRunFixture {
protected:
    void SetUp() override {
        writeSettings({});
        shell::installMissingFiles(QStringLiteral(ORLEX_SOURCE_DIST_RPT), QDir(dir.path()).filePath(QStringLiteral("rpt")));
    }

    static db::Value c(const std::string& text) { return db::Value::character(text); }
    static db::Value n(double v) { return db::Value::numeric(*text::Decimal::parse(std::to_string(v))); }
    static db::Value d(int y, int m, int day) { return db::Value::date(*text::Date::make(y, m, day)); }

    // The program's current printer writes the next job into a new PDF file.
    QString nextPdf() {
        const QString path = QDir(dir.path()).filePath(QStringLiteral("out%1.pdf").arg(pdfs_++));
        QPrinter& printer = desktopServices->reports().printer().printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        return path;
    }

    // The print button (kind 1) into a PDF-file printer; the text read back.
    QString printKindOne(framework::prtseter& setter) {
        const QString path = nextPdf();
        setter.prtbtn->click();
        return QFile::exists(path) ? framework::testing::pdfText(path) : QString();
    }

    // The preview button; every writer preview it opens prints into a PDF of its own and
    // closes. The texts in the order the previews came.
    QStringList printEachPreview(framework::prtseter& setter) {
        auto texts = std::make_shared<QStringList>();
        auto watching = std::make_shared<bool>(true);
        auto poll = std::make_shared<std::function<void()>>();
        *poll = [this, texts, watching, poll] {
            if (!*watching) return;
            if (auto* preview = qobject_cast<report::WriterPreviewDialog*>(QApplication::activeModalWidget())) {
                const QString path = nextPdf();
                EXPECT_TRUE(preview->print().ok());
                *texts << framework::testing::pdfText(path);
                preview->reject();
            }
            QTimer::singleShot(5, *poll);
        };
        QTimer::singleShot(5, *poll);
        setter.prvbtn->click();
        *watching = false;
        *poll = {};
        ui::testing::FormDriver::settle();
        return *texts;
    }

    QStringList reportTablesLeft() const {
        return QDir(state.resolvedTempPath()).entryList(QDir::Files);
    }

private:
    int pdfs_ = 0;
};

}  // namespace orlex::reports::testing

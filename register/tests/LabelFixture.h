// A small register for the label and barcode tests, and report output that keeps each
// preview's page model and writes it to a PDF file.
#pragma once

#include <QDir>

#include "core/output/ExportSaveDialog.h"
#include "framework/testing/ContainerFormFixture.h"
#include "framework/testing/PdfReportOutput.h"
#include "platform/report/engine/PdfExporter.h"
#include "platform/report/output/ReportOutput.h"

namespace orlex::assets::testing {

// Sets up the register and the report services that the label and barcode tests share. The fixture
// fills the lookup tables and four assets, then gives windows a factory for report output wired to
// its own messages, temp files and previewer. A preview asked for through that output ends in
// KeepingPreviewer, which keeps the page model and writes a PDF instead of showing a window. The
// factory reads the fixture's members when it is called, so a derived test can still change them
// in its constructor.
class KeepingPreviewer final : public report::ReportPreviewer {
public:
    explicit KeepingPreviewer(QString folder) : folder_(std::move(folder)) {}
    std::vector<report::ReportDocument> documents;
    QStringList pdfs;
    void showWriterPreview(const report::ReportDocument& document) override {
        documents.push_back(document);
        std::vector<int> pages;
        // Page numbers passed to the exporter start at 0, and the whole document is written.
        for (int n = 0; n < document.totalPages(); ++n) pages.push_back(n);
        // Numbered by the PDFs written so far: labels0.pdf, then labels1.pdf.
        const QString path = folder_ + QStringLiteral("/labels%1.pdf").arg(pdfs.size());
        // On failure this returns at once, leaving the document kept but no path added, so the two
        // lists can differ in length.
        ASSERT_TRUE(report::PdfExporter::write(document, pages, path).ok());
        pdfs << path;
    }
    void openConverterPreview(report::ReportJob&) override {}

    // The barcodes of the last document in page and item order.
    QStringList barcodes() const {
        QStringList out;
        // back() on an empty vector is undefined, so no preview yet gives an empty list.
        if (documents.empty()) return out;
        for (const report::ReportPage& page : documents.back().pages)
            for (const report::PageItem& item : page.items)
                if (item.kind == report::ItemKind::Barcode) out << item.text;
        return out;
    }

private:
    QString folder_;
};

class LabelFixture : public framework::testing::ContainerFormFixture {
protected:
    LabelFixture() : msg(state, environment.ui), temp(state), previewer(dir.path()) {
        // The temp folder has to exist before a run writes to it and before tempFiles() lists it.
        QDir().mkpath(state.resolvedTempPath());
        // Captures the fixture itself, so windows that hold these services must be gone before it
        // is. The members declared further down are ready by the time a window calls this.
        services.reportOutput = [this](db::DataSession& s) {
            report::ReportEnvironment where;
            where.layoutFolders = {QStringLiteral(ORLEX_SOURCE_DIST_RPT)};
            report::ReportOutputServices output;
            output.state = &state;
            output.messages = &msg;
            output.tempFiles = &temp;
            output.previewer = &previewer;
            output.exportFiles = &exportFiles;
            // Read at call time: LabelExportTest sets its recorder after this constructor has
            // finished, and it still takes effect.
            output.spreadsheet = spreadsheet;
            return report::ReportOutput(s, where, output);
        };
        insert("astkind", {{"kindno", c("K1")}, {"kindname", c("電腦設備")}});
        // K10 begins with K1, as T10 does with T1 and A10 with A1. A filter or lookup that matched
        // only the beginning of a code would show up in the tests.
        insert("astkind", {{"kindno", c("K10")}, {"kindname", c("辦公家具")}});
        insert("dept", {{"deptno", c("D1")}, {"deptname", c("管理部")}});
        insert("dept", {{"deptno", c("D2")}, {"deptname", c("業務部")}});
        insert("keeper", {{"keeperno", c("P1")}, {"keepname", c("王小明")}, {"deptno", c("D1")}});
        insert("keeper", {{"keeperno", c("P2")}, {"keepname", c("李大華")}, {"deptno", c("D2")}});
        insert("company", {{"titleno", c("T1")}, {"titlename", c("總公司")}});
        insert("company", {{"titleno", c("T10")}, {"titlename", c("分公司")}});
        // The number before the date goes into tabchk. A1 and A3 have 0, A10 has 1 and A2 has 2,
        // so tests can tell the off-book A10 from the rest.
        asset("A1", "桌上電腦", "K1", "D1", "P1", "T1", 0, d(2023, 1, 10));
        asset("A10", "會議桌", "K10", "D2", "P2", "T1", 1, d(2023, 6, 1));
        asset("A2", "筆記型電腦", "K1", "D1", "P2", "T1", 2, d(2024, 2, 1));
        // The one asset without an acquisition date, needed for the edges of a date range.
        asset("A3", "印表機", "K10", "D2", "P1", "T10", 0, text::Date());
    }
    void asset(const char* no, const char* name, const char* kind, const char* dept, const char* keeper,
               const char* company, int offBook, const text::Date& acquired) {
        insert("asset", {{"astno", c(no)},        {"astname", c(name)},       {"kindno", c(kind)},
                         {"deptno", c(dept)},     {"keeperno", c(keeper)},    {"titleno", c(company)},
                         {"tabchk", db::Value::integer(offBook)}, {"getdate", db::Value::date(acquired)},
                         {"astspec", c("SPEC")},  {"unit", c("台")},           {"nusey", db::Value::numeric(5)}});
    }
    static QStringList names(const std::vector<const char*>& texts) {
        QStringList out;
        for (const char* t : texts) out << QString::fromUtf8(t);
        return out;
    }
    // Dereferences the result unchecked, so pass real calendar dates only; an empty date is
    // written as text::Date().
    static text::Date d(int y, int m, int day) { return *text::Date::make(y, m, day); }

    // The asset numbers of the table the copies list was opened over, in its order.
    QStringList numbersOfSelected() {
        QStringList numbers;
        db::Cursor* rows = session.cursor(session.selectedAlias());
        // No table behind the selected alias gives an empty list instead of a crash.
        if (!rows) return numbers;
        for (rows->goTop(); !rows->eof(); rows->skip()) numbers << QString::fromStdString(rows->value("astno").text());
        // Back to the first row, so that a copies list still open over this table does not find
        // its cursor at the end.
        rows->goTop();
        return numbers;
    }
    QStringList tempFiles() const { return QDir(state.resolvedTempPath()).entryList(QDir::Files); }

    core::Messages msg;
    core::TempFiles temp;
    KeepingPreviewer previewer;
    core::ExportSaveDialog exportFiles{state, &dialogs, host.networkIdentity()};
    // Not owned. A test that sets it must keep the object alive as long as its windows can export.
    report::SpreadsheetOpener* spreadsheet = nullptr;  // where exported files open; none by default
    framework::PrintSetterServices services;
};

}  // namespace orlex::assets::testing

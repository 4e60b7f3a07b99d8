// The output calls: page-count pre-run, the output kinds and the export fallbacks.
#include "platform/report/output/ReportOutput.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "platform/report/engine/DocumentArchiveWriter.h"
#include "platform/report/engine/DocumentSink.h"
#include "platform/report/engine/Layout.h"
#include "platform/report/engine/PageCounter.h"
#include "platform/report/engine/PdfPageWriter.h"
#include "platform/report/engine/PrinterFault.h"
#include "platform/report/engine/ReportPrinter.h"
#include "platform/report/engine/TeePageSink.h"
#include "platform/report/engine/TextExporter.h"

namespace orlex::report {

namespace {

// Lays a layout out over the selected cursor and sends the pages to a printer, a preview, a text
// file or a PDF, or hands the rows to an export script. The page paths build a ReportJob on the
// session's selected alias and pass it down, and outcomes come back as ReportResult. The page
// total travels through the caller's variables under kPageTotal, so countPages has to finish
// before a layout that reads the total is laid out for output. Each service pointer may be null
// and is tested before use.
constexpr int kYes = ReportMessages::kYes;

// A variable that is missing and one of another type both give the fallback, so the text "12"
// counts as no number. The value is narrowed to int, which is enough for page counts and the small
// negative codes pageCountFor knows.
int numberOr(const ReportVariables& variables, const QString& name, int fallback) {
    const auto value = variables.get(name.toStdString());
    if (!value || value->type() != ValueType::Number) return fallback;
    return int(value->asNumber().toLongLong());
}

void setNumber(ReportVariables& variables, const QString& name, int number) {
    variables.set(name.toStdString(), ReportValue::number(text::Decimal(number)));
}

// Page indexes start at 0: a document of three pages gives 0, 1, 2, and an empty document gives an
// empty list.
std::vector<int> everyPage(const ReportDocument& document) {
    std::vector<int> pages;
    for (int i = 0; i < document.totalPages(); ++i) pages.push_back(i);
    return pages;
}

// Every file of the folder whose name is `base` or `base` followed by an extension.
void removeEveryExtension(const QString& path) {
    const QFileInfo info(path);
    QDir folder = info.dir();
    // The names are listed before anything is removed, so the loop does not walk a folder that
    // changes under it. The dot in the comparison protects neighbours: for a base of F12 it
    // removes F12 and F12.dat but leaves F123.dat alone.
    const QStringList entries = folder.entryList(QDir::Files);
    for (const QString& entry : entries)
        if (entry == info.fileName() || entry.startsWith(info.fileName() + u'.')) folder.remove(entry);
}

// A plain substring search, in which only the expression is lowered, so the name must already be
// in lower case. A longer identifier or a quoted text that contains the name also matches. For
// countPages such a false match only costs a second pass, while a missed one would print a wrong
// total.
bool mentions(const std::string& expression, const std::string& lowerName) {
    std::string lower = expression;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return lower.find(lowerName) != std::string::npos;
}

// An absent band reads nothing. The print conditions count as well as the printed expressions,
// since a total used there decides whether something appears at all.
bool bandReads(const std::optional<LayoutBand>& band, const std::string& name) {
    if (!band) return false;
    if (mentions(band->printWhen, name)) return true;
    return std::any_of(band->items.begin(), band->items.end(),
                       [&](const LayoutItem& item) { return mentions(item.expression, name) || mentions(item.printWhen, name); });
}

// Whether any expression of the layout names the variable (written in lower case).
bool layoutReads(const Layout& layout, const std::string& name) {
    for (const auto* band : {&layout.title, &layout.pageHeader, &layout.columnHeader, &layout.detail, &layout.pageFooter,
                             &layout.summary})
        if (bandReads(*band, name)) return true;
    // Group expressions and the layout's variables are searched too, because a total can reach the
    // page through them without any band item naming it.
    for (const LayoutGroup& group : layout.groups)
        if (mentions(group.expression, name) || bandReads(group.header, name) || bandReads(group.footer, name)) return true;
    return std::any_of(layout.variables.begin(), layout.variables.end(),
                       [&](const LayoutVariable& v) { return mentions(v.expression, name); });
}

}  // namespace

ReportOutput::ReportOutput(db::DataSession& session, ReportEnvironment environment, ReportOutputServices services)
    : session_(session), environment_(std::move(environment)), services_(std::move(services)) {
    // The members are used from here on, as the parameters have been moved from. Date format,
    // decimals and mask are read once and copied into the environment that each job receives, so a
    // later change of these settings does not reach an existing ReportOutput. Without settings the
    // environment stays as the caller passed it.
    if (!services_.state) return;
    const ReportSettings& state = *services_.state;
    environment_.dateFormat = state.reportDateFormat();
    environment_.programValues.set("cAmodec", ReportValue::text(state.amountDecimals().toStdString()));
    environment_.programValues.set("cAmopic", ReportValue::text(state.amountMask().toStdString()));
}

// Mark 112 wins over the caller's number when it is "1" or "2"; any other mark leaves the choice
// to nTotpage. With a blank mark, 0 or -2 counts silently and -1 counts through a temporary file,
// while 12 is taken as a total already known, so no pre-run is made and 12 stays in place.
ReportOutput::PageCount ReportOutput::pageCountFor(const QString& mark112, int nTotpage) {
    if (mark112 == u"1") return PageCount::Silent;
    if (mark112 == u"2") return PageCount::TemporaryFile;
    switch (nTotpage) {
    case 0:
    case -2: return PageCount::Silent;
    case -1: return PageCount::TemporaryFile;
    default: return PageCount::None;
    }
}

QString ReportOutput::text(const char* chinese, const char* english) const {
    // The language is asked for on each call, and Chinese is used when there are no settings. Both
    // literals of a pair have to begin with the same window letter, because msgbox receives the
    // chosen text unchanged.
    return QString::fromUtf8(services_.state && services_.state->englishTexts() ? english : chinese);
}

// Without a message service the answer is 0, which differs from kYes, so the questions in
// exportScript then count as declined.
int ReportOutput::msgbox(const QString& text) { return services_.messages ? services_.messages->msgbox(text) : 0; }

ReportResult ReportOutput::xReport2(int kind, const QString& layout, int first, int last, const QString& exportScript,
                                    ReportVariables& variables) {
    // A missing or non-numeric total becomes 0 here, so the variable exists for the layout and the
    // script. With a mark 112 other than "1" or "2", that 0 also leads pageCountFor to a silent
    // pre-run.
    setNumber(variables, kPageTotal, numberOr(variables, kPageTotal, 0));
    ReportResult result;
    if (kind == 6) {
        // The parameter hides the method of the same name, so the call needs the explicit this.
        result = this->exportScript(exportScript, variables);
    } else if (kind >= 1 && kind <= 3) {
        msgbox(text("C報表資料整理中,請稍後!....", "CReport data compilation, please wait!...."));
        ReportJob job(session_, QString::fromStdString(session_.selectedAlias()), layout, environment_, variables);
        const QString mark112 = services_.state ? services_.state->getmark(112, 1) : QString();
        const PageCount count = pageCountFor(mark112, numberOr(variables, kPageTotal, 0));
        if (kind == 1) {
            result = print(job, PageRange::fromBounds(first, last), count);
        } else if (kind == 2) {
            // The preview keeps its pages: it shows and searches them.
            ReportDocument document;
            DocumentSink keep(document);
            bool shown = false;
            // The sink fills the document during the pre-run only if the layout ignores the total.
            // Otherwise shown stays false, the document is still empty, and the run below lays the
            // report out again with the total now set.
            result = countPages(job, count, &keep, &shown);
            if (result && !shown) result = job.run(document);
            if (result && !services_.previewer) result = ReportResult::failure(ReportCode::NotFound, QStringLiteral("無報表預覽視窗"));
            if (result) services_.previewer->showWriterPreview(document);
        } else {
            // No sink is passed because the converter's window receives the job itself and runs it
            // again. The pre-run only leaves the total in the variables that the job refers to.
            result = countPages(job, count);
            if (result && !services_.previewer) result = ReportResult::failure(ReportCode::NotFound, QStringLiteral("無報表預覽視窗"));
            if (result) services_.previewer->openConverterPreview(job);
        }
    }
    // The leading W selects the message window. A cancelled file choice or a declined question
    // comes back as success and therefore shows nothing here.
    if (!result) msgbox(u'W' + result.message);
    return result;
}

ReportResult ReportOutput::countPages(ReportJob& job, PageCount count, PageSink* output, bool* delivered) {
    if (delivered) *delivered = false;
    // With no pre-run asked for, the caller's nTotpage is left untouched and delivered stays
    // false, so the caller makes its own output pass.
    if (count == PageCount::None) return ReportResult::success();
    // The layout has to be loaded before layoutReads can search its expressions further down.
    if (ReportResult loaded = job.load(); !loaded) return loaded;
    // The total is reset before the pass, so a layout that reads it sees 0 during counting and not
    // a code such as -1.
    setNumber(job.variables(), kPageTotal, 0);
    QString file;
    if (count == PageCount::TemporaryFile) {
        if (!services_.tempFiles) return ReportResult::failure(ReportCode::NotFound, QStringLiteral("無暫存檔名"));
        file = services_.tempFiles->tempfile(QStringLiteral("F"));
        QDir().mkpath(QFileInfo(file).absolutePath());
    }
    PageCounter counter;
    DocumentArchiveWriter archive(file);
    PageSink& counting = count == PageCount::TemporaryFile ? static_cast<PageSink&>(archive) : counter;
    // The count cannot change what a layout that never reads it prints.
    const bool alongside = output && !layoutReads(job.layout(), kPageTotal.toLower().toStdString());
    TeePageSink both(counting, alongside ? *output : counter);
    // There are three cases. Without delivery only the counting sink gets the pages. A silent
    // count with delivery writes straight to the output, since the tally does the counting. A
    // temporary-file count with delivery goes through the tee to the archive and the output.
    PageSink& sink = !alongside ? counting : count == PageCount::Silent ? *output : both;
    PageTally tally;
    const ReportResult run = job.stream(sink, &tally);
    // The work file is removed before the result is looked at, so a failed run leaves nothing
    // behind either.
    if (!file.isEmpty()) removeEveryExtension(file);
    if (!run) return run;
    // The two modes can give different totals: the silent one takes the number of pages laid out,
    // the other the number carried by the last page. If page numbering restarts within a report,
    // these need not agree.
    setNumber(job.variables(), kPageTotal, count == PageCount::Silent ? tally.pages : tally.lastPageNumber);
    if (delivered) *delivered = alongside;
    return ReportResult::success();
}

ReportResult ReportOutput::print(ReportJob& job, const PageRange& range, PageCount count) {
    // Loading comes first because the device is opened with the printer settings stored in the
    // layout.
    if (ReportResult loaded = job.load(); !loaded) return loaded;
    if (!services_.printer) return ReportResult::failure(ReportCode::NotFound, QStringLiteral("未設定印表機"));
    const std::unique_ptr<PrintDevice> device = services_.printer->openDevice(job.layout().printerSettings);
    if (!device) return printerFault(services_.printer->printerName());
    ReportPrinter printer(*device, range);
    bool printed = false;
    // A failed pre-run ends the print, since some pages may already have gone to the printer and a
    // second pass would print them again. If the pre-run delivered the pages, its success is the
    // final result.
    if (ReportResult counted = countPages(job, count, &printer, &printed); !counted || printed) return counted;
    return job.stream(printer);
}

ReportResult ReportOutput::exportScript(const QString& exportScript, ReportVariables& variables) {
    const QString name = exportScript.trimmed();
    // The name becomes a file name in prg: it may not lead anywhere else.
    if (name.isEmpty() || name.contains(u'/') || name.contains(u'\\') || name.contains(QStringLiteral("..")))
        return ReportResult::failure(ReportCode::NotFound, QStringLiteral("匯出格式檔名稱不正確: %1").arg(name));
    const QString scriptFile = name + QStringLiteral(".js");
    if (services_.scripts) {
        // A script that is found decides the outcome alone: even when it fails, the raw export and
        // the template are not offered.
        const QString path = services_.scripts->find(scriptFile);
        if (!path.isEmpty()) return services_.scripts->run(path, variables);
    }
    if (services_.state) services_.state->clearChoice();
    if (msgbox(text("Y匯出格式檔未製作,檔名:", "YExport format file is not produced,filename:") + scriptFile +
               text("  !以原始資料匯出EXCEL", "  !Export raw excel data")) == kYes)
        return rawExport(name.startsWith(QStringLiteral("ex_"), Qt::CaseInsensitive) ? name.mid(3) : name);
    if (services_.state) services_.state->clearChoice();
    if (msgbox(text("Y自動產生匯出格式檔:", "YAutomatically generate the export format file:") + scriptFile) == kYes)
        return copyTemplate(name);
    // Declining both questions is a normal end and not an error.
    return ReportResult::success();
}

ReportResult ReportOutput::rawExport(const QString& formName) {
    db::Cursor* cursor = session_.selected();
    if (!cursor) return ReportResult::failure(ReportCode::NotFound, QStringLiteral("無報表資料可匯出"));
    if (!services_.exportFiles) return ReportResult::failure(ReportCode::NotFound, QStringLiteral("無存檔視窗可選匯出檔"));
    const QString file = services_.exportFiles->choose(formName, QStringLiteral("csv"), QStringLiteral("CSV (*.csv)"));
    if (file.isEmpty()) return ReportResult::success();  // cancelled: nothing is written
    // The rows are written before the spreadsheet is opened, and a failed write returns at once,
    // so no incomplete file is shown to the user.
    if (const db::DbResult copied = cursor->copyToCsv(std::filesystem::path(file.toStdString())); !copied.ok())
        return ReportResult::failure(ReportCode::IoError, QString::fromStdString(copied.message));
    if (services_.spreadsheet) return services_.spreadsheet->open(file, true);
    msgbox(text("S資料已匯出:", "SData exported to:") + file);
    return ReportResult::success();
}

ReportResult ReportOutput::copyTemplate(const QString& scriptName) {
    static const QString templateName = QStringLiteral("stdrptexport");
    if (!services_.state) return ReportResult::failure(ReportCode::NotFound, QStringLiteral("無工作目錄"));
    QDir prg(services_.state->workPath(QStringLiteral("prg")));
    int copied = 0;
    // The list is a snapshot, so copies made in the loop are not visited as further templates.
    const QStringList entries = prg.entryList(QDir::Files);
    for (const QString& entry : entries) {
        const qsizetype dot = entry.indexOf(u'.');
        if (dot < 0 || entry.left(dot).compare(templateName, Qt::CaseInsensitive) != 0) continue;
        // Everything from the first dot on is kept and the whole name is lowered: for ex_Sales,
        // the entry StdRptExport.JS becomes ex_sales.js.
        const QString target = (scriptName + entry.mid(dot)).toLower();
        // QFile::copy refuses to overwrite an existing file, so an old target has to go first. If
        // a later copy fails, the targets already written stay in place.
        prg.remove(target);
        if (!QFile::copy(prg.filePath(entry), prg.filePath(target)))
            return ReportResult::failure(ReportCode::IoError, QStringLiteral("無法複製匯出範本到 prg/%1").arg(target));
        ++copied;
    }
    if (copied == 0)
        return ReportResult::failure(ReportCode::NotFound, QStringLiteral("找不到匯出範本 prg/%1").arg(templateName));
    msgbox(text("S自生匯出格式檔:", "SAutomatically generate the export format file:") + QStringLiteral("prg/") +
           scriptName.toLower() + QStringLiteral(".*") +
           text(" 已完成,修改格式請至調整功能修改", " Completed, modify the format to adjust the function to modify"));
    return ReportResult::success();
}

ReportResult ReportOutput::xReport(int kind, const QString& layout, int conversionKind, ReportVariables& variables) {
    ReportJob job(session_, QString::fromStdString(session_.selectedAlias()), layout, environment_, variables);
    ReportResult result;
    if (kind == 1) {
        PageRange range;
        if (services_.state && services_.state->getmark(78, 1) == u"1") {
            // The range is asked for before anything is laid out, and print is then called without
            // a pre-run, so nTotpage keeps the caller's value.
            const auto [first, last] = getpageno(variables);
            range = PageRange::fromBounds(first, last);
        }
        result = print(job, range);
    } else if (kind == 2) {
        ReportDocument document;
        result = job.run(document);
        if (result && !services_.previewer) result = ReportResult::failure(ReportCode::NotFound, QStringLiteral("無報表預覽視窗"));
        if (result) services_.previewer->showWriterPreview(document);
    } else if (kind == 3) {
        int conversion = conversionKind;
        // A blank or non-numeric mark converts to 0, which the next line turns into 3, the text
        // file. A non-zero argument from the caller never consults the mark.
        if (conversion == 0 && services_.state) conversion = services_.state->getmark(58, 1).trimmed().toInt();
        if (conversion == 0) conversion = 3;
        if (conversion == 1) {
            result = services_.spreadsheetList ? services_.spreadsheetList()
                                               : ReportResult::failure(ReportCode::NotFound, QStringLiteral("無試算表清單程式"));
        } else if (conversion == 3) {
            if (!services_.tempFiles) return ReportResult::failure(ReportCode::NotFound, QStringLiteral("無暫存檔名"));
            const QString file = services_.tempFiles->tempfile(QStringLiteral("F")) + QStringLiteral(".txt");
            QDir().mkpath(QFileInfo(file).absolutePath());
            msgbox(text("C檔案名稱:", "CFilename:") + file);
            ReportDocument document;
            result = job.run(document);
            if (result) result = TextExporter::write(document, everyPage(document), file, {});
            if (result) msgbox(text("S檔案名稱:", "SFilename:") + file + text("  轉檔完成", "  Conversion to complete"));
        }
    }
    if (!result) msgbox(u'W' + result.message);
    return result;
}

ReportResult ReportOutput::bz_rpt2pdf(const QString&, const QString& layout, const QString& outputFile,
                                      ReportVariables& variables) {
    ReportJob job(session_, QString::fromStdString(session_.selectedAlias()), layout, environment_, variables);
    PdfPageWriter pdf(outputFile);
    ReportResult result = job.stream(pdf);
    // The default printer is selected whatever the result of the run, so a failed PDF also changes
    // the current printer.
    if (services_.printer) services_.printer->selectPrinter(services_.printer->defaultPrinterName());
    if (!result) msgbox(u'W' + result.message);
    return result;
}

std::pair<int, int> ReportOutput::getpageno(const ReportVariables& variables) {
    const int total = numberOr(variables, kPageTotal, 100);
    if (!services_.pageNumbers) return {1, total};
    auto [first, last] = services_.pageNumbers->pick(text("列印頁數選擇視窗", "Print pages to select"), total, 1, total);
    if (last < first) {
        // The message names the values as they will stand after the swap: for an entry of 9 to 3
        // it reads from 3 to 9, each padded to five places.
        msgbox(text("S頁數起迄輸入錯誤,電腦自動調整為從", "Spage number input error,computer automatically replace from") +
               QStringLiteral("%1").arg(last, 5) + text(" 至 ", " to ") + QStringLiteral("%1").arg(first, 5));
        std::swap(first, last);
    }
    return {first, last};
}

}  // namespace orlex::report

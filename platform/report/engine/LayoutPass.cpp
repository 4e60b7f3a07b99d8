// The layout pass. One Run object holds the state of a pass over the rows: the page
// being filled, the vertical position on it, the page number and the group values.
#include "platform/report/engine/LayoutPass.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImage>

#include <algorithm>

#include "platform/report/engine/DocumentSink.h"
#include "platform/report/engine/PageCounter.h"
#include "platform/report/engine/ReportTotals.h"
#include "platform/report/engine/TextMetrics.h"
#include "platform/report/engine/ValueFormatter.h"

namespace orlex::report {

namespace {

// Lays out the rows of a source as pages and hands them to a PageSink. run() and stream() check
// the expressions first; layOut() then creates a fresh Run for each pass, so no state carries over
// from a counting pass to the printing one. Run::execute() starts the sink, walks the rows as
// bands or as labels, and finishes the sink. Body bands go through placeBand(), which decides on
// page breaks, while emitBand() turns layout items into page items. The first expression error or
// a sink failure is kept in the Run and ends the row loops.
template <typename F>
void forEachBand(const Layout& layout, F&& f) {
    for (const auto* band : {&layout.title, &layout.pageHeader, &layout.columnHeader, &layout.detail, &layout.pageFooter, &layout.summary})
        if (*band) f(**band);
    for (const LayoutGroup& group : layout.groups) {
        if (group.header) f(*group.header);
        if (group.footer) f(*group.footer);
    }
}

// Serves both the syntax check and the search for _pagetotal, so an expression field added to the
// layout has to be added here too. Empty optional expressions are skipped; a group's expression is
// passed on even when empty.
template <typename F>
void forEachExpression(const Layout& layout, F&& f) {
    for (const LayoutGroup& group : layout.groups) f(group.expression);
    for (const LayoutVariable& variable : layout.variables)
        if (!variable.expression.empty()) f(variable.expression);
    forEachBand(layout, [&](const LayoutBand& band) {
        if (!band.printWhen.empty()) f(band.printWhen);
        for (const LayoutItem& item : band.items) {
            if (!item.printWhen.empty()) f(item.printWhen);
            if (!item.expression.empty()) f(item.expression);
            if (!item.decimals.empty()) f(item.decimals);
        }
    });
}

// Trailing blanks are cut from every value, leading ones only from numbers, because the item's
// alignment places the text, not padding. A number formatted as "   12.50" gives "12.50", while a
// text "  ab " keeps its indent. A value of blanks only becomes empty.
QString displayText(const ReportValue& value, const std::string& mask, text::DateFormat dates) {
    std::string text = ValueFormatter::format(value, mask, dates);
    const size_t end = text.find_last_not_of(' ');
    text.erase(end == std::string::npos ? 0 : end + 1);
    if (value.type() == ValueType::Number) text.erase(0, std::min(text.find_first_not_of(' '), text.size()));
    return QString::fromUtf8(text);
}

}  // namespace

class LayoutPass::Run {
public:
    // Works on a copy of the caller's variables, so a counting pass and the printing pass begin
    // with the same values. Without any, the copy starts empty.
    Run(const LayoutPass& pass, int pageTotal)
        : pass_(pass), layout_(pass.layout_), pageTotal_(pageTotal),
          variables_(pass.variables_ ? *pass.variables_ : ReportVariables()), totals_(layout_.variables, variables_) {}

    ReportResult execute(PageSink& sink, PageTally* tally) {
        ReportDocument frame;
        frame.layoutName = layout_.name;
        frame.pageWidth = layout_.pageWidth;
        frame.pageHeight = layout_.pageHeight;
        frame.landscape = layout_.landscape;
        // A sink that fails to start gets no finish() call; after a good start it gets one
        // whatever happens.
        if (ReportResult started = sink.start(frame); !started) return started;
        sink_ = &sink;
        keepItems_ = sink.keepsItems();
        if (layout_.labels) runLabels();
        else runBands();
        // The last page is still open here. It has to be handed over before the tally is taken,
        // since flush() sets both numbers, and before finish() closes the sink.
        flush();
        if (tally) *tally = PageTally{pagesDone_, lastPageNumber_};
        // An expression error takes precedence over a sink failure.
        if (!error_.isEmpty()) return sink.finish(ReportResult::failure(ReportCode::InvalidExpression, error_));
        return sink.finish(sinkResult_);
    }

private:
    // The value is returned even on failure, and the pass goes on until the next failed() check.
    // Only the first error is kept. The context takes the page number of the moment, so an
    // expression evaluated after a page break sees the new page.
    ReportValue evaluate(const std::string& expression, long row) {
        EvaluationContext context{&pass_.source_, row, &variables_, pageNumber_, pageTotal_, pass_.dateFormat_};
        ExpressionOutcome outcome = pass_.evaluator_.evaluate(expression, context);
        if (!outcome.ok() && error_.isEmpty()) error_ = outcome.error;
        return outcome.value;
    }

    bool printWhen(const std::string& expression, long row) {
        return expression.empty() || evaluate(expression, row).asLogical();
    }

    bool failed() const { return !error_.isEmpty() || !sinkResult_; }

    // Hands the page being filled to the sink and lets it go.
    void flush() {
        // No page is open before the first openPage(), nor in a label run where no row prints.
        if (!pageOpen_) return;
        pageOpen_ = false;
        // After a failure the page is dropped rather than passed on.
        if (failed()) return;
        lastPageNumber_ = page_.pageNumber;
        // The sink gets the index counted from 0, and the increment leaves pagesDone_ as the
        // number of pages handed over.
        sinkResult_ = sink_->add(std::move(page_), pagesDone_++);
        page_ = ReportPage{};
    }

    // A page reaches the sink only when the next one opens or the pass ends, which leaves
    // endPage() time to add the footer.
    void openPage(int number) {
        flush();
        page_ = ReportPage{number, {}};
        pageOpen_ = true;
    }

    void accumulate(long row) {
        totals_.accumulate([&](const std::string& expression) { return evaluate(expression, row); });
    }

    // ---- bands

    void runBands() {
        const long rows = pass_.source_.rowCount();
        const size_t groupCount = layout_.groups.size();
        std::vector<ReportValue> keys(groupCount);
        // Runs before the row loop, so a source without rows still yields a page with title,
        // headers, summary and footer.
        startPage(0, false, true);
        for (long row = 0; row < rows && !failed(); ++row) {
            std::vector<ReportValue> rowKeys(groupCount);
            for (size_t g = 0; g < groupCount; ++g) rowKeys[g] = evaluate(layout_.groups[g].expression, row);
            // The outermost group whose value changed; groupCount means no break. Going from (A,
            // 1) to (B, 1) gives level 0, so the inner group breaks too although its value is the
            // same. Row 0 takes level 0 to print all headers.
            size_t breakLevel = row == 0 ? 0 : groupCount;
            for (size_t g = 0; row > 0 && g < groupCount; ++g)
                if (!(rowKeys[g] == keys[g])) { breakLevel = g; break; }
            // Footers close from the innermost group outwards and are evaluated on the previous
            // row, the last of the ended group. The totals are reset only afterwards, as the
            // footers still print them.
            for (size_t g = groupCount; row > 0 && g-- > breakLevel;)
                if (layout_.groups[g].footer) placeBand(*layout_.groups[g].footer, row - 1);
            if (row > 0 && breakLevel < groupCount) totals_.resetGroupsFrom(int(breakLevel));
            for (size_t g = breakLevel; g < groupCount; ++g) {
                const LayoutGroup& group = layout_.groups[g];
                if (row > 0 && (group.newPage || group.resetPageNumber)) {
                    // The old page is closed before the page number changes, so its footer shows
                    // the old number. Row 0 needs no break, as it already stands on a fresh page.
                    endPage(row - 1);
                    pageNumber_ = group.resetPageNumber ? 1 : pageNumber_ + 1;
                    startPage(row, false, false);
                }
                if (group.header) placeBand(*group.header, row);
            }
            keys = std::move(rowKeys);
            placeDetail(row);
        }
        const long last = rows - 1;
        // The end of the rows closes all groups, as a break at level 0 would. The test comes
        // before the decrement, so the unsigned index ends the loop correctly at 0.
        for (size_t g = groupCount; rows > 0 && g-- > 0;)
            if (layout_.groups[g].footer) placeBand(*layout_.groups[g].footer, last);
        // Without rows `last` is -1, which stands for no current row.
        if (layout_.summary) placeBand(*layout_.summary, last);
        endPage(last);
    }

    // The space is reserved even on a page where the footer's printWhen suppresses it, so the room
    // for the body is the same on each page.
    int footerHeight() const { return layout_.pageFooter ? layout_.pageFooter->height : 0; }
    // With a page height of 29700, a bottom margin of 1000 and a footer of 1500, the body ends at
    // 27200.
    int bottomLimit() const { return layout_.pageHeight - layout_.marginBottom - footerHeight(); }

    // The title opens the first page, above the page header.
    void startPage(long row, bool continuation, bool withTitle) {
        openPage(pageNumber_);
        // Comes before the headers are placed, since they may print page totals.
        totals_.resetPage();
        y_ = layout_.marginTop;
        if (withTitle && layout_.title) placeFixed(*layout_.title, row);
        if (layout_.pageHeader) placeFixed(*layout_.pageHeader, row);
        if (layout_.columnHeader) placeFixed(*layout_.columnHeader, row);
        // Headers are repeated only when a band overflows. When a group starts the page,
        // runBands() places the headers from the break level inwards itself.
        if (continuation)
            for (const LayoutGroup& group : layout_.groups)
                if (group.reprintHeader && group.header) placeFixed(*group.header, row);
        // Marks where the headers end; placeBand() compares y_ with it to see whether the body is
        // still empty.
        bodyTop_ = y_;
    }

    // Puts the footer at a fixed place above the bottom margin, wherever y_ stands, and with its
    // declared height, so stretching text does not enlarge it. The page stays open until
    // openPage() or the final flush().
    void endPage(long row) {
        if (layout_.pageFooter && printWhen(layout_.pageFooter->printWhen, row)) {
            const int top = layout_.pageHeight - layout_.marginBottom - layout_.pageFooter->height;
            emitBand(*layout_.pageFooter, row, layout_.marginLeft, top, layout_.pageFooter->height);
        }
    }

    // A band at the current position without a page break (headers of a page).
    void placeFixed(const LayoutBand& band, long row) {
        // A suppressed band takes no room: y_ stays and the next band moves up.
        if (!printWhen(band.printWhen, row)) return;
        const int height = bandHeight(band, row);
        emitBand(band, row, layout_.marginLeft, y_, height);
        y_ += height;
    }

    // A body band: breaks the page first when it does not fit, unless the page body is
    // still empty (a band taller than the page is then cut rather than looping).
    // A detail row counts into the totals on the page where it prints, so a page total
    // never holds a row that moved on to the next page.
    void placeBand(const LayoutBand& band, long row, bool countsRow = false) {
        if (failed() || !printWhen(band.printWhen, row)) return;
        const int height = bandHeight(band, row);
        // A band that ends exactly on the limit still fits. With a limit of 27200, a band 500 high
        // at 26900 would end at 27400 and moves to the next page.
        if (y_ + height > bottomLimit() && y_ > bodyTop_) {
            // A detail row that moves on is not part of this page, so the footer is evaluated on
            // the row before it; row 0 has none before it and is used as it is.
            endPage(row > 0 ? row - 1 : row);
            ++pageNumber_;
            startPage(row, true, false);
        }
        // Counting before drawing lets a running total printed in the detail band include its own
        // row.
        if (countsRow) accumulate(row);
        emitBand(band, row, layout_.marginLeft, y_, height);
        y_ += height;
    }

    // Rows whose detail band does not print still count.
    void placeDetail(long row) {
        // The condition is tested here as well as in placeBand(), which returns without counting
        // when a band is suppressed.
        if (layout_.detail && printWhen(layout_.detail->printWhen, row)) placeBand(*layout_.detail, row, true);
        else accumulate(row);
    }

    // The declared height, or the lower edge of the deepest stretching text if that is greater. In
    // a band of 500, an item at y 100 whose text wraps to 900 gives 1000. Hidden items and those
    // that do not stretch have no influence.
    int bandHeight(const LayoutBand& band, long row) {
        int height = band.height;
        for (const LayoutItem& item : band.items) {
            if (!item.stretch || !item.isTextual()) continue;
            if (!printWhen(item.printWhen, row)) continue;
            const QString text = itemText(item, row, nullptr);
            height = std::max(height, item.y + std::max(item.height, TextMetrics::wrappedHeight(item.font, text, item.width)));
        }
        return height;
    }

    // ---- labels

    void runLabels() {
        const LabelGrid& grid = *layout_.labels;
        const LayoutBand& label = *layout_.detail;
        // The layout needs a detail band, and the grid at least one column and one row, because
        // the counts serve as divisors below.
        const int perPage = grid.columns * grid.rows;
        int slot = 0;
        for (long row = 0; row < pass_.source_.rowCount() && !failed(); ++row) {
            accumulate(row);
            // A suppressed row has already been counted in the totals but takes no slot, so no gap
            // is left on the sheet.
            if (!printWhen(label.printWhen, row)) continue;
            // A page is opened only when a label needs it, so no blank page follows a last label
            // that fills its sheet.
            if (slot == 0) openPage(pageNumber_++);
            const int column = grid.order == LabelGrid::Order::Across ? slot % grid.columns : slot / grid.rows;
            const int line = grid.order == LabelGrid::Order::Across ? slot / grid.columns : slot % grid.rows;
            emitBand(label, row, layout_.marginLeft + column * (grid.labelWidth + grid.columnGap),
                     layout_.marginTop + line * (grid.labelHeight + grid.rowGap), grid.labelHeight);
            slot = (slot + 1) % perPage;
        }
    }

    // ---- items

    QString itemText(const LayoutItem& item, long row, ReportValue* valueOut) {
        // A caption is returned as written and leaves valueOut untouched.
        if (item.kind == ItemKind::Text) return item.text;
        ReportValue value = evaluate(item.expression, row);
        QString text = displayText(value, maskOf(item, row), pass_.dateFormat_);
        // Fields pass on their raw value beside the formatted text; it is moved out only after the
        // text has been made from it.
        if (valueOut) *valueOut = std::move(value);
        return text;
    }

    // The item's mask with the decimal places its `decimals` expression gives; a blank
    // or non-numeric answer keeps the mask as written.
    std::string maskOf(const LayoutItem& item, long row) {
        if (item.decimals.empty()) return item.mask;
        const ReportValue places = evaluate(item.decimals, row);
        // The expression may answer with a number or with text that holds one, so both 2 and "2"
        // give two places.
        if (places.type() == ValueType::Text) {
            const auto parsed = text::Decimal::parse(places.asText());
            if (!parsed) return item.mask;
            return ValueFormatter::withDecimals(item.mask, int(parsed->toLongLong()));
        }
        if (places.type() != ValueType::Number) return item.mask;
        return ValueFormatter::withDecimals(item.mask, int(places.asNumber().toLongLong()));
    }

    void emitBand(const LayoutBand& band, long row, int left, int top, int height) {
        // A counting pass leaves here without evaluating any item. Page breaks do not suffer, as
        // they depend on bandHeight() and not on what is emitted.
        if (!keepItems_) return;
        std::vector<PageItem>& items = page_.items;
        for (const LayoutItem& item : band.items) {
            if (failed()) return;
            if (!printWhen(item.printWhen, row)) continue;
            PageItem out;
            out.kind = item.kind;
            out.x = left + item.x;
            out.y = top + item.y;
            out.width = item.width;
            out.height = item.height;
            out.font = item.font;
            out.align = item.align;
            out.valign = item.valign;
            out.wrap = item.stretch;
            out.penWidth = item.penWidth;
            out.color = item.color;
            out.fill = item.fill;
            switch (item.kind) {
            case ItemKind::Text:
            case ItemKind::Field:
                out.text = itemText(item, row, &out.value);
                // The box grows with its text but stays inside the band, and never gets smaller
                // than declared. In a band of 1000, an item at y 100 with text 1200 high gets 900.
                // Labels have a fixed height, so there the limit is the label itself.
                if (item.stretch) out.height = std::max(item.height, std::min(height - item.y, TextMetrics::wrappedHeight(item.font, out.text, item.width)));
                // Here `continue` moves on to the next item, so this one is left out of the page.
                // A number that formats to nothing is kept, so its value remains in the page
                // model.
                if (out.text.isEmpty() && item.kind == ItemKind::Field && out.value.type() != ValueType::Number) continue;
                break;
            case ItemKind::Barcode:
                // Barcodes take the plain value, without mask or date format.
                out.text = QString::fromUtf8(evaluate(item.expression, row).asText()).trimmed();
                out.symbology = item.symbology;
                out.showBarcodeText = item.showBarcodeText;
                if (out.text.isEmpty()) continue;
                break;
            case ItemKind::Picture: {
                // The expression takes precedence over the fixed file name.
                const QString file = item.expression.empty() ? item.file : QString::fromUtf8(evaluate(item.expression, row).asText()).trimmed();
                out.image = picture(file);
                if (out.image.isEmpty()) continue;  // a missing photo leaves its place empty
                break;
            }
            case ItemKind::Line:
            case ItemKind::Box:
                break;
            }
            items.push_back(std::move(out));
        }
    }

    QByteArray picture(const QString& name) {
        if (name.isEmpty()) return {};
        // Results are cached under the name as given, failures included, so a logo repeated on
        // many pages is loaded once and a missing file is not searched for again during the pass.
        const auto cached = pictures_.constFind(name);
        if (cached != pictures_.cend()) return *cached;
        // Turning backslashes into slashes lets Windows-style names resolve on other platforms
        // too.
        QString path = QString(name).replace(u'\\', u'/');
        if (QFileInfo(path).isRelative())
            for (const QString& folder : pass_.pictureFolders_)
                if (QFileInfo::exists(QDir(folder).filePath(path))) { path = QDir(folder).filePath(path); break; }
        QByteArray png;
        const QImage image(path);
        // Readable images are stored as PNG whatever their source format. Otherwise the array
        // stays empty, which emitBand() takes as no picture.
        if (!image.isNull()) {
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
        }
        pictures_.insert(name, png);
        return png;
    }

    const LayoutPass& pass_;
    const Layout& layout_;
    int pageTotal_;
    PageSink* sink_ = nullptr;
    bool keepItems_ = true;
    ReportPage page_;
    bool pageOpen_ = false;
    int pagesDone_ = 0;
    int lastPageNumber_ = 0;
    ReportResult sinkResult_;
    // The number printed on the page. It can restart at 1 with a group, so it is kept apart from
    // pagesDone_.
    int pageNumber_ = 1;
    int y_ = 0;
    int bodyTop_ = 0;
    QString error_;
    QHash<QString, QByteArray> pictures_;
    // Must stay declared before totals_, whose constructor is given it: members are built in the
    // order of declaration.
    ReportVariables variables_;  // the caller's variables and the layout's totals
    ReportTotals totals_;
};

// `variables` may be null. Otherwise it is read at the start of each run and has to exist until
// then.
LayoutPass::LayoutPass(const Layout& layout, const ReportSource& source, ExpressionEvaluator& evaluator,
                       const ReportVariables* variables)
    : layout_(layout), source_(source), evaluator_(evaluator), variables_(variables) {}

// Reports the first faulty expression with the layout's name and the evaluator's message. The walk
// cannot be broken off, so the lambda ignores whatever follows an error.
ReportResult LayoutPass::checkExpressions() const {
    QString error;
    forEachExpression(layout_, [&](const std::string& expression) {
        if (!error.isEmpty()) return;
        const QString syntax = evaluator_.syntaxError(expression);
        if (!syntax.isEmpty()) error = QStringLiteral("%1: %2: %3").arg(layout_.name, QString::fromUtf8(expression), syntax);
    });
    return error.isEmpty() ? ReportResult::success() : ReportResult::failure(ReportCode::InvalidExpression, error);
}

bool LayoutPass::usesPageTotal() const {
    bool uses = false;
    forEachExpression(layout_, [&](const std::string& expression) {
        // A plain text search: the word inside a string constant counts as well, which costs an
        // extra pass but does not change the pages.
        if (QString::fromUtf8(expression).contains(QStringLiteral("_pagetotal"), Qt::CaseInsensitive)) uses = true;
    });
    return uses;
}

ReportResult LayoutPass::run(ReportDocument& document) {
    // Emptied before the check, so a refused layout does not leave the pages of an earlier run
    // behind.
    document = ReportDocument();
    if (ReportResult checked = checkExpressions(); !checked) return checked;
    DocumentSink sink(document);
    return layOut(sink, nullptr);
}

ReportResult LayoutPass::stream(PageSink& sink, PageTally* tally) {
    // If the check fails, the sink is not started and the tally keeps its old content.
    if (ReportResult checked = checkExpressions(); !checked) return checked;
    return layOut(sink, tally);
}

// _pagetotal needs the count first: pagination does not depend on it, so a first run
// that only counts gives the number the second one prints.
ReportResult LayoutPass::layOut(PageSink& sink, PageTally* tally) {
    int pageTotal = 0;
    if (usesPageTotal()) {
        PageCounter counter;
        PageTally counted;
        // An error during the count is returned before the real sink has been started.
        if (ReportResult run = Run(*this, 0).execute(counter, &counted); !run) return run;
        pageTotal = counted.pages;
    }
    return Run(*this, pageTotal).execute(sink, tally);
}

}  // namespace orlex::report

// The list loop, the title block, the row writer and the summary rows.
//
// A row item is "@" (borders only) or "FS,ZZ,value": font digit F ("1" 標楷體,
// "2" 新細明體, "3" GRAMAN), style digit S ("1" regular, "2" bold, "3" italic), size ZZ,
// and a value: "NULL" (nothing), "$number", "@text", "!date" in the program's date
// format, or an expression over the selected cursor's current row.
#include "core/output/ListEngine.h"

#include <QDir>
#include <QFileInfo>
#include <QJSValue>

#include "core/output/ListRowScope.h"
#include "core/output/ListScriptApi.h"
#include "platform/script/LayoutExpressionTranslator.h"
#include "platform/script/ScriptBridge.h"
#include "platform/script/ScriptValueConverter.h"
#include "platform/text/StringFunctions.h"

namespace orlex::core {
namespace {

using Format = script::SpreadsheetCellFormat;

const QString kKaiFont = QStringLiteral("標楷體");

// Serves for both digits of an item, since font and style each run from 1 to 3.
bool isStyleDigit(QChar c) { return c >= QLatin1Char('1') && c <= QLatin1Char('3'); }

QString fontOfDigit(QChar digit) {
    if (digit == QLatin1Char('2')) return QStringLiteral("新細明體");
    if (digit == QLatin1Char('3')) return QStringLiteral("GRAMAN");
    return kKaiFont;
}

// A size of zero or less leaves the format's default size, which is what an unreadable size text
// ends up as.
void applyStyle(Format& f, const QString& font, QChar style, double size) {
    f.fontName = font;
    f.bold = style == QLatin1Char('2');
    f.italic = style == QLatin1Char('3');
    if (size > 0) f.fontSize = size;
}

Format titleFormat(bool bold, double size, bool centred) {
    Format f;
    applyStyle(f, kKaiFont, bold ? QLatin1Char('2') : QLatin1Char('1'), size);
    if (centred) f.align = Format::Align::Centre;
    return f;
}

// `column` counts from 1. Type 2 draws one box round the whole row: of three columns the first
// gets the left edge, the third the right edge, and all three top and bottom. With a single column
// that column gets all four edges. Type 0 and unlisted types draw nothing.
int bordersOf(int lineType, int column, int columns) {
    switch (lineType) {
        case 1: return Format::Left | Format::Right;
        case 2:
            return Format::Top | Format::Bottom | (column == 1 ? Format::Left : 0) |
                   (column == columns ? Format::Right : 0);
        case 3: return Format::All;
        case 4: return Format::Top | Format::Bottom;
        case 7: return Format::Top;
        case 8: return Format::Bottom;
        default: return Format::None;
    }
}

QString rtrimmed(const QString& s) {
    int end = s.size();
    while (end > 0 && s.at(end - 1) == QLatin1Char(' ')) --end;
    return s.left(end);
}

// Trailing blanks are ignored between two strings, so "A01" and "A01  " stay in one group. Other
// values compare as variants, and leading blanks still count.
bool sameKey(const QVariant& a, const QVariant& b) {
    if (a.typeId() == QMetaType::QString && b.typeId() == QMetaType::QString)
        return rtrimmed(a.toString()) == rtrimmed(b.toString());
    return a == b;
}

// Turns an expression's result into an amount for the sums. A true value counts 1; null, a date or
// the undefined result of a failed expression counts 0 and so leaves the sums unchanged.
text::Decimal numberOf(const QJSValue& value) {
    if (value.isNumber()) return script::ScriptValueConverter::toDecimal(value.toNumber());
    if (value.isString()) return text::val(value.toString().toStdString());
    if (value.isBool()) return value.toBool() ? 1 : 0;
    return 0;
}

QString fixed(const text::Decimal& n, int width, int decimals) {
    return QString::fromStdString(text::str(n, width, decimals));
}

const QStringList& clearedHooks() {
    static const QStringList names = {QStringLiteral("cTitleprg"),   QStringLiteral("cFuncprg"),
                                      QStringLiteral("cHeadprg"),    QStringLiteral("cContentprg"),
                                      QStringLiteral("cbelowprg"),   QStringLiteral("cSubtotprg"),
                                      QStringLiteral("cSubmark"),    QStringLiteral("cEndprg")};
    return names;
}

// The arrays publishColumns() and publishSums() set. exceloff() removes them by this list, so a
// new array must be added in both places.
const QStringList& arrayNames() {
    static const QStringList names = {
        QStringLiteral("afname"),  QStringLiteral("aftype"),    QStringLiteral("afdec"),
        QStringLiteral("afstyle"), QStringLiteral("afcapstyle"), QStringLiteral("afsize"),
        QStringLiteral("afcapsize"), QStringLiteral("afspace"), QStringLiteral("afcap"),
        QStringLiteral("afcolwidth"), QStringLiteral("afcol"),  QStringLiteral("asubsum"),
        QStringLiteral("atotsum")};
    return names;
}

}  // namespace

ListEngine::ListEngine(AppState& state, Messages& messages, db::DataSession& session, script::ScriptHost& scripts,
                       host::ProgramLauncher& launcher, TempFiles& temp, script::ScriptVariables& variables)
    : state_(state), messages_(messages), session_(session), scripts_(scripts), temp_(temp), opener_(launcher),
      variables_(variables), api_(std::make_unique<ListScriptApi>(*this)) {}

// The script host holds a plain pointer to the workbook, so it is withdrawn before the member is
// destroyed. After exceloff() there is nothing left to withdraw.
ListEngine::~ListEngine() {
    if (workbook_) scripts_.setSpreadsheet(nullptr);
}

// A value that is not a string reads as empty, so a number stored under a hook's name counts as no
// hook.
QString ListEngine::text(const QString& name) const {
    const QVariant v = variables_.value(name);
    return v.typeId() == QMetaType::QString ? v.toString() : QString();
}

// Hooks can leave a counter as a string or as a fractional number, so both are accepted. Values
// other than strings are rounded: 2.6 gives 3.
int ListEngine::number(const QString& name) const {
    const QVariant v = variables_.value(name);
    if (v.typeId() == QMetaType::QString) return int(text::val(v.toString().toStdString()).toLongLong());
    return qRound(v.toDouble());
}

// Both counters are read back from the variables each time, because a hook may have moved them. A
// hook that sets nrow to 20 makes the next row land in row 20.
void ListEngine::advanceRow() {
    setNumber(QStringLiteral("nrow"), number(QStringLiteral("nrow")) + 1);
    setNumber(QStringLiteral("npgrow"), number(QStringLiteral("npgrow")) + 1);
}

// An expression that fails on each of 500 rows would otherwise raise 500 messages. The key
// identifies the hook or expression, and eprint() empties the list of keys so that a new list
// reports again.
void ListEngine::showOnce(const QString& key, const QString& message) {
    if (shownErrors_.contains(key)) return;
    shownErrors_ << key;
    messages_.msgbox(message);
}

// Parses cFldtype1 to cFldtype<nfieldn> into a local vector and replaces the members once every
// descriptor has parsed, so a malformed one leaves the earlier columns as they were. The sums are
// resized along with the columns: the three vectors share one index.
bool ListEngine::loadColumns() {
    std::vector<ColumnDescriptor> columns;
    const int count = number(QStringLiteral("nfieldn"));
    for (int i = 1; i <= count; ++i) {
        const QString descriptor = text(QStringLiteral("cFldtype%1").arg(i));
        auto column = ColumnDescriptor::parse(descriptor);
        if (!column) {
            messages_.msgbox((state_.englishTexts() ? QStringLiteral("WField is set to the malformed!")
                                                    : QStringLiteral("W欄位設定格式錯誤!")) +
                             descriptor);
            return false;
        }
        columns.push_back(*column);
    }
    columns_ = std::move(columns);
    subtotals_.assign(columns_.size(), text::Decimal());
    totals_.assign(columns_.size(), text::Decimal());
    return true;
}

void ListEngine::publishColumns() {
    QVariantList name, type, dec, style, size, space, cap, width, col;
    int visible = 0;
    for (const ColumnDescriptor& c : columns_) {
        name << c.expression;
        type << c.type;
        dec << QString::number(c.decimals);
        style << c.styleDigits;
        size << c.sizeText;
        space << c.spacing;
        cap << c.caption;
        width << c.widthText;
        // Visible columns are numbered without gaps: with the second of three hidden, afcol holds
        // 1, 0, 2. The engine's own writers do not use this number; they put column i in sheet
        // column i + 1.
        col << (c.hidden() ? 0 : ++visible);
    }
    variables_.set(QStringLiteral("afname"), name);
    variables_.set(QStringLiteral("aftype"), type);
    variables_.set(QStringLiteral("afdec"), dec);
    variables_.set(QStringLiteral("afstyle"), style);
    // A caption has no style or size of its own, so it gets the column's.
    variables_.set(QStringLiteral("afcapstyle"), style);
    variables_.set(QStringLiteral("afsize"), size);
    variables_.set(QStringLiteral("afcapsize"), size);
    variables_.set(QStringLiteral("afspace"), space);
    variables_.set(QStringLiteral("afcap"), cap);
    variables_.set(QStringLiteral("afcolwidth"), width);
    variables_.set(QStringLiteral("afcol"), col);
    publishSums();
}

// Scripts get copies as doubles, while the exact decimals stay in the engine. A hook that changes
// asubsum or atotsum changes neither the sums nor the summary rows, and the next call overwrites
// its change.
void ListEngine::publishSums() {
    QVariantList sub, tot;
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        sub << subtotals_[i].toDouble();
        tot << totals_[i].toDouble();
    }
    variables_.set(QStringLiteral("asubsum"), sub);
    variables_.set(QStringLiteral("atotsum"), tot);
}

// The variable holds the name of the script to run. The result says whether a hook was named, not
// whether it worked: a failing title hook still returns true, so listtitle() does not write the
// standard block after whatever the hook already wrote.
bool ListEngine::runHook(const QString& variable) {
    const QString name = text(variable).trimmed();
    if (name.isEmpty()) return false;
    script::ScriptContext context;
    context.variables = &variables_;
    context.members = formSet_;
    context.objects = {{QStringLiteral("omyexcel"), api_.get()}};
    const script::ScriptResult result = scripts_.run(name, context);
    if (!result.ok()) showOnce(QStringLiteral("hook:") + name.toLower(), QStringLiteral("W") + result.describe());
    return true;
}

// A hook may select another cursor, and column expressions read the selected one. Without this
// call after a hook, the next row would be evaluated against the wrong data.
void ListEngine::reselectList() {
    if (!listAlias_.empty()) session_.select(listAlias_);
}

// Translates the expression to JavaScript once and keeps the result for the engine's lifetime, as
// the same few expressions run for every row. The scope is built anew for each call over the
// session and the variables. A failure is shown once and gives undefined, which writeValue()
// leaves as a blank cell and numberOf() counts as 0.
QJSValue ListEngine::evaluate(const QString& expression) {
    auto it = translated_.constFind(expression);
    if (it == translated_.cend())
        it = translated_.insert(expression, script::LayoutExpressionTranslator::toJavaScript(expression));
    ListRowScope scope(scripts_.bridge(), session_, variables_);
    QJSValue value;
    const script::ScriptResult result = scripts_.evaluate(*it, scope, &value);
    if (!result.ok()) {
        showOnce(QStringLiteral("expr:") + expression, QStringLiteral("W") + expression + QStringLiteral(": ") + result.message);
        return QJSValue(QJSValue::UndefinedValue);
    }
    return value;
}

QVariant ListEngine::evaluateVariant(const QString& expression) {
    return scripts_.bridge().converter().toVariant(evaluate(expression));
}

// The first character decides how the value is written; without a known prefix it is evaluated as
// an expression. `format` is also an output: text values set its text flag, so the caller must
// apply the format after this call.
void ListEngine::writeValue(int row, int column, const QString& valueText, Format& format) {
    if (!workbook_) return;
    const QString rest = valueText.mid(1);
    if (valueText.startsWith(QLatin1Char('$'))) {
        // A clean decimal is parsed exactly; other text falls back to text::val.
        const auto parsed = text::Decimal::parse(rest.trimmed().toStdString());
        workbook_->writeNumber(row, column, (parsed ? *parsed : text::val(rest.toStdString())).toDouble());
        return;
    }
    if (valueText.startsWith(QLatin1Char('@'))) {
        // The text format keeps a code such as "007" from being taken for the number 7.
        format.textFormat = true;
        workbook_->writeText(row, column, rest);
        return;
    }
    if (valueText.startsWith(QLatin1Char('!'))) {
        const auto date = text::parseDate(rest.toStdString(), state_.switches.dateFormat());
        // An empty or unreadable date leaves the cell without a value; the caller still gives it
        // its font and borders.
        if (date && !date->isEmpty()) workbook_->writeDate(row, column, QDate(date->year(), date->month(), date->day()));
        return;
    }
    const QJSValue value = evaluate(valueText);
    if (value.isNull() || value.isUndefined()) return;
    if (value.isNumber()) {
        workbook_->writeNumber(row, column, value.toNumber());
    } else if (value.isDate()) {
        const auto date = script::ScriptValueConverter::toDate(value);
        if (date && !date->isEmpty()) workbook_->writeDate(row, column, QDate(date->year(), date->month(), date->day()));
    } else {
        format.textFormat = true;
        workbook_->writeText(row, column, value.isBool() ? (value.toBool() ? QStringLiteral(".T.") : QStringLiteral(".F."))
                                                         : value.toString());
    }
}

// Writes one row at nrow and moves on. Splitting "#11,10,qty#12,10,$5#" at "#" gives an empty
// first part, so item n sits at index n, the same as its sheet column. The first empty or absent
// item ends the row, so a cell that needs borders alone must be "@". A "#" inside a value would
// start a new item.
void ListEngine::listdata(int columns, const QString& row, int lineType) {
    if (!workbook_) return;
    const int at = number(QStringLiteral("nrow"));
    const QStringList items = row.split(QLatin1Char('#'));
    const int borders = std::abs(lineType);
    const Format plain;
    for (int column = 1; column <= columns; ++column) {
        if (column >= items.size() || items[column].isEmpty()) break;
        const QString& item = items[column];
        Format format;
        if (item != QStringLiteral("@")) {
            const QChar font = item.at(0), style = item.size() > 1 ? item.at(1) : QChar();
            // The positions are fixed: in "12,11,@Total" the digits are at 0 and 1, the size at 3
            // and 4, and the value starts at 6. A size must therefore have two characters, such as
            // "09".
            const QString value = item.mid(6);
            if (value != QStringLiteral("NULL")) writeValue(at, column, value, format);
            // Both digits must be valid, or font and size stay at their defaults, as with the
            // "00,00" that eprint_l() passes.
            if (isStyleDigit(font) && isStyleDigit(style)) applyStyle(format, fontOfDigit(font), style, item.mid(3, 2).toDouble());
            // The sign and the number of the line type work separately: -1 draws the side borders
            // of type 1 and also wraps the text and aligns it to the top.
            if (lineType < 0) {
                format.wrap = true;
                format.alignTop = true;
            }
        }
        format.borders = bordersOf(borders, column, columns);
        if (!(format == plain)) workbook_->setCellFormat(at, column, format);
    }
    // Spreadsheet programs let long text run on into an empty neighbour cell. The blank to the
    // right of the last column stops that; types 0 and -99 go without it.
    if (lineType != 0 && lineType != -99) workbook_->writeText(at, columns + 1, QStringLiteral(" "));
    advanceRow();
}

void ListEngine::listtitle() {
    // Called from a script without eprint(), the columns are not loaded yet, so they are loaded
    // here.
    if (!workbook_ || (columns_.empty() && !loadColumns())) return;
    setNumber(QStringLiteral("npgrow"), 0);
    const int middle = std::max(1, number(QStringLiteral("nmidcol")));
    // Value and format go to the same row before the counters move, so each title line takes
    // exactly one row.
    auto writeLine = [&](int column, const QString& value, const Format& format) {
        const int at = number(QStringLiteral("nrow"));
        workbook_->writeText(at, column, value);
        workbook_->setCellFormat(at, column, format);
        advanceRow();
    };
    // Each block follows the same pattern: a named hook replaces the standard lines, and it must
    // advance nrow itself or through listdata() for what follows to land below its output.
    if (!runHook(QStringLiteral("cTitleprg"))) {
        writeLine(middle, state_._xtitle.trimmed(), titleFormat(true, 18, true));
        if (!state_._xaddress.trimmed().isEmpty()) {
            const QString gap(5, QLatin1Char(' '));
            writeLine(middle,
                      state_._xaddress.trimmed() + gap + QStringLiteral("TEL:") + state_._xtel.trimmed() + gap +
                          QStringLiteral("FAX:") + state_._xfax.trimmed(),
                      titleFormat(false, 9, true));
        }
        writeLine(1,
                  QStringLiteral("列印日期:") +
                      QString::fromStdString(text::dtoc(state_._xtoday, state_.switches.dateFormat())) +
                      QStringLiteral("/頁次:") + QString::number(number(QStringLiteral("npage"))),
                  titleFormat(false, 10, false));
    }
    if (!runHook(QStringLiteral("cFuncprg"))) writeLine(middle, text(QStringLiteral("cfunction")), titleFormat(true, 14, true));

    if (const int lines = number(QStringLiteral("nheadline")); lines > 0) {
        for (int i = 1; i <= lines; ++i) {
            const QString line = text(QStringLiteral("cHead%1").arg(i));
            Format format = titleFormat(false, 11, false);
            format.textFormat = true;
            // A leading "!" asks for wrapping and is not written: "!Terms of delivery" gives a
            // wrapped "Terms of delivery".
            format.wrap = line.startsWith(QLatin1Char('!'));
            writeLine(1, format.wrap ? line.mid(1) : line, format);
        }
    } else {
        runHook(QStringLiteral("cHeadprg"));
    }

    // The captions share one row, so the row is read once before the loop and advanced once after
    // it. Invalid style digits fall back to regular and a missing size to 11.
    if (number(QStringLiteral("ncontentline")) > 0) {
        const int at = number(QStringLiteral("nrow"));
        for (std::size_t i = 0; i < columns_.size(); ++i) {
            const ColumnDescriptor& c = columns_[i];
            const QChar font = c.styleDigits.size() > 0 ? c.styleDigits.at(0) : QChar();
            const QChar style = c.styleDigits.size() > 1 ? c.styleDigits.at(1) : QChar();
            const double size = c.sizeText.toDouble();
            Format format;
            applyStyle(format, fontOfDigit(font), isStyleDigit(style) ? style : QLatin1Char('1'), size > 0 ? size : 11);
            format.borders = Format::Left | Format::Right;
            format.mediumTopBottom = true;
            workbook_->writeText(at, int(i) + 1, c.caption);
            workbook_->setCellFormat(at, int(i) + 1, format);
        }
        advanceRow();
    } else {
        runHook(QStringLiteral("cContentprg"));
    }
}

// Builds a row description and hands it to listdata(), so summary rows get the columns' own fonts
// and sizes. The total's caption stands in the first column, the subtotal's in the second, after a
// cell with borders alone. Summed columns past the caption show their sum and the others stay
// blank. A subtotal of 1250.5 in a third column with style 11, size 10 and two decimals becomes
// the item "11,10,$" followed by 1250.50 padded to 14 characters.
void ListEngine::writeSummaryRow(bool total) {
    const int count = int(columns_.size());
    if (count == 0) return;
    const bool english = state_.englishTexts();
    const int records = number(total ? QStringLiteral("ncounter") : QStringLiteral("nsubcounter"));
    const QString caption =
        (total ? (english ? QStringLiteral("Total:") : QStringLiteral("總計:共"))
               : (english ? QStringLiteral("Subtotal:") : QStringLiteral("小計:共"))) +
        fixed(records, 4, 0) + (english ? QStringLiteral(" records") : QStringLiteral(" 筆"));
    const int captionColumn = total ? 0 : 1;
    QStringList items;
    for (int i = 0; i < count; ++i) {
        const ColumnDescriptor& c = columns_[std::size_t(i)];
        const QString prefix = c.styleDigits + QLatin1Char(',') + c.sizeText + QLatin1Char(',');
        if (i < captionColumn) items << QStringLiteral("@");
        else if (i == captionColumn) items << prefix + QLatin1Char('@') + caption;
        else if (c.summed())
            items << prefix + QLatin1Char('$') + fixed((total ? totals_ : subtotals_)[std::size_t(i)], 14, c.decimals);
        else items << prefix + QStringLiteral("NULL");
    }
    // The total row is always boxed; a subtotal row is boxed when the data rows have a line type
    // other than 0.
    const int lineType = total || number(QStringLiteral("nlinetype")) != 0 ? 2 : 0;
    listdata(count, QLatin1Char('#') + items.join(QLatin1Char('#')) + QLatin1Char('#'), lineType);
}

void ListEngine::eprint_s() { writeSummaryRow(false); }
void ListEngine::eprint_e() { writeSummaryRow(true); }
void ListEngine::eprint_l() { listdata(7, QStringLiteral("#@#00,00,ctmname#@#@#@#@#@#"), 2); }

void ListEngine::excelon(const QString& visible) {
    Q_UNUSED(visible);  // nothing is on screen before the workbook is finished
    // A caller that starts the workbook itself may fill cells in any order, so it is not streamed.
    openWorkbook(false);
}

void ListEngine::openWorkbook(bool streaming) {
    const QString path = temp_.tempfile(QStringLiteral("F")) + QStringLiteral(".xlsx");
    QDir().mkpath(QFileInfo(path).absolutePath());
    workbook_ = std::make_unique<XlsxWorkbook>(path, opener_, state_.switches.dateFormat(), streaming);
    // From here on scripts reach this workbook's cells, so the pointer has to be withdrawn before
    // the workbook goes away.
    scripts_.setSpreadsheet(workbook_.get());
}

bool ListEngine::writesRowsInOrder() {
    // a hook's script may write any cell of the sheet; without hooks the list writes each
    // row once, in order
    static const QStringList hooks = {QStringLiteral("cTitleprg"),  QStringLiteral("cFuncprg"),  QStringLiteral("cHeadprg"),
                                      QStringLiteral("cContentprg"), QStringLiteral("cbelowprg"), QStringLiteral("cSubtotprg"),
                                      QStringLiteral("cEndprg"),    QStringLiteral("cPlistprg"), QStringLiteral("cListprg")};
    for (const QString& hook : hooks) {
        const QString code = text(hook).trimmed();
        // A "*" asks for the engine's own subtotal or total row, which is appended at nrow like
        // the data rows and so keeps the order.
        if (!code.isEmpty() && code != QStringLiteral("*")) return false;
    }
    return true;
}

// The end hook or total row comes first, since it still needs the workbook, the sums and the
// counters. The path is copied and the script host's pointer cleared before the workbook is
// released. The variables are cleaned up even when writing the file failed, and the failure is
// returned.
Outcome ListEngine::exceloff(const QString& visible) {
    if (text(QStringLiteral("cEndprg")).trimmed() == QStringLiteral("*")) eprint_e();
    else runHook(QStringLiteral("cEndprg"));
    Outcome outcome = Outcome::success();
    if (workbook_) {
        lastPath_ = workbook_->path();
        const QString error = workbook_->finish(visible == QStringLiteral("1"));
        if (!error.isEmpty()) outcome = Outcome::failure(Outcome::Code::Failed, error);
        scripts_.setSpreadsheet(nullptr);
        workbook_.reset();
    }
    // A later list must never run this list's hooks.
    for (const QString& name : clearedHooks()) variables_.set(name, QString());
    for (const QString& name : arrayNames()) variables_.remove(name);
    variables_.remove(QStringLiteral("nejectrow"));
    columns_.clear();
    subtotals_.clear();
    totals_.clear();
    return outcome;
}

// Loads the columns, sets up the counters and the workbook, writes the title block, then for each
// cursor row writes the cells, adds the sums and closes the group when the key changes. exceloff()
// writes the end row and finishes the file. The columns and the cursor are checked before the
// workbook is opened, so a refusal leaves no file behind.
Outcome ListEngine::eprint() {
    shownErrors_.clear();
    if (!loadColumns()) return Outcome::failure(Outcome::Code::Refused, QStringLiteral("欄位設定格式錯誤"));
    db::Cursor* cursor = session_.selected();
    if (!cursor) return Outcome::failure(Outcome::Code::NotFound, QStringLiteral("沒有選定的資料"));
    // Kept so that reselectList() can come back to this cursor after each hook.
    listAlias_ = cursor->alias();

    setNumber(QStringLiteral("nrow"), 1);
    setNumber(QStringLiteral("npgrow"), 1);
    bool rowsOk = false;
    const int rowsPerPage = state_.getmark(55, 3).trimmed().toInt(&rowsOk);
    // A blank, non-numeric or non-positive setting means 60 rows per page.
    setNumber(QStringLiteral("nejectrow"), rowsOk && rowsPerPage > 0 ? rowsPerPage : 60);
    setNumber(QStringLiteral("npage"), 0);
    variables_.set(QStringLiteral("cexitmark"), QString());
    if (text(QStringLiteral("cSubmark")).isEmpty()) variables_.set(QStringLiteral("cSubmark"), QString());
    publishColumns();

    messages_.msgbox(state_.englishTexts() ? QStringLiteral("C MS.Excel please wait for data conversion....")
                                           : QStringLiteral("C MS.Excel資料轉檔中,請稍待..........."));
    // the sheet streams to the file unless a hook may write out of order
    openWorkbook(writesRowsInOrder());
    for (std::size_t i = 0; i < columns_.size(); ++i) workbook_->setColumnWidth(int(i) + 1, columns_[i].width());
    workbook_->setRowsPerPage(number(QStringLiteral("nejectrow")));

    setNumber(QStringLiteral("ncounter"), 0);
    setNumber(QStringLiteral("nsubcounter"), 0);
    setNumber(QStringLiteral("nsubno"), 0);
    const QString firstColumn = columns_.empty() ? QString() : columns_.front().expression;
    // The group key is the first column's value on the current row. At the end of the cursor, or
    // without columns, it is an invalid variant.
    auto groupKey = [&] { return cursor->eof() || firstColumn.isEmpty() ? QVariant() : evaluateVariant(firstColumn); };
    // Taken before the title block, whose hooks may select another cursor.
    QVariant key = groupKey();
    bool firstOfGroup = true;
    listtitle();
    reselectList();

    while (!cursor->eof()) {
        const QString endStatus = text(QStringLiteral("cEndstatus"));
        // Tested before the counters move, so the row that meets the end condition is neither
        // written nor counted. If the expression fails, the list goes on.
        if (!endStatus.trimmed().isEmpty() && evaluate(endStatus).toBool()) break;
        setNumber(QStringLiteral("ncounter"), number(QStringLiteral("ncounter")) + 1);
        setNumber(QStringLiteral("nsubcounter"), number(QStringLiteral("nsubcounter")) + 1);

        // cSubmark is the number of leading columns left blank on repeated rows. With "2", the
        // first two columns are filled on the first row of a group and are "NULL" on the rest,
        // which still keep their borders.
        const int emptied = firstOfGroup ? 0 : text(QStringLiteral("cSubmark")).trimmed().toInt();
        QString row = QStringLiteral("#");
        for (std::size_t i = 0; i < columns_.size(); ++i) {
            const ColumnDescriptor& c = columns_[i];
            row += c.styleDigits + QLatin1Char(',') + c.sizeText + QLatin1Char(',') +
                   (int(i) < emptied ? QStringLiteral("NULL") : c.expression) + QLatin1Char('#');
        }
        if (!text(QStringLiteral("cPlistprg")).trimmed().isEmpty()) {
            // The row description passes through csavedata so that the hook can rewrite it before
            // anything is written; whatever the variable holds afterwards becomes the row.
            variables_.set(QStringLiteral("csavedata"), row);
            runHook(QStringLiteral("cPlistprg"));
            reselectList();
            row = text(QStringLiteral("csavedata"));
        }
        listdata(int(columns_.size()), row, number(QStringLiteral("nlinetype")));
        // Runs when the row is already written, so nrow points to the next free row and the hook
        // can add lines below.
        runHook(QStringLiteral("cListprg"));
        reselectList();

        for (std::size_t i = 0; i < columns_.size(); ++i) {
            if (!columns_[i].summed()) continue;
            // Each amount is rounded before it is added, so with two decimals two rows of 1.004
            // add up to 2.00, not 2.01. The column's own expression is evaluated again, so a value
            // blanked as repeated still counts.
            const text::Decimal amount = numberOf(evaluate(columns_[i].expression)).rounded(columns_[i].decimals);
            subtotals_[i] += amount;
            totals_[i] += amount;
        }
        publishSums();

        // The cursor moves before the group test, because a group ends when the next row has
        // another key. With keys A, A, B the subtotals follow the second row and, at the end of
        // the cursor, the third. A subtotal hook therefore finds the cursor already on the next
        // group's first row, while asubsum and nsubcounter still describe the group just closed.
        cursor->skip();
        if (text(QStringLiteral("cSubmark")).trimmed().toInt() >= 1 && (cursor->eof() || !sameKey(groupKey(), key))) {
            setNumber(QStringLiteral("nsubno"), number(QStringLiteral("nsubno")) + 1);
            if (text(QStringLiteral("cSubtotprg")).trimmed() == QStringLiteral("*")) eprint_s();
            else runHook(QStringLiteral("cSubtotprg"));
            reselectList();
            key = groupKey();
            firstOfGroup = true;
            // Cleared after the subtotal row has used them. Without a cSubmark of 1 or more this
            // branch is never taken, and the subtotals run on over the whole list.
            subtotals_.assign(columns_.size(), text::Decimal());
            setNumber(QStringLiteral("nsubcounter"), 0);
            publishSums();
        } else {
            firstOfGroup = false;
        }
        // A hook stops the list by setting cexitmark to "1". The current row and any subtotal due
        // are completed first, and exceloff() still writes the end row and opens the file.
        if (text(QStringLiteral("cexitmark")) == QStringLiteral("1")) break;
    }

    const Outcome finished = exceloff(QStringLiteral("1"));
    // Reset after exceloff(), so the end hook can still see whether the list was stopped early.
    variables_.set(QStringLiteral("cexitmark"), QString());
    if (!finished.ok()) messages_.msgbox(QStringLiteral("W") + finished.message());
    return finished;
}

// Uses the same opener as the engine's own workbooks. A failure comes back as the outcome, and no
// message is shown here.
Outcome ListEngine::excelopen(const QString& file, int gridLines) {
    Q_UNUSED(gridLines);  // the file opens as it was saved
    return opener_.open(file);
}

Outcome ListEngine::wordopen(const QString& file) { return opener_.open(file); }

}  // namespace orlex::core

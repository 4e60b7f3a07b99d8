// Layout XML reading: one pass over the elements with QXmlStreamReader.
#include "platform/report/engine/LayoutReader.h"

#include <QColor>
#include <cmath>
#include <QFile>
#include <QXmlStreamReader>

#include "platform/report/engine/BarcodePainter.h"

namespace orlex::report {

namespace {

// Turns layout XML into a Layout in one forward pass: run() walks the children of the root element
// and hands each to a read method, which fills its part of the Layout and leaves the reader at
// that element's end tag. Attributes can be read only while the reader stands on a start tag, so
// they are taken before moving on to children or text. The first error is kept in error_ and also
// raised on the stream, which ends the element loops. What depends on the whole document, such as
// the group a variable resets at, is settled after the loop.
class Reader {
public:
    Reader(const QByteArray& xml, const QString& origin) : xml_(xml), origin_(origin) {}

    ReportResult run(Layout& layout) {
        if (!xml_.readNextStartElement() || xml_.name() != u"layout")
            return fail(QStringLiteral("the root element must be <layout>"));
        layout.name = attr(u"name");
        const QString version = attr(u"version");
        // A layout without a version is read as version 1.
        if (!version.isEmpty() && version != u"1") return fail(QStringLiteral("unsupported layout version %1").arg(version));
        while (ok() && xml_.readNextStartElement()) {
            // Each branch has to consume its element up to the end tag; otherwise the next
            // readNextStartElement() would meet that tag, return false and end the loop early. A
            // <font> affects only the bands after it, because a band copies the default font when
            // it is read.
            const auto tag = xml_.name();
            if (tag == u"page") readPage(layout);
            else if (tag == u"font") { defaultFont_ = readFont(defaultFont_); xml_.skipCurrentElement(); }
            else if (tag == u"printer") layout.printerSettings = xml_.readElementText();
            else if (tag == u"labels") readLabels(layout);
            else if (tag == u"band") readTopBand(layout);
            else if (tag == u"group") readGroup(layout);
            else if (tag == u"variable") readVariable(layout);
            else fail(QStringLiteral("unknown element <%1>").arg(tag.toString()));
        }
        // The loop ends in the same way at </layout> and on malformed XML, so the stream's own
        // errors are picked up here.
        if (ok() && xml_.hasError()) fail(xml_.errorString());
        if (ok() && layout.labels && !layout.detail) fail(QStringLiteral("a label layout needs a detail band"));
        // Runs last, when the groups are complete, and writes error_ itself so that the message
        // gives the variable's line and not the end of the document.
        if (ok()) resolveVariableGroups(layout);
        return error_.isEmpty() ? ReportResult::success() : ReportResult::failure(ReportCode::InvalidLayout, error_);
    }

private:
    bool ok() const { return error_.isEmpty(); }

    // Keeps only the first message, so callers may carry on with a fallback value and fail again
    // without hiding the cause. The line is where the reader stands now: for a check made after a
    // band's items were read, that is the band's end tag. The returned result matters only to the
    // early exits in run(); elsewhere error_ carries the failure.
    ReportResult fail(const QString& message) {
        if (error_.isEmpty()) {
            error_ = QStringLiteral("%1 line %2: %3").arg(origin_.isEmpty() ? QStringLiteral("layout") : origin_).arg(xml_.lineNumber()).arg(message);
            xml_.raiseError(message);
        }
        return ReportResult::failure(ReportCode::InvalidLayout, error_);
    }

    // A missing attribute and an empty one both come back as an empty string, so x="" takes the
    // fallback just as if x were left out.
    QString attr(QStringView name) const { return xml_.attributes().value(name.toString()).toString(); }

    // Positions and sizes within kMaxLength, label counts within kMaxCount.
    static constexpr int kMaxCount = 1000;

    int number(QStringView name, int fallback, int limit = kMaxLength) {
        const QString text = attr(name);
        if (text.isEmpty()) return fallback;
        bool parsed = false;
        const double value = text.toDouble(&parsed);
        if (!parsed || !std::isfinite(value)) {
            fail(QStringLiteral("<%1> %2=\"%3\" is not a number").arg(xml_.name().toString(), name.toString(), text));
            return fallback;
        }
        if (value < -limit || value > limit) {
            fail(QStringLiteral("<%1> %2=\"%3\" is out of range (-%4 to %4)")
                     .arg(xml_.name().toString(), name.toString(), text)
                     .arg(limit));
            return fallback;
        }
        // Fractions are cut towards zero: "12.9" gives 12 and "-12.9" gives -12. The range was
        // checked on the double, so the cast cannot overflow.
        return int(value);
    }

    // Case does not matter here, unlike in the other keyword attributes. An explicit "no" differs
    // from leaving the attribute out: bold="no" on an item switches off bold inherited from its
    // band.
    bool flag(QStringView name, bool fallback) {
        const QString text = attr(name).toLower();
        if (text.isEmpty()) return fallback;
        if (text == u"true" || text == u"1" || text == u"yes") return true;
        if (text == u"false" || text == u"0" || text == u"no") return false;
        fail(QStringLiteral("%1=\"%2\" must be true or false").arg(name.toString(), text));
        return fallback;
    }

    unsigned color(QStringView name, unsigned fallback) {
        const QString text = attr(name);
        if (text.isEmpty()) return fallback;
        const QColor c = QColor::fromString(text);
        if (!c.isValid()) fail(QStringLiteral("%1=\"%2\" is not a colour").arg(name.toString(), text));
        // The result carries alpha in the top byte: "red" gives 0xffff0000, while the fallback 0
        // that readItem() passes for fill has alpha 0.
        return c.rgba();
    }

    // Lays the current element's font attributes over the font passed in and keeps the rest. Calls
    // chain from <font> to band to item: with size 12 on <font>, bold="yes" on the band and
    // size="8" on the item, the item prints bold at 8 points.
    FontSpec readFont(FontSpec font) {
        if (const QString family = attr(u"family"); !family.isEmpty()) font.family = family;
        if (const QString size = attr(u"size"); !size.isEmpty()) {
            bool parsed = false;
            font.pointSize = size.toDouble(&parsed);
            // Written as a negated range so that NaN, for which both comparisons are false, is
            // refused too.
            if (!parsed || !(font.pointSize > 0 && font.pointSize <= kMaxPointSize)) {
                fail(QStringLiteral("<%1> font size \"%2\" is not a number above 0 and up to %3")
                         .arg(xml_.name().toString(), size)
                         .arg(kMaxPointSize));
                font.pointSize = 10;
            }
        }
        font.bold = flag(u"bold", font.bold);
        font.italic = flag(u"italic", font.italic);
        font.underline = flag(u"underline", font.underline);
        return font;
    }

    void readPage(Layout& layout) {
        // Attributes left out keep the defaults that Layout starts with.
        layout.pageWidth = number(u"width", layout.pageWidth);
        layout.pageHeight = number(u"height", layout.pageHeight);
        layout.marginLeft = number(u"marginLeft", layout.marginLeft);
        layout.marginTop = number(u"marginTop", layout.marginTop);
        layout.marginRight = number(u"marginRight", layout.marginRight);
        layout.marginBottom = number(u"marginBottom", layout.marginBottom);
        const QString orientation = attr(u"orientation");
        // Only the flag is set; width and height stay as written, and the checks below use them
        // that way.
        if (orientation == u"landscape") layout.landscape = true;
        else if (!orientation.isEmpty() && orientation != u"portrait")
            fail(QStringLiteral("orientation must be portrait or landscape"));
        if (layout.pageWidth <= 0 || layout.pageHeight <= 0) fail(QStringLiteral("the page needs a positive width and height"));
        // At least one unit must remain between the margins: with a height of 1000, margins of 500
        // and 499 pass, 500 and 500 do not.
        if (layout.marginTop + layout.marginBottom >= layout.pageHeight) fail(QStringLiteral("the margins leave no room on the page"));
        xml_.skipCurrentElement();
    }

    void readLabels(Layout& layout) {
        LabelGrid grid;
        grid.columns = number(u"columns", 1, kMaxCount);
        grid.rows = number(u"rows", 1, kMaxCount);
        // Width and height fall back to 0, which the check below refuses, so leaving them out is
        // an error, while columns and rows default to 1.
        grid.labelWidth = number(u"width", 0);
        grid.labelHeight = number(u"height", 0);
        grid.columnGap = number(u"columnGap", 0);
        grid.rowGap = number(u"rowGap", 0);
        const QString order = attr(u"order");
        if (order == u"down") grid.order = LabelGrid::Order::Down;
        else if (!order.isEmpty() && order != u"across") fail(QStringLiteral("order must be across or down"));
        if (grid.columns < 1 || grid.rows < 1 || grid.labelWidth <= 0 || grid.labelHeight <= 0)
            fail(QStringLiteral("labels need columns, rows, width and height above 0"));
        layout.labels = grid;
        xml_.skipCurrentElement();
    }

    void readTopBand(Layout& layout) {
        const QString kind = attr(u"kind");
        static const std::pair<QStringView, BandKind> kinds[] = {
            {u"title", BandKind::Title},     {u"pageHeader", BandKind::PageHeader}, {u"columnHeader", BandKind::ColumnHeader},
            {u"detail", BandKind::Detail},   {u"pageFooter", BandKind::PageFooter}, {u"summary", BandKind::Summary}};
        // Kinds are matched exactly, so "pageheader" is unknown. The default case below stands for
        // Summary: a kind added to the table needs its own case, or its band would land in the
        // summary slot.
        for (const auto& [name, bandKind] : kinds) {
            if (kind != name) continue;
            LayoutBand band = readBand(bandKind);
            std::optional<LayoutBand>* slot = nullptr;
            switch (bandKind) {
            case BandKind::Title: slot = &layout.title; break;
            case BandKind::PageHeader: slot = &layout.pageHeader; break;
            case BandKind::ColumnHeader: slot = &layout.columnHeader; break;
            case BandKind::Detail: slot = &layout.detail; break;
            case BandKind::PageFooter: slot = &layout.pageFooter; break;
            default: slot = &layout.summary; break;
            }
            if (slot->has_value()) fail(QStringLiteral("a second %1 band").arg(kind));
            *slot = std::move(band);
            return;
        }
        fail(QStringLiteral("unknown band kind \"%1\"").arg(kind));
    }

    void readGroup(Layout& layout) {
        LayoutGroup group;
        group.name = attr(u"name").trimmed().toStdString();
        group.expression = attr(u"expression").toStdString();
        if (group.expression.empty()) fail(QStringLiteral("a group needs an expression"));
        group.newPage = flag(u"newPage", false);
        group.resetPageNumber = flag(u"resetPageNumber", false);
        group.reprintHeader = flag(u"reprintHeader", false);
        while (ok() && xml_.readNextStartElement()) {
            const QString kind = attr(u"kind");
            if (xml_.name() != u"band") { fail(QStringLiteral("a group holds only bands")); break; }
            if (kind == u"header") group.header = readBand(BandKind::GroupHeader);
            else if (kind == u"footer") group.footer = readBand(BandKind::GroupFooter);
            else fail(QStringLiteral("a group band is a header or a footer, not \"%1\"").arg(kind));
        }
        // Document order is nesting order: the first group becomes level 0, the outermost, and the
        // last one the innermost.
        layout.groups.push_back(std::move(group));
    }

    void readVariable(Layout& layout) {
        static const std::pair<QStringView, LayoutVariable::Calculation> calculations[] = {
            {u"sum", LayoutVariable::Calculation::Sum},         {u"count", LayoutVariable::Calculation::Count},
            {u"average", LayoutVariable::Calculation::Average}, {u"lowest", LayoutVariable::Calculation::Lowest},
            {u"highest", LayoutVariable::Calculation::Highest}};
        static const std::pair<QStringView, LayoutVariable::Reset> resets[] = {
            {u"report", LayoutVariable::Reset::Report}, {u"page", LayoutVariable::Reset::Page}, {u"group", LayoutVariable::Reset::Group}};
        LayoutVariable variable;
        variable.name = attr(u"name").trimmed().toStdString();
        variable.expression = attr(u"expression").toStdString();
        variable.group = attr(u"group").trimmed().toStdString();
        const QString calculation = attr(u"calculation");
        bool known = false;
        for (const auto& [name, value] : calculations)
            if (calculation == name) { variable.calculation = value; known = true; }
        // The calculation has no default, so leaving it out fails, whereas an empty reset is
        // accepted below and keeps Report.
        if (!known) fail(QStringLiteral("calculation must be sum, count, average, lowest or highest, not \"%1\"").arg(calculation));
        const QString reset = attr(u"reset");
        known = reset.isEmpty();
        for (const auto& [name, value] : resets)
            if (reset == name) { variable.reset = value; known = true; }
        if (!known) fail(QStringLiteral("reset must be report, page or group, not \"%1\"").arg(reset));
        if (variable.name.empty()) fail(QStringLiteral("a variable needs a name"));
        if (variable.expression.empty() && variable.calculation != LayoutVariable::Calculation::Count)
            fail(QStringLiteral("variable %1 needs an expression").arg(QString::fromStdString(variable.name)));
        // Compared as QString so that case is folded beyond ASCII as well; "Total" and "TOTAL"
        // count as the same variable.
        for (const LayoutVariable& other : layout.variables)
            if (QString::fromStdString(other.name).compare(QString::fromStdString(variable.name), Qt::CaseInsensitive) == 0)
                fail(QStringLiteral("a second variable %1").arg(QString::fromStdString(variable.name)));
        // Grows in step with layout.variables, so that index i in both belongs to the same
        // variable.
        variableLines_.push_back(xml_.lineNumber());
        layout.variables.push_back(std::move(variable));
        xml_.skipCurrentElement();
    }

    // Groups may follow the variables that name them, so they are matched at the end.
    void resolveVariableGroups(Layout& layout) {
        for (size_t i = 0; i < layout.variables.size(); ++i) {
            LayoutVariable& variable = layout.variables[i];
            if (variable.reset != LayoutVariable::Reset::Group) continue;
            const QString wanted = QString::fromStdString(variable.group);
            for (size_t g = 0; g < layout.groups.size(); ++g) {
                const LayoutGroup& group = layout.groups[g];
                // An empty name matches each group in turn and does not break, so the last match,
                // the innermost group, stays: with three groups the level ends at 2. A given name
                // stops at the first group whose name or expression equals it, ignoring case.
                if (wanted.isEmpty() || wanted.compare(QString::fromStdString(group.name), Qt::CaseInsensitive) == 0 ||
                    wanted.compare(QString::fromStdString(group.expression), Qt::CaseInsensitive) == 0)
                    variable.groupLevel = int(g);
                if (!wanted.isEmpty() && variable.groupLevel >= 0) break;
            }
            if (variable.groupLevel < 0) {
                error_ = QStringLiteral("%1 line %2: variable %3 resets at a group the layout does not have")
                             .arg(origin_.isEmpty() ? QStringLiteral("layout") : origin_)
                             .arg(variableLines_[i])
                             .arg(QString::fromStdString(variable.name));
                return;
            }
        }
    }

    LayoutBand readBand(BandKind kind) {
        LayoutBand band;
        band.kind = kind;
        // -1 marks a missing height; a height of 0 is allowed.
        band.height = number(u"height", -1);
        if (band.height < 0) fail(QStringLiteral("a band needs a height"));
        band.printWhen = attr(u"printWhen").toStdString();
        // The band's font replaces the default only while its items are read and is put back
        // afterwards, so it does not carry over to the next band.
        const FontSpec outerFont = defaultFont_;
        defaultFont_ = readFont(defaultFont_);  // a band may set the font of its items
        while (ok() && xml_.readNextStartElement()) readItem(band);
        defaultFont_ = outerFont;
        return band;
    }

    void readItem(LayoutBand& band) {
        static const std::pair<QStringView, ItemKind> kinds[] = {
            {u"text", ItemKind::Text}, {u"field", ItemKind::Field},     {u"line", ItemKind::Line},
            {u"box", ItemKind::Box},   {u"picture", ItemKind::Picture}, {u"barcode", ItemKind::Barcode}};
        LayoutItem item;
        bool known = false;
        for (const auto& [name, kind] : kinds)
            if (xml_.name() == name) { item.kind = kind; known = true; }
        // Returning without consuming the element is fine here, since fail() has already stopped
        // the reader.
        if (!known) { fail(QStringLiteral("unknown item <%1>").arg(xml_.name().toString())); return; }
        item.x = number(u"x", 0);
        item.y = number(u"y", 0);
        item.width = number(u"width", 0);
        item.height = number(u"height", 0);
        item.font = readFont(defaultFont_);
        item.stretch = flag(u"stretch", false);
        item.printWhen = attr(u"printWhen").toStdString();
        item.expression = attr(u"expression").toStdString();
        item.mask = attr(u"mask").toStdString();
        item.decimals = attr(u"decimals").toStdString();
        item.file = attr(u"file");
        item.penWidth = number(u"pen", 20);
        item.color = color(u"color", item.color);
        item.fill = color(u"fill", 0);
        item.showBarcodeText = flag(u"showText", true);
        // Lower-cased before the symbology check below, so the spelling in the layout may use
        // capitals.
        if (const QString s = attr(u"symbology"); !s.isEmpty()) item.symbology = s.toLower();
        const QString align = attr(u"align");
        if (align == u"center") item.align = HorizontalAlign::Center;
        else if (align == u"right") item.align = HorizontalAlign::Right;
        else if (!align.isEmpty() && align != u"left") fail(QStringLiteral("align must be left, center or right"));
        const QString valign = attr(u"valign");
        if (valign == u"middle") item.valign = VerticalAlign::Middle;
        else if (valign == u"bottom") item.valign = VerticalAlign::Bottom;
        else if (!valign.isEmpty() && valign != u"top") fail(QStringLiteral("valign must be top, middle or bottom"));

        // Moves past the start tag, so attributes have to be read above this point. A child
        // element inside <text> raises a stream error, which run() reports.
        if (item.kind == ItemKind::Text) item.text = xml_.readElementText();
        else xml_.skipCurrentElement();

        const bool needsExpression = item.kind == ItemKind::Field || item.kind == ItemKind::Barcode;
        if (needsExpression && item.expression.empty()) fail(QStringLiteral("a field or barcode needs an expression"));
        if (item.kind == ItemKind::Picture && item.expression.empty() && item.file.isEmpty())
            fail(QStringLiteral("a picture needs a file or an expression"));
        // Checked while reading, so an unknown symbology is reported with its line instead of
        // turning up when the report is painted.
        if (item.kind == ItemKind::Barcode && BarcodePainter::symbologyCode(item.symbology) < 0)
            fail(QStringLiteral("unknown barcode symbology \"%1\"").arg(item.symbology));
        // Lines are exempt because a horizontal one has height 0 and a vertical one width 0.
        if (item.kind != ItemKind::Line && (item.width <= 0 || item.height <= 0))
            fail(QStringLiteral("an item needs a width and a height above 0"));
        band.items.push_back(std::move(item));
    }

    QXmlStreamReader xml_;
    QString origin_;
    // Empty means no failure so far; ok() tests nothing else.
    QString error_;
    FontSpec defaultFont_;
    std::vector<qint64> variableLines_;
};

}  // namespace

ReportResult LayoutReader::readXml(const QByteArray& xml, Layout& layout, const QString& origin) {
    // Starting from a fresh Layout keeps bands of an earlier read from counting as duplicates and
    // lets variableLines_ match the variables by index. After a failure the layout holds whatever
    // was read up to then.
    layout = Layout();
    return Reader(xml, origin).run(layout);
}

// If the file cannot be opened, the layout is left as the caller passed it.
ReportResult LayoutReader::readFile(const QString& path, Layout& layout) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ReportResult::failure(ReportCode::NotFound, QStringLiteral("cannot open layout %1").arg(path));
    return readXml(file.readAll(), layout, path);
}

}  // namespace orlex::report

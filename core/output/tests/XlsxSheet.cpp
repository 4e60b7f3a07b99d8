// libzip for the package, QXmlStreamReader for the parts.
#include "core/output/tests/XlsxSheet.h"

#include <zip.h>

#include <QRegularExpression>
#include <QXmlStreamReader>
#include <vector>

namespace orlex::core::testing {
namespace {

// Unpacks an .xlsx package and flattens its first worksheet into per-cell records that tests can
// query. load copies three XML parts out of the archive, then parses the shared strings and the
// style tables before the sheet, because cells refer to both by index. The sheet pass resolves
// those indexes, so the finished cells hold plain values and the lookup tables end with load. row
// works from the stored cells alone. load adds to the members without clearing them, so each file
// takes a fresh object.
QByteArray part(zip_t* archive, const char* name) {
    zip_stat_t st;
    if (zip_stat(archive, name, 0, &st) != 0) return {};
    zip_file_t* file = zip_fopen(archive, name, 0);
    if (!file) return {};
    QByteArray data(qsizetype(st.size), '\0');
    zip_fread(file, data.data(), st.size);
    zip_fclose(file);
    return data;
}

struct Font { QString name; bool bold = false, italic = false; double size = 0; };
struct Border { QString left, right, top, bottom; };
// font and border are positions in the lists of fonts and borders, while numFmt is an id looked up
// in a map.
struct Xf { int font = 0, border = 0, numFmt = 0; bool wrap = false, top = false, centred = false; };

// Reads the leading letters as base 26 with A as 1 and stops at the first non-letter: "AB12" gives
// 1, then 1 * 26 + 2 = 28. The letters must be capitals; a reference without letters gives 0.
int columnNumber(const QString& reference) {
    int n = 0;
    for (QChar c : reference) {
        if (!c.isLetter()) break;
        n = n * 26 + (c.unicode() - 'A' + 1);
    }
    return n;
}

}  // namespace

bool XlsxSheet::load(const QString& path) {
    int error = 0;
    zip_t* archive = zip_open(path.toUtf8().constData(), ZIP_RDONLY, &error);
    if (!archive) return false;
    const QByteArray strings = part(archive, "xl/sharedStrings.xml");
    const QByteArray styles = part(archive, "xl/styles.xml");
    const QByteArray sheet = part(archive, "xl/worksheets/sheet1.xml");
    // The parts are copies in memory by now, so the archive can close before parsing and no later
    // return has to release it.
    zip_close(archive);
    // Only the sheet part is required. Without styles the cells keep their default look, and
    // without shared strings their indexes resolve to empty text.
    if (sheet.isEmpty()) return false;

    QStringList shared;
    for (QXmlStreamReader x(strings); !x.atEnd();) {
        x.readNext();
        // One entry per si, even an empty one, keeps positions equal to the indexes the cells use.
        // Rich text splits a string over several t elements, so runs "ab" and "c" are joined to
        // "abc".
        if (x.isStartElement() && x.name() == QStringLiteral("si")) shared << QString();
        else if (x.isStartElement() && x.name() == QStringLiteral("t") && !shared.isEmpty()) shared.last() += x.readElementText();
    }

    std::vector<Font> fonts;
    std::vector<Border> borders;
    std::vector<Xf> xfs;
    // Id 49 is the built-in text format, which a workbook may use without declaring it. Ids
    // neither listed here nor declared in the file resolve to an empty string.
    QMap<int, QString> numFmts{{49, QStringLiteral("@")}};
    // Holds the last of the tracked lists opened. cellStyleXfs also contains xf elements; tracking
    // it keeps them out of xfs, whose positions must match the s attribute of the cells.
    QString section;
    for (QXmlStreamReader x(styles); !x.atEnd();) {
        x.readNext();
        if (!x.isStartElement()) continue;
        const auto name = x.name();
        const auto val = x.attributes().value(QStringLiteral("val")).toString();
        if (name == QStringLiteral("fonts") || name == QStringLiteral("borders") || name == QStringLiteral("cellXfs") ||
            name == QStringLiteral("cellStyleXfs"))
            section = name.toString();
        else if (name == QStringLiteral("numFmt"))
            numFmts[x.attributes().value(QStringLiteral("numFmtId")).toInt()] =
                x.attributes().value(QStringLiteral("formatCode")).toString();
        else if (section == QStringLiteral("fonts") && name == QStringLiteral("font")) fonts.emplace_back();
        else if (section == QStringLiteral("fonts") && name == QStringLiteral("b")) fonts.back().bold = true;
        else if (section == QStringLiteral("fonts") && name == QStringLiteral("i")) fonts.back().italic = true;
        else if (section == QStringLiteral("fonts") && name == QStringLiteral("sz")) fonts.back().size = val.toDouble();
        else if (section == QStringLiteral("fonts") && name == QStringLiteral("name")) fonts.back().name = val;
        else if (section == QStringLiteral("borders") && name == QStringLiteral("border")) borders.emplace_back();
        else if (section == QStringLiteral("borders") && !borders.empty()) {
            const QString style = x.attributes().value(QStringLiteral("style")).toString();
            if (name == QStringLiteral("left")) borders.back().left = style;
            else if (name == QStringLiteral("right")) borders.back().right = style;
            else if (name == QStringLiteral("top")) borders.back().top = style;
            else if (name == QStringLiteral("bottom")) borders.back().bottom = style;
        } else if (section == QStringLiteral("cellXfs") && name == QStringLiteral("xf")) {
            Xf xf;
            xf.font = x.attributes().value(QStringLiteral("fontId")).toInt();
            xf.border = x.attributes().value(QStringLiteral("borderId")).toInt();
            xf.numFmt = x.attributes().value(QStringLiteral("numFmtId")).toInt();
            xfs.push_back(xf);
        } else if (section == QStringLiteral("cellXfs") && name == QStringLiteral("alignment") && !xfs.empty()) {
            // alignment is a child of xf, so it completes the entry pushed last. An xf without one
            // keeps all three flags false.
            xfs.back().wrap = x.attributes().value(QStringLiteral("wrapText")) == QStringLiteral("1");
            xfs.back().top = x.attributes().value(QStringLiteral("vertical")) == QStringLiteral("top");
            xfs.back().centred = x.attributes().value(QStringLiteral("horizontal")) == QStringLiteral("center");
        }
    }

    // A cell's value arrives in a child element after the c element itself, so reference and type
    // must outlive the loop step that read them.
    QString reference, type;
    int style = 0;
    for (QXmlStreamReader x(sheet); !x.atEnd();) {
        x.readNext();
        if (!x.isStartElement()) continue;
        const auto name = x.name();
        const auto attributes = x.attributes();
        if (name == QStringLiteral("sheetView")) {
            gridHidden_ = attributes.value(QStringLiteral("showGridLines")) == QStringLiteral("0");
        } else if (name == QStringLiteral("col")) {
            // One col element covers a range of columns counted from 1: min 2, max 4 and width 12
            // store 12 for columns 2, 3 and 4.
            for (int c = attributes.value(QStringLiteral("min")).toInt(); c <= attributes.value(QStringLiteral("max")).toInt(); ++c)
                widths_[c] = attributes.value(QStringLiteral("width")).toDouble();
        } else if (name == QStringLiteral("brk") && section != QStringLiteral("colBreaks")) {
            breaks_ << attributes.value(QStringLiteral("id")).toInt();
        } else if (name == QStringLiteral("c")) {
            reference = attributes.value(QStringLiteral("r")).toString();
            type = attributes.value(QStringLiteral("t")).toString();
            style = attributes.value(QStringLiteral("s")).toInt();
            // Indexing creates the entry, so a cell with formatting but no value is recorded too.
            XlsxCell& c = cells_[reference];
            c.exists = true;
            // Style 0, which a missing s attribute also gives, and an index past the list leave
            // the defaults in place.
            if (style > 0 && style < int(xfs.size())) {
                const Xf& xf = xfs[std::size_t(style)];
                const Font& f = fonts.at(std::size_t(xf.font));
                c.font = f.name;
                c.bold = f.bold;
                c.italic = f.italic;
                c.size = f.size;
                const Border& b = borders.at(std::size_t(xf.border));
                c.left = b.left, c.right = b.right, c.top = b.top, c.bottom = b.bottom;
                c.wrap = xf.wrap, c.alignTop = xf.top, c.centred = xf.centred;
                c.numberFormat = numFmts.value(xf.numFmt);
            }
            static const QRegularExpression digits(QStringLiteral("\\d+$"));
            lastRow_ = std::max(lastRow_, digits.match(reference).captured().toInt());
        } else if (name == QStringLiteral("v")) {
            const QString v = x.readElementText();
            if (type == QStringLiteral("s")) cells_[reference].text = shared.value(v.toInt());
            else cells_[reference].number = v.toDouble();
        } else if (name == QStringLiteral("t") && type == QStringLiteral("inlineStr")) {
            cells_[reference].text = x.readElementText();
        }
    }
    return true;
}

QStringList XlsxSheet::row(int row) const {
    QMap<int, QString> used;
    for (auto it = cells_.cbegin(); it != cells_.cend(); ++it) {
        static const QRegularExpression shape(QStringLiteral("^([A-Z]+)(\\d+)$"));
        const auto m = shape.match(it.key());
        if (!m.hasMatch() || m.captured(2).toInt() != row) continue;
        const XlsxCell& c = it.value();
        // Cells with formatting alone are left out. A numeric zero stays, since the optional is
        // tested for presence and not for its value.
        if (!c.number && c.text.isEmpty()) continue;
        // Keying by column number restores sheet order: cells_ sorts its keys as text, with AA5
        // before B5, whereas 2 comes before 27. Numbers print with six significant digits, so
        // 1234567 becomes 1.23457e+06.
        used[columnNumber(m.captured(1))] =
            m.captured(1) + (c.number ? QStringLiteral("=") + QString::number(*c.number) : QStringLiteral(":") + c.text);
    }
    return used.values();
}

}  // namespace orlex::core::testing

// Binary (QDataStream) and XML forms of the page model. Values keep their type: numbers
// as exact decimal text, dates as YYYYMMDD.
#include "platform/report/engine/DocumentArchive.h"

#include "platform/report/engine/Layout.h"

#include <QDataStream>
#include <QFile>
#include <QIODevice>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace orlex::report {

namespace {

// Saves laid-out report pages to a binary stream or to XML and reads them back. Both forms carry
// the same fields and share valueText() and valueFrom() for typed values, so a new field has to be
// added to both writers and both readers. save() and saveXml() build the whole byte array before
// writing the file, while open() looks at the first character to choose the reader. The readers
// fill a local document and hand it over only on success, so a failed read leaves the caller with
// an empty one.
constexpr quint32 kMagic = 0x4F524431;  // "ORD1"

// The inverse of valueFrom(). The type is stored beside this text, since "T" or "20240131" alone
// could equally be plain text.
QString valueText(const ReportValue& v) {
    switch (v.type()) {
    case ValueType::Date: return QString::fromStdString(v.asDate().storageText());
    case ValueType::Logical: return v.asLogical() ? QStringLiteral("T") : QStringLiteral("F");
    default: return QString::fromUtf8(v.asText());
    }
}

// Takes 64 bits so that the XML reader can test a number before it is narrowed to int.
bool withinLength(qint64 v) { return v >= -kMaxLength && v <= kMaxLength; }

// A saved page item whose place, size, pen or font lies beyond what any layout makes.
bool damaged(const PageItem& it) {
    // The point size test is written as a negated range so that NaN, which fails every comparison,
    // counts as damaged. Negative places and sizes pass as long as they stay within kMaxLength.
    return !withinLength(it.x) || !withinLength(it.y) || !withinLength(it.width) || !withinLength(it.height) ||
           !withinLength(it.penWidth) || !(it.font.pointSize >= 0 && it.font.pointSize <= kMaxPointSize);
}

// Stricter than the item check, as a page may not have a negative size; zero is accepted.
bool damagedPage(qint64 width, qint64 height) { return width < 0 || height < 0 || !withinLength(width) || !withinLength(height); }

// Never fails: a number that cannot be parsed becomes 0, a bad date becomes a default Date, and an
// unknown type gives a default value. For a logical, only an exact "T" is true.
ReportValue valueFrom(int type, const QString& text) {
    const std::string utf8 = text.toStdString();
    switch (ValueType(type)) {
    case ValueType::Text: return ReportValue::text(utf8);
    case ValueType::Number: return ReportValue::number(text::Decimal::parse(utf8).value_or(0));
    case ValueType::Date: return ReportValue::date(text::Date::fromDtos(utf8).value_or(text::Date()));
    case ValueType::Logical: return ReportValue::logical(text == u"T");
    default: return {};
    }
}

// Used for problems with the content. A file that cannot be opened is reported by open() under a
// different code.
ReportResult readFailure(const QString& why) {
    return ReportResult::failure(ReportCode::InvalidLayout, QStringLiteral("報表文件無法開啟: %1").arg(why));
}

}  // namespace

// The order and width of these fields are the file format, and fromBinary() reads them in the same
// sequence. A change to either needs a new kVersion, or older files would be misread. The count is
// passed in rather than taken from the document, and exactly that many writePage() calls must
// follow; with fewer, the reader runs off the end and reports a file cut short.
void DocumentArchive::writeHeader(QDataStream& out, const ReportDocument& document, quint32 pageCount) {
    out << kMagic << kVersion << document.layoutName << qint32(document.pageWidth) << qint32(document.pageHeight)
        << document.landscape << pageCount;
}

// The item count comes first because nothing in the stream marks the end of a page. The casts pin
// each number to 32 bits, matching the locals that fromBinary() reads into.
void DocumentArchive::writePage(QDataStream& out, const ReportPage& page) {
    out << qint32(page.pageNumber) << quint32(page.items.size());
    for (const PageItem& it : page.items) {
        out << qint32(it.kind) << qint32(it.x) << qint32(it.y) << qint32(it.width) << qint32(it.height) << it.text
            << qint32(it.value.type()) << valueText(it.value) << it.font.family << it.font.pointSize << it.font.bold
            << it.font.italic << it.font.underline << qint32(it.align) << qint32(it.valign) << it.wrap
            << qint32(it.penWidth) << quint32(it.color) << quint32(it.fill) << it.image << it.symbology << it.showBarcodeText;
    }
}

QByteArray DocumentArchive::toBinary(const ReportDocument& document) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Fixes how Qt encodes its own types, whichever Qt the program is built with. It must be set
    // before the first write, and a caller that streams pages itself needs the same setting, since
    // fromBinary() reads with it.
    out.setVersion(kStreamVersion);
    writeHeader(out, document, quint32(document.pages.size()));
    for (const ReportPage& page : document.pages) writePage(out, page);
    return bytes;
}

ReportResult DocumentArchive::fromBinary(const QByteArray& bytes, ReportDocument& document) {
    // Cleared at once, so no early return leaves an earlier report in the caller's document.
    document = ReportDocument();
    QDataStream in(bytes);
    in.setVersion(kStreamVersion);
    quint32 magic = 0, version = 0, pageCount = 0;
    qint32 width = 0, height = 0;
    in >> magic >> version;
    // The magic is tested before the version, so a foreign file is called no report document and
    // not an unsupported version.
    if (magic != kMagic) return readFailure(QStringLiteral("not a report document"));
    if (version != kVersion) return readFailure(QStringLiteral("version %1 is not supported").arg(version));
    ReportDocument doc;
    in >> doc.layoutName >> width >> height >> doc.landscape >> pageCount;
    // On a header that ends early the missing numbers read as 0 and pass this test; the stream
    // status check at the end catches that case.
    if (damagedPage(width, height)) return readFailure(QStringLiteral("damaged page size"));
    doc.pageWidth = width;
    doc.pageHeight = height;
    // The count comes from the file, so the stream status is tested as well: a count of 4000000000
    // in a short file stops at the first read past the end.
    for (quint32 p = 0; p < pageCount && in.status() == QDataStream::Ok; ++p) {
        ReportPage page;
        qint32 number = 0;
        quint32 itemCount = 0;
        in >> number >> itemCount;
        page.pageNumber = number;
        for (quint32 i = 0; i < itemCount && in.status() == QDataStream::Ok; ++i) {
            PageItem it;
            // Locals of the exact stored width: reading into a member of another size would take a
            // different number of bytes and shift everything after it.
            qint32 kind = 0, x = 0, y = 0, w = 0, h = 0, valueType = 0, align = 0, valign = 0, pen = 0;
            quint32 color = 0, fill = 0;
            QString value;
            in >> kind >> x >> y >> w >> h >> it.text >> valueType >> value >> it.font.family >> it.font.pointSize
               >> it.font.bold >> it.font.italic >> it.font.underline >> align >> valign >> it.wrap >> pen >> color >> fill
               >> it.image >> it.symbology >> it.showBarcodeText;
            // Checked before the casts below, so that no enum holds a value outside its range.
            // kind may go up to Barcode, which has to remain the last ItemKind for this test to
            // hold.
            if (kind < 0 || kind > int(ItemKind::Barcode) || align < 0 || align > 2 || valign < 0 || valign > 2)
                return readFailure(QStringLiteral("damaged item"));
            it.kind = ItemKind(kind);
            it.x = x; it.y = y; it.width = w; it.height = h;
            it.value = valueFrom(valueType, value);
            it.align = HorizontalAlign(align);
            it.valign = VerticalAlign(valign);
            it.penWidth = pen;
            it.color = color;
            it.fill = fill;
            // Skipped once the stream has failed, so a truncated item is reported as a file cut
            // short and not as a damaged item.
            if (in.status() == QDataStream::Ok && damaged(it)) return readFailure(QStringLiteral("damaged item"));
            page.items.push_back(std::move(it));
        }
        doc.pages.push_back(std::move(page));
    }
    if (in.status() != QDataStream::Ok) return readFailure(QStringLiteral("the file is cut short"));
    // The only place where the caller's document gets its content.
    document = std::move(doc);
    return ReportResult::success();
}

QByteArray DocumentArchive::toXml(const ReportDocument& document) {
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    // The line breaks and indents this adds between elements do no harm on reading, because
    // readNextStartElement() skips them.
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("reportDocument"));
    xml.writeAttribute(QStringLiteral("version"), QString::number(kVersion));
    xml.writeAttribute(QStringLiteral("layout"), document.layoutName);
    xml.writeAttribute(QStringLiteral("width"), QString::number(document.pageWidth));
    xml.writeAttribute(QStringLiteral("height"), QString::number(document.pageHeight));
    xml.writeAttribute(QStringLiteral("landscape"), document.landscape ? QStringLiteral("1") : QStringLiteral("0"));
    for (const ReportPage& page : document.pages) {
        xml.writeStartElement(QStringLiteral("page"));
        xml.writeAttribute(QStringLiteral("number"), QString::number(page.pageNumber));
        for (const PageItem& it : page.items) {
            xml.writeStartElement(QStringLiteral("item"));
            // Booleans pass through here as well and come out as 1 or 0, which is why fromXml()
            // compares them with "1".
            const auto number = [&](const char16_t* name, long long v) { xml.writeAttribute(QString::fromUtf16(name), QString::number(v)); };
            number(u"kind", int(it.kind));
            number(u"x", it.x);
            number(u"y", it.y);
            number(u"w", it.width);
            number(u"h", it.height);
            number(u"valueType", int(it.value.type()));
            xml.writeAttribute(QStringLiteral("value"), valueText(it.value));
            xml.writeAttribute(QStringLiteral("family"), it.font.family);
            // 17 significant digits bring back the identical double. The default of 6 would turn
            // 10.1234567 into 10.1235 and could shift the layout.
            xml.writeAttribute(QStringLiteral("size"), QString::number(it.font.pointSize, 'g', 17));
            number(u"bold", it.font.bold);
            number(u"italic", it.font.italic);
            number(u"underline", it.font.underline);
            number(u"align", int(it.align));
            number(u"valign", int(it.valign));
            number(u"wrap", it.wrap);
            number(u"pen", it.penWidth);
            number(u"color", it.color);
            number(u"fill", it.fill);
            xml.writeAttribute(QStringLiteral("symbology"), it.symbology);
            number(u"showText", it.showBarcodeText);
            // Image bytes cannot stand in XML as they are, so they are stored as Base64, which is
            // plain Latin-1 text.
            xml.writeAttribute(QStringLiteral("image"), QString::fromLatin1(it.image.toBase64()));
            // The text is the element's content and has to come after the attributes, which can
            // only be written while the start tag is open.
            xml.writeCharacters(it.text);
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

ReportResult DocumentArchive::fromXml(const QByteArray& bytes, ReportDocument& document) {
    document = ReportDocument();
    QXmlStreamReader xml(bytes);
    if (!xml.readNextStartElement() || xml.name() != u"reportDocument") return readFailure(QStringLiteral("not a report document"));
    // Reads from the element the reader currently stands on, so an element's attributes must be
    // fetched before the reader moves on. A missing attribute reads as empty, which gives 0, false
    // or an empty text.
    const auto attrs = [&](QStringView name) { return xml.attributes().value(name.toString()); };
    if (attrs(u"version").toUInt() != kVersion) return readFailure(QStringLiteral("unsupported version"));
    ReportDocument doc;
    doc.layoutName = attrs(u"layout").toString();
    doc.pageWidth = attrs(u"width").toInt();
    doc.pageHeight = attrs(u"height").toInt();
    doc.landscape = attrs(u"landscape") == u"1";
    // Tests the attributes again as 64-bit numbers: a width of 3000000000 does not fit an int and
    // becomes 0 in toInt(), which would pass as a valid page size.
    if (damagedPage(attrs(u"width").toLongLong(), attrs(u"height").toLongLong()))
        return readFailure(QStringLiteral("damaged page size"));
    // Returns false at the closing tag of the parent and also on a syntax error, so malformed XML
    // simply ends the loops and is reported by the hasError() check after them.
    while (xml.readNextStartElement()) {
        if (xml.name() != u"page") return readFailure(QStringLiteral("unexpected <%1>").arg(xml.name().toString()));
        ReportPage page;
        page.pageNumber = attrs(u"number").toInt();
        // Stops at the end of this page, which leaves the reader in place for the next one.
        while (xml.readNextStartElement()) {
            PageItem it;
            const int kind = attrs(u"kind").toInt();
            const int align = attrs(u"align").toInt();
            const int valign = attrs(u"valign").toInt();
            if (xml.name() != u"item" || kind < 0 || kind > int(ItemKind::Barcode) || align < 0 || align > 2 || valign < 0 || valign > 2)
                return readFailure(QStringLiteral("damaged item"));
            it.kind = ItemKind(kind);
            it.x = attrs(u"x").toInt();
            it.y = attrs(u"y").toInt();
            it.width = attrs(u"w").toInt();
            it.height = attrs(u"h").toInt();
            it.value = valueFrom(attrs(u"valueType").toInt(), attrs(u"value").toString());
            it.font.family = attrs(u"family").toString();
            it.font.pointSize = attrs(u"size").toDouble();
            it.font.bold = attrs(u"bold") == u"1";
            it.font.italic = attrs(u"italic") == u"1";
            it.font.underline = attrs(u"underline") == u"1";
            it.align = HorizontalAlign(align);
            it.valign = VerticalAlign(valign);
            it.wrap = attrs(u"wrap") == u"1";
            it.penWidth = attrs(u"pen").toInt();
            it.color = attrs(u"color").toUInt();
            it.fill = attrs(u"fill").toUInt();
            it.symbology = attrs(u"symbology").toString();
            it.showBarcodeText = attrs(u"showText") == u"1";
            it.image = QByteArray::fromBase64(attrs(u"image").toLatin1());
            // attributes beyond int would be read as 0 by toInt
            const bool inRange = withinLength(attrs(u"x").toLongLong()) && withinLength(attrs(u"y").toLongLong()) &&
                                 withinLength(attrs(u"w").toLongLong()) && withinLength(attrs(u"h").toLongLong()) &&
                                 withinLength(attrs(u"pen").toLongLong());
            // Moves the reader to the item's end tag, so the range test above has to come first. A
            // child element inside the item raises a reader error, which also ends the loops.
            it.text = xml.readElementText();
            if (!inRange || damaged(it)) return readFailure(QStringLiteral("damaged item"));
            page.items.push_back(std::move(it));
        }
        doc.pages.push_back(std::move(page));
    }
    // Must come before the document is handed over, since the loops end in the same way for a
    // complete file and a broken one.
    if (xml.hasError()) return readFailure(xml.errorString());
    document = std::move(doc);
    return ReportResult::success();
}

namespace {

// A write that takes fewer bytes than given, or returns -1, counts as a failure just like a file
// that cannot be opened.
ReportResult writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return ReportResult::failure(ReportCode::IoError, QStringLiteral("無法寫入檔案 %1").arg(path));
    return ReportResult::success();
}

}  // namespace

ReportResult DocumentArchive::save(const ReportDocument& document, const QString& path) { return writeFile(path, toBinary(document)); }
ReportResult DocumentArchive::saveXml(const ReportDocument& document, const QString& path) { return writeFile(path, toXml(document)); }

ReportResult DocumentArchive::open(const QString& path, ReportDocument& document) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ReportResult::failure(ReportCode::NotFound, QStringLiteral("無法開啟檔案 %1").arg(path));
    const QByteArray bytes = file.readAll();
    // The binary form begins with the magic, stored high byte first, so its first byte is "O" and
    // never "<". Leading white space is ignored for this test only; the reader gets the bytes
    // unchanged. Anything else, an empty file included, goes to fromBinary(), which rejects it by
    // its magic.
    if (bytes.trimmed().startsWith('<')) return fromXml(bytes, document);
    return fromBinary(bytes, document);
}

}  // namespace orlex::report

// Import files by kind.
#include "platform/office/ImportFileReader.h"

#include <QFile>
#include <QString>

#include "platform/office/CsvReader.h"
#include "platform/office/FixedWidthReader.h"
#include "platform/office/XlsReader.h"
#include "platform/office/XlsxReader.h"
#include "platform/text/TextDecode.h"

namespace orlex::office {

// Turns an import file into rows, with the kind choosing the reader. The file is loaded whole;
// text kinds are decoded and then streamed to the sink row by row, while a workbook is read
// completely before its rows are handed on. The overload returning rows wraps the streaming one
// with a collecting sink, and readImportText starts from bytes already in memory. A problem with
// the file ends up in the failure text, a stop asked for by the caller in the stopped flag.
bool readFileBytes(const std::string& path, std::string* bytes, std::string* reason) {
    QFile file(QString::fromStdString(path));
    if (!file.exists()) {
        *reason = "the file does not exist";
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        *reason = "the file cannot be opened (" + file.errorString().toStdString() + ")";
        return false;
    }
    // Straight into the string: a large file is held once, not twice.
    bytes->clear();
    const qint64 size = file.size();
    if (size > 0) {
        bytes->resize(std::size_t(size));
        const qint64 got = file.read(bytes->data(), size);
        // The read may deliver less than asked, or -1 on error; cutting to what arrived keeps the
        // zero bytes added by the resize from passing as content.
        bytes->resize(got > 0 ? std::size_t(got) : 0);
    }
    // Tested before the empty check, so a failed read gives its own reason and not "the file is
    // empty".
    if (file.error() != QFileDevice::NoError) {
        *reason = "the file cannot be read (" + file.errorString().toStdString() + ")";
        return false;
    }
    if (bytes->empty()) {
        *reason = "the file is empty";
        return false;
    }
    return true;
}

SheetRead readImportText(const std::string& bytes, ImportKind kind, const std::vector<int>& widths) {
    SheetRead out;
    const text::DecodedText decoded = text::decodeUtf8OrBig5(bytes);
    out.encoding = decoded.encodingName();
    out.rows = kind == ImportKind::FixedWidth ? FixedWidthReader::parse(decoded.text, widths)
                                              : CsvReader::parse(decoded.text, true);
    return out;
}

SheetRead readImportFile(const std::string& path, ImportKind kind, const std::vector<int>& widths) {
    std::vector<SheetRow> rows;
    SheetRead out = readImportFile(path, kind, widths, [&rows](SheetRow&& row) {
        rows.push_back(std::move(row));
        return true;
    }, {});
    // The streaming call leaves its own rows empty; the collected ones are put in only once it has
    // returned.
    out.rows = std::move(rows);
    return out;
}

SheetRead readImportFile(const std::string& path, ImportKind kind, const std::vector<int>& widths, const RowSink& sink,
                         const ReadProgress& progress) {
    SheetRead out;
    out.file = path;
    std::string bytes;
    if (!readFileBytes(path, &bytes, &out.failure)) return out;
    if (kind != ImportKind::Workbook) {
        const text::DecodedText decoded = text::decodeUtf8OrBig5(bytes);
        bytes.clear();
        // Clearing alone keeps the capacity; this asks for the memory back before parsing. It
        // relies on the decoded text holding its own copy of the characters.
        bytes.shrink_to_fit();
        out.encoding = decoded.encodingName();
        // The readers return false when stopped, hence the negation.
        out.stopped = kind == ImportKind::FixedWidth ? !FixedWidthReader::parse(decoded.text, widths, sink, progress)
                                                     : !CsvReader::parse(decoded.text, true, sink, progress);
        return out;
    }
    SheetRead book;
    // The leading bytes decide, not the file name, so an .xlsx workbook named .xls still reaches
    // the right reader.
    if (bytes.starts_with("PK\x03\x04")) {
        book = XlsxReader::read(path);
    } else if (bytes.starts_with("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1")) {
        book = XlsReader::parse(bytes, path);
    } else {
        out.failure = "the file is no workbook (.xls or .xlsx)";
        return out;
    }
    out.failure = book.failure;
    for (SheetRow& row : book.rows) {
        if (!sink(std::move(row))) {
            out.stopped = true;
            break;
        }
    }
    // A workbook reports progress just once, after its last row, and not at all after a failure or
    // a stop.
    if (!out.stopped && out.ok() && progress) out.stopped = !progress(bytes.size(), bytes.size());
    return out;
}

}  // namespace orlex::office

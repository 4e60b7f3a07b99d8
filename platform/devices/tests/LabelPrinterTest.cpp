// The label-printer libraries: one label of each family (printer text, a Code 128
// barcode, a line of Windows-font text as a picture, a print count) into a file port,
// byte for byte against its golden stream; printer names that are refused before
// anything is sent; a job the queue does not take is not reported as printed.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/devices/ArgoxLibrary.h"
#include "platform/devices/GodexLibrary.h"
#include "platform/devices/TscLibrary.h"

namespace orlex::devices {
namespace {

// A fixed 10 x 2 picture for every text, so the streams do not depend on the fonts.
TextBitmap fixedRaster(const QString&, const QString&, int) {
    TextBitmap b;
    b.width = 10;
    b.height = 2;
    b.bits = QByteArray::fromHex("AAC055C0");
    return b;
}

class LabelPrinterTest : public ::testing::Test {
protected:
    LabelServices services() {
        LabelServices s;
        s.raster = fixedRaster;
        s.queue = [this](const QString& queue, const QByteArray& stream, QString* error) {
            queued << queue;
            sent = stream;
            if (queueFails) *error = QStringLiteral("printer offline");
            return !queueFails;
        };
        s.report = [this](const QString& text) { reports << text; };
        return s;
    }
    QString port() const { return QStringLiteral("file:") + dir.path() + QStringLiteral("/label.prn"); }
    QByteArray written() const {
        QFile f(dir.path() + QStringLiteral("/label.prn"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The golden stream; ORLEX_UPDATE_GOLDEN=1 writes it instead.
    static void expectGolden(const QByteArray& stream, const char* name) {
        const QString path = QStringLiteral(ORLEX_TEST_DATA_DIR "/tests/golden/") + QString::fromLatin1(name);
        if (qEnvironmentVariableIsSet("ORLEX_UPDATE_GOLDEN")) {
            QFile out(path);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(stream);
            return;
        }
        QFile in(path);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << name;
        EXPECT_EQ(stream, in.readAll()) << name << ": " << stream.toHex().toStdString();
    }

    QTemporaryDir dir;
    QStringList queued, reports;
    QByteArray sent;
    bool queueFails = false;
};

TEST_F(LabelPrinterTest, ArgoxLabelIsPpla) {
    ArgoxLibrary argox(services());
    ASSERT_EQ(argox.A_CreatePrn(12, port()), 0);
    EXPECT_EQ(argox.A_Set_Darkness(12), 0);
    EXPECT_EQ(argox.A_Prn_Text(20, 200, 1, 9, 0, 1, 1, QStringLiteral("N"), 2, QStringLiteral("ASSET")), 0);
    EXPECT_EQ(argox.A_Prn_Barcode(20, 120, 1, QStringLiteral("E"), 2, 2, 40, QStringLiteral("B"), 1, QStringLiteral("A0001")), 0);
    EXPECT_EQ(argox.A_Prn_Text_TrueType(20, 60, 30, QStringLiteral("Arial"), 1, 400, 0, 0, 0, QStringLiteral("AA"),
                                        QStringLiteral("電腦"), 1),
              0);
    EXPECT_EQ(argox.A_Print_Out(1, 1, 3, 1), 0);
    argox.A_ClosePrn();
    EXPECT_TRUE(reports.isEmpty());
    expectGolden(written(), "argox.prn");

    // Each format record read by the printer's fixed fields: rotation, type, two
    // multipliers or bar widths, size or height (3), row (4), column (4), data.
    const QByteArray stream = written();
    const QList<QByteArray> lines = stream.mid(stream.indexOf("\x02L\r\n")).split('\n');
    QStringList records;
    for (const QByteArray& line : lines)
        if (!line.isEmpty() && line.at(0) >= '1' && line.at(0) <= '4') {
            const QByteArray r = line.trimmed();
            records << QString::fromLatin1(r.left(2) + '|' + r.mid(2, 2) + '|' + r.mid(4, 3) + '|' + r.mid(7, 4) + '|' +
                                           r.mid(11, 4) + '|' + r.mid(15));
        }
    EXPECT_EQ(records, QStringList({QStringLiteral("19|11|000|0200|0020|ASSET"), QStringLiteral("1E|22|040|0120|0020|A0001"),
                                    QStringLiteral("1Y|11|000|0060|0020|AA")}));
}

// EZPL commands read back by their fields ("|" between them): a set-up or download
// command's identifier is its first two or three characters, an object's its letters up
// to the first comma; the bytes a download announces are skipped.
QStringList ezplCommands(const QByteArray& stream) {
    QStringList out;
    qsizetype at = 0;
    while (at < stream.size()) {
        const qsizetype end = stream.indexOf("\r\n", at);
        if (end < 0) break;
        const QByteArray line = stream.mid(at, end - at);
        at = end + 2;
        QList<QByteArray> fields = line.split(',');
        QByteArray id = fields.takeFirst();
        if (id.startsWith('^') && id.size() > 2) {
            fields.prepend(id.mid(2));
            id = id.left(2);
        } else if (id.startsWith('Y') && id.size() > 1) {
            fields.prepend(id.mid(1));
            id = "Y";
        }
        QStringList record{QString::fromLatin1(id)};
        for (const QByteArray& f : fields) record << QString::fromLatin1(f);
        out << record.join(QLatin1Char('|'));
        if (id == "~EB" && fields.size() == 2) at += fields.at(1).toInt();
    }
    return out;
}

TEST_F(LabelPrinterTest, GodexLabelIsEzpl) {
    GodexLibrary godex(services());
    godex.openport(port());
    EXPECT_EQ(godex.beginjob(38, 3, 10, 2, 0, 3), 1);
    EXPECT_EQ(godex.sendcommand(QStringLiteral("BQ,20,20,2,5,60,0,1,A0001")), 1);
    EXPECT_EQ(godex.sendcommand(QStringLiteral("AC,20,90,1,1,0,0,ASSET")), 1);
    EXPECT_EQ(godex.ecTextOut(20, 110, 30, QStringLiteral("Arial"), QStringLiteral("電腦")), 1);
    EXPECT_EQ(godex.endjob(), 1);
    EXPECT_EQ(godex.getjobcount(), 1);
    EXPECT_EQ(godex.closeport(), 1);
    expectGolden(written(), "godex.prn");

    // The picture's stored name is freed before it is stored again, then the set-up,
    // the format between ^L and E with the barcode, the printer text and the picture.
    EXPECT_EQ(ezplCommands(written()),
              QStringList({QStringLiteral("~MDELG|T1"), QStringLiteral("~EB|T1|70"), QStringLiteral("^Q|38|3"),
                           QStringLiteral("^H|10"), QStringLiteral("^S|2"), QStringLiteral("^E|0"), QStringLiteral("^P|3"),
                           QStringLiteral("^L"), QStringLiteral("BQ|20|20|2|5|60|0|1|A0001"),
                           QStringLiteral("AC|20|90|1|1|0|0|ASSET"), QStringLiteral("Y|20|110|T1"), QStringLiteral("E")}));
}

TEST_F(LabelPrinterTest, GodexSetUpKeepsToTheLanguagesRangesAndAScriptsOwnFormatStartIsKept) {
    GodexLibrary godex(services());
    godex.openport(port());
    godex.beginjob(38, 3, 25, 2, 60, 0);
    godex.sendcommand(QStringLiteral("^L"));
    godex.sendcommand(QStringLiteral("AC,20,90,1,1,0,0,ASSET"));
    godex.putimage(20, 110, QStringLiteral("LOGO,1"), 0);
    godex.endjob();
    godex.closeport();
    EXPECT_EQ(ezplCommands(written()),
              QStringList({QStringLiteral("^Q|38|3"), QStringLiteral("^H|19"), QStringLiteral("^S|2"), QStringLiteral("^E|40"),
                           QStringLiteral("^P|1"), QStringLiteral("^L"), QStringLiteral("AC|20|90|1|1|0|0|ASSET"),
                           QStringLiteral("Y|20|110|LOGO_1"), QStringLiteral("E")}));
}

// TSPL commands read back by their fields ("|" between them): the name up to the first
// blank, then the comma-parted fields; a BITMAP's raw rows are shown in hex.
QStringList tsplCommands(const QByteArray& stream) {
    QStringList out;
    qsizetype at = 0;
    while (at < stream.size()) {
        const qsizetype blank = stream.indexOf(' ', at);
        const qsizetype end = stream.indexOf("\r\n", at);
        if (end < 0) break;
        if (blank < 0 || blank > end) {
            out << QString::fromLatin1(stream.mid(at, end - at));
            at = end + 2;
            continue;
        }
        const QByteArray name = stream.mid(at, blank - at);
        at = blank + 1;
        QStringList record{QString::fromLatin1(name)};
        if (name == "BITMAP") {
            QList<QByteArray> head;
            for (int i = 0; i < 5; ++i) {
                const qsizetype comma = stream.indexOf(',', at);
                head << stream.mid(at, comma - at);
                at = comma + 1;
            }
            for (const QByteArray& f : head) record << QString::fromLatin1(f);
            const int size = head.at(2).toInt() * head.at(3).toInt();
            record << QString::fromLatin1(stream.mid(at, size).toHex());
            at += size + 2;
        } else {
            const qsizetype stop = stream.indexOf("\r\n", at);
            for (const QByteArray& f : stream.mid(at, stop - at).split(',')) record << QString::fromLatin1(f);
            at = stop + 2;
        }
        out << record.join(QLatin1Char('|'));
    }
    return out;
}

TEST_F(LabelPrinterTest, TscLabelIsTspl) {
    TscLibrary tsc(services());
    tsc.openport(port());
    tsc.setup(QStringLiteral("100"), QStringLiteral("38"), QStringLiteral("4"), QStringLiteral("10"), QStringLiteral("0"),
              QStringLiteral("3"), QStringLiteral("0"));
    tsc.clearbuffer();
    tsc.barcode(QStringLiteral("20"), QStringLiteral("20"), QStringLiteral("128"), QStringLiteral("60"), QStringLiteral("1"),
                QStringLiteral("0"), QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("A0001"));
    tsc.printerfont(QStringLiteral("20"), QStringLiteral("90"), QStringLiteral("3"), QStringLiteral("0"), QStringLiteral("1"),
                    QStringLiteral("1"), QStringLiteral("ASSET"));
    tsc.windowsfont(20, 110, 30, 0, 0, 0, QStringLiteral("Arial"), QStringLiteral("電腦"));
    tsc.printlabel(QStringLiteral("1"), QStringLiteral("3"));
    tsc.closeport();
    expectGolden(written(), "tsc.prn");
    EXPECT_EQ(tsplCommands(written()),
              QStringList({QStringLiteral("SIZE|100 mm|38 mm"), QStringLiteral("GAP|3 mm|0 mm"), QStringLiteral("SPEED|4"),
                           QStringLiteral("DENSITY|10"), QStringLiteral("CLS"),
                           QStringLiteral("BARCODE|20|20|\"128\"|60|1|0|2|2|\"A0001\""),
                           QStringLiteral("TEXT|20|90|\"3\"|0|1|1|\"ASSET\""), QStringLiteral("BITMAP|20|110|2|2|0|553faa3f"),
                           QStringLiteral("PRINT|1|3")}));
}

// Data that holds a line break or the language's own quote stays inside its field, and
// a number field takes no text: nothing a label's data holds is read as a command.
TEST_F(LabelPrinterTest, LabelDataStaysInsideItsField) {
    TscLibrary tsc(services());
    tsc.openport(port());
    tsc.printerfont(QStringLiteral("20\r\nFORMFEED"), QStringLiteral("90"), QStringLiteral("3"), QStringLiteral("0"),
                    QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("A\"B\r\nPRINT 9"));
    tsc.closeport();
    EXPECT_EQ(tsplCommands(written()), QStringList{QStringLiteral("TEXT|0|90|\"3\"|0|1|1|\"A\\[\"]B  PRINT 9\"")});

    ArgoxLibrary argox(services());
    ASSERT_EQ(argox.A_CreatePrn(0, port()), 0);
    argox.A_Prn_Text(20, 200, 1, 9, 0, 1, 1, QStringLiteral("N"), 2, QStringLiteral("A\r\n1911000020000020X"));
    argox.A_Print_Out(1, 1, 1, 1);
    argox.A_ClosePrn();
    EXPECT_TRUE(written().contains("191100002000020A  1911000020000020X\r\n")) << written().toStdString();
}

TEST_F(LabelPrinterTest, RefusedNamesSendNothingAndAFailedJobIsReported) {
    for (const QString& name : {QStringLiteral("-oraw"), QStringLiteral("LP\n1"), QStringLiteral("   ")}) {
        TscLibrary tsc(services());
        tsc.openport(name);
        tsc.clearbuffer();
        tsc.printlabel(QStringLiteral("1"), QStringLiteral("1"));
        tsc.closeport();
        ArgoxLibrary argox(services());
        EXPECT_EQ(argox.A_CreatePrn(0, name), -1);
    }
    EXPECT_TRUE(queued.isEmpty()) << "nothing reaches a queue";
    EXPECT_EQ(reports.size(), 6);
    EXPECT_TRUE(reports.first().startsWith(QStringLiteral("W條碼列印機無法開啟:-oraw")));

    reports.clear();
    queueFails = true;
    GodexLibrary godex(services());
    godex.openport(QStringLiteral("godex1"));
    godex.beginjob(38, 3, 10, 2, 0, 1);
    godex.sendcommand(QStringLiteral("BQ,20,20,2,5,60,0,1,A0001"));
    godex.endjob();
    EXPECT_EQ(godex.closeport(), 0) << "not printed";
    EXPECT_EQ(queued, QStringList{QStringLiteral("godex1")});
    EXPECT_TRUE(sent.contains("BQ,20,20,2,5,60,0,1,A0001"));
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports.first().contains(QStringLiteral("printer offline")));
}

}  // namespace
}  // namespace orlex::devices

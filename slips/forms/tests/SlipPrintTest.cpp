// The slip prints over stored slips: each layout through the report writer into a PDF,
// the head values (missing asset rows, the amount mask, the counterparty texts), the
// number field's check, and no temporary table left behind.
#include "slips/forms/tests/SlipFormFixture.h"

#include <QDir>
#include <QProcess>

#include "framework/testing/PdfReportOutput.h"
#include "platform/text/DateFunctions.h"
#include "slips/forms/SlipPrint.h"

namespace orlex::slips::testing {
namespace {

db::Value day(int y, int m, int d) { return db::Value::date(*text::Date::make(y, m, d)); }
db::Value amount(const char* n) { return db::Value::numeric(*text::Decimal::parse(n)); }

class SlipPrintTest : public SlipFormFixture {
protected:
    SlipPrintTest() : msg(state, environment.ui), output(state, msg, dir.filePath(QStringLiteral("slip.pdf"))) {
        QDir().mkpath(state.resolvedTempPath());
        services.reportOutput = [this](db::DataSession& s) { return output(s); };
        insert("asset", {{"astno", c("A1")}, {"astname", c("電腦主機")}, {"unit", c("台")}, {"keeperno", c("K1")},
                         {"kindno", c("K01")}, {"titleno", c("C1")}, {"astspeci", c("四核心")}, {"astspec", c("X1")},
                         {"getcost", num(1000)}, {"inccost", num(300)}, {"descost", num(100)}, {"deptno", c("D01")}});
        insert("asset", {{"astno", c("A2")}, {"astname", c("影印機")}});
        insert("dept", {{"deptno", c("D01")}, {"deptname", c("總務部")}});
        insert("reason", {{"reasno", c("R1")}, {"reasname", c("毀損")}});
        insert("keeper", {{"keeperno", c("K1")}, {"keepname", c("王小明")}});
        insert("company", {{"titleno", c("C1")}, {"titlename", c("本公司")}});
        insert("sup", {{"supno", c("S1")}, {"supname", c("大同")}});
        insert("astkind", {{"kindno", c("K01")}, {"kindname", c("電腦設備")}});
    }
    std::unique_ptr<SlipPrint> window(SlipMember member, const char* number) {
        state.cTradeno = QString::fromLatin1(number);
        auto print = std::make_unique<SlipPrint>(environment, services, member);
        print->start();
        FormDriver::showActive(print->form1());
        return print;
    }
    QString printed(SlipPrint& print) {
        QFile::remove(output.preview.path);
        print.run({framework::PrintRequest::Preview, 0, 0, {}});
        return framework::testing::pdfText(output.preview.path);
    }
    QString pageSize() {
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {output.preview.path});
        EXPECT_TRUE(info.waitForFinished(60000));
        for (const QString& line : QString::fromUtf8(info.readAllStandardOutput()).split(QLatin1Char('\n')))
            if (line.startsWith(QStringLiteral("Page size:"))) return line.simplified();
        return {};
    }
    // The head values the layout would get for the slip in the number field.
    report::ReportVariables handed(SlipPrint& print) {
        db::Cursor* rows = print.gather("handed");
        report::ReportVariables v = print.variables(rows);
        session.close("handed");
        return v;
    }
    static std::string text(const report::ReportVariables& v, const char* name) {
        const auto value = v.get(name);
        return value ? value->asText() : std::string("missing");
    }
    core::Messages msg;
    framework::testing::PdfReportOutput output;
    framework::PrintSetterServices services;
};

TEST_F(SlipPrintTest, EachSlipPrintsThroughItsLayout) {
    insert("desset", {{"tradeno", c("R00001")}, {"astno", c("A1")}, {"astname", c("電腦主機")}, {"deptno", c("D01")},
                      {"reasno", c("R1")}, {"amount", num(1234)}, {"datadate", day(2024, 2, 10)}});
    insert("asidpri", {{"tradeno", c("V00001")}, {"astno", c("A1")}, {"ireasno", c("R1")}, {"incamo", num(345)},
                       {"memo", c("加裝記憶體")}});
    insert("astran", {{"tradeno", c("T00001")}, {"titleno", c("C1")}, {"reasno", c("R1")}});
    insert("astitem", {{"tradeno", c("T00001")}, {"line_no", num(2)}, {"astno", c("A2")}, {"ndeptno", c("D08")}});
    insert("astitem", {{"tradeno", c("T00001")}, {"line_no", num(1)}, {"astno", c("A1")}, {"ndeptno", c("D09")}});
    insert("asmove", {{"tradeno", c("M00001")}, {"supno", c("S1")}, {"keeperno", c("K1")}, {"reasno", c("R1")}});
    insert("asmitem", {{"tradeno", c("M00001")}, {"line_no", num(2)}, {"astno", c("A2")}, {"tradeqty", num(7)}});
    insert("asmitem", {{"tradeno", c("M00001")}, {"line_no", num(1)}, {"astno", c("A1")}, {"tradeqty", num(3)}});
    struct Case {
        SlipMember member;
        const char* number;
        QString caption;
        QStringList shown;    // in this order
        bool a5;
    };
    const Case cases[] = {
        {SlipMember::Reduction, "R00001", QStringLiteral("資產減損單列印"),
         {QStringLiteral("R00001"), QStringLiteral("電腦主機"), QStringLiteral("電腦設備"), QStringLiteral("王小明"),
          QStringLiteral("本公司"), QStringLiteral("1234"), QStringLiteral("毀損")},
         true},
        {SlipMember::ValueChange, "V00001", QStringLiteral("資產增減值表單列印"),
         {QStringLiteral("V00001"), QStringLiteral("電腦主機"), QStringLiteral("1000"), QStringLiteral("毀損"),
          QStringLiteral("345"), QStringLiteral("加裝記憶體")},
         true},
        {SlipMember::Transfer, "T00001", QStringLiteral("資產移轉單列印"),
         {QStringLiteral("T00001"), QStringLiteral("本公司"), QStringLiteral("毀損"), QStringLiteral("D09"), QStringLiteral("D08")},
         false},
        {SlipMember::Quantity, "M00001", QStringLiteral("資產異動單列印"),
         {QStringLiteral("M00001"), QStringLiteral("毀損"), QStringLiteral("廠商代號: S1"), QStringLiteral("廠商名稱: 大同"),
          QStringLiteral("電腦主機"), QStringLiteral("影印機")},
         false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.number);
        auto print = window(k.member, k.number);
        EXPECT_EQ(print->form1()->windowTitle(), k.caption);
        EXPECT_EQ(print->Fgetkey1->Text1->text(), QString::fromLatin1(k.number)) << "from cTradeno";
        const QString pdf = printed(*print);
        qsizetype at = 0;
        for (const QString& piece : k.shown) {
            const qsizetype found = pdf.indexOf(piece, at);
            EXPECT_GE(found, 0) << piece.toStdString() << " in order in\n" << pdf.toStdString();
            if (found >= 0) at = found + piece.size();
        }
        EXPECT_TRUE(pdf.contains(QStringLiteral("第 1 頁"))) << pdf.toStdString();
        if (k.a5) {
            const QString size = pageSize();
            EXPECT_TRUE(size.startsWith(QStringLiteral("Page size: 595 x 420"))) << size.toStdString() << ": A5, landscape";
        }
        // Printed twice: no cursor and no temporary table left.
        printed(*print);
        const QString alias = state._xalias;
        EXPECT_EQ(session.cursor(alias.toStdString()), nullptr);
        EXPECT_TRUE(QDir(state.resolvedTempPath()).entryList({QFileInfo(alias).fileName() + QStringLiteral("*")}, QDir::Files).isEmpty());
    }
    // An empty number field prints an empty slip.
    auto print = window(SlipMember::Transfer, "");
    EXPECT_TRUE(printed(*print).contains(QStringLiteral("資產移轉單")));
}

TEST_F(SlipPrintTest, HeadValuesOfMissingRowsTheAmountMaskAndTheCounterparty) {
    insert("desset", {{"tradeno", c("R00001")}, {"astno", c("A9")}, {"astname", c("已刪除")}, {"deptno", c("D99")}});
    auto reduction = window(SlipMember::Reduction, "R00001");
    report::ReportVariables v = handed(*reduction);
    EXPECT_EQ(text(v, "cAstname"), "已刪除") << "the name stored on the slip";
    for (const char* empty : {"cUnit", "cKeeperno", "cKeepname", "cKindno", "cKindname", "cAstspeci", "cTitleno", "cTitlename",
                              "cDeptname"})
        EXPECT_EQ(text(v, empty), "") << empty;
    EXPECT_EQ(text(v, "cPripic"), std::string(14, '9')) << "mark 201 \"0\"";
    setMark(201, QStringLiteral("2"));
    EXPECT_EQ(text(handed(*reduction), "cPripic"), "99999999999.99");
    EXPECT_EQ(text(handed(*reduction), "cPridec"), "2");

    struct Case {
        const char* number;
        const char* supno;
        const char* deptno;
        const char* keeperno;
        std::string no, name;
    };
    const Case cases[] = {
        {"M1", "S1", "D01", "K1", "廠商代號: S1", "廠商名稱: 大同"},
        {"M2", "", "", "K1", "保管人代號: K1", "保管人名稱: 王小明"},
        {"M3", "", "D01", "", "部門代號: D01", "部門名稱: 總務部"},
        {"M4", "", "", "", "", ""},
    };
    for (const Case& k : cases) {
        insert("asmove", {{"tradeno", c(k.number)}, {"supno", c(k.supno)}, {"deptno", c(k.deptno)}, {"keeperno", c(k.keeperno)}});
        insert("asmitem", {{"tradeno", c(k.number)}, {"line_no", num(1)}, {"astno", c("A1")}});
        auto quantity = window(SlipMember::Quantity, k.number);
        const report::ReportVariables q = handed(*quantity);
        EXPECT_EQ(text(q, "cNo"), k.no) << k.number;
        EXPECT_EQ(text(q, "cName"), k.name) << k.number;
    }
}

// Each slip's layout under the ROC and the Gregorian date setting with no and with two
// amount decimals (mark 201): its dates and amounts as printed, each a whole word.
TEST_F(SlipPrintTest, DatesAndAmountsPrintInTheSettingsForm) {
    insert("asset", {{"astno", c("A3")}, {"astname", c("投影機")}, {"getdate", day(2023, 3, 15)}, {"getcost", amount("2000.5")}});
    insert("desset", {{"tradeno", c("R00001")}, {"astno", c("A1")}, {"astname", c("電腦主機")}, {"getdate", day(2023, 3, 15)},
                      {"getcost", num(1000)}, {"amount", amount("1234.56")}, {"datadate", day(2024, 2, 10)}});
    insert("asidpri", {{"tradeno", c("V00001")}, {"astno", c("A3")}, {"incamo", amount("345.5")}, {"datadate", day(2024, 1, 12)}});
    insert("astran", {{"tradeno", c("T00001")}, {"datadate", day(2024, 1, 10)}});
    insert("astitem", {{"tradeno", c("T00001")}, {"line_no", num(1)}, {"astno", c("A1")}});
    insert("asmove", {{"tradeno", c("M00001")}, {"datadate", day(2024, 1, 11)}});
    insert("asmitem", {{"tradeno", c("M00001")}, {"line_no", num(1)}, {"astno", c("A1")}, {"tradeqty", num(3)}});
    struct Case {
        SlipMember member;
        const char* number;
        QStringList roc0, gregorian2;
    };
    const Case cases[] = {
        {SlipMember::Reduction, "R00001", {QStringLiteral("113.02.10"), QStringLiteral("112.03.15"), QStringLiteral("1000"),
                                           QStringLiteral("1235")},
         {QStringLiteral("2024/02/10"), QStringLiteral("2023/03/15"), QStringLiteral("1000.00"), QStringLiteral("1234.56")}},
        {SlipMember::ValueChange, "V00001", {QStringLiteral("113.01.12"), QStringLiteral("112.03.15"), QStringLiteral("2001"),
                                             QStringLiteral("346")},
         {QStringLiteral("2024/01/12"), QStringLiteral("2023/03/15"), QStringLiteral("2000.50"), QStringLiteral("345.50")}},
        {SlipMember::Transfer, "T00001", {QStringLiteral("113.01.10")}, {QStringLiteral("2024/01/10")}},
        {SlipMember::Quantity, "M00001", {QStringLiteral("113.01.11")}, {QStringLiteral("2024/01/11")}},
    };
    for (const bool gregorian : {false, true}) {
        useDateAndAmountSettings(gregorian);
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(k.number) + (gregorian ? " gregorian, 2" : " roc, 0"));
            auto print = window(k.member, k.number);
            const QString pdf = printed(*print);
            for (const QString& word : gregorian ? k.gregorian2 : k.roc0)
                EXPECT_TRUE(framework::testing::printedWord(pdf, word)) << word.toStdString() << "\n" << pdf.toStdString();
            EXPECT_FALSE(framework::testing::holdsOtherSettingsDate(pdf, gregorian)) << pdf.toStdString();
        }
    }
}

TEST_F(SlipPrintTest, TheNumberFieldRefusesAnUnknownNumber) {
    insert("astran", {{"tradeno", c("T00001")}});
    auto print = window(SlipMember::Transfer, "T00001");
    messages.expect(QLatin1Char('W'), QStringLiteral("此資料不在檔內"), kOk);
    enter(print->Fgetkey1->Text1, QStringLiteral("ZZ"));
    messages.verifyAllConsumed();
    EXPECT_EQ(FormDriver::focused(), print->Fgetkey1->Text1) << "kept until corrected";
    print->Fgetkey1->Text1->clear();
    FormDriver::press(Qt::Key_Tab);
    EXPECT_NE(FormDriver::focused(), print->Fgetkey1->Text1) << "an empty field passes";
    dialogs.expectPick(QStringLiteral("seekastran"), QStringLiteral("T00001"));
    FormDriver::focus(print->Fgetkey1->Text1);
    FormDriver::press(Qt::Key_F2);
    dialogs.verifyAllConsumed();
    EXPECT_EQ(print->Fgetkey1->Text1->text().trimmed(), QStringLiteral("T00001"));
}

}  // namespace
}  // namespace orlex::slips::testing

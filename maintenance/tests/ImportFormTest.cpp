// The field-mapped import windows driven by clicks and keys: the name check, a CSV and
// an .xlsx into asset with the counts reported, a CSV into sup, and bad files, a number
// too wide and a failing write that leave asset as it was.
#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include <QRegularExpression>

#include <cstdio>

#include "maintenance/forms/importform.h"
#include "maintenance/tests/ImportFixture.h"
#include "platform/ui/forms/testing/EscapeOnStatus.h"
#include "platform/ui/forms/testing/FormDriver.h"

namespace orlex::maintenance {
namespace {

using ui::testing::FormDriver;
using testing::Rows;

class ImportFormTest : public testing::ImportFixture {
protected:
    std::unique_ptr<importform> open(const ImportTarget& target) {
        auto form = std::make_unique<importform>(environment, target);
        form->start();
        FormDriver::showActive(form->form1());
        return form;
    }
    // Types a field name into map row `row` (1-based) and leaves the box.
    static void name(importform& form, int row, const QString& text) {
        QLineEdit* box = form.map[std::size_t(row - 1)].name;
        FormDriver::focus(box);
        box->selectAll();
        FormDriver::type(text);
        FormDriver::focus(form.Getkey1->Text1);  // leaves the box (a click: not on a button)
    }
    static void file(importform& form, int kind, const QString& path) {
        FormDriver::click(form.Opkey1->button(kind));
        form.Getkey1->Text1->setText(path);
    }
    Rows assets() { return rows("SELECT astno, astname, kindno, getcost FROM asset ORDER BY rowid"); }
};

TEST_F(ImportFormTest, AssetsFromCsvAndXlsxWithTheirCounts) {
    insert("asset", {{"astno", c("A0001")}, {"astname", c("old")}, {"unit", c("台")}});
    auto form = open(ImportTarget::assets());
    EXPECT_EQ(form->form1()->windowTitle(), QStringLiteral("資產資料匯入"));
    EXPECT_EQ(form->map[0].name->text(), QStringLiteral("astno"));
    EXPECT_TRUE(form->map[0].name->isReadOnly());
    EXPECT_EQ(form->Getkey1->Text1->text(), QStringLiteral("C:\\TEMP\\"));

    messages.expect(QLatin1Char('S'), QStringLiteral("資產資料無此欄位"), 1);
    name(*form, 2, QStringLiteral("nosuch"));
    EXPECT_TRUE(form->map[1].name->hasFocus()) << "a refused name keeps the focus";
    name(*form, 2, QStringLiteral("astname"));
    name(*form, 3, QStringLiteral("KINDNO"));
    name(*form, 5, QStringLiteral("getcost"));
    EXPECT_EQ(form->map[2].type->text() + form->map[2].length->text(), QStringLiteral("C10"));
    EXPECT_EQ(form->map[4].type->text() + form->map[4].length->text() + form->map[4].decimals->text(), QStringLiteral("N144"));

    // the start path fails the kind check; then a CSV with a quoted comma and "12,34x"
    messages.expect(QLatin1Char('S'), QStringLiteral("與選擇的標準型態不一致"), 1);
    FormDriver::click(form->Importbtn);
    file(*form, 2, write("a.csv", "no,name,kind,cost\r\nA0001,\"Desk, oak\",K1,100\r\nA0002,椅子,K2,\"12,34x\"\r\n"));
    messages.expect(QLatin1Char('S'),
                    QStringLiteral("^更新完成\n讀入 2 筆, 新增 1 筆, 取代 1 筆, 略過 0 筆\n編碼: UTF-8\n無法辨識 1 個值.*\n第3行 getcost$"), 1);
    FormDriver::click(form->Importbtn);
    messages.verifyAllConsumed();
    EXPECT_EQ(assets(), (Rows{"A0001|Desk, oak|K1|100", "A0002|椅子|K2|0"}));
    EXPECT_EQ(rows("SELECT unit FROM asset WHERE astno = 'A0001'"), Rows{"台"}) << "an unmapped field is kept";

    // the same map over a workbook, skip mode: the stored A0002 stays
    const std::string book = dir.filePath(QStringLiteral("b.xlsx")).toStdString();
    lxw_workbook* wb = workbook_new(book.c_str());
    lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
    worksheet_write_number(ws, 0, 0, 12345, nullptr);
    worksheet_write_string(ws, 0, 1, "書桌", nullptr);
    worksheet_write_string(ws, 1, 0, "A0002", nullptr);
    worksheet_write_string(ws, 1, 1, "changed", nullptr);
    ASSERT_EQ(workbook_close(wb), LXW_NO_ERROR);
    FormDriver::click(form->Opkey2->button(1));
    file(*form, 3, QString::fromStdString(book));
    messages.expect(QLatin1Char('S'), QStringLiteral("^更新完成\n讀入 2 筆, 新增 1 筆, 取代 0 筆, 略過 1 筆$"), 1);
    FormDriver::click(form->Importbtn);
    EXPECT_EQ(assets().back(), "12345|書桌||0") << "a numeric asset number has no \".0\"";
    EXPECT_EQ(assets()[1], "A0002|椅子|K2|0");
}

TEST_F(ImportFormTest, BadFilesAndFailedWritesLeaveTheTable) {
    insert("asset", {{"astno", c("A0001")}, {"astname", c("old")}});
    auto form = open(ImportTarget::assets());
    name(*form, 2, QStringLiteral("astname"));
    name(*form, 3, QStringLiteral("getcost"));
    const Rows before = assets();
    const QByteArray good = "t\r\nA0001,new,1\r\nA0009,more,2\r\n";
    struct Case {
        int kind;
        QString path;
        QString message;
    };
    const Case cases[] = {
        {2, dir.filePath(QStringLiteral("missing.csv")), QStringLiteral("^匯入檔案無法讀取:.*missing.csv")},
        {3, write("cut.xlsx", QByteArray("PK\x03\x04", 4) + QByteArray(100, 'x')), QStringLiteral("^匯入檔案無法讀取:.*cut.xlsx")},
        {3, write("text.xls", good), QStringLiteral("^匯入檔案無法讀取:.*text.xls")},
        {2, write("wide.csv", "t\r\nA0001,new,123456789012\r\n"), QStringLiteral("^匯入資料有誤,未更新任何資料\n.*line 2 field getcost")},
    };
    for (const Case& k : cases) {
        file(*form, k.kind, k.path);
        messages.expect(QLatin1Char('W'), k.message, 1);
        FormDriver::click(form->Importbtn);
        messages.verifyAllConsumed();
        EXPECT_EQ(assets(), before) << k.path.toStdString();
    }
    // a name twice
    name(*form, 4, QStringLiteral("ASTNAME"));
    messages.expect(QLatin1Char('S'), QStringLiteral("^欄位建立已有重複，請檢查ASTNAME$"), 1);
    FormDriver::click(form->Importbtn);
    form->map[3].name->clear();
    // a failing write
    file(*form, 2, write("good.csv", good));
    form->session().setFaultInjection({2, false});
    messages.expect(QLatin1Char('S'), QStringLiteral("^存檔不成功,請重存!$"), 1);
    FormDriver::click(form->Importbtn);
    form->session().setFaultInjection({});
    EXPECT_EQ(assets(), before);
}

TEST_F(ImportFormTest, SuppliersFromCsv) {
    auto form = open(ImportTarget::suppliers());
    EXPECT_EQ(form->form1()->windowTitle(), QStringLiteral("廠商基本資料匯入"));
    EXPECT_EQ(form->map[0].name->text(), QStringLiteral("supno"));
    messages.expect(QLatin1Char('S'), QStringLiteral("^廠商基本資料無此欄位，請重新輸入$"), 1);
    name(*form, 2, QStringLiteral("astname"));
    name(*form, 2, QStringLiteral("supname"));
    file(*form, 2, write("s.csv", "id,name\r\nS01,\"Acme, Inc.\"\r\nS02,長城\r\n"));
    messages.expect(QLatin1Char('S'), QStringLiteral("^更新完成"), 1);
    FormDriver::click(form->Importbtn);
    EXPECT_EQ(rows("SELECT supno, supname FROM sup ORDER BY supno"), (Rows{"S01|Acme, Inc.", "S02|長城"}));
}

// A file of a million short lines: read and written with the status window showing how
// far each has come and every row counted; Esc while it reads, or while it writes, stops
// the import with the table as it was.
TEST_F(ImportFormTest, AMillionLinesWithProgressAndEsc) {
    constexpr int kLines = 1000000;
    QByteArray csv = "astno,kindno\r\n";
    csv.reserve(kLines * 13);
    char line[32];
    for (int n = 0; n < kLines; ++n) csv.append(line, std::snprintf(line, sizeof line, "A%07d,K%d\r\n", n, n % 10));
    insert("asset", {{"astno", c("OLD")}});
    auto form = open(ImportTarget::assets());
    name(*form, 2, QStringLiteral("kindno"));
    file(*form, 2, write("big.csv", csv));
    const auto shown = [this](const char* pattern) {
        const QRegularExpression re(QString::fromUtf8(pattern));
        int n = 0;
        for (const auto& s : messages.statusTexts()) n += re.match(s.text).hasMatch();
        return n;
    };

    // Esc pressed while the status shows the reading, then while it shows the writing.
    for (const char* phase : {"^資料讀取中 ", "^資料寫入中 "}) {
        SCOPED_TRACE(phase);
        ui::testing::EscapeOnStatus escape(messages, form->form1(), QString::fromUtf8(phase));
        messages.expect(QLatin1Char('S'), QStringLiteral("^匯入已中止，未更新任何資料$"), 1);
        FormDriver::click(form->Importbtn);
        messages.verifyAllConsumed();
        EXPECT_TRUE(escape.pressed());
        EXPECT_EQ(rows("SELECT count(*) FROM asset"), Rows{"1"});
    }

    messages.expect(QLatin1Char('S'), QStringLiteral("^更新完成\n讀入 1000000 筆, 新增 1000000 筆, 取代 0 筆, 略過 0 筆\n"), 1);
    FormDriver::click(form->Importbtn);
    messages.verifyAllConsumed();
    EXPECT_EQ(rows("SELECT count(*), min(astno), max(astno), sum(kindno = 'K7') FROM asset"),
              Rows{"1000001|A0000000|OLD|100000"});
    EXPECT_GE(shown("^資料讀取中 \\d+%  \\(按 Esc 鍵中止\\)$"), 3 * 3);
    EXPECT_GE(shown("^資料寫入中 \\d+ / 1000000 筆  \\(按 Esc 鍵中止\\)$"), 2 * 3);
    EXPECT_EQ(shown("^資料讀取中 100%"), 2) << "the reading ran to its end twice";
    EXPECT_TRUE(messages.statusTexts().last().text.isEmpty()) << "the status window is cleared";
}

}  // namespace
}  // namespace orlex::maintenance

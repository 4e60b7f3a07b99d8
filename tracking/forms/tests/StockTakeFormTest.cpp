// The stock-take form driven by keys: lines typed in the grid with their keys and book
// quantities, barcode entry, the register fill and the scanner import through the import
// window, the custodian check, a failing save, and the stock-take print.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTableView>
#include <QTimer>
#include <fstream>

#include "framework/FormWindow.h"
#include "framework/testing/PdfReportOutput.h"
#include "tracking/forms/chkas.h"
#include "tracking/forms/chkinbin.h"
#include "tracking/forms/pchkas.h"
#include "tracking/forms/tests/TrackingFormFixture.h"

namespace orlex::tracking {
namespace {

using ui::testing::FormDriver;
using namespace testing;

class StockTakeFormTest : public TrackingFormFixture {
protected:
    StockTakeFormTest() {
        setMark(322, QStringLiteral("0"));
        setMark(323, QStringLiteral("C"));
        setMark(347, QStringLiteral("0"));
        // Scanner file: asset number in bytes 1 to 20, quantity in 21 to 25, one count a line.
        setMark(324, QStringLiteral("1  20 121 5  1 1"));
        insert("dept", {{"deptno", c("D1")}, {"deptname", c("資訊部")}});
        insert("asset", {{"astno", c("B1")}, {"astname", c("筆記型電腦")}, {"tradeqty", num(2)}, {"deptno", c("D1")},
                         {"keeperno", c("K1")}, {"kindno", c("K01")}, {"inplace", c("三樓")}});
        insert("asset", {{"astno", c("B2")}, {"astname", c("辦公桌")}, {"tradeqty", num(5)}, {"deptno", c("D1")},
                         {"keeperno", c("K2")}, {"kindno", c("K02")}});
        insert("asset", {{"astno", c("B3")}, {"astname", c("報廢椅")}, {"tradeqty", num(1)}, {"deptno", c("D1")},
                         {"tabchk", db::Value::integer(1)}});
        insert("asset", {{"astno", c("L2345678901234567890")}, {"astname", c("長編號資產")}, {"tradeqty", num(4)}});
    }
    std::unique_ptr<chkas> openForm() {
        auto form = std::make_unique<chkas>(environment, framework::PrintSetterServices{});
        form->start({2, 5});
        FormDriver::showActive(form->form1());
        return form;
    }
    static void typeCell(framework::xbrowse* lines, int row, int column, const QString& text) {
        EXPECT_TRUE(FormDriver::typeIntoCell(lines->Grid1, row, column, text, Qt::Key_Tab)) << row << ", " << column;
    }
    // Down from the line above adds a line.
    static void newLine(framework::xbrowse* lines, int row) {
        FormDriver::clickCell(lines->Grid1, row - 1, 1);
        FormDriver::press(Qt::Key_Down);
    }
    void saveNew(chkas& form) {
        messages.expect(QLatin1Char('Y'), QStringLiteral("存檔完畢!是否繼續"), kNo);
        FormDriver::click(form.Cmdmenu1->savebtn);
        messages.verifyAllConsumed();
    }
    // The lines in the form's cursor: "astno:book/counted/difference" in order.
    static std::string buffered(chkas& form) {
        std::string out;
        db::Cursor* lines = form.session().cursor("chkaitem_v");
        if (!lines) return out;
        const std::int64_t at = lines->eof() ? 0 : lines->recno();
        for (lines->goTop(); !lines->eof(); lines->skip())
            out += orlex::text::rtrim(lines->value("astno").text()) + ":" + lines->value("tradeqty").number().toString(0) + "/" +
                   lines->value("anginqty").number().toString(0) + "/" + lines->value("addqty").number().toString(0) + " ";
        if (at) lines->goRecord(at);
        return out;
    }
    static std::string imaxno(chkas& form) {
        db::Cursor* slips = form.session().cursor("chkas_v");
        return slips && !slips->eof() ? slips->value("imaxno").number().toString(0) : "none";
    }
    std::string stored(const std::string& tradeno) {
        return column("SELECT astno || ':' || tradeqty || '/' || anginqty || '/' || addqty FROM chkaitem WHERE tradeno = '" +
                      tradeno + "' ORDER BY line_no");
    }
    // Opens the import window from the form and runs `step` in it; a window the step left
    // open is cancelled.
    void importWith(chkas& form, const std::function<void(chkinbin&)>& step) {
        bool shown = false;
        QTimer::singleShot(0, [&] {
            auto* window = qobject_cast<framework::FormWindow*>(QApplication::activeModalWidget());
            auto* import = window ? qobject_cast<chkinbin*>(&window->formSet()) : nullptr;
            if (!import) return;
            shown = true;
            step(*import);
            if (!import->releasing()) FormDriver::click(import->Cancel);
        });
        FormDriver::click(form.Import);
        EXPECT_TRUE(shown);
        FormDriver::showActive(form.form1());
    }
    void writeFile(const QString& name, const std::string& bytes) {
        std::ofstream(dir.filePath(name).toStdString(), std::ios::binary) << bytes;
    }
    static db::Value c(const std::string& t) { return db::Value::character(t); }
    using TrackingFormFixture::c;
    static std::string padded(const std::string& astno, const std::string& qty = "") {
        return (astno + std::string(20, ' ')).substr(0, 20) + qty + "\r\n";
    }
};

TEST_F(StockTakeFormTest, GridLinesKeysAndBookQuantities) {
    auto form = openForm();
    EXPECT_EQ(form->form1()->windowTitle(), QStringLiteral("資產盤點管理系統"));
    FormDriver::click(form->Cmdmenu1->newbtn);
    EXPECT_EQ(form->Fgetkey1->Text1->text(), QStringLiteral("C00001"));
    FormDriver::focus(form->Xbrowse1->Grid1);
    // A typed asset takes its book quantity; counted settles the difference.
    typeCell(form->Xbrowse1, 0, 1, QStringLiteral("B1"));
    EXPECT_EQ(buffered(*form), "B1:2/0/-2 ");
    typeCell(form->Xbrowse1, 0, 7, QStringLiteral("3"));
    EXPECT_EQ(buffered(*form), "B1:2/3/1 ");
    // Another asset refreshes the book quantity; one typed over for the same asset stays.
    typeCell(form->Xbrowse1, 0, 1, QStringLiteral("B2"));
    EXPECT_EQ(buffered(*form), "B2:5/3/-2 ");
    typeCell(form->Xbrowse1, 0, 6, QStringLiteral("4"));
    typeCell(form->Xbrowse1, 0, 1, QStringLiteral("B2"));
    EXPECT_EQ(buffered(*form), "B2:4/3/-1 ");
    // A second line added by Down, which lands on its 資產編號 cell (its 項次 is given with
    // it), and a blank third one that the save drops. Lines without a key get theirs at
    // the save, in line order.
    newLine(form->Xbrowse1, 1);
    typeCell(form->Xbrowse1, 1, 1, QStringLiteral("B1"));
    newLine(form->Xbrowse1, 2);
    saveNew(*form);
    EXPECT_EQ(stored("C00001"), "B2:4/3/-1 B1:2/0/-2");
    EXPECT_EQ(column("SELECT pkno FROM chkaitem WHERE tradeno = 'C00001' ORDER BY line_no"), "1 2");
    EXPECT_EQ(text("SELECT datadate FROM chkaitem WHERE tradeno = 'C00001' LIMIT 1"), "2024/03/15");

    // Insert after the first line and copy the first: keys 3 and 4, positions renumbered.
    FormDriver::click(form->Cmdmenu1->editbtn);
    ASSERT_EQ(form->pCondflag(), 3);
    FormDriver::clickCell(form->Xbrowse1->Grid1, 0, 1);
    FormDriver::click(form->Xbrowse1->Scmdbtn1);
    EXPECT_EQ(imaxno(*form), "3");
    // The inserted line's asset picked from the list takes its book quantity too.
    FormDriver::clickCell(form->Xbrowse1->Grid1, 1, 1);
    dialogs.expectPick(QStringLiteral("seekasset"), QStringLiteral("B1"));
    FormDriver::press(Qt::Key_F2);
    EXPECT_EQ(buffered(*form), "B2:4/3/-1 B1:2/0/-2 B1:2/0/-2 ");
    FormDriver::clickCell(form->Xbrowse1->Grid1, 0, 1);
    FormDriver::click(form->Xbrowse1->Scmdbtn3);
    EXPECT_EQ(imaxno(*form), "4");
    messages.expect(QLatin1Char('Y'), QStringLiteral("存檔完畢!是否繼續"), kNo);
    FormDriver::click(form->Cmdmenu1->savebtn);
    messages.verifyAllConsumed();
    EXPECT_EQ(column("SELECT pkno FROM chkaitem WHERE tradeno = 'C00001' ORDER BY line_no"), "1 3 2 4");
    EXPECT_EQ(column("SELECT line_no FROM chkaitem WHERE tradeno = 'C00001' ORDER BY line_no"), "1 2 3 4");
    EXPECT_EQ(stored("C00001"), "B2:4/3/-1 B1:2/0/-2 B1:2/0/-2 B2:4/3/-1");

    // An injected write failure leaves the tables as they were.
    FormDriver::click(form->Cmdmenu1->editbtn);
    typeCell(form->Xbrowse1, 0, 7, QStringLiteral("9"));
    db::FaultInjection faults;
    faults.failWriteNumber = 1;
    form->session().setFaultInjection(faults);
    messages.expect(QLatin1Char('S'), QStringLiteral("存檔不成功"), kOk);
    FormDriver::click(form->Cmdmenu1->savebtn);
    messages.verifyAllConsumed();
    form->session().setFaultInjection({});
    EXPECT_EQ(stored("C00001"), "B2:4/3/-1 B1:2/0/-2 B1:2/0/-2 B2:4/3/-1");
    EXPECT_EQ(number("SELECT imaxno FROM chkas WHERE tradeno = 'C00001'"), "4");
}

TEST_F(StockTakeFormTest, CalendarButtonPutsThePickedDayIntoTheSlip) {
    auto form = openForm();
    FormDriver::click(form->Cmdmenu1->newbtn);
    const auto slipDate = [&] { return form->session().cursor("chkas_v")->value("datadate").dateValue(); };
    dialogs.expectDate(QDate(2024, 4, 2));
    FormDriver::click(form->Calendar1);
    EXPECT_EQ(slipDate(), *text::Date::make(2024, 4, 2));
    EXPECT_EQ(form->session().selectedAlias(), "chkas_v");
    dialogs.expectDate(QDate());
    FormDriver::click(form->Calendar1);
    EXPECT_EQ(slipDate(), *text::Date::make(2024, 4, 2)) << "no day picked: the date stays";
    dialogs.verifyAllConsumed();
}

TEST_F(StockTakeFormTest, BarcodeEntry) {
    auto form = openForm();
    FormDriver::click(form->Cmdmenu1->newbtn);
    FormDriver::focus(form->Xbrowse1->Grid1);  // the new slip's blank line
    FormDriver::click(form->Barcode);
    ASSERT_TRUE(form->scanning());
    EXPECT_FALSE(form->Xbrowse1->isEnabled());
    const auto scan = [](const char* code) {
        FormDriver::type(QString::fromUtf8(code));
        FormDriver::press(Qt::Key_Return);
    };
    for (int n = 0; n < 3; ++n) scan("B1");
    EXPECT_EQ(buffered(*form), "B1:2/3/1 ") << "the blank line went with the first scan";
    scan("L2345678901234567890EXTRA");
    EXPECT_EQ(form->LastCode->text(), QStringLiteral("L2345678901234567890"));
    messages.expect(QLatin1Char('S'), QStringLiteral("無此財產條碼"), kOk);
    scan("NOPE");
    messages.verifyAllConsumed();
    EXPECT_EQ(buffered(*form), "B1:2/3/1 L2345678901234567890:4/1/-3 ");
    // The last scanned line's count typed over.
    FormDriver::click(form->Modify);
    EXPECT_EQ(form->Book->text(), QStringLiteral("4"));
    EXPECT_EQ(FormDriver::focused(), form->Counted);
    FormDriver::typeOver(form->Counted, QStringLiteral("6"));
    FormDriver::press(Qt::Key_Return);
    EXPECT_TRUE(form->Code->isEnabled());
    EXPECT_TRUE(form->LastCode->text().isEmpty());
    EXPECT_EQ(buffered(*form), "B1:2/3/1 L2345678901234567890:4/6/2 ");
    // Save ends barcode entry.
    saveNew(*form);
    EXPECT_FALSE(form->scanning());
    EXPECT_TRUE(form->Xbrowse1->isEnabled());
    EXPECT_EQ(stored("C00001"), "B1:2/3/1 L2345678901234567890:4/6/2");
    EXPECT_EQ(column("SELECT pkno FROM chkaitem WHERE tradeno = 'C00001' ORDER BY line_no"), "1 2");
}

TEST_F(StockTakeFormTest, RegisterFillAndScannerImport) {
    insert("astkind", {{"kindno", c("K09")}, {"kindname", c("無資產類別")}});
    auto form = openForm();
    FormDriver::click(form->Cmdmenu1->newbtn);
    // No asset matches: no lines, imaxno 0.
    importWith(*form, [this](chkinbin& w) {
        EXPECT_EQ(w.form1()->windowTitle(), QStringLiteral("盤點資料匯入"));
        typeInto(w.Kindno->Text1, QStringLiteral("K09"));
        FormDriver::click(w.RegisterFill);
    });
    EXPECT_EQ(buffered(*form), "");
    EXPECT_EQ(imaxno(*form), "0");
    // Department D1 without off-book assets: counted as booked, numbered 1, 2.
    importWith(*form, [this](chkinbin& w) {
        typeInto(w.Deptno->Text1, QStringLiteral("D1"));
        FormDriver::click(w.OffBook);
        FormDriver::click(w.RegisterFill);
    });
    EXPECT_EQ(buffered(*form), "B1:2/2/0 B2:5/5/0 ");
    EXPECT_EQ(imaxno(*form), "2");

    // Refused files and settings change nothing and keep the window open.
    writeFile(QStringLiteral("scan.csv"), padded("B1"));
    writeFile(QStringLiteral("scan.txt"), padded("B1") + padded("B1") + "\r\n" + padded("B1") + padded("X9"));
    struct Refusal {
        const char* what;
        QString file;
        QString marks;  // from mark 324
        const char* message;
    };
    const Refusal refusals[] = {
        {"not a text file", QStringLiteral("scan.csv"), QStringLiteral("1  20 121 5  1 1"), "與選擇的標準型態不一致"},
        {"no item used", QStringLiteral("scan.txt"), QStringLiteral("1  20 021 5  0 1"), "至少要選擇一個"},
        {"blank length", QStringLiteral("scan.txt"), QStringLiteral("1     121 5  1 1"), "格式設定有誤"},
        {"missing file", QStringLiteral("none.txt"), QStringLiteral("1  20 121 5  1 1"), "無法讀取"},
    };
    for (const Refusal& r : refusals) {
        setMark(324, r.marks);
        importWith(*form, [&](chkinbin& w) {
            typeInto(w.Filename->Text1, dir.filePath(r.file));
            messages.expect(QLatin1Char('Y'), QStringLiteral("是否刪除重新抓入"), kYes);
            messages.expect(QLatin1Char(r.file == QStringLiteral("none.txt") ? 'W' : 'S'), QString::fromUtf8(r.message), kOk);
            FormDriver::click(w.ScanImport);
            EXPECT_FALSE(w.releasing()) << r.what;
        });
        messages.verifyAllConsumed();
        EXPECT_EQ(buffered(*form), "B1:2/2/0 B2:5/5/0 ") << r.what;
    }
    // One count a line: B1 three times, the blank line kept without asset, X9 not in the
    // register at book 0; B2 not scanned counts 0. The path passes in small letters.
    setMark(324, QStringLiteral("1  20 121 5  1 1"));
    importWith(*form, [&](chkinbin& w) {
        EXPECT_EQ(w.Keeperno->Text1->text(), QString());
        typeInto(w.Deptno->Text1, QStringLiteral("D1"));
        FormDriver::click(w.OffBook);
        typeInto(w.Filename->Text1, dir.filePath(QStringLiteral("scan.txt")));
        messages.expect(QLatin1Char('Y'), QStringLiteral("是否刪除重新抓入"), kYes);
        FormDriver::click(w.ScanImport);
    });
    messages.verifyAllConsumed();
    EXPECT_EQ(buffered(*form), "B1:2/3/1 B2:5/0/-5 :0/1/1 X9:0/1/1 ");
    EXPECT_EQ(imaxno(*form), "4");
    // The question comes though the cursor stands on the line without asset; No keeps all.
    FormDriver::clickCell(form->Xbrowse1->Grid1, 2, 0);
    importWith(*form, [&](chkinbin& w) {
        messages.expect(QLatin1Char('Y'), QStringLiteral("是否刪除重新抓入"), kNo);
        FormDriver::click(w.RegisterFill);
        EXPECT_TRUE(w.releasing());
    });
    messages.verifyAllConsumed();
    EXPECT_EQ(buffered(*form), "B1:2/3/1 B2:5/0/-5 :0/1/1 X9:0/1/1 ");
    saveNew(*form);
    EXPECT_EQ(stored("C00001"), "B1:2/3/1 B2:5/0/-5 X9:0/1/1");

    // Quantities read (rule "0"): the last line of an asset wins; Undo discards the import.
    setMark(339, QStringLiteral("0"));
    writeFile(QStringLiteral("qty.txt"), padded("B1", "    7") + padded("B1", " 12.6"));
    FormDriver::click(form->Cmdmenu1->editbtn);
    importWith(*form, [&](chkinbin& w) {
        typeInto(w.Deptno->Text1, QStringLiteral("D1"));
        typeInto(w.Filename->Text1, dir.filePath(QStringLiteral("qty.txt")));
        messages.expect(QLatin1Char('Y'), QStringLiteral("是否刪除重新抓入"), kYes);
        FormDriver::click(w.ScanImport);
    });
    EXPECT_EQ(buffered(*form), "B1:2/13/11 B2:5/0/-5 B3:1/0/-1 ");
    FormDriver::click(form->Cmdmenu1->abortbtn);
    messages.verifyAllConsumed();
    EXPECT_EQ(buffered(*form), "B1:2/3/1 B2:5/0/-5 X9:0/1/1 ");
    EXPECT_EQ(stored("C00001"), "B1:2/3/1 B2:5/0/-5 X9:0/1/1");
}

TEST_F(StockTakeFormTest, CustodianCheck) {
    setMark(347, QStringLiteral("1"));
    auto form = openForm();
    FormDriver::click(form->Cmdmenu1->newbtn);
    // A blank custodian: every asset that has one is reported, once after the import.
    messages.expect(QLatin1Char('S'), QStringLiteral("^B1 B2資產不屬於此保管人$"), kOk);
    importWith(*form, [this](chkinbin& w) {
        typeInto(w.Deptno->Text1, QStringLiteral("D1"));
        FormDriver::click(w.RegisterFill);
    });
    messages.verifyAllConsumed();
    // Per line when its name cell is reached: B2 is not K1's.
    typeInto(form->Keeperno->Text1, QStringLiteral("K1"));
    FormDriver::clickCell(form->Xbrowse1->Grid1, 0, 2);
    messages.verifyAllConsumed();
    messages.expect(QLatin1Char('S'), QStringLiteral("^B2資產不屬於此保管人$"), kOk);
    FormDriver::clickCell(form->Xbrowse1->Grid1, 1, 2);
    messages.verifyAllConsumed();
}

TEST_F(StockTakeFormTest, AFillBeyondWhatASlipHoldsIsRefused) {
    std::vector<std::vector<db::Value>> many;
    for (int n = 0; n < 1000; ++n) many.push_back({c("M" + std::to_string(1000 + n)), c("D9")});
    ASSERT_TRUE(db::insertRows(session, "asset", {"astno", "deptno"}, many).ok());
    insert("dept", {{"deptno", c("D9")}, {"deptname", c("倉庫")}});
    auto form = openForm();
    FormDriver::click(form->Cmdmenu1->newbtn);
    importWith(*form, [this](chkinbin& w) {
        typeInto(w.Deptno->Text1, QStringLiteral("D1"));
        FormDriver::click(w.RegisterFill);
    });
    // 1,000 lines do not fit line numbers of three digits: refused, the window open.
    importWith(*form, [&](chkinbin& w) {
        typeInto(w.Deptno->Text1, QStringLiteral("D9"));
        messages.expect(QLatin1Char('Y'), QStringLiteral("是否刪除重新抓入"), kYes);
        messages.expect(QLatin1Char('S'), QStringLiteral("超過盤點單可容納的 999 筆"), kOk);
        FormDriver::click(w.RegisterFill);
        EXPECT_FALSE(w.releasing());
    });
    messages.verifyAllConsumed();
    EXPECT_EQ(buffered(*form), "B1:2/2/0 B2:5/5/0 B3:1/1/0 ");
}

TEST_F(StockTakeFormTest, SlipPrintInLineOrderOrByCategory) {
    insert("keeper", {{"keeperno", c("K3")}, {"keepname", c("陳複盤")}});
    insert("chkas", {{"tradeno", c("T1")}, {"datadate", day(2024, 3, 1)}, {"chkpno", c("K1")}, {"schkpno", c("K3")}});
    insert("chkas", {{"tradeno", c("T2")}, {"datadate", day(2024, 3, 2)}});
    const auto line = [this](int n, const char* astno, int book, int counted) {
        insert("chkaitem", {{"tradeno", c("T1")}, {"line_no", num(n)}, {"pkno", db::Value::integer(n)}, {"astno", c(astno)},
                            {"tradeqty", num(book)}, {"anginqty", num(counted)}, {"addqty", num(counted - book)}});
    };
    line(1, "B2", 5, 4);
    line(2, "B1", 2, 2);
    line(3, "A1", 1, 0);
    const QString path = dir.filePath(QStringLiteral("chkas.pdf"));
    framework::testing::PdfPrintServices printing(state, environment.ui, path);
    pchkas print(environment, printing.services, QStringLiteral("T1"));
    print.start();
    FormDriver::showActive(print.form1());
    EXPECT_EQ(print.form1()->windowTitle(), QStringLiteral("資產盤點單列印"));
    FormDriver::click(print.Prtseter1->prvbtn);
    QString pdf = framework::testing::pdfText(path);
    EXPECT_TRUE(pdf.contains(QStringLiteral("王大明")));
    EXPECT_TRUE(pdf.contains(QStringLiteral("陳複盤")));
    EXPECT_LT(pdf.indexOf(QStringLiteral("辦公桌")), pdf.indexOf(QStringLiteral("筆記型電腦")));
    EXPECT_LT(pdf.indexOf(QStringLiteral("筆記型電腦")), pdf.indexOf(QStringLiteral("電腦主機")));
    EXPECT_EQ(pdf.count(QLatin1Char('\f')), 1) << "one page";
    // By category: a page each for no category, K01 and K02.
    QFile::remove(path);
    FormDriver::click(print.ByKind);
    ASSERT_TRUE(print.ByKind->isChecked());
    FormDriver::click(print.Prtseter1->prvbtn);
    pdf = framework::testing::pdfText(path);
    EXPECT_EQ(pdf.count(QLatin1Char('\f')), 3);
    EXPECT_LT(pdf.indexOf(QStringLiteral("電腦主機")), pdf.indexOf(QStringLiteral("筆記型電腦")));
    EXPECT_LT(pdf.indexOf(QStringLiteral("筆記型電腦")), pdf.indexOf(QStringLiteral("辦公桌")));
    EXPECT_TRUE(pdf.contains(QStringLiteral("電腦設備")));
    // Another slip typed into the field: its head, and no lines without a message.
    QFile::remove(path);
    FormDriver::click(print.ByKind);
    typeInto(print.Fgetkey1->Text1, QStringLiteral("T2"));
    FormDriver::click(print.Prtseter1->prvbtn);
    messages.verifyAllConsumed();
    pdf = framework::testing::pdfText(path);
    EXPECT_TRUE(pdf.contains(QStringLiteral("T2")));
    EXPECT_FALSE(pdf.contains(QStringLiteral("王大明")));
    EXPECT_FALSE(pdf.contains(QStringLiteral("辦公桌")));
}

// The count date of both slip layouts under the ROC and the Gregorian date setting, a
// whole printed word.
TEST_F(StockTakeFormTest, TheSlipsCountDateFollowsTheDateSetting) {
    insert("chkas", {{"tradeno", c("T1")}, {"datadate", day(2024, 3, 1)}});
    insert("chkaitem", {{"tradeno", c("T1")}, {"line_no", num(1)}, {"pkno", db::Value::integer(1)}, {"astno", c("A1")},
                        {"tradeqty", num(1)}, {"anginqty", num(1)}});
    const QString path = dir.filePath(QStringLiteral("chkas.pdf"));
    framework::testing::PdfPrintServices printing(state, environment.ui, path);
    pchkas print(environment, printing.services, QStringLiteral("T1"));
    print.start();
    FormDriver::showActive(print.form1());
    for (const bool byKind : {false, true})
        for (const bool gregorian : {false, true}) {
            SCOPED_TRACE(std::string(byKind ? "rpchkas2 " : "rpchkas ") + (gregorian ? "gregorian" : "roc"));
            state.switches.dateType = gregorian ? '2' : '0';
            if (print.ByKind->isChecked() != byKind) FormDriver::click(print.ByKind);
            QFile::remove(path);
            FormDriver::click(print.Prtseter1->prvbtn);
            const QString pdf = framework::testing::pdfText(path);
            const QString word = QString::fromUtf8(gregorian ? "盤點日期:2024/03/01" : "盤點日期:113.03.01");
            EXPECT_TRUE(framework::testing::printedWord(pdf, word)) << pdf.toStdString();
            EXPECT_FALSE(framework::testing::holdsOtherSettingsDate(pdf, gregorian)) << pdf.toStdString();
        }
}

}  // namespace
}  // namespace orlex::tracking

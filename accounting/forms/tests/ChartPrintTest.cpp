// The chart print to a PDF file: "有餘額" leaves out an account whose two balances are
// equal, prints one with only a credit balance, and the totals are the fixture's.
#include <gtest/gtest.h>

#include "accounting/forms/itemsfmt.h"
#include "accounting/forms/pitems.h"
#include "platform/ui/forms/testing/FormDriver.h"
#include "framework/testing/ContainerFormFixture.h"
#include "framework/testing/PdfReportOutput.h"

namespace orlex::accounting {
namespace {

// Prints a small chart of accounts through the real print window into a PDF and reads its text
// back, then drives the account query window with keys and clicks. The fixture's constructor
// stores the accounts, and print() carries them through range, filter and report output to a
// string that the print tests search. The query test opens a fresh window for each typed text.
// Expected messages and picks are queued before the click that raises them, and the closing verify
// calls catch those that never came.
db::Value num(int n) { return db::Value::numeric(text::Decimal(n)); }

class ChartPrintTest : public framework::testing::ContainerFormFixture {
protected:
    // With all four accounts the debits are 5000 + 300 = 5300 and the credits 300 + 4700 = 5000.
    // Without 1102-000, whose 300 stands on both sides, they are 5000 and 4700. A changed amount
    // here changes the totals the tests expect.
    ChartPrintTest() {
        insert("kind", {{"kindno", c("11")}, {"kindname", c("流動資產")}});
        insert("items", {{"itemno", c("1101-000")}, {"itemname", c("現金")}, {"kindno", c("11")}, {"remaina", num(5000)}});
        insert("items", {{"itemno", c("1102-000")}, {"itemname", c("零用金")}, {"remaina", num(300)}, {"remainb", num(300)}});
        insert("items", {{"itemno", c("2101-000")}, {"itemname", c("應付帳款")}, {"short", c("- ")}, {"remainb", num(4700)}});
        insert("items", {{"itemno", c("3101-000")}, {"itemname", c("股本")}});
    }
    // Returns the text of the printed PDF. The two filters write to different files, while a
    // repeated call with the same filter reuses its file, so the text is read before returning.
    QString print(bool all) {
        const QString pdf = dir.filePath(all ? QStringLiteral("all.pdf") : QStringLiteral("balances.pdf"));
        framework::testing::PdfReportOutput output(state, coreMessages, pdf);
        framework::PrintSetterServices services;
        // The service keeps a reference to output, which must therefore be declared before the
        // window and outlive its run.
        services.reportOutput = [&output](db::DataSession& data) { return output(data); };
        session.use("items")->setOrder("itemsn");  // as the chart window keeps it
        pitems window(environment, services);
        window.start();
        // Before anything is typed, the range already spans the first and the last code of the
        // chart.
        EXPECT_EQ(window.Pchoice_w1->xbeginno->text().trimmed(), QStringLiteral("1101-000"));
        EXPECT_EQ(window.Pchoice_w1->xendno->text().trimmed(), QStringLiteral("3101-000"));
        // A typed range end is looked up in the chart's code order.
        ui::testing::FormDriver::showActive(window.form1());
        ui::testing::FormDriver::focus(window.Pchoice_w1->xbeginno);
        // The default code is selected so that typing replaces it.
        window.Pchoice_w1->xbeginno->selectAll();
        ui::testing::FormDriver::type(QStringLiteral("1101-000"));
        ui::testing::FormDriver::press(Qt::Key_Tab);
        if (all) window.All->setChecked(true);
        window.run({framework::PrintRequest::Preview, 0, 0, QString()});
        // One preview shows that this run reached the output, so the text read next is not left
        // over from an earlier print into the same file.
        EXPECT_EQ(output.preview.shown, 1);
        return framework::testing::pdfText(pdf);
    }
    core::Messages coreMessages{state, environment.ui};
};

TEST_F(ChartPrintTest, BalancesOnlyOrTheWholeRange) {
    const QString balances = print(false);
    EXPECT_TRUE(balances.contains(QStringLiteral("資料型態:有餘額")));
    EXPECT_TRUE(balances.contains(QStringLiteral("現金")));
    EXPECT_TRUE(balances.contains(QStringLiteral("流動資產"))) << "the kind's name";
    EXPECT_TRUE(balances.contains(QStringLiteral("應付帳款"))) << "a credit balance alone is printed";
    EXPECT_FALSE(balances.contains(QStringLiteral("零用金"))) << "equal balances are left out";
    // This account was stored with neither balance, so its two sides are equal as well.
    EXPECT_FALSE(balances.contains(QStringLiteral("股本")));
    EXPECT_TRUE(balances.contains(QStringLiteral("總計借方 5000")));
    EXPECT_TRUE(balances.contains(QStringLiteral("總計貸方 4700"))) << balances.toStdString();

    const QString all = print(true);
    EXPECT_TRUE(all.contains(QStringLiteral("資料型態:全部")));
    EXPECT_TRUE(all.contains(QStringLiteral("零用金")));
    EXPECT_TRUE(all.contains(QStringLiteral("股本")));
    EXPECT_TRUE(all.contains(QStringLiteral("總計借方 5300")));
    EXPECT_TRUE(all.contains(QStringLiteral("總計貸方 5000")));
}

// The balances and totals with no and with two decimals of the chart's own decimals
// setting (mark 242), each a whole printed word.
TEST_F(ChartPrintTest, AmountsFollowTheDecimalsSetting) {
    for (const bool two : {false, true}) {
        SCOPED_TRACE(two ? "2" : "0");
        setMark(242, QString::fromLatin1(two ? "2" : "0"));
        const QString text = print(false);
        // Whole words are compared because a plain search for 5000 would also succeed inside
        // 5000.00 and miss a wrong number of decimals.
        for (const char* word : two ? std::vector<const char*>{"5000.00", "4700.00", "總計借方 5000.00", "總計貸方 4700.00"}
                                    : std::vector<const char*>{"5000", "4700", "總計借方 5000", "總計貸方 4700"})
            EXPECT_TRUE(framework::testing::printedWord(text, QString::fromUtf8(word))) << word << "\n" << text.toStdString();
    }
}

TEST_F(ChartPrintTest, QueryFindsCodesBeginningWithTheText) {
    using ui::testing::FormDriver;
    // Types the text, if there is some, and leaves the field with Tab; the caller then chooses the
    // button.
    const auto open = [&](const QString& typed) {
        auto window = std::make_unique<itemsfmt>(environment);
        window->start();
        FormDriver::showActive(window->form1());
        FormDriver::focus(window->Itemno->Text1);
        if (!typed.isEmpty()) FormDriver::type(typed);
        FormDriver::press(Qt::Key_Tab);
        return window;
    };
    auto none = open(QStringLiteral("9"));
    messages.expect(QLatin1Char('S'), QStringLiteral("無此查詢資料"), 1);
    FormDriver::click(none->Okbtn);
    EXPECT_FALSE(none->releasing()) << "the window stays";
    // Only 2101-000 begins with 21. The result stays the typed 21 and is not completed to the full
    // code.
    auto one = open(QStringLiteral("21"));
    FormDriver::click(one->Okbtn);
    EXPECT_EQ(one->cItemno, QStringLiteral("21")) << "one account: no list";
    auto several = open(QStringLiteral("11"));
    // Both 1101-000 and 1102-000 begin with 11, so the list opens, and its check sees the two rows
    // in the selected cursor.
    dialogs.expectPick(QStringLiteral("lookitems"), QStringLiteral("1102-000"), [&](const ui::PickRequest&) {
        EXPECT_EQ(session.selected()->count(), 2);
    });
    FormDriver::click(several->Okbtn);
    EXPECT_EQ(several->cItemno, QStringLiteral("1102-000"));
    auto quitList = open(QStringLiteral("1"));
    dialogs.expectPick(QStringLiteral("lookitems"), QStringLiteral("NOSHOW"));
    FormDriver::click(quitList->Okbtn);
    EXPECT_EQ(quitList->cItemno, QStringLiteral("1")) << "a quit list keeps the typed text";
    auto quit = open(QString());
    FormDriver::click(quit->Cancelbtn);
    // The cancel value is padded to eight characters, the length of the account codes here, so a
    // comparison with the bare word would fail.
    EXPECT_EQ(quit->cItemno, QStringLiteral("NOSHOW  "));
    messages.verifyAllConsumed();
    dialogs.verifyAllConsumed();
}

}  // namespace
}  // namespace orlex::accounting

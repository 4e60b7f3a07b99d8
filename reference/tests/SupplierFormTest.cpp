// The supplier form, the address picker and the supplier print over the real containers.
#include <gtest/gtest.h>

#include "framework/testing/ContainerFormFixture.h"
#include "framework/testing/PdfReportOutput.h"
#include "platform/ui/forms/testing/FormDriver.h"
#include "reference/forms/getaddr.h"
#include "reference/forms/psup.h"
#include "reference/forms/sup.h"

namespace orlex::reference {
namespace {

using ui::testing::FormDriver;

// Fixture for the tests below. Every test starts with suppliers A001 and B002 in the sup table and
// works on its own form, so each adds just the rows it needs beyond those two.
class SupplierFormTest : public framework::testing::ContainerFormFixture {
protected:
    SupplierFormTest() {
        // Both marks are set in the constructor, so they are in place before a test builds a form
        // from the environment.
        setMark(64, QStringLiteral("1"));
        setMark(113, QStringLiteral("1"));
        addSupplier("A001", "甲公司");
        addSupplier("B002", "乙公司");
    }
    void addSupplier(const char* no, const char* name) { insert("sup", {{"supno", c(no)}, {"supname", c(name)}}); }
    // Builds, starts and shows the form in that order, since the tests focus fields and click
    // buttons on it. The caller owns the form.
    std::unique_ptr<sup> open() {
        auto form = std::make_unique<sup>(environment);
        form->start({6, 4});
        FormDriver::showActive(form->form1());
        return form;
    }
    QString stored(const char* no, const char* field) {
        db::Params params;
        params.set("no", db::Value::character(no));
        const auto v = session.queryValue(std::string("SELECT ") + field + " FROM sup WHERE supno = :no", params);
        return v ? QString::fromStdString(v->text()) : QStringLiteral("<none>");
    }
};

// Walks one form through a new entry: a refused save, a corrected save, then two searches. The
// steps build on each other: pCondflag is 1 while the entry is open and 2 once it is saved, and
// the address buttons are enabled only in between.
TEST_F(SupplierFormTest, NewSupplierWithAPickedAddressIsSavedAndABlankCodeRefused) {
    auto form = open();
    for (QPushButton* dots : form->AddressButtons) EXPECT_FALSE(dots->isEnabled()) << "not in browse";
    FormDriver::click(form->Cmdmenu1->newbtn);
    ASSERT_EQ(form->pCondflag(), 1);
    EXPECT_EQ(form->Paytype->value(), -1) << "neither option chosen on a new supplier";
    for (QPushButton* dots : form->AddressButtons) EXPECT_TRUE(dots->isEnabled());

    // The expected message is registered before the click, because the save raises it during the
    // click. The code is still blank here, so the refusal must leave the form in entry with its
    // buttons enabled.
    messages.expect(QLatin1Char('S'), QStringLiteral("廠商代號沒有輸入不可存檔"), 1);
    FormDriver::click(form->Cmdmenu1->savebtn);
    EXPECT_EQ(form->pCondflag(), 1) << "the entry goes on";
    EXPECT_TRUE(form->AddressButtons.first()->isEnabled());

    // type() names no target, so the field that is to receive the text has to be focused first.
    FormDriver::focus(form->Fgetkey1->Text1);
    FormDriver::type(QStringLiteral("C003"));
    FormDriver::focus(form->field(QStringLiteral("supname"))->Text1);
    FormDriver::type(QStringLiteral("丙公司"));
    // The blanks around the text are deliberate: the picked address must join the trimmed text, so
    // "  台北市 " becomes "台北市" followed by the road, with no gap.
    form->field(QStringLiteral("addressr"))->Text1->setText(QStringLiteral("  台北市 "));
    dialogs.expectPick(QStringLiteral("getaddr"), QStringLiteral("中正區忠孝東路一段5號"));
    FormDriver::click(form->AddressButtons.first());
    EXPECT_EQ(form->field(QStringLiteral("addressr"))->Text1->text(), QStringLiteral("台北市中正區忠孝東路一段5號"));
    // An empty pick plays the cancelled dialog. Nothing is appended, yet " 新竹 " still comes back
    // as "新竹".
    dialogs.expectPick(QStringLiteral("getaddr"), QString());
    form->field(QStringLiteral("addressc"))->Text1->setText(QStringLiteral(" 新竹 "));
    FormDriver::click(form->AddressButtons.at(1));
    EXPECT_EQ(form->field(QStringLiteral("addressc"))->Text1->text(), QStringLiteral("新竹")) << "a cancelled picker only trims";
    FormDriver::click(form->Cmdmenu1->savebtn);
    EXPECT_EQ(form->pCondflag(), 2);
    EXPECT_EQ(stored("C003", "supname"), QStringLiteral("丙公司"));
    EXPECT_EQ(stored("C003", "addressr"), QStringLiteral("台北市中正區忠孝東路一段5號"));
    // The option was never chosen, so the form's -1 has to reach the table as "0".
    EXPECT_EQ(stored("C003", "paytype"), QStringLiteral("0"));
    for (QPushButton* dots : form->AddressButtons) EXPECT_FALSE(dots->isEnabled());

    // A search that finds nothing shows the first supplier, not the one shown before.
    dialogs.expectPick(QStringLiteral("supssfmt"), ui::noShow());
    FormDriver::click(form->Cmdmenu1->seabtn);
    EXPECT_EQ(form->Fgetkey1->Text1->text().trimmed(), QStringLiteral("A001"));
    // The pick comes back padded to ten characters, and the form must still find B002 from it.
    dialogs.expectPick(QStringLiteral("supssfmt"), QStringLiteral("B002      "));
    FormDriver::click(form->Cmdmenu1->seabtn);
    EXPECT_EQ(form->Fgetkey1->Text1->text().trimmed(), QStringLiteral("B002"));
    // Fails the test if an expected message or dialog never appeared, which the checks above would
    // not notice.
    messages.verifyAllConsumed();
    dialogs.verifyAllConsumed();
}

// Each second number ("/") sits on the row of its first, right after it.
TEST_F(SupplierFormTest, SecondPhoneAndFaxSitBesideTheFirst) {
    auto form = open();
    for (const auto& [first, second] : {std::pair{"tel1", "tel2"}, std::pair{"fax1", "fax2"}}) {
        const QWidget* a = form->field(QString::fromLatin1(first));
        const QWidget* b = form->field(QString::fromLatin1(second));
        // Stops the test here when a field is missing, before the pointers are used below.
        ASSERT_TRUE(a && b);
        // Both positions are mapped to the form, since the two fields may sit in different parent
        // widgets and their own coordinates would not compare.
        const QRect ra(a->mapTo(form->form1(), QPoint()), a->size()), rb(b->mapTo(form->form1(), QPoint()), b->size());
        EXPECT_EQ(ra.top(), rb.top()) << second;
        EXPECT_GE(rb.left(), ra.right()) << second;
        EXPECT_LT(rb.left() - ra.right(), 40) << second << " right after " << first;
    }
}

// Uses a small address tree: two top-level rows with a blank fatherno, 中正區 under 00001 and 忠孝東路
// under 00101. The picks are made out of order on purpose, to show what each level lists and how
// the text grows.
TEST_F(SupplierFormTest, AddressPickerComposesLevelsAndCharacters) {
    insert("addr", {{"serno", c("00001")}, {"fatherno", c("")}, {"name", c("臺北市")}});
    insert("addr", {{"serno", c("00002")}, {"fatherno", c("")}, {"name", c("新竹縣")}});
    insert("addr", {{"serno", c("00101")}, {"fatherno", c("00001")}, {"name", c("中正區")}});
    insert("addr", {{"serno", c("10101")}, {"fatherno", c("00101")}, {"name", c("忠孝東路")}});
    getaddr picker(environment);
    picker.start();
    FormDriver::showActive(picker.form1());
    // Makes a callback that copies the names on offer when the dialog is asked for, as the
    // selected cursor holds the list at that moment. The target list must outlive the pick.
    const auto listed = [&](QStringList* names) {
        return [this, names](const ui::PickRequest&) {
            db::Cursor* rows = session.selected();
            for (rows->goTop(); !rows->eof(); rows->skip()) *names << QString::fromStdString(rows->value("name").text());
        };
    };
    QStringList before;
    dialogs.expectPick(QStringLiteral("seekcity1"), ui::noShow(), listed(&before));
    picker.chooseLevel(2);
    EXPECT_EQ(before, (QStringList{QStringLiteral("臺北市"), QStringLiteral("新竹縣")})) << "no county yet: the top level";
    EXPECT_TRUE(picker.Text1->text().isEmpty());
    // A picked row is the name filled to 16 columns, a Chinese character counting as two, followed
    // by the five-digit serno that the next level looks up as fatherno.
    dialogs.expectPick(QStringLiteral("seekcity1"), QStringLiteral("臺北市          00001"));
    picker.chooseLevel(1);
    dialogs.expectPick(QStringLiteral("seekcity1"), QStringLiteral("中正區          00101"));
    picker.chooseLevel(2);
    // A second top-level pick is appended and does not replace the first, so 新竹縣 ends up after 中正區
    // in the text checked below.
    dialogs.expectPick(QStringLiteral("seekcity1"), QStringLiteral("新竹縣          00002"));
    picker.chooseLevel(1);
    QStringList roads;
    dialogs.expectPick(QStringLiteral("seekcity1"), QStringLiteral("忠孝東路        10101"), listed(&roads));
    picker.chooseLevel(3);
    EXPECT_EQ(roads, QStringList{QStringLiteral("忠孝東路")}) << "the township chosen before the second county";
    // Finds each button by its caption, so the test does not depend on the order of the buttons.
    for (const QString& piece : {QStringLiteral("一"), QStringLiteral("段"), QStringLiteral("5"), QStringLiteral("號")}) {
        for (QPushButton* b : picker.CharacterButtons)
            if (b->text() == piece) FormDriver::click(b);
    }
    EXPECT_EQ(picker.Text1->text(), QStringLiteral("臺北市中正區新竹縣忠孝東路一段5號"));
    EXPECT_EQ(picker.CharacterButtons.size(), 41);
    FormDriver::click(picker.Okbtn);
    EXPECT_EQ(picker.result, QStringLiteral("臺北市中正區新竹縣忠孝東路一段5號"));
    dialogs.verifyAllConsumed();
}

TEST_F(SupplierFormTest, PrintListsTheRangeInCodeOrder) {
    // Added last so that the proposed end of the range has to come from the table and differs from
    // the fixture's own suppliers.
    addSupplier("Z999", "末公司");
    session.use("sup")->setOrder("supn");
    // Declared before the print form, which is handed its services, so it is destroyed after the
    // form.
    framework::testing::PdfPrintServices printing(state, environment.ui, dir.filePath(QStringLiteral("sup.pdf")));
    psup print(environment, printing.services);
    print.start();
    FormDriver::showActive(print.form1());
    EXPECT_EQ(print.Pchoice_w1->xbeginno->text().trimmed(), QStringLiteral("A001"));
    EXPECT_EQ(print.Pchoice_w1->xendno->text().trimmed(), QStringLiteral("Z999"));
    print.run({framework::PrintRequest::Preview, 0, 0, {}});
    const QString all = framework::testing::pdfText(printing.output.preview.path);
    EXPECT_LT(all.indexOf(QStringLiteral("A001")), all.indexOf(QStringLiteral("B002")));
    EXPECT_LT(all.indexOf(QStringLiteral("B002")), all.indexOf(QStringLiteral("Z999")));
    // Narrows the range to A001 alone. The second run must then drop B002, which shows that the
    // end of the range limits the print.
    print.Pchoice_w1->copyStartToEnd();
    print.run({framework::PrintRequest::Preview, 0, 0, {}});
    const QString one = framework::testing::pdfText(printing.output.preview.path);
    EXPECT_TRUE(one.contains(QStringLiteral("A001")));
    EXPECT_FALSE(one.contains(QStringLiteral("B002")));
}

}  // namespace
}  // namespace orlex::reference

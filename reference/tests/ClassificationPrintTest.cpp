// The classification list print into a PDF file.
#include <gtest/gtest.h>

#include <QDir>

#include "framework/testing/ContainerFormFixture.h"
#include "framework/testing/PdfReportOutput.h"
#include "platform/ui/forms/testing/FormDriver.h"
#include "reference/forms/pasno.h"

namespace orlex::reference {
namespace {

using ui::testing::FormDriver;

class ClassificationPrintTest : public framework::testing::ContainerFormFixture {};

// C2 is stored before C1, so the printed order has to come from the code and not from the order of
// entry. C1 has the category K9, which is not in astkind, and must still be listed.
TEST_F(ClassificationPrintTest, ListsTheRangeInCodeOrderWithCategoryNames) {
    insert("astkind", {{"kindno", c("K1")}, {"kindname", c("電腦設備")}});
    insert("asno", {{"asfixno", c("C2")}, {"asfixname", c("筆記型電腦")}, {"kindno", c("K1")}, {"nusey", db::Value::numeric(*text::Decimal::parse("3"))}});
    insert("asno", {{"asfixno", c("C1")}, {"asfixname", c("未知類別品")}, {"kindno", c("K9")}, {"nusey", db::Value::numeric(*text::Decimal::parse("5"))}});
    insert("asno", {{"asfixno", c("C3")}, {"asfixname", c("長年限品")}, {"kindno", c("K1")}, {"nusey", db::Value::numeric(*text::Decimal::parse("50"))}});
    session.use("astkind")->setOrder("kindn");
    // Opened last, so that asno is the selected table; the final check expects it to be selected
    // again after printing.
    session.use("asno")->setOrder("asnon");
    framework::testing::PdfPrintServices printing(state, environment.ui, dir.filePath(QStringLiteral("asno.pdf")));

    pasno print(environment, printing.services);
    print.start();
    FormDriver::showActive(print.form1());
    EXPECT_EQ(print.Pchoice_w2->xbeginno->text().trimmed(), QStringLiteral("C1")) << "the lowest stored code";
    EXPECT_EQ(print.Pchoice_w2->xendno->text().trimmed(), QStringLiteral("C3")) << "the highest stored code";
    // Only the upper limit of the useful life is changed. Lives 3 and 5 pass and 50 does not, so
    // C3 is left out although its code lies inside the proposed range C1 to C3.
    print.Pchoice_x1->xendno->setText(QStringLiteral("10"));
    print.run({framework::PrintRequest::Preview, 0, 0, {}});
    // Stops the test here when no preview came up, since the next line reads the file behind it.
    ASSERT_EQ(printing.output.preview.shown, 1);
    const QString text = framework::testing::pdfText(printing.output.preview.path);
    EXPECT_LT(text.indexOf(QStringLiteral("C1")), text.indexOf(QStringLiteral("C2"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("電腦設備")));
    EXPECT_FALSE(text.contains(QStringLiteral("長年限品"))) << "outside the useful-life range";
    EXPECT_EQ(session.selectedAlias(), "asno") << "the print's cursor is closed again";
}

}  // namespace
}  // namespace orlex::reference
